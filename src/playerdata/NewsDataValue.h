#pragma once
// NEWS: which news the player read last and when (stored as ticks: 100 ns
// intervals since 0001-01-01 00:00:00 of the date as the caller gave it).

#include "playerdata/DataValue.h"

namespace zelto::inline playerdata {

class NewsDataValue : public DataValue {
public:
    static constexpr const char* KEY = "NEWS";
    static constexpr const char* KEY_NEWS_LAST_READ_VERSION = "lrv";
    static constexpr const char* KEY_NEWS_LAST_READ_DATE = "lrd";

    explicit NewsDataValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    int GetLastReadNewsVersion();
    bool SetLastReadNewsVersion(int newsVersion);
    // Nothing when never read.
    std::optional<DateTime> GetNewsLastReadDate();
    bool SetNewsLastReadDate(DateTime dateTime);

    // NEWS has no field merge: the reset rule alone decides, and two copies
    // without a reset give no result.
};

}  // namespace zelto::inline playerdata
