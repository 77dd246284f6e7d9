#pragma once
// The global popups' root as far as the lower subsystems use it: the active
// coin header, the global dialogs and the reward flights. The base has no
// header, and its dialogs and flights answer at once as if closed, dismissed
// and landed, so that no caller waits for a user interface that is not there.

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace zelto::inline gameplay {

class IUIGlobalHeader {
public:
    virtual ~IUIGlobalHeader() = default;
    // Shows the amount ("{0}" when negative, "+{0}" otherwise) and plays the
    // animator state "AddedCoinsText_Appear".
    virtual void PlayCoinsAddedAnimation(int /*value*/) {}
    // Shows the ad-free counter with the days left (no override value).
    virtual void ShowNoAds() {}
    // Adds a landed flight token's amount to the shown coin or ad-free counter.
    virtual void IncrementCoins(int /*amount*/) {}
    virtual void IncrementNoAds(int /*amount*/) {}
};

// The answer of a scene-laid dialog (UIPopup_Dialog::Result).
enum class DialogResult : int { Confirm = 0, Alternative = 1, Dismissed = 2 };

// The counter of the active header that a reward flight flies to.
enum class BlingTarget : int { Coins = 0, NoAds = 1 };

class IUIGlobal {
public:
    virtual ~IUIGlobal() = default;
    // The coin header enabled most recently (UIGlobal::Header,
    // UIGlobalHeader::active), or none.
    virtual IUIGlobalHeader* Header() { return nullptr; }

    // The global information dialog (UIGlobal::Dialog opened as
    // UIPopup_DynamicDialog::Info): a message under an optional header, the
    // coin header shown or not, one button; `onClosed` runs after it closed.
    virtual void ShowInfoDialog(const std::string& /*message*/, const std::string& /*header*/, bool /*showCoinHeader*/,
                                const std::string& /*buttonText*/, std::function<void()> onClosed) {
        if (onClosed) onClosed();
    }
    // The ad-free-time dialog (UIGlobal::AdFreeTimeDialog opened with
    // UIPopup_Dialog::Confirm); `onResult` receives its answer after it closed.
    virtual void ShowAdFreeTimeDialog(const std::string& /*header*/, const std::string& /*message*/,
                                      const std::string& /*rewardText*/, std::function<void(DialogResult)> onResult) {
        if (onResult) onResult(DialogResult::Dismissed);
    }
    // The reward flight (UIGlobal::Blinger): tokens for `amount` fly from a
    // point in screen pixels to the active header's counter; `onCollect`
    // receives each landing token's increment, `onComplete` runs at the end.
    virtual void Bling(BlingTarget /*target*/, int amount, engine::Vector2 /*screenOrigin*/,
                       std::function<void(int)> onCollect, std::function<void()> onComplete) {
        if (onCollect) onCollect(amount);
        if (onComplete) onComplete();
    }
    // Lays out every UI canvas at once.
    virtual void ForceUpdateCanvases() {}
};

}  // namespace zelto::inline gameplay
