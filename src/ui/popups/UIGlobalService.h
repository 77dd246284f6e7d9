#pragma once
// What the lower subsystems reach of the global popups (IUIGlobal), forwarded
// to the registered UIGlobal: the information dialog, the ad-free-time
// dialog, the reward flights aimed at the active header's counters, the
// active header and the forced layout pass. Without a registry (or the popup
// or header a call needs) each call gives its neutral answer at once, so no
// caller waits for a popup that is not there.

#include "gameplay/ports/IUIGlobal.h"

namespace zelto::inline ui {

class UIGlobalService : public IUIGlobal {
public:
    IUIGlobalHeader* Header() override;
    void ShowInfoDialog(const std::string& message, const std::string& header, bool showCoinHeader,
                        const std::string& buttonText, std::function<void()> onClosed) override;
    void ShowAdFreeTimeDialog(const std::string& header, const std::string& message, const std::string& rewardText,
                              std::function<void(DialogResult)> onResult) override;
    void Bling(BlingTarget target, int amount, engine::Vector2 screenOrigin, std::function<void(int)> onCollect,
               std::function<void()> onComplete) override;
    void ForceUpdateCanvases() override;
};

}  // namespace zelto::inline ui
