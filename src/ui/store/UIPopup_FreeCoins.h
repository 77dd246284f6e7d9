#pragma once
// The free-coin dialog's video button state: while the dialog is shown, at
// once and then twice a second, the watch-a-video button is full and takes
// input when a reward video is loaded, and is half faded and ignores input
// otherwise.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"

namespace zelto::inline ui {

class UIPopup_FreeCoins : public engine::Component {
public:
    static constexpr float kPollSeconds = 0.5f;

    engine::Weak<engine::ui::CanvasGroup> videoRewardButton;

    void UpdateButton();

protected:
    void OnEnable() override { StartRoutine(Poll()); }

private:
    engine::Routine Poll();
};

}  // namespace zelto::inline ui
