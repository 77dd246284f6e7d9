#pragma once
// The board: its registered pieces, a cell map of their tiles, the placement
// limits and the search for a free drop cell. All coordinates are puzzle
// coordinates unless said otherwise; the tile map has its own coordinates,
// puzzle coordinate minus tileMapOffset.
//
// The graph borrows its pieces (their owners keep them; a piece destroyed while
// registered leaves quietly) and may also own pieces handed to AdoptPiece.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/model/Coord.h"
#include "core/model/PieceModel.h"
#include "core/model/TileModel.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace Tarnwick::ZeltoCore {

class GameModel;

class TileGraph {
public:
    enum class TransformMode { Nearest = 0, Floor = 1, Ceiling = 2 };

    // Cells added on every side of the pieces' bounds when the map is rebuilt.
    static constexpr std::int32_t PUZZLE_BOUNDS_BUFFER = 10;
    // The most cells the tile map spans along either axis.
    static constexpr std::int32_t MAX_TILE_MAP_EXTENT = 2048;
    // The most candidates one drop search looks at.
    static constexpr int MAX_DROP_CANDIDATES = 1000;

    // The cells of the board around the pieces, indexed [column, row] in
    // tile-map coordinates.
    struct TileMap {
        std::int32_t columns = 0;
        std::int32_t rows = 0;
        std::vector<TileModel*> cells;  // column-major: cells[col * rows + row]
        TileModel* At(std::int32_t col, std::int32_t row) const {
            return cells[static_cast<std::size_t>(col) * static_cast<std::size_t>(rows) +
                         static_cast<std::size_t>(row)];
        }
        TileModel*& At(std::int32_t col, std::int32_t row) {
            return cells[static_cast<std::size_t>(col) * static_cast<std::size_t>(rows) +
                         static_cast<std::size_t>(row)];
        }
    };

    TileGraph() = default;  // the random source is seeded from the device
    virtual ~TileGraph();
    TileGraph(const TileGraph&) = delete;
    TileGraph& operator=(const TileGraph&) = delete;

    GameModel* gameModel = nullptr;  // the owning model (borrowed back reference)

    engine::Event<PieceModel&> onAddPiece;
    engine::Event<PieceModel&> onRemovePiece;
    engine::Event<PieceModel&> onMovePiece;
    engine::Event<> onClearAll;

    Coord tileMapOffset;           // the puzzle coordinate of tile-map cell (0, 0)
    Coord tileMapSize;             // rows, columns
    Coord limitsMin = Coord::min;  // placement limits, inclusive at both ends
    Coord limitsMax = Coord::max;
    bool ignorePlacementLimits = false;      // when set only the map's extent bounds placement
    engine::Random random;                   // seeds every drop search; tests reseed it
    std::vector<PieceModel*> overlapPieces;  // scratch list of drop searches

    // Registered pieces in registration order.
    const std::vector<PieceModel*>& pieces() const { return pieces_; }

    engine::Vector2 cellSize() const { return cellSize_; }

    // Coordinates and positions
    engine::Vector3 TransformCoord(Coord coord) const { return TransformCoord(coord, cellSize_); }
    static engine::Vector3 TransformCoord(Coord coord, engine::Vector2 cellSize);
    Coord InverseTransformCoord(engine::Vector3 position, TransformMode mode) const;
    engine::Vector3 ScaleTilePosition(engine::Vector3 position) const;
    engine::Vector3 InverseScaleTilePosition(engine::Vector3 position) const;
    Coord TransformPuzzleToMapCoord(Coord coord) const { return coord - tileMapOffset; }
    Coord TransformMapToPuzzleCoord(Coord coord) const { return coord + tileMapOffset; }
    bool isInTileMapBounds(Coord tileMapCoord) const;

    // Lookups
    bool HasTileMap() const { return hasTileMap_; }
    const TileMap& GetTileMap() const { return tileMap_; }
    // The tile at the cell; none outside the map or on an empty cell.
    TileModel* GetTile(Coord puzzleCoord) const;
    std::vector<TileModel*> GetTiles() const;
    PieceModel* GetPieceByTileGroup(std::int32_t tileGroupIndex) const;

