#include "playerdata/TimersValue.h"

#include <algorithm>

namespace {
constexpr auto kLevel = engine::LogLevel::Info;
}

std::string TimersValue::UpdateDateKey(const std::string& version) {
    return "uv_" + version;
}

bool TimersValue::UseEarliest(std::string_view key) {
    return key == FIRST_LAUNCH_DATE_KEY || key.starts_with("uv_");
}

std::int64_t TimersValue::GetDateForKey(const std::string& key, std::optional<std::int64_t> defaultTicks) {
    const std::int64_t fallback = defaultTicks.value_or(0);
    return Guard("TimersValue::GetDateForKey(" + key + ")", kLevel, fallback,
                 [&] { return Read<std::int64_t>(key, fallback); });
}

void TimersValue::SetDateForKey(std::int64_t ticks, const std::string& key) {
    GuardDo("TimersValue::SetDateForKey(" + key + ")", kLevel, [&] {
        Values()[key] = ticks;
        Save(false);
    });
}

std::int64_t TimersValue::GetFirstLaunchDate() {
    return GetDateForKey(FIRST_LAUNCH_DATE_KEY);
}
void TimersValue::SetFirstLaunchDate(std::int64_t ticks) {
    SetDateForKey(ticks, FIRST_LAUNCH_DATE_KEY);
}
std::int64_t TimersValue::GetUpdateDate(const std::string& version) {
    return GetDateForKey(UpdateDateKey(version));
}
void TimersValue::SetUpdateDate(const std::string& version, std::int64_t ticks) {
    SetDateForKey(ticks, UpdateDateKey(version));
}
std::int64_t TimersValue::GetLastFreeCoinCollectionDate(std::optional<std::int64_t> defaultTicks) {
    return GetDateForKey(LAST_FREE_COIN_DATE_KEY, defaultTicks);
}
void TimersValue::SetLastFreeCoinCollectionDate(std::int64_t ticks) {
    SetDateForKey(ticks, LAST_FREE_COIN_DATE_KEY);
}

std::optional<DataValue::Dict> TimersValue::Merge(const Dict* local, const Dict* server) const {
    if (auto decided = DataValue::Merge(local, server)) return decided;
    if (local == nullptr || server == nullptr) return std::nullopt;
    Dict result = CopyWithout(*local, {});
    for (auto it = server->begin(); it != server->end(); ++it) {
        const std::string& key = it.key();
        if (IsReservedKey(key)) continue;
        if (!result.contains(key)) {
            result[key] = it.value();
            continue;
        }
        const std::int64_t mine = ReadField<std::int64_t>(result, key, 0, _key);
        const std::int64_t theirs = ReadField<std::int64_t>(*server, key, 0, _key);
        std::int64_t merged = mine;
        if (mine == 0)
            merged = theirs;
        else if (theirs != 0)
            merged = UseEarliest(key) ? std::min(mine, theirs) : std::max(mine, theirs);
        result[key] = merged;
    }
    CheckResetTimestamp(result, local, server);
    return result;
}
