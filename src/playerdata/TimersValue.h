#pragma once
// TIMERS: the dates from which the application timers compute free coins, ad
// pacing and version-dependent steps. Every value is a date stored as ticks
// (100 ns intervals since 0001-01-01 00:00:00); 0 means never set.

#include "playerdata/DataValue.h"

namespace zelto::inline playerdata {

class TimersValue : public DataValue {
public:
    static constexpr const char* KEY = "TIMERS";
    static constexpr const char* FIRST_LAUNCH_DATE_KEY = "fl";
    static constexpr const char* UPDATE_DATE_VERSION_KEY = "uv_{0}";
    static constexpr const char* LAST_FREE_COIN_DATE_KEY = "lfc";

    explicit TimersValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    // The stored date; when absent or unreadable, `defaultDate` when given, else
    // the date of 0 ticks (0001-01-01 00:00:00).
    DateTime GetDateForKey(const std::string& key, std::optional<DateTime> defaultDate = std::nullopt);
    bool SetDateForKey(DateTime date, const std::string& key);

    DateTime GetFirstLaunchDate();
    bool SetFirstLaunchDate(DateTime date);
    DateTime GetUpdateDate(const std::string& version);
    bool SetUpdateDate(const std::string& version, DateTime date);
    DateTime GetLastFreeCoinCollectionDate(std::optional<DateTime> defaultDate = std::nullopt);
    bool SetLastFreeCoinCollectionDate(DateTime date);

    // The date of 0 ticks, which stands for "never set".
    static DateTime NeverSet();

    // The key "uv_<version>".
    static std::string UpdateDateKey(const std::string& version);
    // Dates of a first occurrence ("fl" and every "uv_" key) keep the earlier value in a merge.
    static bool UseEarliest(std::string_view key);

    // Per key: a 0 yields to the other side; else the earlier date for UseEarliest
    // keys and the later one for all others.
    std::optional<Dict> Merge(const Dict* local, const Dict* server) const override;
};

}  // namespace zelto::inline playerdata
