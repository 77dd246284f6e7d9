/*
 * Resolves a tile's place by climbing from tile to group to piece and adding one offset per level.
 * A missing link ends the climb early, so a detached tile still yields coordinates.
 */
#include "core/model/TileModel.h"

#include "core/model/PieceModel.h"
#include "core/model/TileGraph.h"
#include "core/model/TileGroupModel.h"

namespace Tarnwick::ZeltoCore {

std::string TileModel::ToString() const {
    return "TileModel " + localCoord.ToString();
}

void TileModel::GetTileGroupCoord(Coord& min, Coord& max) const {
    min = localCoord;
    max = localCoord + GetSize();
}

PieceModel* TileModel::piece() const {
    return tileGroup ? tileGroup->piece : nullptr;
}

Coord TileModel::pieceCoord() const {
    return tileGroup ? tileGroup->pieceCoord + localCoord : localCoord;
}

Coord TileModel::puzzleCoord() const {
    const PieceModel* p = piece();
    // With the piece at (5, 5), the group at (1, 0) and the tile at (0, 2) this gives (6, 7).
    return p ? p->puzzleCoord + pieceCoord() : pieceCoord();
}

namespace {
engine::Vector3 PositionIn(const PieceModel* piece, Coord coord) {
    if (piece && piece->tileGraph()) return piece->tileGraph()->TransformCoord(coord);
    return TileGraph::TransformCoord(coord, engine::Vector2{1.0f, 1.0f});
}
}  // namespace

engine::Vector3 TileModel::piecePosition() const {
    return PositionIn(piece(), pieceCoord());
}

engine::Vector3 TileModel::puzzlePosition() const {
    return PositionIn(piece(), puzzleCoord());
}

}  // namespace Tarnwick::ZeltoCore
