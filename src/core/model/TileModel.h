#pragma once
// One tile of a tile group. A tile covers a rectangle of cells from its origin
// cell; GetSize gives it in rows and columns (1 by 1 here, a subclass may say
// otherwise).

#include <string>

#include "core/model/Coord.h"

namespace Tarnwick::ZeltoCore {

class PieceModel;
class TileGroupModel;

class TileModel {
public:
    TileModel() = default;
    explicit TileModel(Coord localCoord_) : localCoord(localCoord_) {}
    virtual ~TileModel() = default;
    TileModel(const TileModel&) = delete;
    TileModel& operator=(const TileModel&) = delete;

    TileGroupModel* tileGroup = nullptr;  // the owning group (borrowed back reference)
    Coord localCoord;                     // the tile's cell within its group

    virtual std::string ToString() const;
    // The cells the tile covers in group coordinates: min inclusive, max exclusive.
    virtual void GetTileGroupCoord(Coord& min, Coord& max) const;
    // Rows and columns covered from the origin cell.
    virtual Coord GetSize() const { return Coord::one; }

    Coord tileGroupCoord() const { return localCoord; }
    // The group's piece coordinate plus the local coordinate.
    Coord pieceCoord() const;
    // The piece's puzzle coordinate plus the piece coordinate.
    Coord puzzleCoord() const;
    // Local positions of those two coordinates in the piece's graph (unit cells
    // when the piece is on no graph).
    engine::Vector3 piecePosition() const;
    engine::Vector3 puzzlePosition() const;

    // The piece that owns the tile's group, or none.
    PieceModel* piece() const;
};

}  // namespace Tarnwick::ZeltoCore
