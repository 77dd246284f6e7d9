#pragma once
// The platform's ad-mediation service as the game uses it: one start with the
// application key and the ad units, an ad-quality monitor, a self-check, the
// application's pause state, and the interstitial and reward-video requests.
// Everything the service has to tell comes back as reports (the events
// below), raised on the main thread in a later frame, never inside a request.
//
// The tracking-authorisation service answers one request, later, with a
// status text.
//
// Both are process-wide: the local stand-ins unless others were installed
// (null brings a fresh local one back).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };
const char* ToString(AdUnit unit);

// What an impression report carries.
struct AdImpressionData {
    std::string adUnit;        // "interstitial", "rewarded_video"
    std::string adNetwork;     // the network that filled it
    std::string instanceName;  // the network's placement
    std::optional<double> revenue;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) = 0;
    virtual void StartQualityMonitor(const std::string& appKey) = 0;
    // Writes the service's integration diagnostics to its log.
    virtual void ValidateIntegration() = 0;
    // Whether the service pauses the game while an ad is on screen.
    virtual void SetPauseGame(bool pause) = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    engine::Event<> onInitializationCompleted;
    // Two kinds of impression report; either may come without data.
    engine::Event<std::optional<AdImpressionData>> onImpressionSuccess;
    engine::Event<std::optional<AdImpressionData>> onImpressionDataReady;

    engine::Event<> onInterstitialReady;
    engine::Event<int, std::string> onInterstitialLoadFailed;  // code, description
    engine::Event<> onInterstitialOpened;
    engine::Event<> onInterstitialClicked;
    engine::Event<> onInterstitialShowSucceeded;
    engine::Event<int, std::string> onInterstitialShowFailed;
    engine::Event<> onInterstitialClosed;

    engine::Event<> onRewardedVideoAvailable;
    engine::Event<> onRewardedVideoUnavailable;
    engine::Event<> onRewardedVideoOpened;
    engine::Event<> onRewardedVideoClosed;
    engine::Event<std::string> onRewardedVideoRewarded;  // placement
    engine::Event<int, std::string> onRewardedVideoShowFailed;
    engine::Event<> onRewardedVideoClicked;
};

class ITrackingAuthorisation {
public:
    virtual ~ITrackingAuthorisation() = default;
    // Asks the player whether the application may track them; `onStatus`
    // receives the answer ("authorized", "denied", ...).
    virtual void RequestAuthorisation(std::function<void(const std::string& status)> onStatus) = 0;
};

class AdMediation {
public:
    static IAdMediation& Get();
    static void Install(std::unique_ptr<IAdMediation> service);
};

class TrackingAuthorisation {
public:
    static ITrackingAuthorisation& Get();
    static void Install(std::unique_ptr<ITrackingAuthorisation> service);
};

}  // namespace platform
