#pragma once
// The coin economy's and the ad offers' tuning (Config/BusinessModelConfig.json).

#include <string>

#include "engine/core/Json.h"
#include "utility/SingletonResource.h"

namespace zelto::inline config {

struct BusinessModelConfig : CorvitLib::SingletonResource<BusinessModelConfig> {
    static constexpr const char* kTypeName = "BusinessModelConfig";

    int FirstTimeFreeCoinsCollectSeconds = 900;
    int FreeCoinsCollectInitialSeconds = 900;
    int FreeCoinsCollectInitialSecondsDebug = 30;
    int FreeCoinsCollectSeconds = 18000;
    int FreeCoinsCollectSecondsDebug = 30;
    int FreeCoinsCollectAmmount = 30;
    int DebugCoinsCollectAmmount = 500;
    // Which interstitial of a run first shows the remove-ads offer, and the
    // number of interstitials between later offers.
    int FirstAdsOffOfferAdNumber = 1;
    int SubsequenctAdsOffOfferAdNumber = 5;
    // Catalogue ids of the coin-priced items for one and for seven ad-free days.
    std::string ProductIdAdsFree1 = "AD_FREE_DAYS_1";
    std::string ProductIdAdsFree7 = "AD_FREE_DAYS_7";
    int PlayRecentDailyCost = 150;
    int ExpiryOfWelcomeBundleSeconds = 259200;
    int ExpiryOfWelcomeBundleSecondsDebug = 60;

    // The Debug values while DebugFlags::SHORT_COIN_COLLECT_TIMEOUT is on.
    int GetFreeCoinsCollectSeconds() const;
    int GetFreeCoinsCollectInitialSeconds() const;

    void Read(const engine::json::Json& j);
};

}  // namespace zelto::inline config
