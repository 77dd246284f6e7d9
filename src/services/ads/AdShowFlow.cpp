/*
 * Runs one ad show as a timed routine around the busy indicator. Start queues the continuation and
 * asks the service for the ad; Complete, called by the owner or by the player's cancel, later
 * closes the indicator and runs the queue. The queue and the show number are the shared state that
 * tells a waiting routine whether its show is still open. Placeholder is a separate path that uses
 * neither.
 */
#include "services/ads/AdShowFlow.h"

#include <exception>
#include <string>
#include <utility>

#include "config/GameTime.h"
#include "engine/core/Log.h"
#include "playerdata/PlayerData.h"
#include "services/analytics/Analytics.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Busy.h"
#include "ui/popups/UIPopup_PlaceholderAd.h"

namespace zelto::inline services {

using zelto::ui::UIGlobal;

namespace {

void LogText(const char* text) {
    if (text) engine::Log::Info(text);
}

}  // namespace

AdShowFlow::AdShowFlow(engine::Component& owner, Texts texts) : owner_(owner), texts_(texts) {}

void AdShowFlow::RecordPlayDate() {
    if (PlayerData* data = PlayerData::Current())
        if (AppTimers* timers = data->appTimers()) timers->SetLastInterstitialPlayDate(GameTime::Now());
}

engine::Routine AdShowFlow::Start(std::function<void()> continuation, std::function<void()> askService) {
    LogText(texts_.started);
    const int show = ++shows_;
    // Queued before the first wait, so a completion during that wait finds it and the check after
    // the wait ends this routine.
    pending_.push_back(std::move(continuation));
    pendingShow_ = show;
    if (auto* busy = UIGlobal::BusyIndicator()) busy->OpenPopup();
    co_await engine::WaitSeconds{kStartWait};
    if (!Pending(show)) co_return;
    if (askService) askService();
    co_await engine::WaitSeconds{kCancelWait};
    if (!Pending(show)) co_return;
    auto* busy = UIGlobal::BusyIndicator();
    if (!busy) co_return;
    std::weak_ptr<bool> alive = alive_;
    // The click handler may outlive the flow, so the weak pointer is tested before Pending reads
    // any member.
    busy->OnClick([this, alive, show] {
        if (alive.expired() || !Pending(show)) return;
        LogText(texts_.cancelled);
        Analytics::UserCancelledAd();
        Complete(kCancelDelay);
    });
}

void AdShowFlow::Complete(float delay) {
    owner_.StartRoutine(Completion(delay));
}

engine::Routine AdShowFlow::Completion(float delay) {
    LogText(texts_.completing);
    co_await engine::WaitSeconds{delay};
    LogText(texts_.closingBusy);
    if (auto* busy = UIGlobal::BusyIndicator()) busy->Close();
    LogText(texts_.invoking);
    std::vector<std::function<void()>> pending;
    // The queue is emptied before anything runs: a continuation that starts a new show queues into
    // a fresh list, and isPending() is already false for it.
    pending.swap(pending_);
    for (auto& continuation : pending) {
        if (!continuation) continue;
        // One continuation that throws must not keep the later ones from running.
        try {
            continuation();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("AdShowFlow::Completion() the continuation failed: ") + e.what());
        }
    }
}

engine::Routine AdShowFlow::Placeholder(std::function<void()> continuation, std::function<void()> recordPlay) {
    if (auto* busy = UIGlobal::BusyIndicator()) busy->OpenPopup();
    co_await engine::WaitSeconds{kStartWait};
    if (auto* ad = UIGlobal::PlaceholderAd()) ad->OpenPopup();
    co_await engine::WaitSeconds{kPlaceholderSeconds};
    if (auto* ad = UIGlobal::PlaceholderAd()) ad->Close();
    // The placeholder closes 4 s after the start and the busy indicator at 5 s, since the waits
    // are 1, 3 and 1 s.
    co_await engine::WaitSeconds{kStartWait};
    if (auto* busy = UIGlobal::BusyIndicator()) busy->Close();
    if (recordPlay) recordPlay();
    if (continuation) continuation();
}

}  // namespace zelto::inline services
