/*
 * Plays the part of an ad network on the device: loads finish after a delay, shows run a
 * placeholder advert, and a preference selects which outcome to act out. A request is written to a
 * log file, changes the slot of its ad unit, and is answered by a later callback that logs a
 * report and raises the matching event. A unit has to be loaded before each show, and one advert
 * host serves both units, so only one ad plays at a time.
 */
#include "platform/ads/LocalAdMediation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/analytics/AnalyticsBackends.h"
#include "platform/async/AnswerLater.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"

namespace fs = std::filesystem;
using engine::json::OrderedJson;

namespace platform {
namespace {

constexpr float kInterstitialLength = 5.0f;
constexpr float kInterstitialClosableAfter = 3.0f;
constexpr float kVideoLength = 15.0f;

void AppendLine(OrderedJson line) {
    AppendJsonLine(LocalAdMediation::File(), line, "LocalAdMediation");
}

}  // namespace

fs::path LocalAdMediation::File() {
    return Storage::DataPath() / kFileName;
}

// Read afresh by each load and each show, so a changed preference takes effect with the next
// request. An unknown value warns and counts as "fill".
LocalAdMediation::Mode LocalAdMediation::ReadMode() {
    const std::string mode = Preferences::GetString(kModeKey, "fill");
    if (mode == "fill") return Mode::Fill;
    if (mode == "no_fill") return Mode::NoFill;
    if (mode == "show_fail") return Mode::ShowFail;
    if (mode == "no_close") return Mode::NoClose;
    if (mode == "no_reward") return Mode::NoReward;
    engine::Log::Warning(std::string("LocalAdMediation: unknown ") + kModeKey + " \"" + mode + "\", using \"fill\"");
    return Mode::Fill;
}

double LocalAdMediation::ReadRevenue() {
    if (!Preferences::HasKey(kRevenueKey)) return 0.0;
    // Kept as a float; its shortest decimal form is the value that was meant.
    char text[32];
    // Seven significant digits drop the noise of widening a float: 0.1f would become 0.10000000149
    // as a double, but goes through the text "0.1" and comes back as 0.1.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(Preferences::GetFloat(kRevenueKey, 0.0f)));
    const double revenue = std::strtod(text, nullptr);
    // Infinite, NaN and negative values would spoil revenue sums, so they are reported as 0.
    if (!std::isfinite(revenue) || revenue < 0) {
        engine::Log::Warning(std::string("LocalAdMediation: bad ") + kRevenueKey + ", using 0");
        return 0.0;
    }
    return revenue;
}

// The token's value is never read. Pending callbacks watch whether it still exists, and it goes
// away with this object.
LocalAdMediation::LocalAdMediation() : alive_(std::make_shared<bool>(true)) {}

LocalAdMediation::~LocalAdMediation() = default;

// The kind becomes the key of the name, as in "request": "load" or "report": "ready". Extra fields
// follow in their own order, and one that repeats an earlier key overwrites it; anything but an
// object adds none.
void LocalAdMediation::Record(const char* kind, const std::string& name, OrderedJson fields) {
    OrderedJson line;
    line["time"] = engine::Time::unscaledTimeAsDouble();
    line[kind] = name;
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    AppendLine(std::move(line));
}

// Logs before raising, so requests that a listener makes in response appear after the report that
// caused them.
void LocalAdMediation::Report(const std::string& name, std::function<void()> raise, OrderedJson fields) {
    Record("report", name, std::move(fields));
    raise();
}

void LocalAdMediation::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
    OrderedJson units = OrderedJson::array();
    for (AdUnit unit : adUnits) units.push_back(ToString(unit));
    // The key is designer data; only whether one was given is recorded.
    Record("request", "init", {{"hasAppKey", !appKey.empty()}, {"adUnits", units}});
    AnswerLater(
        alive_, [this] { Report("initialization_completed", [this] { onInitializationCompleted.Raise(); }); },
        "LocalAdMediation::Init()");
}

