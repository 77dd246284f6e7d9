/*
 * Brings up the ad-mediation service and lets callers wait for it. Initialise queues the callback,
 * asks for tracking authorisation, subscribes to the service's reports and then starts it; the
 * completion report sets the initialised flag and drains the queue. Preload is such a callback and
 * loads whichever ad kind is not ready. Impression reports go on to the mobile analytics back end.
 */
#include "services/ads/Adverts.h"

#include <exception>
#include <string>

#include "config/DebugFlags.h"
#include "config/ServiceConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Weak.h"
#include "platform/analytics/AnalyticsBackends.h"
#include "services/ads/Interstitials.h"
#include "services/ads/RewardedVideos.h"

namespace zelto::inline services {

namespace {

// An empty latch means the switch has not been taken yet, which differs from a stored false.
std::optional<bool>& TestModeLatch() {
    static std::optional<bool> latch;
    return latch;
}

}  // namespace

bool Adverts::TestMode() {
    auto& latch = TestModeLatch();
    // Later changes of the flag have no effect until RetakeTestMode empties the latch.
    if (!latch) latch = DebugFlags::ADVERTS_TEST_MODE_ENABLED;
    return *latch;
}

void Adverts::RetakeTestMode() {
    TestModeLatch().reset();
}

Interstitials* Adverts::Interstitial() {
    return Interstitials::Instance();
}

RewardedVideos* Adverts::Rewarded() {
    return RewardedVideos::Instance();
}

void Adverts::Preload() {
    Initialise([] {
        engine::Log::Info("Adverts::Init::Complete - starting ad preloads");
        // The flow object can be absent, and one with an ad ready is left alone, so calling
        // Preload again does not load over a ready ad.
        if (Interstitials* interstitials = Interstitial(); interstitials && !interstitials->IsLoaded())
            interstitials->Load();
        if (RewardedVideos* videos = Rewarded(); videos && !videos->IsLoaded()) videos->Load();
    });
}

void Adverts::Initialise(std::function<void()> callback) {
    engine::Log::Info("Adverts::Init");
    if (_initialised) {
        if (callback) callback();
        return;
    }
    const std::string appKey = ServiceConfig::Get().adMediation.androidAppKey;
    // Queued before the starting_ test, so a request that arrives during the start still gets its
    // callback.
    if (callback) _initCallback.push_back(std::move(callback));
    // One start per run: a request while the service starts only waits with it.
    if (starting_) return;
    starting_ = true;
    engine::Weak<Adverts> self(this);
    // The answer may come after this object is gone, hence the weak reference and the key captured
    // by value. The answer's text is ignored: the service starts whatever the player chose.
    platform::TrackingAuthorisation::Get().RequestAuthorisation([self, appKey](const std::string&) {
        Adverts* adverts = self.Get();
        if (!adverts) return;
        engine::Log::Info("Adverts: starting the ad-mediation service");
        platform::IAdMediation& service = platform::AdMediation::Get();
        // Subscribed before Init, so that a completion reported from within Init is not missed.
        adverts->serviceReports_ += service.onInitializationCompleted.Subscribe([self] {
            if (Adverts* a = self.Get()) a->OnStartComplete();
        });
        adverts->serviceReports_ += service.onImpressionSuccess.Subscribe([self](auto data) {
            if (Adverts* a = self.Get()) a->OnImpression("Adverts::ImpressionSuccessEvent()", data);
        });
        adverts->serviceReports_ += service.onImpressionDataReady.Subscribe([self](auto data) {
            if (Adverts* a = self.Get()) a->OnImpression("Adverts::ImpressionDataReadyEvent()", data);
        });
        service.Init(appKey, {platform::AdUnit::RewardedVideo, platform::AdUnit::Interstitial,
                              platform::AdUnit::Offerwall, platform::AdUnit::Banner});
        service.StartQualityMonitor(appKey);
    });
}

void Adverts::OnStartComplete() {
    engine::Log::Info("Adverts::SdkInitializationCompletedEvent");
    // A repeated completion report ends here, so the setup and the queued callbacks run once.
    if (_initialised) return;
    _initialised = true;
    starting_ = false;
    platform::IAdMediation& service = platform::AdMediation::Get();
    service.ValidateIntegration();
    // The game keeps running while an ad is on screen.
    service.SetPauseGame(false);
    std::vector<std::function<void()>> callbacks;
    // The flag is already set at this point, so a callback that calls Initialise again has its own
    // callback run at once and the list being walked does not change.
    callbacks.swap(_initCallback);
    for (auto& callback : callbacks) {
        // A callback that throws is logged and the rest still run.
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Adverts::OnStartComplete() a start callback failed: ") + e.what());
        }
    }
}

void Adverts::OnImpression(const char* kind, const std::optional<platform::AdImpressionData>& data) {
    engine::Log::Info(kind);
    // A report without data leaves only its log line and sends no analytics event.
    if (!data) return;
    using platform::AnalyticsParameter;
    // Revenue the service did not give is sent as 0.0, and the currency is fixed to USD.
    platform::AnalyticsBackends::Mobile().LogAdImpression({
        AnalyticsParameter{"ad_platform", adPlatformName},
        AnalyticsParameter{"ad_source", data->adNetwork},
        AnalyticsParameter{"ad_format", data->adUnit},
        AnalyticsParameter{"ad_unit_name", data->instanceName},
        AnalyticsParameter{"currency", std::string("USD")},
        AnalyticsParameter{"value", data->revenue.value_or(0.0)},
    });
}

void Adverts::OnApplicationPause(bool isPaused) {
    engine::Log::Info(std::string("Adverts::OnApplicationPause( ") + (isPaused ? "True" : "False") + " )");
    platform::AdMediation::Get().OnApplicationPause(isPaused);
}

}  // namespace zelto::inline services
