/*
 * Checks the game's calendar arithmetic and the clock it rests on. The conversion tests are pure
 * and need no setup, while the fixture tests freeze the device clock at a known instant and then
 * shift game time against it. Game time is the device time plus one stored offset, which SetDate
 * and the day and week steps change. Both that offset and the fake clock are static state, so they
 * must be reset around each test that uses them.
 */
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "config/GameTime.h"
#include "platform/clock/DeviceClock.h"
#include "support/TestSupport.h"

using namespace zelto;

using namespace std::chrono;
using platform::DeviceClock;

namespace {

// Builds an instant in UTC from calendar fields; the date must exist, since year_month_day does
// not correct something like 30 February.
DeviceClock::UtcTime Utc(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
    return DeviceClock::UtcTime{sys_days{year{y} / m / d} + hours{h} + minutes{min}};
}

// Local wall time is built as the time since the epoch without any zone offset, so the fields
// given are the fields that ToString prints.
DateTime Local(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return DateTime{local_days{year{y} / m / d}.time_since_epoch()} + hours{h} + minutes{min} + seconds{s};
}

class GameTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTime::ResetDate();
        // 07:00 UTC with an offset of two hours makes the local time 09:00 on 14 August 2023, the
        // starting point of the fixture tests.
        DeviceClock::SetFake(Utc(2023, 8, 14, 7, 0), hours{2});
    }
    // Without this a forced date or the frozen clock would leak into whichever test runs next.
    void TearDown() override {
        GameTime::ResetDate();
        DeviceClock::UseDevice();
    }
};

}  // namespace

TEST(GameTimeConversion, TicksTableAcrossMonthYearAndLeapDays) {
    struct Case {
        DateTime date;
        std::int64_t ticks;
        const char* text;
        const char* nextDay;
    };
    // Tick values computed independently (proleptic Gregorian calendar).
    const Case cases[] = {
        {Local(1, 1, 1), 0, "0001-01-01 00:00:00", "0001-01-02 00:00:00"},
        {Local(1970, 1, 1), 621355968000000000, "1970-01-01 00:00:00", "1970-01-02 00:00:00"},
        {Local(1999, 12, 31, 23, 59, 59), 630822815990000000, "1999-12-31 23:59:59", "2000-01-01 00:00:00"},
        {Local(2000, 2, 29, 12), 630874224000000000, "2000-02-29 12:00:00", "2000-03-01 00:00:00"},
        {Local(2000, 3, 1), 630874656000000000, "2000-03-01 00:00:00", "2000-03-02 00:00:00"},
        {Local(2023, 8, 14, 9), 638276004000000000, "2023-08-14 09:00:00", "2023-08-15 00:00:00"},
        {Local(2023, 12, 31, 23, 59, 59), 638396639990000000, "2023-12-31 23:59:59", "2024-01-01 00:00:00"},
        {Local(2024, 2, 29), 638447616000000000, "2024-02-29 00:00:00", "2024-03-01 00:00:00"},
        {Local(2100, 2, 28, 23, 59, 59), 662431391990000000, "2100-02-28 23:59:59", "2100-03-01 00:00:00"},
        {Local(9999, 12, 31, 23, 59, 59), 3155378975990000000, "9999-12-31 23:59:59", nullptr},
    };
    // Each row is converted to ticks, back again and to text. Adding a day and cutting to midnight
    // then takes 2000-02-29 12:00 to 2000-03-01 00:00. The last row has no nextDay, because that
    // day would be in year 10000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameTime::ToTicks(c.date), c.ticks);
        const auto back = GameTime::FromTicks(c.ticks);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.date);
        EXPECT_EQ(GameTime::ToString(c.date), c.text);
        if (c.nextDay) {
            EXPECT_EQ(GameTime::ToString(GameTime::Date(c.date + days{1})), c.nextDay);
        }
    }
}

TEST(GameTimeConversion, OutOfRangeValuesGiveNoDate) {
    EXPECT_FALSE(GameTime::FromTicks(-1));
    EXPECT_FALSE(GameTime::FromTicks(GameTime::kMaxTicks + 1));
    EXPECT_FALSE(GameTime::FromTicks(std::numeric_limits<std::int64_t>::min()));
    // The upper limit itself is still valid; only the tick after it is refused.
    ASSERT_TRUE(GameTime::FromTicks(GameTime::kMaxTicks));

    // The last two values lie just outside the calendar: the first second of year 10000 and the
    // second before 0001-01-01. NaN and huge values have to be caught before any conversion to an
    // integer, which C++ leaves undefined for them.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       1e300, -1e300, 253402300800.0, -62135596801.0}) {
        EXPECT_FALSE(GameTime::FromUnixSeconds(bad)) << bad;
    }
}

TEST(GameTimeConversion, UnixSecondsKeepTheFraction) {
    // A quarter of a second has an exact binary form, so the round trip through double can be
    // compared for equality.
    const UtcDateTime moment = UtcDateTime{sys_days{2023y / 8 / 14}} + hours{7} + milliseconds{250};
    const double seconds = GameTime::ToUnixSeconds(moment);
    EXPECT_DOUBLE_EQ(seconds, 1691996400.25);
    const auto back = GameTime::FromUnixSeconds(seconds);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, moment);
    EXPECT_EQ(GameTime::FromUnixSeconds(0.0), UtcDateTime{});
}