void LocalAdMediation::StartQualityMonitor(const std::string& appKey) {
    Record("request", "quality_monitor", {{"hasAppKey", !appKey.empty()}});
}

void LocalAdMediation::ValidateIntegration() {
    Record("request", "validate_integration");
    engine::Log::Info("LocalAdMediation: integration checked, local placeholder network");
}

void LocalAdMediation::SetPauseGame(bool pause) {
    Record("request", "set_pause_game", {{"pause", pause}});
}

void LocalAdMediation::OnApplicationPause(bool isPaused) {
    Record("request", "application_pause", {{"paused", isPaused}});
}

void LocalAdMediation::LoadInterstitial() {
    Load(AdUnit::Interstitial);
}

void LocalAdMediation::LoadRewardedVideo() {
    Load(AdUnit::RewardedVideo);
}

void LocalAdMediation::ShowInterstitial() {
    Show(AdUnit::Interstitial);
}

void LocalAdMediation::ShowRewardedVideo() {
    Show(AdUnit::RewardedVideo);
}

// Each unit has its own slot, so an interstitial and a reward video can load side by side.
void LocalAdMediation::Load(AdUnit unit) {
    Record("request", "load", {{"unit", ToString(unit)}});
    Slot& slot = SlotOf(unit);
    // A repeated load is logged but brings no second report; the listener hears only of the load
    // under way or already done.
    if (slot.ready || slot.loading) return;
    slot.loading = true;
    // The outcome is fixed when the load is requested, not when the delay ends.
    const bool fill = ReadMode() != Mode::NoFill;
    std::weak_ptr<bool> alive = alive_;
    LocalAdvert::Host()->After(kLoadSeconds, [this, alive, unit, fill] {
        // The timer belongs to the advert host and can outlast this object, so the token is
        // checked before any member is touched.
        if (alive.expired()) return;
        Slot& s = SlotOf(unit);
        s.loading = false;
        s.ready = fill;
        const std::string u = ToString(unit);
        if (unit == AdUnit::Interstitial) {
            if (fill) {
                Report("ready", [this] { onInterstitialReady.Raise(); }, {{"unit", u}});
            } else {
                Report("load_failed", [this] { onInterstitialLoadFailed.Raise(kNoFillCode, "no fill"); },
                       {{"unit", u}, {"code", kNoFillCode}});
            }
        } else {
            if (fill) {
                Report("available", [this] { onRewardedVideoAvailable.Raise(); }, {{"unit", u}});
            } else {
                // The unavailable event carries no arguments, so the code goes to the log only.
                Report("unavailable", [this] { onRewardedVideoUnavailable.Raise(); },
                       {{"unit", u}, {"code", kNoFillCode}});
            }
        }
    });
}

