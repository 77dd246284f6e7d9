/*
 * Checks countdown texts twice over: the pure formatting of a number of seconds, then timers built
 * on a canvas and driven frame by frame. The fixture swaps the device clock for a fake one, and
 * Run moves that clock and the engine by the same step, so the expected text follows from the
 * seconds run. The timers get their deadlines through the installed player data, either the fake
 * below or a loaded PlayerData, and the tests read the string back from the label. Date, clock and
 * config outlive a test, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "config/AppConfig.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/clock/DeviceClock.h"
#include "playerdata/PlayerData.h"
#include "ui/KitFixture.h"
#include "ui/kit/UIChapterComingSoonTimer.h"
#include "ui/kit/UICoinPromoTimer.h"
#include "ui/kit/UICountdownTimer.h"
#include "ui/kit/UIFreeCoinTimer.h"
#include "ui/kit/UIWelcomeBundleTimer.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using namespace zelto::ui;
using Format = UICountdownTimer::DisplayFormat;

// The formats differ in two ways. LONG_URGENT and SHORT fold days into hours (one day and two
// hours read 26h), while LONG and MEDIUM split them off. MEDIUM drops the seconds from one full
// day up, SHORT from one full hour up. Fractions are cut, so 0.7 reads 0s, and a negative time
// reads as zero.
TEST(CountdownText, FormatsTheTimeLeft) {
    struct Case {
        float seconds;
        Format format;
        const char* text;
    };
    const float day = 86400;
    // 93784 seconds. The four parts are different digits, so a swapped unit would show.
    const float example = day + 2 * 3600 + 3 * 60 + 4;
    const Case cases[] = {
        {example, Format::LONG_URGENT, "26h 3m 4s "},
        {example, Format::LONG, "1d 2h 3m 4s "},
        {example, Format::MEDIUM, "1d 2h 3m "},
        {example, Format::SHORT, "26h 3m "},
        {306, Format::LONG_URGENT, "0h 5m 6s "},
        {306, Format::LONG, "0h 5m 6s "},
        {306, Format::MEDIUM, "0h 5m 6s "},
        {306, Format::SHORT, "5m 6s "},
        {3599, Format::SHORT, "59m 59s "},
        {3600, Format::SHORT, "1h 0m "},
        {day, Format::MEDIUM, "1d 0h 0m "},
        {day - 1, Format::MEDIUM, "23h 59m 59s "},
        {3 * day, Format::LONG_URGENT, "72h 0m 0s "},
        {0.7f, Format::SHORT, "0m 0s "},
        {-50, Format::LONG_URGENT, "0h 0m 0s "},
        {-50, Format::LONG, "0h 0m 0s "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UICountdownTimer::FormatTimeLeft("", c.format, c.seconds), c.text)
            << c.seconds << " " << static_cast<int>(c.format);
    }
    EXPECT_EQ(UICountdownTimer::FormatTimeLeft("Ends in: ", Format::SHORT, 306), "Ends in: 5m 6s ");
}

// Player data whose readiness and chapter throttle the test sets.
struct FakePlayerData : IPlayerData {
    bool ready = false;
    // Empty means that no throttle applies, which is not the same as a span of zero.
    std::optional<TimeSpan> throttleLeft;
    // Makes the query below throw, to reach the timer's error handling.
    bool failQuery = false;
    bool isInitialised() const override { return ready; }
    std::optional<TimeSpan> GetNextChapterThrottleExpiry() const override {
        if (failQuery) throw std::runtime_error("save section unreadable");
        return throttleLeft;
    }
};

// Midnight of the day plus elapsed seconds: 86399 gives 23:59:59.
DateTime At(int year, unsigned month, unsigned day, int seconds) {
    return DateTime{std::chrono::local_days{std::chrono::year{year} / month / day}} + std::chrono::seconds{seconds};
}

class CountdownTimerTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        GameTime::ResetDate();
        platform::DeviceClock::SetFake(platform::DeviceClock::UtcTime{std::chrono::seconds{1700000000}});
        canvas = MakeCanvas()->gameObject();
    }
    void TearDown() override {
        GameTime::ResetDate();
        platform::DeviceClock::UseDevice();
        AppConfig::Unload();
        KitTest::TearDown();
    }
    FakePlayerData& Fake() {
        auto fake = std::make_unique<FakePlayerData>();
        // Taken before the move, which leaves the unique_ptr empty. The service registry owns the
        // object from then on, and the test only steers it.
        FakePlayerData* raw = fake.get();
        Services::Install<IPlayerData>(std::move(fake));
        return *raw;
    }
    // Steps the engine and the device clock together.
    void Run(float seconds) {
        const float dt = engine::Engine::kDefaultStep;
        // Runs whole steps, so a time that is no multiple of the step overshoots by up to one
        // step. The expected texts leave room for that.
        for (float t = 0; t < seconds; t += dt) {
            // The clock moves before the engine, so the frame already sees the new time.
            platform::DeviceClock::AdvanceFake(
                std::chrono::duration_cast<platform::DeviceClock::Duration>(std::chrono::duration<float>(dt)));
            engine.Step(dt);
        }
    }
    static std::string Text(const UICountdownTimer* timer) { return timer->timerText.Get()->text(); }

    engine::GameObject* canvas = nullptr;
};

TEST_F(CountdownTimerTest, WritesOnlyOncePlayerDataIsReadyAndStopsWhenDisabled) {
    FakePlayerData& data = Fake();
    auto* timer = UICountdownTimer::Build<UICountdownTimer>(canvas, "Timer", {}, "Ends in: ");
    Run(0.5f);
    EXPECT_EQ(Text(timer), "");

    // The deadline is worked out at the routine's next round, within a second.
    data.ready = true;
    // 1.5 s before noon. After the 1.1 s run 12 h and about 0.4 s are left, which reads 12h 0m 0s,
    // and the leftover fraction keeps the later whole-second checks off a boundary.
    GameTime::SetDate(At(2028, 5, 31, 12 * 3600) - std::chrono::milliseconds{1500});
    Run(1.1f);
    EXPECT_EQ(Text(timer), "Ends in: 12h 0m 0s ");  // the placeholder deadline, 1 June 2028
    Run(60.0f);
    EXPECT_EQ(Text(timer), "Ends in: 11h 59m 0s ");

    // The clock goes on while the timer is off. The five seconds missed here show up at once when
    // it is enabled, 11h 59m 0s less 5 s.
    timer->SetEnabled(false);
    Run(5.0f);
    EXPECT_EQ(Text(timer), "Ends in: 11h 59m 0s ");
    // Enabled again: the text is written before the next frame.
    timer->SetEnabled(true);
    EXPECT_EQ(Text(timer), "Ends in: 11h 58m 55s ");
}

TEST_F(CountdownTimerTest, CoinPromotionRollsOverAtMidnight) {
    Fake().ready = true;
    // 23:59:59. The text expected below is 2 seconds although midnight is 1 second away.
    GameTime::SetDate(At(2027, 3, 10, 86399));
    auto* timer = UICountdownTimer::Build<UICoinPromoTimer>(canvas, "Promo", {});
    EXPECT_EQ(timer->displayFormat, Format::MEDIUM);
    EXPECT_EQ(Text(timer), "0h 0m 2s ");
    Run(1.0f);  // just past midnight: the deadline may not have moved yet
    Run(1.0f);
    EXPECT_EQ(Text(timer), "1d 0h 0m ");
}

// Goes through the answers the player data can give: no throttle from the start, a throttle, an
// exception, and no throttle after there was one. The last two leave the earlier deadline in
// place, so the countdown runs on from it.
TEST_F(CountdownTimerTest, ChapterTimerKeepsItsDeadlineWithoutThrottleOrOnFailure) {
    FakePlayerData& data = Fake();
    data.ready = true;
    auto* timer = UICountdownTimer::Build<UIChapterComingSoonTimer>(canvas, "Chapter", {});
    EXPECT_EQ(timer->displayFormat, Format::LONG_URGENT);
    EXPECT_EQ(Text(timer), "0h 0m 0s ");  // never throttled: the earliest date

    // The span counts from the moment it is asked for, about a second into the run, so just under
    // 30 h are left when the text is read.
    data.throttleLeft = std::chrono::hours{30};
    Run(1.2f);  // the deadline is asked again after a second
    EXPECT_EQ(Text(timer), "29h 59m 59s ");

    testsupport::LogCapture log;
    data.failQuery = true;
    Run(1.0f);
    // At least one, as the run may hold more than one round of asking.
    EXPECT_GE(log.Count(engine::LogLevel::Error, "UIChapterComingSoonTimer::UpdateDeadline()"), 1);
    EXPECT_EQ(Text(timer), "29h 59m 58s ");
    data.failQuery = false;
    // Unlike at the start, an empty answer now does not bring the text back to zero.
    data.throttleLeft.reset();
    Run(1.0f);
    EXPECT_EQ(Text(timer), "29h 59m 57s ");
}

TEST_F(CountdownTimerTest, FreeCoinsAndWelcomeOfferFollowTheApplicationTimers) {
    AppConfig::Set(std::make_unique<AppConfig>());  // the code defaults
    PlayerData& data = PlayerData::Install();
    bool loaded = false;
    data.Load([&] { loaded = true; });
    // Loading finishes through a callback while the engine steps. The timers are built after it,
    // so they find the data ready.
    ASSERT_TRUE(engine.RunUntil([&] { return loaded; }, 30.0f));

    auto* coins = UICountdownTimer::Build<UIFreeCoinTimer>(canvas, "FreeCoins", {});
    auto* welcome = UICountdownTimer::Build<UIWelcomeBundleTimer>(canvas, "Welcome", {});
    // 900 s after the first launch, and three days.
    Run(0.5f);
    EXPECT_EQ(Text(coins), "14m 59s ");
    EXPECT_EQ(Text(welcome), "71h 59m 59s ");
    Run(10.0f);
    EXPECT_EQ(Text(coins), "14m 49s ");
    // Jumps the date without running frames. The coin timer is then past its 900 s and stays at
    // zero, while the welcome offer has 259200 - 10.5 - 900 - 1.05 s left, which is 71h 44m 48s.
    GameTime::AddOffset(std::chrono::seconds{900});
    Run(1.05f);
    EXPECT_EQ(Text(coins), "0m 0s ");
    EXPECT_EQ(Text(welcome), "71h 44m 48s ");
}

}  // namespace
