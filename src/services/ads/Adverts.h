#pragma once
// The ad service of the game: it starts the platform's ad mediation once per
// run (after the tracking-authorisation answer), keeps an interstitial and a
// reward video loaded, forwards the application's pause state and logs every
// paid impression to the mobile analytics back end. It also hands out the two
// ad flows, Interstitials and RewardedVideos. A scene singleton kept for the
// whole run. Main thread only.
//
//   Adverts::Instance()->Preload();
//   Adverts::Interstitial()->DisplayAdvertIfRequired(...);

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "platform/ads/AdMediation.h"
#include "shell/ports/IAdverts.h"
#include "utility/MonoSingleton.h"

namespace zelto::inline services {

class Interstitials;
class RewardedVideos;

class Adverts : public MonoSingleton<Adverts> {
public:
    using PuzzleContext = IAdverts::PuzzleContext;

    // The ad platform named in the impression events.
    std::string adPlatformName = "local_mediation";

    // Test mode of the ad flows: taken from ADVERTS_TEST_MODE_ENABLED when
    // first asked, then fixed for the run.
    static bool TestMode();
    // Takes the switch again, as a new run would (tests).
    static void RetakeTestMode();

    // Starts the service when needed, then loads what is not ready.
    void Preload();
    // Starts the service once; `callback` (may be none) runs once it has
    // started, at once when it already has. Requests arriving while it starts
    // only queue their callback.
    void Initialise(std::function<void()> callback);
    bool isInitialised() const { return _initialised; }

    static Interstitials* Interstitial();
    static RewardedVideos* Rewarded();

    void OnApplicationPause(bool isPaused) override;

protected:
    void Init() override {}

private:
    void OnStartComplete();
    void OnImpression(const char* kind, const std::optional<platform::AdImpressionData>& data);

    bool _initialised = false;
    bool starting_ = false;
    std::vector<std::function<void()>> _initCallback;
    engine::SubscriptionBag serviceReports_;
};

}  // namespace zelto::inline services
