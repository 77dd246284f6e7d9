#include "playerdata/NewsDataValue.h"

namespace {
constexpr auto kLevel = engine::LogLevel::Error;
}

int NewsDataValue::GetLastReadNewsVersion() {
    return Guard("NewsDataValue::GetLastReadNewsVersion()", kLevel, 0,
                 [&] { return Read<std::int32_t>(KEY_NEWS_LAST_READ_VERSION, 0); });
}

void NewsDataValue::SetLastReadNewsVersion(int newsVersion) {
    GuardDo("NewsDataValue::SetLastReadNewsVersion()", kLevel, [&] {
        Values()[KEY_NEWS_LAST_READ_VERSION] = std::int32_t{newsVersion};
        Save(false);
    });
}

std::optional<std::int64_t> NewsDataValue::GetNewsLastReadDate() {
    return Guard("NewsDataValue::GetNewsLastReadDate()", kLevel, std::optional<std::int64_t>{},
                 [&] { return ReadOptional<std::int64_t>(KEY_NEWS_LAST_READ_DATE); });
}

void NewsDataValue::SetNewsLastReadDate(std::int64_t ticks) {
    GuardDo("NewsDataValue::SetNewsLastReadDate()", kLevel, [&] {
        Values()[KEY_NEWS_LAST_READ_DATE] = ticks;
        Save(false);
    });
}
