/*
 * Adapts the IAdverts port to the ad singletons. Each call looks its singleton up afresh, so the
 * adapter holds no pointer that could go stale, and InstallAdverts registers it with Services.
 */
#include "services/ads/AdvertsService.h"

#include <memory>

#include "services/ads/Adverts.h"
#include "services/ads/Interstitials.h"
#include "services/ads/RewardedVideos.h"
#include "shell/ports/IAdverts.h"
#include "utility/Services.h"

namespace zelto::inline services {

namespace {

class AdvertsService : public IAdverts {
public:
    void Preload() override {
        // Without the singleton the request is dropped silently.
        if (Adverts* adverts = Adverts::Instance()) adverts->Preload();
    }
    void OnApplicationPause(bool isPaused) override {
        if (Adverts* adverts = Adverts::Instance()) adverts->OnApplicationPause(isPaused);
    }
    IInterstitials& Interstitial() override {
        if (Interstitials* interstitials = Adverts::Interstitial()) return *interstitials;
        // The port returns a reference, so an absent flow is replaced by the base class's own
        // object.
        return IAdverts::Interstitial();
    }
    IRewardedVideos& Rewarded() override {
        if (RewardedVideos* videos = Adverts::Rewarded()) return *videos;
        return IAdverts::Rewarded();
    }
};

}  // namespace

void InstallAdverts() {
    Services::Install<IAdverts>(std::make_unique<AdvertsService>());
}

}  // namespace zelto::inline services
