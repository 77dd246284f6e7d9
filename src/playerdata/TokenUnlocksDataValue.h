#pragma once
// TOKENUNLOCKS: per token set, keyed by the set's id, a mask with the bit of
// every unlocked token set.

#include "playerdata/DataValue.h"

namespace zelto::inline playerdata {

class TokenUnlocksDataValue : public DataValue {
public:
    static constexpr const char* KEY = "TOKENUNLOCKS";

    explicit TokenUnlocksDataValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    std::uint32_t GetTokenUnlockMask(const std::string& packId);
    // Replaces the set's mask.
    // The stored mask (0 when absent); none, logged, when it cannot be read.
    std::optional<std::uint32_t> ReadTokenUnlockMask(const std::string& packId);
    bool SetTokenUnlockMask(const std::string& packId, std::uint32_t mask);

    // Per set the bitwise OR of both masks.
    std::optional<Dict> Merge(const Dict* local, const Dict* server) const override;
};

}  // namespace zelto::inline playerdata
