/*
 * Plays a reward video through the shared AdShowFlow and passes the caller a yes or no. Show
 * clears the reward flag and starts the flow, the service's rewarded report sets the flag, and the
 * closed or show-failed report completes the flow. The flag is read only when the continuation
 * runs, so it must not be cleared between the report and that moment.
 */
#include "services/ads/RewardedVideos.h"

#include <string>
#include <utility>

#include "config/DebugFlags.h"
#include "engine/core/Log.h"
#include "engine/scene/Weak.h"
#include "services/gameservice/GameService.h"

namespace zelto::inline services {

// Null texts keep the flow's own steps out of the log, apart from the player's cancel.
RewardedVideos::RewardedVideos()
    : flow_(*this, AdShowFlow::Texts{nullptr, "RewardedVideos::User Cancelled", nullptr, nullptr, nullptr}) {}

void RewardedVideos::Init() {
    Subscribe();
}

void RewardedVideos::OnEnable() {
    Subscribe();
}

void RewardedVideos::Subscribe() {
    platform::IAdMediation& service = platform::AdMediation::Get();
    // Repeated calls are harmless while the closed report of the same service is active; a
    // replaced service gets a full new set.
    if (subscribedTo_ == &service && closedReport_.Active()) return;
    subscribedTo_ = &service;
    reports_.Clear();
    engine::Weak<RewardedVideos> self(this);
    reports_ += service.onRewardedVideoAvailable.Subscribe(
        [] { engine::Log::Info("RewardedVideos::RewardedVideoOnAdAvailable"); });
    reports_ += service.onRewardedVideoUnavailable.Subscribe(
        [] { engine::Log::Info("RewardedVideos::RewardedVideoOnAdUnavailable"); });
    // A reward video also delays the next interstitial.
    reports_ += service.onRewardedVideoOpened.Subscribe([] { AdShowFlow::RecordPlayDate(); });
    closedReport_ = service.onRewardedVideoClosed.Subscribe([self] {
        AdShowFlow::RecordPlayDate();
        if (RewardedVideos* v = self.Get()) v->OnComplete();
    });
    reports_ += service.onRewardedVideoRewarded.Subscribe([self](const std::string& placement) {
        engine::Log::Info("RewardedVideos::RewardedVideoOnAdRewardedEvent " + placement);
        // Only notes the reward. The caller hears of it when the flow completes, not from this
        // report.
        if (RewardedVideos* v = self.Get()) v->_shouldReward = true;
    });
    reports_ += service.onRewardedVideoShowFailed.Subscribe([self](int code, const std::string& description) {
        engine::Log::Info("RewardedVideos::RewardedVideoOnAdShowFailedEvent, code :  " + std::to_string(code) +
                          ", description : " + description);
        if (RewardedVideos* v = self.Get()) v->OnComplete();
    });
    reports_ +=
        service.onRewardedVideoClicked.Subscribe([] { engine::Log::Info("RewardedVideos::RewardedVideoOnAdClicked"); });
}

void RewardedVideos::OnComplete() {
    // With the switch on the service's reports no longer end the show, so the continuation waits
    // for the player's cancel.
    if (DebugFlags::FORCE_ADS_FAIL_TO_COMPLETE) return;
    // The delay also leaves time for a reward reported just after the close: one that arrives
    // within this second still counts.
    flow_.Complete(kCompleteDelay);
}

bool RewardedVideos::IsLoaded() const {
    return _placeholderMode || platform::AdMediation::Get().IsRewardedVideoAvailable();
}

void RewardedVideos::Load() {
    if (_placeholderMode) return;
    Subscribe();
    engine::Log::Info("RewardedVideos::Load");
    platform::AdMediation::Get().LoadRewardedVideo();
}

engine::Routine RewardedVideos::Show(std::function<void(bool)> onComplete) {
    engine::Log::Info("RewardedVideos::Show");
    // Subscribed before the ad is asked for, since without the closed or failed report the show
    // would end only by the player's cancel.
    Subscribe();
    const bool accessPointShowing = GameService::isShowingAccessPoint;
    GameService::ShowGlobalAchievementAccessPoint(false);
    auto wrapper = [accessPointShowing, onComplete = std::move(onComplete)](bool rewarded) {
        if (accessPointShowing) GameService::ShowGlobalAchievementAccessPoint(true);
        if (onComplete) onComplete(rewarded);
    };
    // Routines with owning arguments are made before they are awaited (see
    // Interstitials::Show).
    if (_placeholderMode) {
        // The placeholder has no reward report, so its result is fixed to false.
        engine::Routine placeholder = flow_.Placeholder([wrapper] { wrapper(false); }, &AdShowFlow::RecordPlayDate);
        co_await std::move(placeholder);
    } else if (IsLoaded()) {
        // Clears a reward left from an earlier show, which would otherwise be paid again if this
        // video is cancelled.
        _shouldReward = false;
        engine::Weak<RewardedVideos> self(this);
        engine::Routine start = flow_.Start(
            [self, wrapper] {
                RewardedVideos* v = self.Get();
                // If this object is gone the result is false, but the caller is still told.
                wrapper(v && v->_shouldReward);
            },
            [] {
                if (!DebugFlags::FORCE_ADS_FAIL_TO_START) platform::AdMediation::Get().ShowRewardedVideo();
            });
        co_await std::move(start);
    } else {
        // With no video ready the caller gets false at once and the busy indicator never opens.
        wrapper(false);
    }
}

}  // namespace zelto::inline services