    // Bounds (max exclusive): (0, 0) to (0, 0) when no piece counts.
    void GetPieceBounds(Coord& minBounds, Coord& maxBounds) const;
    engine::Vector3 GetMidPosition() const;
    engine::Vector3 GetPieceMidPoint() const { return GetMidPosition(); }
    Coord GetPieceMidCoord() const;
    engine::Vector3 GetPuzzleSize() const;
    engine::Vector3 GetPuzzleSize(Coord minBounds, Coord maxBounds) const;
    // The cell around which the first portion is dropped.
    Coord GetGridMidCoord() const { return Coord::zero; }

    // Placement limits
    void GetPlacementLimits(Coord& min, Coord& max) const {
        min = limitsMin;
        max = limitsMax;
    }
    void SetPlacementLimits(Coord min, Coord max) {
        limitsMin = min;
        limitsMax = max;
    }
    void IgnorePlacementLimits(bool isIgnored) { ignorePlacementLimits = isIgnored; }

    // Inside the limits (unless ignored) and inside the tile map.
    bool isInBounds(Coord coord) const;
    // Whether the piece's tiles (grown by padding cells) could stand with the
    // piece's origin at `coord` without touching another piece's tile.
    bool IsClear(const PieceModel& piece, Coord coord, int padding) const;
    // Appends the pieces the piece's own cells would overlap at `coord`
    // (the list is not cleared first); true when the list is not empty.
    bool CheckOverlap(const PieceModel& piece, Coord coord, std::vector<PieceModel*>& overlaps) const;
    // The offset by which a piece at `targetCoord` would stick out of the
    // limits; true when it fits (both offsets 0). Subtract the offset from the
    // target to pull the piece back inside.
    bool CheckPieceInBounds(const PieceModel& piece, Coord targetCoord, Coord& boundsOffset) const;
    // The first clear candidate of a spiral search around targetCoord (at most
    // MAX_DROP_CANDIDATES). With allowOverlaps, the least-overlapping candidate
    // when none is clear. dropCoord is (0, 0) when nothing is found.
    bool FindDropCoord(const PieceModel& piece, Coord targetCoord, Coord sparsity, int padding, Coord& dropCoord,
                       bool allowOverlaps = false, const std::vector<PieceModel*>* overlapBlacklist = nullptr);

    // Pieces
    // Appends the piece unless already there and makes this its graph; no map
    // change, no event. A piece registered in another graph leaves it first.
    void RegisterPiece(PieceModel& piece);
    // Registers a piece this graph then owns for the rest of its life.
    PieceModel& AdoptPiece(std::unique_ptr<PieceModel> piece);
    // Registers and enters a piece when it is clear there; false for a piece
    // already registered here.
    bool TryAddPiece(PieceModel& piece, Coord puzzleCoord);
    bool TryMovePiece(PieceModel& piece, Coord puzzleCoord, int padding);
    void RemovePiece(PieceModel& piece);
    // Sets the piece's puzzleCoord and enters its tiles. The piece must be
    // registered here and cleared first when it was entered before.
    void SetPiece(PieceModel& piece, Coord puzzleCoord);
    void ClearPiece(const PieceModel& piece);
    void ClearTile(const TileModel& tile);
    // Enters the tile's footprint from a tile-map cell; a cell held by another
    // tile keeps it and the clash is logged. Cells outside the map are skipped.
    bool BlitTile(TileModel& tile, Coord tileMapCoord);
    // Removes every piece, then raises onClearAll.
    void ClearAll();
    // Removes every piece the filter accepts, then raises onClearAll.
    void Clear(const std::function<bool(PieceModel&)>& filter);

    // Rebuilds the tile map around the pieces' bounds with a buffer on every
    // side and at least minSize (rows, columns); keeps the existing map when
    // no axis falls short of its minimum. A piece off the map (held by the
    // player) stays off it.
    void RebuiltTileMap(Coord minSize);

private:
    bool IsRegistered(const PieceModel* piece) const;
    // Whether any cell of the map holds one of the piece's tiles.
    bool IsEntered(const PieceModel& piece) const;
    // Takes a piece off the map and out of the list without any event.
    void Unregister(PieceModel& piece);
    // Tile-map coordinate check free of wrap-around.
    bool MapIndex(Coord puzzleCoord, std::int32_t& col, std::int32_t& row) const;

    friend class PieceModel;

    std::vector<PieceModel*> pieces_;
    std::vector<std::unique_ptr<PieceModel>> ownedPieces_;
    TileMap tileMap_;
    bool hasTileMap_ = false;
    engine::Vector2 cellSize_{1.0f, 1.0f};
};

}  // namespace Tarnwick::ZeltoCore
