#pragma once
// TIMERS: the dates from which the application timers compute free coins, ad
// pacing and version-dependent steps. Every value is a date as ticks (100 ns
// intervals since 0001-01-01 00:00:00); 0 means never set.

#include "playerdata/DataValue.h"

class TimersValue : public DataValue {
public:
    static constexpr const char* KEY = "TIMERS";
    static constexpr const char* FIRST_LAUNCH_DATE_KEY = "fl";
    static constexpr const char* UPDATE_DATE_VERSION_KEY = "uv_{0}";
    static constexpr const char* LAST_FREE_COIN_DATE_KEY = "lfc";

    explicit TimersValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    // The stored ticks; when absent or unreadable, `defaultTicks` when given, else 0.
    std::int64_t GetDateForKey(const std::string& key, std::optional<std::int64_t> defaultTicks = std::nullopt);
    void SetDateForKey(std::int64_t ticks, const std::string& key);

    std::int64_t GetFirstLaunchDate();
    void SetFirstLaunchDate(std::int64_t ticks);
    std::int64_t GetUpdateDate(const std::string& version);
    void SetUpdateDate(const std::string& version, std::int64_t ticks);
    std::int64_t GetLastFreeCoinCollectionDate(std::optional<std::int64_t> defaultTicks = std::nullopt);
    void SetLastFreeCoinCollectionDate(std::int64_t ticks);

    // The key "uv_<version>".
    static std::string UpdateDateKey(const std::string& version);
    // Dates of a first occurrence ("fl" and every "uv_" key) keep the earlier value in a merge.
    static bool UseEarliest(std::string_view key);

    // Per key: a 0 yields to the other side; else the earlier date for UseEarliest
    // keys and the later one for all others.
    std::optional<Dict> Merge(const Dict* local, const Dict* server) const override;
};
