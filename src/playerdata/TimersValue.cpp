/*
 * Stores dates as 64-bit tick counts under short keys and merges two sets of them key by key. The
 * named getters and setters all go through GetDateForKey and SetDateForKey, so the fallback, the
 * reserved-key check and the save live in one place. Merge relies on UseEarliest to pick the
 * direction in which two dates are settled.
 */
#include "playerdata/TimersValue.h"

#include <algorithm>

namespace zelto::inline playerdata {

namespace {
constexpr auto kLevel = engine::LogLevel::Info;
}

std::string TimersValue::UpdateDateKey(const std::string& version) {
    return "uv_" + version;
}

bool TimersValue::UseEarliest(std::string_view key) {
    // The prefix must match the one built by UpdateDateKey; if they differed, update dates would
    // be merged to the later value.
    return key == FIRST_LAUNCH_DATE_KEY || key.starts_with("uv_");
}

DateTime TimersValue::NeverSet() {
    return *GameTime::FromTicks(0);
}

DateTime TimersValue::GetDateForKey(const std::string& key, std::optional<DateTime> defaultDate) {
    // Computed outside the guard because it serves twice: for a key with no stored ticks and as
    // the guard's own fallback.
    const DateTime fallback = defaultDate.value_or(NeverSet());
    return Guard("TimersValue::GetDateForKey(" + key + ")", kLevel, fallback, [&] {
        const auto ticks = ReadOptional<std::int64_t>(key);
        return ticks ? DateFromTicks(*ticks, key, _key) : fallback;
    });
}

bool TimersValue::SetDateForKey(DateTime date, const std::string& key) {
    return GuardDo("TimersValue::SetDateForKey(" + key + ")", kLevel, [&] {
        if (IsReservedKey(key)) throw SaveReadError("reserved key");
        Values()[key] = GameTime::ToTicks(date);
        Save(false);
    });
}

DateTime TimersValue::GetFirstLaunchDate() {
    return GetDateForKey(FIRST_LAUNCH_DATE_KEY);
}
bool TimersValue::SetFirstLaunchDate(DateTime date) {
    return SetDateForKey(date, FIRST_LAUNCH_DATE_KEY);
}
DateTime TimersValue::GetUpdateDate(const std::string& version) {
    return GetDateForKey(UpdateDateKey(version));
}
bool TimersValue::SetUpdateDate(const std::string& version, DateTime date) {
    return SetDateForKey(date, UpdateDateKey(version));
}
DateTime TimersValue::GetLastFreeCoinCollectionDate(std::optional<DateTime> defaultDate) {
    return GetDateForKey(LAST_FREE_COIN_DATE_KEY, defaultDate);
}
bool TimersValue::SetLastFreeCoinCollectionDate(DateTime date) {
    return SetDateForKey(date, LAST_FREE_COIN_DATE_KEY);
}

std::optional<DataValue::Dict> TimersValue::Merge(const Dict* local, const Dict* server) const {
    if (auto decided = DataValue::Merge(local, server)) return decided;
    if (local == nullptr || server == nullptr) return std::nullopt;
    Dict result = CopyWithout(*local, {});
    for (auto it = server->begin(); it != server->end(); ++it) {
        const std::string& key = it.key();
        // Bookkeeping entries are not dates and must not enter the comparison; reset times are
        // dealt with by CheckResetTimestamp at the end.
        if (IsReservedKey(key)) continue;
        if (!result.contains(key)) {
            result[key] = it.value();
            continue;
        }
        const std::int64_t mine = ReadField<std::int64_t>(result, key, 0, _key);
        const std::int64_t theirs = ReadField<std::int64_t>(*server, key, 0, _key);
        std::int64_t merged = mine;
        // Zero is handled before min and max, since as the smallest value it would win for the
        // earliest-date keys. For "fl", 0 and 500 give 500, while 700 and 500 give 500; for "lfc",
        // 700 and 500 give 700.
        if (mine == 0)
            merged = theirs;
        else if (theirs != 0)
            merged = UseEarliest(key) ? std::min(mine, theirs) : std::max(mine, theirs);
        result[key] = merged;
    }
    CheckResetTimestamp(result, local, server);
    return result;
}

}  // namespace zelto::inline playerdata
