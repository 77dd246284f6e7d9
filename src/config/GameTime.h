#pragma once
// The game clock: the device's clock plus an offset that the start-up (a forced
// debug date) and the administration tools' time travel can set. Every
// date-dependent rule of the game reads it, never the device clock.
//
// Dates are counted in 100 ns ticks, the resolution of the save file's dates:
//   DateTime     a local wall-clock date and time, without a zone
//   UtcDateTime  a moment in UTC
//   TimeSpan     a signed span of ticks
// The save keeps a calendar date as ticks since 0001-01-01 00:00:00 (ToTicks,
// FromTicks) and a moment as real seconds since 1970-01-01 00:00:00 UTC
// (ToUnixSeconds, FromUnixSeconds).

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace zelto::inline config {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::local_time<TimeSpan>;
using UtcDateTime = std::chrono::sys_time<TimeSpan>;

class GameTime {
public:
    // Ticks from 0001-01-01 00:00:00 to 1970-01-01 00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // Ticks of 9999-12-31 23:59:59.9999999, the last date the save can hold.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // The device's local date and time plus delta().
    static DateTime Now();
    // The device's UTC date and time plus delta().
    static UtcDateTime UtcNow();
    // The date part (midnight) of Now().
    static DateTime Today();

    // The offset of the game clock from the device clock (zero at start).
    static TimeSpan delta();
    // Sets the offset so that Now() reads `date` at this moment, and logs it.
    static void SetDate(DateTime date);
    static void AddOffset(TimeSpan span);
    static void ResetDate();
    static void IncrementDay();
    static void DecrementDay();
    static void IncrementWeek();
    static void DecrementWeek();

    // Midnight of the date.
    static DateTime Date(DateTime dateTime);

    static std::int64_t ToTicks(DateTime dateTime);
    // The date of `ticks` since 0001-01-01; none outside 0001-01-01 to 9999-12-31.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    static double ToUnixSeconds(UtcDateTime moment);
    // The moment `seconds` after 1970-01-01 00:00:00 UTC; none when the value is
    // not finite or lies outside 0001-01-01 to 9999-12-31.
    static std::optional<UtcDateTime> FromUnixSeconds(double seconds);

    // "yyyy-MM-dd HH:mm:ss".
    static std::string ToString(DateTime dateTime);
    // Reads "HH:mm:ss yyyy-MM-dd" (the form of the forced debug date); none
    // when the text is not a valid date and time of that form.
    static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace zelto::inline config
