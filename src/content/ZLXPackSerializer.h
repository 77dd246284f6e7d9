#pragma once
// The game's serializer: every loaded pack is a ZLXPackData and every manifest
// entry a ZLXPackEntryData with its game mode and "tokenUnlocks":
//   "tokenUnlocks": [{"puzzleIndex": 1, "phrases": {"0": "token_a", "2": "token_b"}}, ...]
// written in ascending puzzle and phrase order.

#include "content/PackSerializer.h"
#include "content/ZLXPackData.h"
#include "content/ZLXPackEntryData.h"

namespace zelto::inline content {

class ZLXPackSerializer : public PackSerializer<ZLXPackData, ZLXPackEntryData, PackManifestData> {
public:
    // Kept for the classic ids; the game mode test does not use it.
    static constexpr const char* CLASSIC_PREFIX = ZLXPackEntryData::CLASSIC_PREFIX;

protected:
    std::shared_ptr<ZLXPackData> DoPackFromJson(PackJson& json) const override;
    PackJson DoPackToJson(const ZLXPackData& pack) const override;
    std::shared_ptr<ZLXPackEntryData> DoPackEntryFromJson(const PackJson& json) const override;
    PackJson DoPackEntryToJson(const ZLXPackEntryData& entry) const override;
};

}  // namespace zelto::inline content
