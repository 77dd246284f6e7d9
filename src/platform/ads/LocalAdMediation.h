#pragma once
// The ad-mediation and tracking-authorisation stand-ins of this platform. No
// ad network is reached: loads are filled by the stand-in itself after
// kLoadSeconds, and a show draws a full-screen advert in code (LocalAdvert)
// over everything the game shows. Every request and every report is appended
// as one JSON line to "ads.jsonl" in the data folder, so a person or a test
// can read what the game asked for and what it was told.
//
// Preferences steer it (read at each request; a bad value is logged and the
// default used):
//   ADS_LOCAL_MODE     "fill" (default), "no_fill" (loads fail with code
//                      509), "show_fail" (shows fail), "no_close" (the advert
//                      goes away without a close report), "no_reward" (a video
//                      watched to the end earns nothing)
//   ADS_LOCAL_REVENUE  the revenue of each impression, default 0
//
// An interstitial runs 5 s and may be closed after 3 s; a video runs 15 s and
// may be closed with its button at the end, or with Escape at any time (a
// video left early earns nothing).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/Weak.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/LocalAdvert.h"

namespace platform {

class LocalAdMediation : public IAdMediation {
public:
    static constexpr const char* kFileName = "ads.jsonl";
    static constexpr const char* kModeKey = "ADS_LOCAL_MODE";
    static constexpr const char* kRevenueKey = "ADS_LOCAL_REVENUE";
    static constexpr float kLoadSeconds = 1.0f;
    static constexpr int kNoFillCode = 509;
    static constexpr int kShowFailCode = 520;
    static constexpr const char* kNetworkName = "local";
    static constexpr const char* kInstanceName = "placeholder";

    enum class Mode { Fill, NoFill, ShowFail, NoClose, NoReward };
    static std::filesystem::path File();
    // The preference's mode; a value it does not know is logged and read as Fill.
    static Mode ReadMode();
    static double ReadRevenue();

    LocalAdMediation();
    ~LocalAdMediation() override;

    void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) override;
    void StartQualityMonitor(const std::string& appKey) override;
    void ValidateIntegration() override;
    void SetPauseGame(bool pause) override;
    void OnApplicationPause(bool isPaused) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitial_.ready; }
    void ShowInterstitial() override;

    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return video_.ready; }
    void ShowRewardedVideo() override;

    // The advert on screen, or none.
    LocalAdvert* advert() const { return advert_.Get(); }

private:
    struct Slot {
        bool ready = false;
        bool loading = false;
    };
    void Record(const char* kind, const std::string& name, engine::json::OrderedJson fields = {});
    void Report(const std::string& name, std::function<void()> raise, engine::json::OrderedJson fields = {});
    void Load(AdUnit unit);
    void Show(AdUnit unit);
    void OnAdvertClosed(AdUnit unit, bool watchedToEnd, Mode mode);
    Slot& SlotOf(AdUnit unit) { return unit == AdUnit::Interstitial ? interstitial_ : video_; }

    Slot interstitial_;
    Slot video_;
    engine::Weak<LocalAdvert> advert_;
    engine::Subscription advertClosed_;
    std::shared_ptr<bool> alive_;
};

class LocalTrackingAuthorisation : public ITrackingAuthorisation {
public:
    LocalTrackingAuthorisation();
    // Answers "authorized" in a later frame (the line goes to ads.jsonl).
    void RequestAuthorisation(std::function<void(const std::string&)> onStatus) override;

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace platform
