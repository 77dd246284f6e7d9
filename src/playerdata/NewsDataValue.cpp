/*
 * Reads and writes the NEWS section's version and date entries, going through DataValue's guarded
 * helpers. Each setter changes the section's values first and then saves, and each getter has a
 * fallback: version 0, or no date.
 */
#include "playerdata/NewsDataValue.h"

namespace zelto::inline playerdata {

namespace {
constexpr auto kLevel = engine::LogLevel::Error;
}

int NewsDataValue::GetLastReadNewsVersion() {
    return Guard("NewsDataValue::GetLastReadNewsVersion()", kLevel, 0,
                 [&] { return Read<std::int32_t>(KEY_NEWS_LAST_READ_VERSION, 0); });
}

bool NewsDataValue::SetLastReadNewsVersion(int newsVersion) {
    return GuardDo("NewsDataValue::SetLastReadNewsVersion()", kLevel, [&] {
        Values()[KEY_NEWS_LAST_READ_VERSION] = std::int32_t{newsVersion};
        Save(false);
    });
}

std::optional<DateTime> NewsDataValue::GetNewsLastReadDate() {
    return Guard("NewsDataValue::GetNewsLastReadDate()", kLevel, std::optional<DateTime>{},
                 [&]() -> std::optional<DateTime> {
                     // Absent ticks are told apart from a stored 0, so a player who has read
                     // nothing gets no date rather than the first day of year 1.
                     const auto ticks = ReadOptional<std::int64_t>(KEY_NEWS_LAST_READ_DATE);
                     if (!ticks) return std::nullopt;
                     return DateFromTicks(*ticks, KEY_NEWS_LAST_READ_DATE, _key);
                 });
}

bool NewsDataValue::SetNewsLastReadDate(DateTime dateTime) {
    return GuardDo("NewsDataValue::SetNewsLastReadDate()", kLevel, [&] {
        Values()[KEY_NEWS_LAST_READ_DATE] = GameTime::ToTicks(dateTime);
        Save(false);
    });
}

}  // namespace zelto::inline playerdata
