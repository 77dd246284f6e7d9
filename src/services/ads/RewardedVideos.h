#pragma once
// The reward video: plays one on request and tells the caller whether the
// player earned the reward (the coin store doubles its free coins with it).
// The show mirrors the interstitial's, with a result: true only when the
// service reported the reward during this show. A scene singleton kept for
// the whole run, reached through Adverts::Rewarded. Main thread only.

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/AdShowFlow.h"
#include "shell/ports/IAdverts.h"
#include "utility/MonoSingleton.h"

namespace zelto::inline services {

class RewardedVideos : public MonoSingleton<RewardedVideos>, public IRewardedVideos {
public:
    static constexpr float kCompleteDelay = 1.0f;

    // No service call is made and a placeholder popup stands in for the video
    // (which never rewards).
    bool _placeholderMode = false;

    RewardedVideos();

    bool IsLoaded() const override;
    void Load();
    // The show flow; `onComplete(rewarded)` runs once when it has ended.
    engine::Routine Show(std::function<void(bool)> onComplete) override;

    bool shouldReward() const { return _shouldReward; }

protected:
    void Init() override;
    void OnEnable() override;

private:
    void Subscribe();
    void OnComplete();

    bool _shouldReward = false;
    AdShowFlow flow_;
    platform::IAdMediation* subscribedTo_ = nullptr;
    engine::Subscription closedReport_;
    engine::SubscriptionBag reports_;
};

}  // namespace zelto::inline services
