/*
 * Loads the coin, ad and bundle tuning from JSON and picks between the normal and debug waits for
 * free coins. Read stores both sets whatever the debug flag says; the getters choose at the time
 * of the call.
 */
#include "config/BusinessModelConfig.h"

#include "config/ConfigReader.h"
#include "config/DebugFlags.h"

namespace zelto::inline config {

// Callers should use this getter rather than the field, since reading FreeCoinsCollectSeconds
// directly bypasses the short debug wait.
int BusinessModelConfig::GetFreeCoinsCollectSeconds() const {
    return DebugFlags::SHORT_COIN_COLLECT_TIMEOUT ? FreeCoinsCollectSecondsDebug : FreeCoinsCollectSeconds;
}

int BusinessModelConfig::GetFreeCoinsCollectInitialSeconds() const {
    return DebugFlags::SHORT_COIN_COLLECT_TIMEOUT ? FreeCoinsCollectInitialSecondsDebug
                                                  : FreeCoinsCollectInitialSeconds;
}

void BusinessModelConfig::Read(const engine::json::Json& j) {
    ConfigReader r(j, kTypeName);
    r.Read("FirstTimeFreeCoinsCollectSeconds", FirstTimeFreeCoinsCollectSeconds);
    r.Read("FreeCoinsCollectInitialSeconds", FreeCoinsCollectInitialSeconds);
    r.Read("FreeCoinsCollectInitialSecondsDebug", FreeCoinsCollectInitialSecondsDebug);
    r.Read("FreeCoinsCollectSeconds", FreeCoinsCollectSeconds);
    r.Read("FreeCoinsCollectSecondsDebug", FreeCoinsCollectSecondsDebug);
    // Keys such as "FreeCoinsCollectAmmount" and "SubsequenctAdsOffOfferAdNumber" must match the
    // JSON letter for letter, so a spelling change has to be made in the file as well.
    r.Read("FreeCoinsCollectAmmount", FreeCoinsCollectAmmount);
    r.Read("DebugCoinsCollectAmmount", DebugCoinsCollectAmmount);
    r.Read("FirstAdsOffOfferAdNumber", FirstAdsOffOfferAdNumber);
    r.Read("SubsequenctAdsOffOfferAdNumber", SubsequenctAdsOffOfferAdNumber);
    r.Read("ProductIdAdsFree1", ProductIdAdsFree1);
    r.Read("ProductIdAdsFree7", ProductIdAdsFree7);
    r.Read("PlayRecentDailyCost", PlayRecentDailyCost);
    r.Read("ExpiryOfWelcomeBundleSeconds", ExpiryOfWelcomeBundleSeconds);
    r.Read("ExpiryOfWelcomeBundleSecondsDebug", ExpiryOfWelcomeBundleSecondsDebug);
}

}  // namespace zelto::inline config
