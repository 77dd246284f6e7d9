#pragma once
// A one-time coin reward tile: joining the mailing list, visiting a social
// page or sharing the game pays the catalogue's reward of `rewardId` once;
// the claim is a bit (1 << platform value) of the player's social reward
// mask, and a claimed tile stays hidden.

#include <optional>
#include <string>

#include "config/StoreConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"

namespace zelto::inline ui {

class UIPopup_Store;

class UIStoreSocialButton : public engine::Component {
public:
    enum class SocialPlatform : int { MailingList = 1, Facebook = 2, Twitter = 3, Share = 4 };

    // Designer-set.
    std::string rewardId;
    engine::Weak<engine::ui::Label> bottomLabel;
    SocialPlatform socialPlatform = SocialPlatform::MailingList;

    // At run time: the store among the parents (found when the tile wakes)
    // and the reward (looked up when it is enabled).
    engine::Weak<UIPopup_Store> storeScreen;
    std::optional<StoreConfig::CurrencyData> reward;

    bool isClaimed() const;
    void OnClick_Claim();

    static int ClaimBit(SocialPlatform platform) { return 1 << static_cast<int>(platform); }
    // "mailingList", "facebook", "twitter", "share"; "unknown" otherwise.
    static std::string AnalyticsType(SocialPlatform platform);
    // The platform's page; empty for the share sheet and unknown values.
    static std::string Link(SocialPlatform platform);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PayReward();
};

}  // namespace zelto::inline ui