TEST(GameTimeConversion, ParsesTheForcedDateForm) {
    EXPECT_EQ(GameTime::Parse("09:00:00 2023-08-14"), Local(2023, 8, 14, 9));
    EXPECT_EQ(GameTime::Parse("23:59:59 2024-02-29"), Local(2024, 2, 29, 23, 59, 59));
    // Each text breaks one rule, such as a one-digit hour, 29 February in a common year, hour 24,
    // day 00, the date before the time, or a trailing space.
    for (const char* bad : {"", "9:00:00 2023-08-14", "09:00:00 2023-02-29", "24:00:00 2023-08-14",
                            "09:60:00 2023-08-14", "09:00:00 2023-13-01", "09:00:00 2023-08-00", "2023-08-14 09:00:00",
                            "09:00:00 2023-08-14 ", "0a:00:00 2023-08-14"}) {
        EXPECT_FALSE(GameTime::Parse(bad)) << bad;
    }
}

TEST_F(GameTimeTest, ReadsTheDeviceClockInLocalAndUtcTime) {
    EXPECT_EQ(GameTime::Now(), Local(2023, 8, 14, 9));
    EXPECT_EQ(GameTime::UtcNow(), UtcDateTime{sys_days{2023y / 8 / 14}} + hours{7});
    EXPECT_EQ(GameTime::Today(), Local(2023, 8, 14));

    // West of Greenwich the local date can still be the day before.
    DeviceClock::SetFake(Utc(2024, 3, 1, 3, 0), hours{-5});
    // 03:00 UTC less five hours is 22:00 on the evening before, which is 29 February in a leap
    // year.
    EXPECT_EQ(GameTime::Now(), Local(2024, 2, 29, 22));
    EXPECT_EQ(GameTime::Today(), Local(2024, 2, 29));

    // Three more hours make it 06:00 UTC, or 01:00 local time, so the local date moves on to 1
    // March.
    DeviceClock::AdvanceFake(hours{3});
    EXPECT_EQ(GameTime::Today(), Local(2024, 3, 1));
}

TEST_F(GameTimeTest, ForcedDateAndTimeTravelMoveBothClocksWhileTheDeviceStandsStill) {
    testsupport::LogCapture log;
    GameTime::SetDate(Local(2030, 12, 31, 18));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Forcing GameTime Date 2030-12-31 18:00:00"));
    EXPECT_EQ(GameTime::Now(), Local(2030, 12, 31, 18));

    // From 31 December 18:00 this steps into the next year and keeps the time of day, hence 16:00
    // in UTC below.
    GameTime::IncrementDay();
    EXPECT_EQ(GameTime::Today(), Local(2031, 1, 1));
    // The UTC clock carries the same offset.
    EXPECT_EQ(GameTime::UtcNow(), UtcDateTime{sys_days{2031y / 1 / 1}} + hours{16});
    EXPECT_EQ(DeviceClock::LocalNow().time_since_epoch(), Local(2023, 8, 14, 9).time_since_epoch());

    // One week forward and one day back takes 1 January to 7 January; the week back then ends on
    // 31 December.
    GameTime::IncrementWeek();
    GameTime::DecrementDay();
    EXPECT_EQ(GameTime::Today(), Local(2031, 1, 7));
    GameTime::DecrementWeek();
    EXPECT_EQ(GameTime::Today(), Local(2030, 12, 31));

    // The device clock keeps running under the offset.
    DeviceClock::AdvanceFake(hours{7});
    // 18:00 on 31 December plus the seven hours is 01:00 on 1 January.
    EXPECT_EQ(GameTime::Now(), Local(2031, 1, 1, 1));

    GameTime::ResetDate();
    EXPECT_EQ(GameTime::delta(), TimeSpan{0});
    EXPECT_EQ(GameTime::Today(), Local(2023, 8, 14));
}

TEST(DeviceClockTest, ZoneOffsetFollowsDaylightSavingOfTheLocalZone) {
    const char* old = std::getenv("TZ");
    // The value is copied, since the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string saved = old ? old : "";
    // A POSIX zone rule: UTC+2, daylight saving UTC+3 from the last Sunday of
    // March to the last Sunday of October.
    setenv("TZ", "EET-2EEST,M3.5.0/3,M10.5.0/4", 1);
    // Makes the C library read the new rule. The sign in a POSIX rule is reversed, so "EET-2" is
    // two hours ahead of UTC.
    tzset();
    EXPECT_EQ(DeviceClock::UtcOffset(Utc(2024, 1, 15, 12)), hours{2});
    EXPECT_EQ(DeviceClock::UtcOffset(Utc(2024, 7, 15, 12)), hours{3});
    // A variable that was not set is removed again rather than set to an empty text, which is a
    // different state.
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(DeviceClockTest, SteppingTheRealClockIsRefused) {
    DeviceClock::UseDevice();
    testsupport::LogCapture log;
    DeviceClock::AdvanceFake(hours{1});
    // The call reports exactly one error and must not turn the real clock into a fake one.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_FALSE(DeviceClock::IsFake());
}
