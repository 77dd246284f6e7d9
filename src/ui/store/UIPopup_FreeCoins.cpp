/*
 * A routine started on enabling copies the reward video's load state onto the button's canvas
 * group at each poll.
 */
#include "ui/store/UIPopup_FreeCoins.h"

#include "shell/ports/IAdverts.h"
#include "utility/Services.h"

namespace zelto::inline ui {

void UIPopup_FreeCoins::UpdateButton() {
    auto* group = videoRewardButton.Get();
    // Without a button the poll just tries again next round.
    if (!group) return;
    const bool loaded = Services::Get<IAdverts>().Rewarded().IsLoaded();
    group->SetAlpha(loaded ? 1.0f : 0.5f);
    group->SetInteractable(loaded);
    group->SetBlocksRaycasts(loaded);
}

engine::Routine UIPopup_FreeCoins::Poll() {
    while (true) {
        UpdateButton();
        co_await engine::WaitSeconds{kPollSeconds};
    }
}

}  // namespace zelto::inline ui
