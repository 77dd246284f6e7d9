#pragma once
// The application timers: how long until the next free coins, the end of the
// welcome offer, the next interstitial, and whether today is a coin-promotion
// day. Three dates of the play session live in memory (session start, last
// focus, last interstitial); first launch, the first start of each application
// version and the last free-coin collection live in the TIMERS section.
//
// One instance per process, created unbound by the player data's load (which
// takes the session start) and bound to the save store at the end of it.
// Before it is bound every stored date reads as the zero date.

#include <map>
#include <string>

#include "config/GameTime.h"
#include "gameplay/ports/IPlayerData.h"

namespace zelto::inline playerdata {

class PlayerData;
class SynchronisedData;

class AppTimers : public IAppTimers {
public:
    static constexpr const char* SESSION_START_DATE_KEY = "SESSION_START_DATE_KEY";
    static constexpr const char* SESSION_FOCUS_DATE_KEY = "SESSION_FOCUS_DATE_KEY";
    static constexpr const char* LAST_INTERSTITIAL_PLAY_DATE_KEY = "LAST_INTERSTITIAL_PLAY_DATE";

    // Records the play-session start (GameTime::Now). `playerData` is borrowed:
    // it owns these timers.
    explicit AppTimers(PlayerData& playerData);

    // Bound to a store.
    bool isInitialised() const { return synchronisedData_ != nullptr; }
    // Binds the store (borrowed), then Refresh.
    void SetSourceData(SynchronisedData* store);
    // When bound: CheckFirstLaunchDate, then CheckUpdateDateForVersion of the
    // running application version.
    void Refresh();
    // Stores the device's local now (not the game clock) as the first launch
    // when none is stored.
    void CheckFirstLaunchDate();
    // At the first start of `version`: stores the game clock's now for it and
    // opens a chapter that is still waiting on its time lock.
    void CheckUpdateDateForVersion(const std::string& version);

    DateTime FirstLaunch() const;
    // The first start of the running version.
    DateTime LastUpdate() const;
    DateTime LastUpdateOrFirstLaunch() const;
    // Time left of the welcome-offer period (runs while above zero).
    TimeSpan ExpiryOfWelcomeBundle() const;

    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool isPaused) override;

    // Bound: the stored last collection, or when none FirstLaunch + (initial -
    // repeat) seconds; unbound: now + (initial - repeat) seconds.
    DateTime LastFreeCoinCollectionDate() const;
    // Ignored while unbound.
    void SetLastFreeCoinCollectionDate(DateTime date);
    DateTime NextFreeCoinCollectionDate() const;
    // Free coins can be collected when this is zero or less.
    TimeSpan NextFreeCoins() const;

    // The first and third Sunday and the second and fifth Saturday of a month.
    bool IsCoinPromoDay() const;

    DateTime LastInterstitialPlayDate() const;
    void SetLastInterstitialPlayDate(DateTime date);
    DateTime NextInterstitialPlayDate() const;
    // Time until an interstitial may play; zero or less: now.
    TimeSpan NextInterstitial() const;

    // A play-session date; the zero date when never set.
    DateTime GetSessionDate(const std::string& key) const;
    void SetSessionDate(const std::string& key, DateTime date);

    // The date of 0 ticks, "never".
    static DateTime ZeroDate();
    // The version text that names the first-start field of this run.
    static std::string ApplicationVersion();

private:
    // Whole days (truncated) from the first start of this version to now.
    int DaysSinceUpdate() const;

    PlayerData& playerData_;
    SynchronisedData* synchronisedData_ = nullptr;
    std::map<std::string, DateTime> _sessionDates;
};

}  // namespace zelto::inline playerdata
