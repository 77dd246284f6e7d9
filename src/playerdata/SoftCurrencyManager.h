#pragma once
// The coin economy: buys the coin-priced items of the catalogue (StoreConfig),
// behind the confirmation an item needs, and grants coins or ad-free days with
// the reward flight from a point on the screen to the coin header. Balances
// change only through the PlayerData facade; the dialogs, the header and the
// flights are the user interface's (Services::Get<IUIGlobal>()), the sounds the
// current soundscape's (Services::Get<ISoundEvents>()), the purchase event goes to
// Services::Get<IAnalytics>(). Nothing is kept between calls: a purchase that waits
// for the ad-free dialog holds its item, origin and callback in the dialog's
// answer. Main thread only.

#include <functional>
#include <string>

#include "config/StoreConfig.h"
#include "engine/core/Math.h"

namespace zelto::inline playerdata {

class SoftCurrencyManager {
public:
    // Items whose id begins with this and that have an ad-free-day row are
    // reported as ad-free-day purchases.
    static constexpr const char* AD_FREE_DAYS_PREFIX = "AD_FREE_DAYS";

    // Buys a catalogue item: "Not enough coins." when the balance is short,
    // the ad-free dialog first for an item with an ad-free-day row. `callback`
    // (may be empty) receives once whether the item was paid for.
    static void PurchaseWithCoins(const std::string& productId, engine::Vector2 screenOrigin,
                                  std::function<void(bool)> callback);
    // The payment and grant without a question. Nothing is spent, and false
    // answered, when the balance is short or the catalogue has no reward row
    // for the item.
    static void MakePurchaseWithCoins(const StoreConfig::CoinPurchasableProductData& product,
                                      engine::Vector2 screenOrigin, std::function<void(bool)> result);
    // Grants the coin or ad-free-day row of `rewardId`; false when it has none
    // or its days could not be stored.
    static bool CompletePurchase(const std::string& rewardId, engine::Vector2 screenOrigin);
    // Adds the coins at once and silently, then flies them to the header;
    // `onBlingComplete` (may be empty) runs before the coins-added animation.
    static void EarnCoins(int coinCount, engine::Vector2 screenOrigin, std::function<void()> onBlingComplete);
    // Adds the ad-free days at once and silently, then flies them to the
    // header; false, and nothing shown, when the save could not take them.
    static bool EarnNoAds(int dayCount, engine::Vector2 screenOrigin, std::function<void()> onBlingComplete);
    // The active header's coins-added animation ("+{0}" for a gain, "{0}" for a spend).
    static void PlayCoinsAdded(int coinValue);

    // The ad-free dialog's texts for an item of `days` days at `cost` coins.
    static std::string AdFreeMessage(int days, int cost);
    static std::string AdFreeRewardText(int days);
};

}  // namespace zelto::inline playerdata
