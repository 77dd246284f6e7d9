/*
 * Joins a group's characters into text and copies the group, with its letter tiles, into another
 * piece.
 */
#include "gameplay/model/ZLXTileGroupModel.h"

#include <memory>

#include "core/model/ModelCast.h"
#include "gameplay/model/ZLXPieceModel.h"
#include "gameplay/model/ZLXTileModel.h"

namespace zelto::inline gameplay {

std::string ZLXTileGroupModel::GetFragment() const {
    std::string text;
    for (const auto& tile : tiles) text += tile->ToString();
    return text;
}

void ZLXTileGroupModel::CloneTo(ZLXPieceModel& piece) const {
    auto group = std::make_unique<ZLXTileGroupModel>();
    // The owner is set by hand because the group goes straight into tileGroups, past AddTileGroup.
    group->piece = &piece;
    group->index = index;
    group->minBounds = minBounds;
    group->pieceCoord = pieceCoord;
    group->size = size;
    group->startingCoord = startingCoord;
    for (const auto& tile : tiles) {
        // Tiles of another type are left out of the copy.
        if (const auto* letter = Tarnwick::ZeltoCore::ModelCast<const ZLXTileModel>(tile.get())) {
            group->tiles.push_back(letter->Clone(group.get()));
        }
    }
    piece.tileGroups.push_back(std::move(group));
}

}  // namespace zelto::inline gameplay
