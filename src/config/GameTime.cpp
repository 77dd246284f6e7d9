/*
 * Serves game dates as the device clock plus one process-wide offset, and converts dates to and
 * from the save's numbers and text. Now and UtcNow add the same gDelta, so a shift moves local and
 * UTC time together. SetDate replaces the offset, while AddOffset and the day and week steps add
 * to it. The offset lives in memory only and starts at zero in each process.
 */
#include "config/GameTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "platform/clock/DeviceClock.h"

namespace zelto::inline config {

namespace {

TimeSpan gDelta{0};

constexpr TimeSpan kDay = std::chrono::days{1};

// Reads exactly `count` decimal digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    // Signs and spaces fail too, and `out` is written only after the last digit has passed.
    if (pos + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace

DateTime GameTime::Now() {
    const auto local = platform::DeviceClock::LocalNow();
    return DateTime{std::chrono::floor<TimeSpan>(local.time_since_epoch())} + gDelta;
}

UtcDateTime GameTime::UtcNow() {
    const auto utc = platform::DeviceClock::UtcNow();
    return UtcDateTime{std::chrono::floor<TimeSpan>(utc.time_since_epoch())} + gDelta;
}

DateTime GameTime::Today() {
    return Date(Now());
}

TimeSpan GameTime::delta() {
    return gDelta;
}

void GameTime::SetDate(DateTime date) {
    const auto local = platform::DeviceClock::LocalNow();
    // Measured from the device clock, not from Now(), so an earlier offset is replaced and not
    // counted twice.
    gDelta = date - DateTime{std::chrono::floor<TimeSpan>(local.time_since_epoch())};
    engine::Log::Info("Forcing GameTime Date " + ToString(Now()));
}

void GameTime::AddOffset(TimeSpan span) {
    gDelta += span;
}
void GameTime::ResetDate() {
    gDelta = TimeSpan{0};
}
void GameTime::IncrementDay() {
    AddOffset(kDay);
}
void GameTime::DecrementDay() {
    AddOffset(-kDay);
}
void GameTime::IncrementWeek() {
    AddOffset(7 * kDay);
}
void GameTime::DecrementWeek() {
    AddOffset(-7 * kDay);
}

DateTime GameTime::Date(DateTime dateTime) {
    // Flooring also holds before 1970: 1969-12-31 18:00 is -0.25 days and floors to -1, its own
    // midnight, where truncation would give 1970-01-01.
    return DateTime{std::chrono::floor<std::chrono::days>(dateTime).time_since_epoch()};
}

std::int64_t GameTime::ToTicks(DateTime dateTime) {
    // 1970-01-02 00:00 counts 864'000'000'000 ticks and gives 621'356'832'000'000'000.
    return dateTime.time_since_epoch().count() + kUnixEpochTicks;
}

std::optional<DateTime> GameTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime{TimeSpan{ticks - kUnixEpochTicks}};
}

double GameTime::ToUnixSeconds(UtcDateTime moment) {
    return static_cast<double>(moment.time_since_epoch().count()) / 1e7;
}

std::optional<UtcDateTime> GameTime::FromUnixSeconds(double seconds) {
    // Whole seconds and the fraction apart, so a moment of today keeps its
    // ticks exactly (seconds times 1e7 would lose the last digits).
    constexpr double kMinSeconds = -static_cast<double>(kUnixEpochTicks / 10'000'000);
    // The end is exclusive: 253'402'300'800 is the first second of the year 10000. The + 1 comes
    // before the division because kMaxTicks lies one tick short of a whole second.
    constexpr double kEndSeconds = static_cast<double>((kMaxTicks + 1 - kUnixEpochTicks) / 10'000'000);
    // Must precede the casts below, since converting a double that does not fit the integer is
    // undefined.
    if (!std::isfinite(seconds) || seconds < kMinSeconds || seconds >= kEndSeconds) return std::nullopt;
    // floor keeps the fraction non-negative before 1970: -0.25 splits into -1 and 0.75, so
    // -10'000'000 + 7'500'000 gives -2'500'000 ticks.
    const double whole = std::floor(seconds);
    const auto fraction = static_cast<std::int64_t>(std::llround((seconds - whole) * 1e7));
    const std::int64_t ticks = static_cast<std::int64_t>(whole) * 10'000'000 + fraction;
    return UtcDateTime{TimeSpan{std::min(ticks, kMaxTicks - kUnixEpochTicks)}};
}

std::string GameTime::ToString(DateTime dateTime) {
    const auto day = std::chrono::floor<std::chrono::days>(dateTime);
    const std::chrono::year_month_day ymd{day};
    // Fractions are dropped, not rounded: 23:59:59.9 prints as 23:59:59 and never spills into the
    // next day.
    const std::chrono::hh_mm_ss hms{std::chrono::floor<std::chrono::seconds>(dateTime - day)};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return text;
}

std::optional<DateTime> GameTime::Parse(std::string_view text) {
    // HH:mm:ss yyyy-MM-dd
    if (text.size() != 19 || text[2] != ':' || text[5] != ':' || text[8] != ' ' || text[13] != '-' || text[16] != '-')
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, year = 0, month = 0, day = 0;
    if (!ReadDigits(text, 0, 2, hour) || !ReadDigits(text, 3, 2, minute) || !ReadDigits(text, 6, 2, second) ||
        !ReadDigits(text, 9, 4, year) || !ReadDigits(text, 14, 2, month) || !ReadDigits(text, 17, 2, day))
        return std::nullopt;
    // The calendar check below would accept year 0, which lies before the first date the ticks can
    // express.
    if (hour > 23 || minute > 59 || second > 59 || year < 1) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // Rejects month 0 or 2023-02-29 before the conversion to days, which does not report them.
    if (!ymd.ok()) return std::nullopt;
    return DateTime{std::chrono::local_days{ymd}.time_since_epoch()} + std::chrono::hours{hour} +
           std::chrono::minutes{minute} + std::chrono::seconds{second};
}

}  // namespace zelto::inline config
