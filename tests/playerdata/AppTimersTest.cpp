// The application timers on a stepped game clock: first launch and version
// start, free coins, the welcome offer, coin-promotion days and the pacing of
// interstitials.

#include <gtest/gtest.h>

#include "PlayerDataTestSupport.h"
#include "utility/Services.h"

using namespace zelto;

using namespace savetest;

namespace {

// Load stands for a start of the game and NewRun for a restart that keeps the save file. Time
// moves only when a test steps it, so waits can be compared to the millisecond and dates exactly.
class AppTimersTest : public PlayerDataFixture {
protected:
    // Looked up through data on every call, so after NewRun and Load it gives the timers now in
    // use.
    AppTimers& Timers() { return *data->appTimers(); }
    // Casts away const to edit the shared configuration in place; no copy is made, so the next
    // NextInterstitial call sees the change.
    ServiceConfig::AdIntervalConfig& Intervals() {
        return const_cast<ServiceConfig::AdIntervalConfig&>(ServiceConfig::Get().intervals);
    }
};

TEST_F(AppTimersTest, TheFirstStartRecordsLaunchAndVersionAndStartsTheOffers) {
    GameTime::AddOffset(Secs(86400));  // the game clock runs a day ahead of the device
    Load();
    const Dict timers = SavedFile()["TIMERS"];
    EXPECT_EQ(timers["fl"], GameTime::ToTicks(GameTime::Now() - GameTime::delta()));  // the device's clock
    EXPECT_EQ(timers["uv_1.0.0"], GameTime::ToTicks(GameTime::Now()));                // the game clock
    EXPECT_EQ(Timers().LastUpdateOrFirstLaunch(), GameTime::Now());
    // The wait runs from the first launch on the device's clock but is measured against the game
    // clock, so the day's lead is already used up: 900 - 86400 = -85500.
    EXPECT_NEAR(InSeconds(Timers().NextFreeCoins()), 900 - 86400, 1e-3);
    EXPECT_NEAR(InSeconds(Timers().ExpiryOfWelcomeBundle()), 259200 - 86400, 1e-3);

    // A second start of the same version changes nothing.
    const DateTime firstLaunch = Timers().FirstLaunch();
    NewRun();
    // Moves the clock 5000 s on, so a launch date written again by the second start would differ
    // from the first.
    SetClock(1700000000.0 + 5000.0);
    Load();
    EXPECT_EQ(Timers().FirstLaunch(), firstLaunch);
}

TEST_F(AppTimersTest, FreeCoinsAndTheWelcomeOfferFollowAChangedClock) {
    Load();
    EXPECT_NEAR(InSeconds(Timers().NextFreeCoins()), 900, 1e-3);
    EXPECT_NEAR(InSeconds(Timers().ExpiryOfWelcomeBundle()), 259200, 1e-3);
    EXPECT_TRUE(data->HasWelcomeBundleAvailable());

    GameTime::AddOffset(Secs(1000));  // the administration tools move the clock
    // An overdue collection gives a negative span, not zero: 900 - 1000 = -100.
    EXPECT_NEAR(InSeconds(Timers().NextFreeCoins()), -100, 1e-3);
    EXPECT_NEAR(InSeconds(Timers().ExpiryOfWelcomeBundle()), 258200, 1e-3);

    const DateTime collected = GameTime::Now();
    Timers().SetLastFreeCoinCollectionDate(collected);
    EXPECT_EQ(Timers().NextFreeCoinCollectionDate(), collected + Secs(18000));
    EXPECT_EQ(SavedFile()["TIMERS"]["lfc"], GameTime::ToTicks(collected));
    GameTime::AddOffset(Secs(18000));
    EXPECT_NEAR(InSeconds(Timers().NextFreeCoins()), 0, 1e-3);

    // The clock is now 1000 + 18000 + 259200 = 278200 s past the first launch, beyond the offer's
    // 259200.
    GameTime::AddOffset(Secs(259200));
    EXPECT_FALSE(data->HasWelcomeBundleAvailable());

    // The debug switches shorten both periods.
    DebugFlags::SHORT_COIN_COLLECT_TIMEOUT = true;
    DebugFlags::USE_SHORT_WELCOME_BUNDLE_TIME = true;
    EXPECT_EQ(Timers().NextFreeCoinCollectionDate(), collected + Secs(30));
    // The switches take effect on the next call without a reload. The offer is long over by then,
    // so both sides are negative: 60 - 278200 = -278140.
    EXPECT_EQ(Timers().ExpiryOfWelcomeBundle(), Timers().FirstLaunch() + Secs(60) - GameTime::Now());
    DebugFlags::SHORT_COIN_COLLECT_TIMEOUT = false;
    DebugFlags::USE_SHORT_WELCOME_BUNDLE_TIME = false;
}

TEST_F(AppTimersTest, UnboundTimersAnswerFromNowAndIgnoreChanges) {
    AppTimers timers(*data);
    EXPECT_FALSE(timers.isInitialised());
    EXPECT_EQ(timers.FirstLaunch(), AppTimers::ZeroDate());
    // With no save bound, the last collection is a date 17100 s back, so the normal 18000 s period
    // leaves exactly the first wait of 900 s.
    EXPECT_EQ(timers.LastFreeCoinCollectionDate(), GameTime::Now() + Secs(900 - 18000));
    EXPECT_NEAR(InSeconds(timers.NextFreeCoins()), 900, 1e-3);
    timers.SetLastFreeCoinCollectionDate(GameTime::Now());
    // Had the date been stored, the wait would now be 18000.
    EXPECT_NEAR(InSeconds(timers.NextFreeCoins()), 900, 1e-3);
    timers.Refresh();  // nothing to record into
    EXPECT_FALSE(timers.isInitialised());
}

TEST_F(AppTimersTest, TheFirstStartOfANewVersionOpensAWaitingChapter) {
    Load();
    Store().progress.SetThrottleChapterIndex(11);
    Store().progress.SetThrottleStartTimestamp(GameTime::UtcNow() - Secs(10000));
    // The chapter lock lasts 259200 s and 10000 have passed, which leaves 249200.
    EXPECT_NEAR(InSeconds(*data->GetNextChapterThrottleExpiry()), 249200, 1e-3);

    NewRun();
    // The version has to change before Load, since that is where the start of a version is
    // recorded and the waiting chapter opened.
    engine::Application::SetVersion("1.1.0");
    Load();
    EXPECT_NEAR(InSeconds(*data->GetNextChapterThrottleExpiry()), 0, 1e-3);
    EXPECT_TRUE(SavedFile()["TIMERS"].contains("uv_1.1.0"));
    EXPECT_EQ(Timers().LastUpdate(), GameTime::Now());

    // A later chapter entered under this version keeps its whole lock.
    data->StartThrottleChapter(12);
    // This is the second start under 1.1.0, whose uv_ key is already saved, so the lock is not
    // lifted again.
    NewRun();
    Load();
    EXPECT_NEAR(InSeconds(*data->GetNextChapterThrottleExpiry()), 259200, 1e-3);
}

TEST_F(AppTimersTest, CoinPromotionDaysAreTheFirstAndThirdSundayAndTheSecondAndFifthSaturday) {
    Load();
    struct Case {
        DateTime day;
        bool promo;
    };
    // The count is of that weekday within the month: 15 October is the third Sunday, (15 - 1) / 7
    // + 1 = 3, and 30 September the fifth Saturday. A fifth Sunday, 29 October, does not count.
    const Case cases[] = {
        {Day(2023, 10, 1), true},   {Day(2023, 10, 8), false}, {Day(2023, 10, 15), true}, {Day(2023, 10, 22), false},
        {Day(2023, 10, 29), false}, {Day(2023, 10, 14), true}, {Day(2023, 9, 30), true},  {Day(2023, 9, 2), false},
        {Day(2023, 9, 23), false},  {Day(2023, 10, 2), false},  // a Monday
    };
    for (const Case& c : cases) {
        // Set to 13:00, so the answer has to hold during the day and not just at midnight.
        GameTime::SetDate(c.day + Secs(13 * 3600));
        EXPECT_EQ(Timers().IsCoinPromoDay(), c.promo) << GameTime::ToString(c.day);
    }
    DebugFlags::ALWAYS_SHOW_COIN_PROMO = true;
    // The clock still stands on the last case, a Monday that was refused a moment ago, so the
    // switch alone makes this true.
    EXPECT_TRUE(Timers().IsCoinPromoDay());
}

TEST_F(AppTimersTest, TheNextInterstitialWaitsForTheSessionFocusAndLastAd) {
    Load();  // day 0 of this version, session started now
    AppTimers& t = Timers();
    const DateTime start = t.GetSessionDate(AppTimers::SESSION_START_DATE_KEY);
    EXPECT_EQ(start, GameTime::Now());

    GameTime::AddOffset(Secs(100));
    t.SetSessionDate(AppTimers::SESSION_FOCUS_DATE_KEY, GameTime::Now() - Secs(200));
    // Before the first ad the longer of two waits counts: 600 s from the session start, 100 s ago,
    // leaves 500, while the 60 s from the last focus, 200 s ago, are over.
    EXPECT_NEAR(InSeconds(t.NextInterstitial()), 500, 1e-3);  // the first-ad wait of day 0

    GameTime::AddOffset(Secs(900));
    testsupport::LogCapture log;
    t.OnApplicationPause(true);
    t.OnApplicationFocus(false);
    // Steps back so that the resume is stamped 10 s before the time of the check, then forward
    // again.
    GameTime::AddOffset(Secs(-10));
    t.OnApplicationPause(false);  // a resume counts as focus
    GameTime::AddOffset(Secs(10));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "AppTimers::OnApplicationPause( True )"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "AppTimers::OnApplicationFocus( False )"));
    // Now the focus decides: 60 - 10 = 50, while the session's 600 s ran out 400 s ago.
    EXPECT_NEAR(InSeconds(t.NextInterstitial()), 50, 1e-3);  // session started 1000 s ago, focus 10 s ago

    GameTime::AddOffset(Secs(60));
    EXPECT_EQ(t.NextInterstitial(), TimeSpan::zero());  // no ad yet in this session

    t.SetLastInterstitialPlayDate(GameTime::Now() - Secs(100));
    // Once an ad has played, the wait runs from its date: the day 0 interval of 720 less 100
    // leaves 620.
    EXPECT_NEAR(InSeconds(t.NextInterstitial()), 620, 1e-3);
    EXPECT_EQ(t.NextInterstitialPlayDate(), GameTime::Now() + Secs(620));
    Intervals().minimumIntervalEnabled = false;
    // Without the minimum interval only the 100 s since the ad remain, as a negative span; the
    // zero seen above belongs to a session with no ad yet.
    EXPECT_NEAR(InSeconds(t.NextInterstitial()), -100, 1e-3);

    // By chapter: chapter 0 never delays.
    PlayerData::Install();
    Intervals().minimumIntervalEnabled = true;
    Intervals().minimumIntervalUseChapter = true;
    // The interval used for chapter 0 is -1, and 100 s have passed since the ad: -1 - 100 = -101.
    EXPECT_NEAR(InSeconds(t.NextInterstitial()), -101, 1e-3);
    Services::Reset();
}

