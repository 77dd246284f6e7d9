/*
 * Keeps one owned instance of each service and builds the local one the first time it is asked for
 * while none is installed.
 */
#include "platform/ads/AdMediation.h"

#include "platform/ads/LocalAdMediation.h"

namespace platform {
namespace {

// The static lives inside the function so that it exists by the first call, even one made during
// static initialisation.
std::unique_ptr<IAdMediation>& InstalledMediation() {
    static std::unique_ptr<IAdMediation> service;
    return service;
}

std::unique_ptr<ITrackingAuthorisation>& InstalledTracking() {
    static std::unique_ptr<ITrackingAuthorisation> service;
    return service;
}

}  // namespace

const char* ToString(AdUnit unit) {
    switch (unit) {
        case AdUnit::RewardedVideo:
            return "rewarded_video";
        case AdUnit::Interstitial:
            return "interstitial";
        case AdUnit::Offerwall:
            return "offerwall";
        case AdUnit::Banner:
            return "banner";
    }
    // Reached only by a value outside the enumeration.
    return "unknown";
}

IAdMediation& AdMediation::Get() {
    auto& service = InstalledMediation();
    if (!service) service = std::make_unique<LocalAdMediation>();
    return *service;
}

// Destroys the previous service, so references obtained from Get() earlier must not be used
// afterwards.
void AdMediation::Install(std::unique_ptr<IAdMediation> service) {
    InstalledMediation() = std::move(service);
}

ITrackingAuthorisation& TrackingAuthorisation::Get() {
    auto& service = InstalledTracking();
    if (!service) service = std::make_unique<LocalTrackingAuthorisation>();
    return *service;
}

void TrackingAuthorisation::Install(std::unique_ptr<ITrackingAuthorisation> service) {
    InstalledTracking() = std::move(service);
}

}  // namespace platform
