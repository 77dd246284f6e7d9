#pragma once
// SPECIALEVENTS: per special event, keyed by the id of its pack, the number of
// the event's phrases completed so far.

#include "playerdata/DataValue.h"

namespace zelto::inline playerdata {

class SpecialEventsDataValue : public DataValue {
public:
    static constexpr const char* KEY = "SPECIALEVENTS";

    explicit SpecialEventsDataValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    int GetSpecialEventProgress(const std::string& packId);
    // Stores the number of phrases completed; the caller only ever raises it.
    bool SetSpecialEventProgress(const std::string& packId, int phraseIndex);

    // Per event the larger count.
    std::optional<Dict> Merge(const Dict* local, const Dict* server) const override;
};

}  // namespace zelto::inline playerdata
