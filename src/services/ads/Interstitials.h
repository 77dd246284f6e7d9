#pragma once
// The interstitial gate and its pacing: whether an interstitial plays when the
// game passes the gate, the remove-ads offer in place of some of them, the
// show behind the busy indicator, and an interstitial kept loaded (a failed
// load is retried after 0, 5, 10 ... s). A scene singleton kept for the whole
// run, reached through Adverts::Interstitial. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/AdShowFlow.h"
#include "shell/ports/IAdverts.h"
#include "utility/MonoSingleton.h"

namespace zelto::inline services {

class Interstitials : public MonoSingleton<Interstitials>, public IInterstitials {
public:
    static constexpr float kCompleteDelay = 1.0f;
    static constexpr float kRetryStepSeconds = 5.0f;

    // No service call is made and a placeholder popup stands in for every ad.
    bool _placeholderMode = false;

    Interstitials();

    // The gate; `Next` (may be none) runs exactly once, at once or after the
    // offer or the ad.
    void DisplayAdvertIfRequired(ZLXGameMode gameMode, const std::string& packId, IAdverts::PuzzleContext puzzleContext,
                                 std::function<void()> Next, bool wasPurchased) override;
    // Whether an ad is due after a puzzle of that mode.
    bool ShouldShowAfter(ZLXGameMode gameMode);
    bool IsLoaded() const;
    void Load();
    // The show flow; `onComplete` runs when it has ended.
    engine::Routine Show(std::function<void()> onComplete);

    // Whether the gate pass numbered `adCount` makes the remove-ads offer
    // (first offer at `first`, then every `step`; step 0: never again,
    // step -1: at every later pass).
    static bool IsOfferDue(int adCount, int first, int step);

    int sessionAdCount() const { return _sessionAdCount; }
    int retryCount() const { return _retryCount; }

protected:
    void Init() override;
    void OnEnable() override;

private:
    // Follows the installed ad-mediation service (again when it was replaced).
    void Subscribe();
    void OnComplete();
    engine::Routine HandleLoadFailed();
    // Opens the remove-ads offer; the ad plays when it closes, unless the
    // player bought ad-free days in it.
    void OfferThenShow(std::function<void()> Next);

    int _retryCount = 0;
    int _sessionAdCount = 0;
    AdShowFlow flow_;
    platform::IAdMediation* subscribedTo_ = nullptr;
    engine::Subscription readyReport_;
    engine::SubscriptionBag reports_;
};

}  // namespace zelto::inline services
