#pragma once
// A rigid group of tiles inside a piece. The group owns its tiles.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/Coord.h"
#include "core/model/TileModel.h"

namespace Tarnwick::ZeltoCore {

class PieceModel;

class TileGroupModel {
public:
    TileGroupModel() = default;
    virtual ~TileGroupModel() = default;
    TileGroupModel(const TileGroupModel&) = delete;
    TileGroupModel& operator=(const TileGroupModel&) = delete;

    PieceModel* piece = nullptr;  // the owning piece (borrowed back reference)
    Coord pieceCoord;             // the group's origin relative to its piece
    std::int32_t index = 0;       // numbered by the reader that created the group
    Coord startingCoord;          // where the group's piece starts, as read
    Coord minBounds;              // filled by CalculateBounds
    Coord size;                   // rows and columns, filled by CalculateBounds
    std::vector<std::unique_ptr<TileModel>> tiles;

    // Appends a tile and makes this group its owner.
    TileModel& AddTile(std::unique_ptr<TileModel> tile);

    // Componentwise minimum of the tiles' group-coordinate minima and maximum of
    // their maxima (max exclusive); (Coord::max, Coord::min) without tiles.
    void GetBounds(Coord& minBounds_, Coord& maxBounds_) const;
    // Stores minBounds and size from GetBounds; a group without tiles gets
    // (0, 0) for both.
    void CalculateBounds();
    // The piece's puzzle coordinate plus pieceCoord (pieceCoord alone without a piece).
    Coord puzzleCoord() const;
    TileModel* GetTileWithLocalCoord(Coord coord) const;
};

}  // namespace Tarnwick::ZeltoCore
