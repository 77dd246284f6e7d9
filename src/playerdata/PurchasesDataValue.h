#pragma once
// PURCHASES: the end of the ad-free time (seconds since 1970-01-01 00:00 UTC)
// and the pack ids of the chapters unlocked with coins, joined by "," in the
// order they were added.

#include <vector>

#include "playerdata/DataValue.h"

namespace zelto::inline playerdata {

class PurchasesDataValue : public DataValue {
public:
    static constexpr const char* KEY = "PURCHASES";
    static constexpr const char* KEY_AD_FREE_TIMESTAMP = "aft";
    static constexpr const char* KEY_PURCHASED_CHAPTERS = "pc";
    static constexpr double SECONDS_IN_DAY = 86400.0;

    explicit PurchasesDataValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    // The game clock's UTC now in seconds since 1970-01-01 00:00 UTC.
    static double GetCurrentTimestamp();
    static double DaysToTimestamp(int days) { return SECONDS_IN_DAY * days; }

    double GetAdFreeTimestamp();
    bool SetAdFreeTimestamp(double timestamp);
    // Extends running ad-free time, or starts it from now when it has run out.
    bool AddAdFreeDays(int days);
    bool HasAdFreeDaysRemaining();
    // The ad-free time left in whole days, rounded up.
    int GetAdFreeDays();

    bool HasPurchasedChapter(const std::string& packId);
    // Appends the pack id unless the list holds it already (then nothing is saved).
    bool AddPurchasedChapter(const std::string& packId);
    int GetPurchasedChapterCount();

    // "pc" split at every ",", pieces kept as they are.
    static std::vector<std::string> SplitChapters(const std::string& text);

    // "aft" takes the later end; the chapter lists are joined without repeats,
    // one list's entries in their order followed by the other's new ones.
    std::optional<Dict> Merge(const Dict* local, const Dict* server) const override;

private:
    std::vector<std::string> Chapters();
};

}  // namespace zelto::inline playerdata
