/*
 * Builds and copies letter tiles and matches their answer entries against the data of a run. A
 * match needs both the word and the way it is cut into pieces, so GetWordInfo finds nothing for
 * the right word made of a different split.
 */
#include "gameplay/model/ZLXTileModel.h"

#include <numeric>

#include "core/model/ModelCast.h"
#include "core/model/TileGroupModel.h"
#include "gameplay/model/ZLXPieceModel.h"

namespace zelto::inline gameplay {

std::string ZLXChainData::ToString() const {
    std::string text = word + " [";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(pattern[i]);
    }
    return text + "]";
}

std::int32_t ZLXTileModel::WordInfo::tileCount() const {
    // Summed in 64 bits; a pattern of 2 and 3 gives 5 tiles.
    std::int64_t sum = std::accumulate(pattern.begin(), pattern.end(), std::int64_t{0});
    return static_cast<std::int32_t>(sum);
}

bool ZLXTileModel::WordInfo::isMatch(const ZLXChainData& data) const {
    // HELLO with pattern 2, 3 does not match HELLO with pattern 3, 2.
    return data.word == word && data.pattern == pattern;
}

bool ZLXTileModel::WordInfo::isSameSequence(const WordInfo& other) const {
    return other.word == word && other.pattern == pattern;
}

ZLXTileModel::ZLXTileModel(std::string character_, Coord localCoord_)
    : TileModel(localCoord_), character(std::move(character_)) {}

std::unique_ptr<ZLXTileModel> ZLXTileModel::Clone(Tarnwick::ZeltoCore::TileGroupModel* owner) const {
    // The new tile starts without the onMeld subscriptions of this one.
    auto tile = std::make_unique<ZLXTileModel>(character, localCoord);
    tile->tileGroup = owner;
    tile->size = size;
    tile->wordInfo = wordInfo;
    return tile;
}

const ZLXTileModel::WordInfo* ZLXTileModel::GetWordInfo(const ZLXChainData& data) const {
    for (const WordInfo& info : wordInfo) {
        if (info.isMatch(data)) return &info;
    }
    return nullptr;
}

ZLXPieceModel* ZLXTileModel::zlxPiece() const {
    return Tarnwick::ZeltoCore::ModelCast<ZLXPieceModel>(piece());
}

}  // namespace zelto::inline gameplay
