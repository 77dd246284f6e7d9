/*
 * Answers a click by playing a sound and then asking IGameService to show the achievements; keeps
 * no state.
 */
#include "ui/screens/UIAchievementButton.h"

#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/ISoundEvents.h"
#include "utility/Services.h"

namespace zelto::inline ui {

void UIAchievementButton::OnClick_Button() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
    Services::Get<IGameService>().ShowAchievements();
}

}  // namespace zelto::inline ui
