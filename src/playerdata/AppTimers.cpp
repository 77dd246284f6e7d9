/*
 * Works out waiting times and dates for free coins, the welcome offer, interstitials and coin
 * promotions. Lasting dates are read from and written to the bound store, while session dates sit
 * in a map that starts empty with each instance. Binding a store runs Refresh, which fills in the
 * first launch and the first start of the running version if they are missing. The zero date
 * stands for "never" throughout, and the methods that return a TimeSpan count down to zero and
 * then go negative.
 */
#include "playerdata/AppTimers.h"

#include <chrono>

#include "config/BusinessModelConfig.h"
#include "config/ChapterConfig.h"
#include "config/DebugFlags.h"
#include "config/ServiceConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "playerdata/PlayerData.h"
#include "playerdata/SynchronisedData.h"

namespace zelto::inline playerdata {

namespace {

using std::chrono::days;

// Fractions of a second survive down to the resolution of TimeSpan; anything finer is cut off
// towards zero.
TimeSpan Seconds(double seconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

AppTimers::AppTimers(PlayerData& playerData) : playerData_(playerData) {
    _sessionDates[SESSION_START_DATE_KEY] = GameTime::Now();
}

DateTime AppTimers::ZeroDate() {
    return TimersValue::NeverSet();
}

std::string AppTimers::ApplicationVersion() {
    return engine::Application::version();
}

// Passing null unbinds the timers: Refresh then returns at once and stored dates read as the zero
// date again.
void AppTimers::SetSourceData(SynchronisedData* store) {
    synchronisedData_ = store;
    Refresh();
}

void AppTimers::Refresh() {
    if (!isInitialised()) return;
    CheckFirstLaunchDate();
    CheckUpdateDateForVersion(ApplicationVersion());
}

void AppTimers::CheckFirstLaunchDate() {
    if (!isInitialised()) return;
    TimersValue& timers = synchronisedData_->timers;
    if (timers.GetFirstLaunchDate() != ZeroDate()) return;
    // The device's own clock, without the game clock's offset.
    timers.SetFirstLaunchDate(GameTime::Now() - GameTime::delta());
}

void AppTimers::CheckUpdateDateForVersion(const std::string& version) {
    if (!isInitialised()) return;
    TimersValue& timers = synchronisedData_->timers;
    // The stored date doubles as the "already handled" mark, so the chapter unlocking below
    // happens at most once per version.
    if (timers.GetUpdateDate(version) != ZeroDate()) return;
    timers.SetUpdateDate(version, GameTime::Now());

    // A new version opens a chapter that is still waiting on its time lock.
    const double unlockTime = ChapterConfig::chapterUnlockTime();
    const auto left = playerData_.GetNextChapterThrottleExpiry();
    // Moves the start of the lock back by its full length, so that it has just run out. With an
    // unlock time of 3600 seconds and 1200 left, the start becomes 3600 seconds ago. Nothing is
    // changed when there is no expiry, or when the time left is the full unlock time or more.
    if (left && std::chrono::duration<double>(*left).count() < unlockTime) {
        synchronisedData_->progress.SetThrottleStartTimestamp(GameTime::UtcNow() - Seconds(unlockTime));
    }
}

DateTime AppTimers::FirstLaunch() const {
    if (!isInitialised()) return ZeroDate();
    return synchronisedData_->timers.GetFirstLaunchDate();
}

DateTime AppTimers::LastUpdate() const {
    if (!isInitialised()) return ZeroDate();
    return synchronisedData_->timers.GetUpdateDate(ApplicationVersion());
}

DateTime AppTimers::LastUpdateOrFirstLaunch() const {
    const DateTime update = LastUpdate();
    return update != ZeroDate() ? update : FirstLaunch();
}

TimeSpan AppTimers::ExpiryOfWelcomeBundle() const {
    const BusinessModelConfig& config = BusinessModelConfig::Get();
    const int seconds = DebugFlags::USE_SHORT_WELCOME_BUNDLE_TIME ? config.ExpiryOfWelcomeBundleSecondsDebug
                                                                  : config.ExpiryOfWelcomeBundleSeconds;
    // With a first launch at 12:00 and a period of 3600 seconds, this gives 15 minutes at 12:45
    // and minus 15 minutes at 13:15.
    return FirstLaunch() + Seconds(seconds) - GameTime::Now();
}

void AppTimers::OnApplicationFocus(bool focused) {
    engine::Log::Info(std::string("AppTimers::OnApplicationFocus( ") + Flag(focused) + " )");
    if (focused) SetSessionDate(SESSION_FOCUS_DATE_KEY, GameTime::Now());
}

// Resuming writes the same session date as gaining focus, so whichever comes last starts the focus
// wait in NextInterstitial. Pausing is only logged.
void AppTimers::OnApplicationPause(bool isPaused) {
    engine::Log::Info(std::string("AppTimers::OnApplicationPause( ") + Flag(isPaused) + " )");
    if (!isPaused) SetSessionDate(SESSION_FOCUS_DATE_KEY, GameTime::Now());
}

DateTime AppTimers::LastFreeCoinCollectionDate() const {
    const BusinessModelConfig& config = BusinessModelConfig::Get();
    // Chosen so that adding the repeat time gives the initial wait. With 60 seconds initial and
    // 300 repeat, head is -240, and NextFreeCoinCollectionDate lands at first launch - 240 + 300,
    // which is 60 seconds after it.
    const TimeSpan head = Seconds(config.GetFreeCoinsCollectInitialSeconds() - config.GetFreeCoinsCollectSeconds());
    // Without a store the date moves along with the clock, so the next collection stays the
    // initial wait away.
    if (!isInitialised()) return GameTime::Now() + head;
    return synchronisedData_->timers.GetLastFreeCoinCollectionDate(FirstLaunch() + head);
}

void AppTimers::SetLastFreeCoinCollectionDate(DateTime date) {
    if (isInitialised()) synchronisedData_->timers.SetLastFreeCoinCollectionDate(date);
}

DateTime AppTimers::NextFreeCoinCollectionDate() const {
    return LastFreeCoinCollectionDate() + Seconds(BusinessModelConfig::Get().GetFreeCoinsCollectSeconds());
}

TimeSpan AppTimers::NextFreeCoins() const {
    const DateTime next = NextFreeCoinCollectionDate();
    if (next == ZeroDate()) return TimeSpan::zero();
    return next - GameTime::Now();
}

bool AppTimers::IsCoinPromoDay() const {
    if (DebugFlags::ALWAYS_SHOW_COIN_PROMO) return true;
    const auto today = std::chrono::floor<days>(GameTime::Now());
    const auto month = std::chrono::year_month_day{today}.month();
    // True when the day n days ago fell in another month, that is, when today's day of the month
    // is n or less. Sunday the 15th fails for 7 and 14 but holds for 21, so it is the third
    // Sunday. Saturday the 29th fails for 28, so it is the fifth.
    const auto otherMonth = [&](int n) { return std::chrono::year_month_day{today - days{n}}.month() != month; };
    const std::chrono::weekday weekday{today};
    if (weekday == std::chrono::Sunday) {
        if (otherMonth(7)) return true;    // first Sunday
        if (otherMonth(14)) return false;  // second
        return otherMonth(21);             // third; later ones are not
    }
    if (weekday == std::chrono::Saturday) {
        if (otherMonth(7)) return false;  // first Saturday
        if (otherMonth(14)) return true;  // second
        return !otherMonth(28);           // fifth
    }
    return false;
}

DateTime AppTimers::LastInterstitialPlayDate() const {
    return GetSessionDate(LAST_INTERSTITIAL_PLAY_DATE_KEY);
}

void AppTimers::SetLastInterstitialPlayDate(DateTime date) {
    SetSessionDate(LAST_INTERSTITIAL_PLAY_DATE_KEY, date);
}

int AppTimers::DaysSinceUpdate() const {
    const auto whole = std::chrono::duration_cast<days>(GameTime::Now() - LastUpdateOrFirstLaunch());
    return static_cast<int>(whole.count());
}

DateTime AppTimers::NextInterstitialPlayDate() const {
    const ServiceConfig::AdIntervalConfig& intervals = ServiceConfig::Get().intervals;
    // With the minimum interval switched off this stays 0, and the next play date equals the last
    // one.
    double interval = 0.0;
    if (intervals.minimumIntervalEnabled) {
        interval = intervals.GetMinimumIntervalBetweenAds(playerData_.GetClassicData().chapterIndex, DaysSinceUpdate());
    }
    return LastInterstitialPlayDate() + Seconds(interval);
}

TimeSpan AppTimers::NextInterstitial() const {
    const ServiceConfig::AdIntervalConfig& intervals = ServiceConfig::Get().intervals;
    const DateTime now = GameTime::Now();
    const int days = DaysSinceUpdate();
    // If focus was never recorded, the zero date puts this wait far in the past and only the
    // session start counts.
    const TimeSpan focusWait = GetSessionDate(SESSION_FOCUS_DATE_KEY) + Seconds(intervals.minimumTimeFromFocus) - now;
    const TimeSpan startWait =
        GetSessionDate(SESSION_START_DATE_KEY) + Seconds(intervals.GetMinimumSecondsTillFirstAdInSession(days)) - now;
    // Both waits must be over, so the longer one is returned: 20 seconds and -5 seconds give 20.
    // The interval since the last ad is not looked at yet, so a new positive wait can follow once
    // this one ends.
    if (focusWait > TimeSpan::zero() || startWait > TimeSpan::zero()) return std::max(focusWait, startWait);
    // No interstitial has played in this session, so there is no interval to wait for.
    if (LastInterstitialPlayDate() == ZeroDate()) return TimeSpan::zero();
    return NextInterstitialPlayDate() - now;
}

DateTime AppTimers::GetSessionDate(const std::string& key) const {
    // Looks the key up without inserting it, so asking for a date never creates one.
    const auto it = _sessionDates.find(key);
    return it == _sessionDates.end() ? ZeroDate() : it->second;
}

void AppTimers::SetSessionDate(const std::string& key, DateTime date) {
    _sessionDates[key] = date;
}

}  // namespace zelto::inline playerdata
