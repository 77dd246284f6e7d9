/*
 * Pays a coin reward for a social action and records the claim in the player's mask. OnEnable
 * looks the reward up and hides the tile when the catalogue has none. A click reaches PayReward
 * directly for the link platforms, but for sharing only through the share sheet's callback.
 */
#include "ui/store/UIStoreSocialButton.h"

#include "config/AppConfig.h"
#include "config/URLs.h"
#include "engine/core/Log.h"
#include "gameplay/ports/ISharing.h"
#include "playerdata/PlayerData.h"
#include "shell/ports/IAnalytics.h"
#include "ui/store/UIPopup_Store.h"
#include "utility/Services.h"

namespace zelto::inline ui {

std::string UIStoreSocialButton::AnalyticsType(SocialPlatform platform) {
    switch (platform) {
        case SocialPlatform::MailingList:
            return "mailingList";
        case SocialPlatform::Facebook:
            return "facebook";
        case SocialPlatform::Twitter:
            return "twitter";
        case SocialPlatform::Share:
            return "share";
    }
    return "unknown";
}

std::string UIStoreSocialButton::Link(SocialPlatform platform) {
    switch (platform) {
        case SocialPlatform::MailingList:
            return URLs::MAILING_LIST();
        case SocialPlatform::Facebook:
            return URLs::FACEBOOK();
        case SocialPlatform::Twitter:
            return URLs::TWITTER();
        case SocialPlatform::Share:
            return {};
    }
    return {};
}

bool UIStoreSocialButton::isClaimed() const {
    const PlayerData* data = PlayerData::Current();
    // Twitter is 3, so its bit is 8; a mask of 10 (2 + 8) means MailingList and Twitter are
    // claimed. Without player data the answer is false, which is why PayReward tests the data
    // first.
    return data && (data->GetSocialRewardClaimedMask() & ClaimBit(socialPlatform)) != 0;
}

void UIStoreSocialButton::Awake() {
    storeScreen = gameObject()->GetComponentInParent<UIPopup_Store>(true);
}

void UIStoreSocialButton::OnEnable() {
    reward = StoreConfig::Get().GetCurrency(rewardId);
    if (!reward) {
        engine::Log::Error("Could not find reward with id '" + rewardId + "'");
        gameObject()->SetActive(false);
        return;
    }
    if (auto* text = bottomLabel.Get()) text->SetText(std::to_string(reward->value) + " coins");
}

void UIStoreSocialButton::OnClick_Claim() {
    Services::Get<IAnalytics>().StoreItem("share", AnalyticsType(socialPlatform));
    if (socialPlatform == SocialPlatform::Share) {
        // The callback may run after the tile is gone, so it holds a weak reference and then does
        // nothing. A share that was not completed pays nothing either.
        const engine::Weak<UIStoreSocialButton> self = this;
        Services::Get<ISharing>().ShowShareSheet("", AppConfig::Get().social.shareImage, [self](bool shared) {
            UIStoreSocialButton* button = self.Get();
            if (!shared || !button) return;
            Services::Get<IAnalytics>().Share("store", nullptr);
            button->PayReward();
        });
        return;
    }
    const std::string link = Link(socialPlatform);
    if (!link.empty()) URLs::Open(link);
    PayReward();
}

void UIStoreSocialButton::PayReward() {
    PlayerData* data = PlayerData::Current();
    // A tile claimed already (or without its reward) pays nothing again.
    if (!data || !reward || isClaimed()) {
        gameObject()->SetActive(false);
        return;
    }
    data->EarnCoins(reward->value, false);
    // The OR keeps the other platforms' claims: a mask of 2 with Facebook's bit 4 added becomes 6.
    data->SetSocialRewardClaimedMask(data->GetSocialRewardClaimedMask() | ClaimBit(socialPlatform));
    if (UIPopup_Store* store = storeScreen.Get()) store->RefreshLayout();
    gameObject()->SetActive(false);
}

}  // namespace zelto::inline ui
