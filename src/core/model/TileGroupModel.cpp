/*
 * Links tiles into a group and derives the group's rectangle and board position from them.
 * CalculateBounds stores a result that AddTile does not refresh, so it has to run again after
 * tiles are added.
 */
#include "core/model/TileGroupModel.h"

#include "core/model/PieceModel.h"

namespace Tarnwick::ZeltoCore {

TileModel& TileGroupModel::AddTile(std::unique_ptr<TileModel> tile) {
    tile->tileGroup = this;
    tiles.push_back(std::move(tile));
    return *tiles.back();
}

void TileGroupModel::GetBounds(Coord& minBounds_, Coord& maxBounds_) const {
    // Starting from the inverted extremes lets the first tile replace both corners.
    minBounds_ = Coord::max;
    maxBounds_ = Coord::min;
    for (const auto& tile : tiles) {
        Coord lo;
        Coord hi;
        tile->GetTileGroupCoord(lo, hi);
        minBounds_ = Coord::Min(minBounds_, lo);
        maxBounds_ = Coord::Max(maxBounds_, hi);
    }
}

void TileGroupModel::CalculateBounds() {
    // Without this exit the subtraction below would take Coord::max from Coord::min.
    if (tiles.empty()) {
        minBounds = Coord::zero;
        size = Coord::zero;
        return;
    }
    Coord lo;
    Coord hi;
    GetBounds(lo, hi);
    minBounds = lo;
    size = hi - lo;
}

Coord TileGroupModel::puzzleCoord() const {
    return piece ? piece->puzzleCoord + pieceCoord : pieceCoord;
}

TileModel* TileGroupModel::GetTileWithLocalCoord(Coord coord) const {
    for (const auto& tile : tiles) {
        if (tile->localCoord == coord) return tile.get();
    }
    return nullptr;
}

}  // namespace Tarnwick::ZeltoCore