// Either refuses with one failure report or uses up the loaded ad and starts the advert. Both
// answers come through AnswerLater, so a caller is not called back from inside its own request.
void LocalAdMediation::Show(AdUnit unit) {
    const std::string u = ToString(unit);
    Record("request", "show", {{"unit", u}});
    const bool interstitial = unit == AdUnit::Interstitial;
    Slot& slot = SlotOf(unit);
    const Mode mode = ReadMode();
    LocalAdvert* host = LocalAdvert::Host();
    if (!slot.ready || mode == Mode::ShowFail || host->isPlaying()) {
        // When several reasons apply, the first wins: nothing loaded, then another ad showing,
        // then the forced failure.
        const std::string why = !slot.ready ? "no ad loaded" : host->isPlaying() ? "an ad is showing" : "show failed";
        // A forced failure uses up the loaded ad. A refusal because another ad is showing
        // otherwise leaves the slot ready for a later try.
        if (mode == Mode::ShowFail) slot.ready = false;
        AnswerLater(
            alive_,
            [this, interstitial, u, why] {
                Report("show_failed",
                       [this, interstitial, why] {
                           if (interstitial) {
                               onInterstitialShowFailed.Raise(kShowFailCode, why);
                           } else {
                               onRewardedVideoShowFailed.Raise(kShowFailCode, why);
                           }
                       },
                       {{"unit", u}, {"code", kShowFailCode}, {"description", why}});
            },
            "LocalAdMediation::Show()");
        return;
    }
    slot.ready = false;
    advert_ = host;
    // Subscribed before Play so that the close cannot be missed. The mode is captured here, so the
    // whole show follows the one it began with.
    advertClosed_ =
        host->onClosed.Subscribe([this, unit, mode](bool watchedToEnd) { OnAdvertClosed(unit, watchedToEnd, mode); });
    if (interstitial) {
        host->Play("Interstitial", kInterstitialLength, kInterstitialClosableAfter, false);
    } else {
        // The reward video passes its full 15 seconds where the interstitial passes 3 of its 5, so
        // the two lengths coincide.
        host->Play("Reward video", kVideoLength, kVideoLength, true);
    }
    AnswerLater(
        alive_,
        [this, interstitial, u] {
            if (interstitial) {
                Report("opened", [this] { onInterstitialOpened.Raise(); }, {{"unit", u}});
                Report("show_succeeded", [this] { onInterstitialShowSucceeded.Raise(); }, {{"unit", u}});
            } else {
                Report("opened", [this] { onRewardedVideoOpened.Raise(); }, {{"unit", u}});
            }
        },
        "LocalAdMediation::Show()");
}

// Takes its arguments by value, which keeps them valid even if resetting the subscription destroys
// the lambda that made this call.
void LocalAdMediation::OnAdvertClosed(AdUnit unit, bool watchedToEnd, Mode mode) {
    advertClosed_.Reset();
    advert_.Reset();
    const std::string u = ToString(unit);
    // A reward needs all three: the right unit, a video watched to its end, and a mode that does
    // not withhold it.
    const bool rewarded = unit == AdUnit::RewardedVideo && watchedToEnd && mode != Mode::NoReward;
    const bool closeReport = mode != Mode::NoClose;
    const double revenue = ReadRevenue();
    AnswerLater(
        alive_,
        [this, unit, u, rewarded, closeReport, revenue] {
            // The reward is reported before the close, so a listener that settles the outcome on
            // closing already knows of it. The impression comes last and is sent even when the
            // close report is withheld.
            if (rewarded) {
                Report("rewarded", [this] { onRewardedVideoRewarded.Raise("DefaultRewardedVideo"); }, {{"unit", u}});
            }
            if (closeReport) {
                Report("closed",
                       [this, unit] {
                           if (unit == AdUnit::Interstitial) {
                               onInterstitialClosed.Raise();
                           } else {
                               onRewardedVideoClosed.Raise();
                           }
                       },
                       {{"unit", u}});
            }
            AdImpressionData data{u, kNetworkName, kInstanceName, revenue};
            Report("impression", [this, data] { onImpressionSuccess.Raise(data); },
                   {{"unit", u}, {"network", kNetworkName}, {"instance", kInstanceName}, {"revenue", revenue}});
        },
        "LocalAdMediation::Show()");
}

LocalTrackingAuthorisation::LocalTrackingAuthorisation() : alive_(std::make_shared<bool>(true)) {}

// Grants without asking the player. The request and the answer are logged as separate lines with
// their own times, the answer before the callback runs; an empty callback is allowed and still
// leaves both lines.
void LocalTrackingAuthorisation::RequestAuthorisation(std::function<void(const std::string&)> onStatus) {
    OrderedJson line;
    line["time"] = engine::Time::unscaledTimeAsDouble();
    line["request"] = "tracking_authorisation";
    AppendLine(std::move(line));
    AnswerLater(
        alive_,
        [onStatus = std::move(onStatus)] {
            OrderedJson answer;
            answer["time"] = engine::Time::unscaledTimeAsDouble();
            answer["report"] = "tracking_authorisation";
            answer["status"] = "authorized";
            AppendLine(std::move(answer));
            if (onStatus) onStatus("authorized");
        },
        "LocalTrackingAuthorisation");
}

}  // namespace platform
