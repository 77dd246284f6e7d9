#include "services/ads/AdvertsService.h"

#include <functional>
#include <memory>
#include <utility>

#include "services/ads/Adverts.h"
#include "services/ads/Interstitials.h"
#include "services/ads/RewardedVideos.h"
#include "shell/services/Services.h"

namespace {

// The reward video as the coin store reaches it: the show runs on the video's
// own component, so it ends even when the store closes first.
class RewardedVideosPort : public IRewardedVideos {
public:
    bool IsLoaded() override {
        const RewardedVideos* videos = Adverts::Rewarded();
        return videos && videos->IsLoaded();
    }
    void Show(std::function<void(bool)> onComplete) override {
        RewardedVideos* videos = Adverts::Rewarded();
        if (!videos) {
            if (onComplete) onComplete(false);
            return;
        }
        videos->StartRoutine(videos->Show(std::move(onComplete)));
    }
};

class AdvertsService : public IAdverts {
public:
    void Preload() override {
        if (Adverts* adverts = Adverts::Instance()) adverts->Preload();
    }
    void OnApplicationPause(bool isPaused) override {
        if (Adverts* adverts = Adverts::Instance()) adverts->OnApplicationPause(isPaused);
    }
    IInterstitials& Interstitial() override {
        if (Interstitials* interstitials = Adverts::Interstitial()) return *interstitials;
        return IAdverts::Interstitial();
    }
    IRewardedVideos& Rewarded() override { return rewarded_; }

private:
    RewardedVideosPort rewarded_;
};

}  // namespace

void InstallAdverts() {
    Services::Install(std::make_unique<AdvertsService>());
}