TEST_F(AppTimersTest, PacingCountsDaysFromTheVersionStartAndUsesLaterRowsAfterwards) {
    Load();
    AppTimers& t = Timers();
    struct Case {
        double daysLater;
        double firstAdWait;
        double interval;
    };
    // Part days round down, so 0.5, 1.5 and 2.5 use days 0, 1 and 2. Day 9 and a clock set 3 days
    // before the version start both get the last values, 60 and 240.
    const Case cases[] = {{0.5, 600, 720}, {1.5, 300, 480}, {2.5, 120, 240}, {9, 60, 240}, {-3, 60, 240}};
    for (const Case& c : cases) {
        // Offsets add up, so without the reset the second case would land on day 2 (0.5 + 1.5)
        // instead of 1.5.
        GameTime::ResetDate();
        GameTime::AddOffset(Secs(c.daysLater * 86400));
        // A fresh session now, no focus change, no ad yet.
        t.SetSessionDate(AppTimers::SESSION_START_DATE_KEY, GameTime::Now());
        // Clears the ad date set at the end of the previous round; otherwise the interval would be
        // measured instead of the first-ad wait.
        t.SetSessionDate(AppTimers::LAST_INTERSTITIAL_PLAY_DATE_KEY, AppTimers::ZeroDate());
        EXPECT_NEAR(InSeconds(t.NextInterstitial()), c.firstAdWait, 1e-3) << c.daysLater;
        t.SetLastInterstitialPlayDate(GameTime::Now());
        EXPECT_EQ(t.NextInterstitialPlayDate(), GameTime::Now() + Secs(c.interval)) << c.daysLater;
    }
}

}  // namespace
