#pragma once
// The part of a show that the interstitial and the reward-video flows share:
// the busy indicator while the ad starts, the player's cancel from 4 s on, the
// completion that closes the indicator and runs the pending continuation,
// and the placeholder that stands in for an ad without the service.
//
// Each show has a token: the cancel is armed, and the start goes on after
// each of its waits, only while that show's continuation is still pending.
// A show that failed or closed within its first seconds therefore leaves no
// cancel behind on the busy indicator for whoever opens it next.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace zelto::inline services {

class AdShowFlow {
public:
    static constexpr float kStartWait = 1.0f;
    static constexpr float kCancelWait = 3.0f;
    static constexpr float kPlaceholderSeconds = 3.0f;
    static constexpr float kCancelDelay = 0.1f;

    // Log lines of the owner's flow; a null text is not logged.
    struct Texts {
        const char* started = nullptr;
        const char* cancelled = nullptr;
        const char* completing = nullptr;
        const char* closingBusy = nullptr;
        const char* invoking = nullptr;
    };

    // `owner` runs the completions; the flow lives inside it.
    AdShowFlow(engine::Component& owner, Texts texts);

    // Opens the busy indicator, waits kStartWait, calls `askService` (the
    // service plays the ad), waits kCancelWait and arms the player's cancel.
    engine::Routine Start(std::function<void()> continuation, std::function<void()> askService);
    // The busy indicator, the placeholder ad for about kPlaceholderSeconds,
    // then `recordPlay` and the continuation.
    engine::Routine Placeholder(std::function<void()> continuation, std::function<void()> recordPlay);
    // The completion after `delay` seconds: closes the busy indicator and runs
    // what is pending (a later completion finds nothing and only closes the
    // indicator again).
    void Complete(float delay);

    bool isPending() const { return !pending_.empty(); }

    // The last-interstitial date becomes now (an ad played, or a video opened).
    static void RecordPlayDate();

private:
    engine::Routine Completion(float delay);
    bool Pending(int show) const { return !pending_.empty() && pendingShow_ == show; }

    engine::Component& owner_;
    Texts texts_;
    std::vector<std::function<void()>> pending_;
    int pendingShow_ = 0;
    int shows_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zelto::inline services
