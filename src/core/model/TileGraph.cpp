/*
 * Tracks which tile covers which cell of a board and decides where pieces may go. The list of
 * registered pieces is the source of truth; the tile map is an index over it, holding borrowed
 * tile pointers at puzzle coordinate minus tileMapOffset. Registering and entering are separate
 * steps, so a piece can be registered while its cells are free, as during a move. Placement checks
 * read the map through isInBounds and GetTile, FindDropCoord tries spiral candidates against them,
 * and SetPiece writes the result. A piece's cells must be cleared before its coordinate or tiles
 * change, since clearing recomputes them from the current values.
 */
#include "core/model/TileGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/model/GameModel.h"
#include "core/model/Spiral.h"
#include "engine/core/Log.h"

namespace Tarnwick::ZeltoCore {

namespace {

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A float turned into a cell index without undefined conversions.
std::int32_t ToCell(double v) {
    // NaN passes neither range test below, and casting it to an integer is undefined. It arises
    // for instance from 0 / 0 when a cell size is 0.
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

}  // namespace

// The back pointers are reset before the owned pieces are destroyed. A piece's destructor calls
// Unregister on the graph it points at, which would otherwise search and edit these lists while
// they are being torn down.
TileGraph::~TileGraph() {
    // Pieces owned elsewhere outlive the graph: they must not point at it.
    for (PieceModel* piece : pieces_) piece->tileGraph_ = nullptr;
    pieces_.clear();
    ownedPieces_.clear();
}

// Coordinates and positions ------------------------------------------------

engine::Vector3 TileGraph::TransformCoord(Coord coord, engine::Vector2 cellSize) {
    // Rows grow downwards while y grows upwards, hence the minus: with cells of 2 by 2, row 3 and
    // column 1 lie at (2, -6).
    return {cellSize.x * static_cast<float>(coord.col), -cellSize.y * static_cast<float>(coord.row), 0.0f};
}

// The row comes from the negated y, so its rounding is mirrored to act on the row itself. With
// unit cells, y = -1.2 is row 1.2: Ceiling takes floor(-1.2) = -2 and gives row 2, Floor takes
// ceil(-1.2) = -1 and gives row 1.
Coord TileGraph::InverseTransformCoord(engine::Vector3 position, TransformMode mode) const {
    const double x = static_cast<double>(position.x) / static_cast<double>(cellSize_.x);
    const double y = static_cast<double>(position.y) / static_cast<double>(cellSize_.y);
    switch (mode) {
        case TransformMode::Ceiling:
            return {ToCell(-std::floor(y)), ToCell(std::ceil(x))};
        case TransformMode::Floor:
            return {ToCell(-std::ceil(y)), ToCell(std::floor(x))};
        case TransformMode::Nearest:
        default:
            // Halves go to the even neighbour (the default rounding mode).
            return {ToCell(std::nearbyint(-y)), ToCell(std::nearbyint(x))};
    }
}

// Scales only. Unlike TransformCoord it does not flip y, and z passes through unchanged.
engine::Vector3 TileGraph::ScaleTilePosition(engine::Vector3 position) const {
    return {position.x * cellSize_.x, position.y * cellSize_.y, position.z};
}

engine::Vector3 TileGraph::InverseScaleTilePosition(engine::Vector3 position) const {
    return {position.x / cellSize_.x, position.y / cellSize_.y, position.z};
}

// Expects map coordinates, which start at 0, not puzzle coordinates. The size is exclusive.
bool TileGraph::isInTileMapBounds(Coord tileMapCoord) const {
    return tileMapCoord.col >= 0 && tileMapCoord.col < tileMapSize.col && tileMapCoord.row >= 0 &&
           tileMapCoord.row < tileMapSize.row;
}

// Turns a puzzle coordinate into map indices, and writes col and row only on success. With an
// offset of (-4, -4), puzzle (2, -3) is row 6, column 1. The subtraction is done in 64 bits so
// that extreme coordinates fail the range test instead of overflowing.
bool TileGraph::MapIndex(Coord puzzleCoord, std::int32_t& col, std::int32_t& row) const {
    if (!hasTileMap_) return false;
    const std::int64_t c = static_cast<std::int64_t>(puzzleCoord.col) - tileMapOffset.col;
    const std::int64_t r = static_cast<std::int64_t>(puzzleCoord.row) - tileMapOffset.row;
    if (c < 0 || r < 0 || c >= tileMap_.columns || r >= tileMap_.rows) return false;
    col = static_cast<std::int32_t>(c);
    row = static_cast<std::int32_t>(r);
    return true;
}

// Lookups ------------------------------------------------------------------

TileModel* TileGraph::GetTile(Coord puzzleCoord) const {
    std::int32_t c = 0;
    std::int32_t r = 0;
    if (!MapIndex(puzzleCoord, c, r)) return nullptr;
    return tileMap_.At(c, r);
}

// Walks the pieces rather than the map, so tiles of a registered piece that is off the map are
// included, and a tile covering several cells appears once per piece holding it.
std::vector<TileModel*> TileGraph::GetTiles() const {
    std::vector<TileModel*> result;
    for (const PieceModel* piece : pieces_) {
        for (const auto& group : piece->tileGroups) {
            for (const auto& tile : group->tiles) result.push_back(tile.get());
        }
    }
    return result;
}

// The first match in registration order wins; null when no group has the index.
PieceModel* TileGraph::GetPieceByTileGroup(std::int32_t tileGroupIndex) const {
    for (PieceModel* piece : pieces_) {
        for (const auto& group : piece->tileGroups) {
            if (group->index == tileGroupIndex) return piece;
        }
    }
    return nullptr;
}

void TileGraph::GetPieceBounds(Coord& minBounds, Coord& maxBounds) const {
    minBounds = Coord::max;
    maxBounds = Coord::min;
    bool any = false;
    for (const PieceModel* piece : pieces_) {
        // Pieces left out of the layout, and pieces without tiles, have no say.
        if (piece->layoutIgnore || !piece->HasTiles()) continue;
        Coord lo;
        Coord hi;
        piece->GetBounds(lo, hi);
        minBounds = Coord::Min(minBounds, lo);
        maxBounds = Coord::Max(maxBounds, hi);
        any = true;
    }
    // Replaces the reversed start values with an empty box at the origin, so the callers that add
    // or subtract the corners get zeros.
    if (!any) {
        minBounds = Coord::zero;
        maxBounds = Coord::zero;
    }
}

// Averages the two corners in doubles, with rows negated as in TransformCoord. Bounds (0, 0) to
// (4, 6) with unit cells give (3, -2).
engine::Vector3 TileGraph::GetMidPosition() const {
    Coord lo;
    Coord hi;
    GetPieceBounds(lo, hi);
    const double cols = static_cast<double>(lo.col) + static_cast<double>(hi.col);
    const double rows = -static_cast<double>(lo.row) - static_cast<double>(hi.row);
    return {static_cast<float>(cellSize_.x * cols * 0.5), static_cast<float>(cellSize_.y * rows * 0.5), 0.0f};
}

// Truncation pulls negative middles towards the origin: rows -3 to 0 give -1, not -2.
Coord TileGraph::GetPieceMidCoord() const {
    Coord lo;
    Coord hi;
    GetPieceBounds(lo, hi);
    // The sum is taken in 64 bits; division truncates toward zero.
    return {static_cast<std::int32_t>((static_cast<std::int64_t>(lo.row) + hi.row) / 2),
            static_cast<std::int32_t>((static_cast<std::int64_t>(lo.col) + hi.col) / 2)};
}

engine::Vector3 TileGraph::GetPuzzleSize() const {
    Coord lo;
    Coord hi;
    GetPieceBounds(lo, hi);
    return GetPuzzleSize(lo, hi);
}

// Both components are extents, so y is not negated here as it is for positions.
engine::Vector3 TileGraph::GetPuzzleSize(Coord minBounds, Coord maxBounds) const {
    const double cols = static_cast<double>(maxBounds.col) - static_cast<double>(minBounds.col);
    const double rows = static_cast<double>(maxBounds.row) - static_cast<double>(minBounds.row);
    return {static_cast<float>(cellSize_.x * cols), static_cast<float>(cellSize_.y * rows), 0.0f};
}

// Placement ----------------------------------------------------------------

bool TileGraph::isInBounds(Coord coord) const {
    // The limits include both ends. Ignoring them waives only this test: the cell must still lie
    // on the tile map, so without a map nothing is in bounds.
    if (!ignorePlacementLimits) {
        if (coord.row < limitsMin.row || coord.col < limitsMin.col || coord.row > limitsMax.row ||
            coord.col > limitsMax.col)
            return false;
    }
    std::int32_t c = 0;
    std::int32_t r = 0;
    return MapIndex(coord, c, r);
}

// Tests each tile's cells plus a border of `padding` cells around them; padding 1 around a 1 by 1
// tile looks at nine cells. The piece's own tiles don't count, so it can be tested while still
// entered. Border cells off the board are tolerated, so a padded piece may sit at the edge.
bool TileGraph::IsClear(const PieceModel& piece, Coord coord, int padding) const {
    for (const auto& group : piece.tileGroups) {
        for (const auto& tile : group->tiles) {
            const Coord p = tile->pieceCoord();
            const Coord size = tile->GetSize();
            for (std::int32_t i = -padding; i < size.col + padding; ++i) {
                for (std::int32_t j = -padding; j < size.row + padding; ++j) {
                    const Coord cell = coord + p + Coord(j, i);
                    if (isInBounds(cell)) {
                        const TileModel* other = GetTile(cell);
                        if (other && other->piece() != &piece) return false;
                    } else if (i >= 0 && i < size.col && j >= 0 && j < size.row) {
                        return false;  // one of the tile's own cells is off the board
                    }
                }
            }
        }
    }
    return true;
}

// Adds each foreign owner once and skips cells off the board. The result speaks for the whole
// list, including entries already there, so clear it before the call.
bool TileGraph::CheckOverlap(const PieceModel& piece, Coord coord, std::vector<PieceModel*>& overlaps) const {
    for (const auto& group : piece.tileGroups) {
        for (const auto& tile : group->tiles) {
            const Coord p = tile->pieceCoord();
            const Coord size = tile->GetSize();
            for (std::int32_t i = 0; i < size.col; ++i) {
                for (std::int32_t j = 0; j < size.row; ++j) {
                    const Coord cell = coord + p + Coord(j, i);
                    if (!isInBounds(cell)) continue;
                    const TileModel* other = GetTile(cell);
                    if (!other) continue;
                    PieceModel* owner = other->piece();
                    if (!owner || owner == &piece) continue;
                    if (std::find(overlaps.begin(), overlaps.end(), owner) == overlaps.end()) overlaps.push_back(owner);
                }
            }
        }
    }
    return !overlaps.empty();
}

bool TileGraph::CheckPieceInBounds(const PieceModel& piece, Coord targetCoord, Coord& boundsOffset) const {
    // In 64 bits: without limits (Coord::min to Coord::max) every piece fits.
    const Coord e = piece.GetSize();
    // Gives the signed distance by which one axis sticks out, 0 when it fits; subtracting it from
    // the target brings that side in. With limits 0 to 10 and extent 3, target -2 gives -2, target
    // 8 gives 1 and target 7 gives 0. The low side is tested first and decides when both stick
    // out.
    auto offset = [](std::int32_t target, std::int32_t extent, std::int32_t lo, std::int32_t hi) -> std::int64_t {
        const std::int64_t below = static_cast<std::int64_t>(target) - lo;
        if (below < 0) return below;
        const std::int64_t above = static_cast<std::int64_t>(target) + extent - hi;
        if (above > 0) return above;
        return 0;
    };
    boundsOffset = Coord(Saturate(offset(targetCoord.row, e.row, limitsMin.row, limitsMax.row)),
                         Saturate(offset(targetCoord.col, e.col, limitsMin.col, limitsMax.col)));
    return boundsOffset == Coord::zero;
}

// Takes the first clear candidate at once, even if an overlapping one came earlier. With
// allowOverlaps it otherwise falls back to the candidate touching the fewest pieces. On failure
// dropCoord is (0, 0), which is also a valid cell, so only the return value tells.
bool TileGraph::FindDropCoord(const PieceModel& piece, Coord targetCoord, Coord sparsity, int padding, Coord& dropCoord,
                              bool allowOverlaps, const std::vector<PieceModel*>* overlapBlacklist) {
    dropCoord = Coord::zero;
    const Coord e = piece.GetSize();
    // Seeds are drawn from 0 upwards, so they never hit -1, which would make Spiral seed itself
    // from the device. The draw is made even with no sparsity, so each call advances `random`.
    Spiral spiral(targetCoord, sparsity, random.Range(0, std::numeric_limits<std::int32_t>::max()));

    auto blacklisted = [&]() {
        if (!overlapBlacklist) return false;
        return std::any_of(overlapPieces.begin(), overlapPieces.end(), [&](PieceModel* p) {
            return std::find(overlapBlacklist->begin(), overlapBlacklist->end(), p) != overlapBlacklist->end();
        });
    };

    bool hasBest = false;
    Coord best;
    std::size_t bestCount = 0;
    // The spiral is endless, so this cap is what ends the search on a full board.
    for (int n = 0; n < MAX_DROP_CANDIDATES; ++n) {
        const Coord q = spiral.Next();
        // The origin plus the size must be in bounds too: a piece 3 rows high at row 7 needs row
        // 10.
        if (!isInBounds(q) || !isInBounds(q + e)) continue;
        if (IsClear(piece, q, padding)) {
            dropCoord = q;
            return true;
        }
        if (!allowOverlaps) continue;
        overlapPieces.clear();
        if (!CheckOverlap(piece, q, overlapPieces)) continue;  // blocked only by padding
        if (blacklisted()) continue;
        // Strictly fewer, so a tie stays with the earlier candidate, which without jitter is the
        // one from the inner ring.
        if (!hasBest || overlapPieces.size() < bestCount) {
            hasBest = true;
            best = q;
            bestCount = overlapPieces.size();
        }
    }
    overlapPieces.clear();
    if (allowOverlaps && hasBest) {
        dropCoord = best;
        return true;
    }
    return false;
}

// Pieces -------------------------------------------------------------------

bool TileGraph::IsRegistered(const PieceModel* piece) const {
    return std::find(pieces_.begin(), pieces_.end(), piece) != pieces_.end();
}

// Puts the piece in the list without entering its cells or raising an event. It leaves any other
// graph first, so no second map keeps its tiles.
void TileGraph::RegisterPiece(PieceModel& piece) {
    if (piece.tileGraph_ && piece.tileGraph_ != this) piece.tileGraph_->Unregister(piece);
    if (!IsRegistered(&piece)) pieces_.push_back(&piece);
    piece.tileGraph_ = this;
}

// Takes ownership and registers the piece, which must not be null. It is not on the map until
// SetPiece is called, and TryAddPiece refuses it because it is already registered.
PieceModel& TileGraph::AdoptPiece(std::unique_ptr<PieceModel> piece) {
    PieceModel& ref = *piece;
    ownedPieces_.push_back(std::move(piece));
    RegisterPiece(ref);
    return ref;
}

// The quiet way out, used by the piece's destructor and when it changes graph; RemovePiece is the
// one that raises an event.
void TileGraph::Unregister(PieceModel& piece) {
    ClearPiece(piece);
    if (hasTileMap_) {
        // Any cell still naming one of the piece's tiles (say, a tile resized
        // while entered) must not outlive it.
        const std::vector<TileModel*> own = piece.GetTileModels();
        // ClearPiece looks only where the tiles would be now. This scan compares every cell, so it
        // also finds entries at places the tiles no longer report.
        for (TileModel*& cell : tileMap_.cells) {
            if (cell && std::find(own.begin(), own.end(), cell) != own.end()) cell = nullptr;
        }
    }
    pieces_.erase(std::remove(pieces_.begin(), pieces_.end(), &piece), pieces_.end());
    piece.tileGraph_ = nullptr;
}

bool TileGraph::TryAddPiece(PieceModel& piece, Coord puzzleCoord) {
    // A registered piece would keep its earlier cells: it moves with TryMovePiece.
    if (IsRegistered(&piece)) return false;
    // Checked before registering, so a refused piece is left untouched.
    if (!IsClear(piece, puzzleCoord, 0)) return false;
    RegisterPiece(piece);
    SetPiece(piece, puzzleCoord);
    onAddPiece.Raise(piece);
    return true;
}

// Returns false only for an unregistered piece or a move the game model refuses. A piece that
// finds no drop and goes back still counts as moved: onMovePiece is raised and the result is true.
bool TileGraph::TryMovePiece(PieceModel& piece, Coord puzzleCoord, int padding) {
    if (!IsRegistered(&piece)) return false;
    const Coord start = piece.puzzleCoord;
    // The old cells are freed while the piece still has its old coordinate; after SetPiece they
    // could not be found from it.
    ClearPiece(piece);

    Coord found;
    // Overlaps are off, so the search never settles on cells of another piece.
    const bool hasDrop = FindDropCoord(piece, puzzleCoord, Coord::zero, padding, found, false, nullptr);
    Coord coord = hasDrop ? found : start;
    // The model may replace the coordinate, and the permission check and any search for a way back
    // then use the replaced one.
    if (gameModel) coord = gameModel->OverridePieceMovement(piece, coord);

    const bool allowed = gameModel ? gameModel->AllowPieceMovement(piece, coord) : true;
    if (!allowed) {
        // The cells were cleared above, so a refused move has to enter them again.
        SetPiece(piece, start);
        return false;
    }
    if (!hasDrop) {
        engine::Log::Info("Returning to start");
        Coord back;
        if (FindDropCoord(piece, coord, Coord::zero, padding, back, false, nullptr)) {
            coord = back;
        } else {
            engine::Log::Error("Unable to return the piece to the starting position!");
            // The piece must not end on another piece's cells: its start when
            // that is free, else the nearest free cell without padding. On a
            // full board it stays at its start, entered where cells are free.
            if (IsClear(piece, start, 0)) {
                coord = start;
            } else if (FindDropCoord(piece, start, Coord::zero, 0, back, false, nullptr)) {
                coord = back;
            } else {
                coord = start;
            }
        }
    }
    SetPiece(piece, coord);
    onMovePiece.Raise(piece);
    return true;
}

void TileGraph::RemovePiece(PieceModel& piece) {
    if (!IsRegistered(&piece)) return;
    ClearPiece(piece);
    pieces_.erase(std::remove(pieces_.begin(), pieces_.end(), &piece), pieces_.end());
    piece.tileGraph_ = nullptr;
    // Raised last, so handlers find the piece without a graph and its cells free. An adopted piece
    // remains in ownedPieces_ and stays alive.
    onRemovePiece.Raise(piece);
}

// Enters the tiles at the new place but does not free the old cells; the caller clears the piece
// first when it is already entered.
void TileGraph::SetPiece(PieceModel& piece, Coord puzzleCoord) {
    if (!IsRegistered(&piece)) {
        // The map may only name tiles of registered pieces: those are the ones
        // it can forget when they go.
        engine::Log::Error("TileGraph::SetPiece(): the piece " + piece.ToString() + " is not registered");
        return;
    }
    piece.puzzleCoord = puzzleCoord;
    for (const auto& group : piece.tileGroups) {
        for (const auto& tile : group->tiles) BlitTile(*tile, TransformPuzzleToMapCoord(tile->puzzleCoord()));
    }
}

// Frees the cells only; the piece stays registered and keeps its coordinate, so SetPiece can enter
// it again.
void TileGraph::ClearPiece(const PieceModel& piece) {
    for (const auto& group : piece.tileGroups) {
        for (const auto& tile : group->tiles) ClearTile(*tile);
    }
}

// One cell holding one of the piece's tiles is enough, so a piece entered only in part still
// counts.
bool TileGraph::IsEntered(const PieceModel& piece) const {
    for (const auto& group : piece.tileGroups) {
        for (const auto& tile : group->tiles) {
            const Coord origin = tile->puzzleCoord();
            const Coord size = tile->GetSize();
            for (std::int32_t j = 0; j < size.row; ++j) {
                for (std::int32_t i = 0; i < size.col; ++i) {
                    std::int32_t c = 0;
                    std::int32_t r = 0;
                    if (MapIndex(origin + Coord(j, i), c, r) && tileMap_.At(c, r) == tile.get()) return true;
                }
            }
        }
    }
    return false;
}

void TileGraph::ClearTile(const TileModel& tile) {
    const Coord origin = tile.puzzleCoord();
    const Coord size = tile.GetSize();
    for (std::int32_t j = 0; j < size.row; ++j) {
        for (std::int32_t i = 0; i < size.col; ++i) {
            std::int32_t c = 0;
            std::int32_t r = 0;
            if (!MapIndex(origin + Coord(j, i), c, r)) continue;
            TileModel*& cell = tileMap_.At(c, r);
            // Only the tile's own entries are erased. Where another tile won the cell, that one
            // stays.
            if (cell == &tile) cell = nullptr;
        }
    }
}

// Takes map coordinates, with tileMapOffset already subtracted. A cell held by another tile keeps
// its holder and a cell off the map is skipped; both are logged, and the remaining cells are still
// entered.
bool TileGraph::BlitTile(TileModel& tile, Coord tileMapCoord) {
    const Coord size = tile.GetSize();
    bool outside = false;
    for (std::int32_t j = 0; j < size.row; ++j) {
        for (std::int32_t i = 0; i < size.col; ++i) {
            const std::int64_t c = static_cast<std::int64_t>(tileMapCoord.col) + i;
            const std::int64_t r = static_cast<std::int64_t>(tileMapCoord.row) + j;
            if (!hasTileMap_ || c < 0 || r < 0 || c >= tileMap_.columns || r >= tileMap_.rows) {
                outside = true;
                continue;
            }
            TileModel*& cell = tileMap_.At(static_cast<std::int32_t>(c), static_cast<std::int32_t>(r));
            if (cell && cell != &tile) {
                engine::Log::Error("Cannot override another tile without cleaning it first. " + tile.ToString() +
                                   " clash with " + cell->ToString());
                continue;
            }
            cell = &tile;
        }
    }
    if (outside) {
        engine::Log::Error("TileGraph::BlitTile(): the tile " + tile.ToString() + " at " +
                           TransformMapToPuzzleCoord(tileMapCoord).ToString() + " reaches outside the tile map");
    }
    return true;
}

void TileGraph::ClearAll() {
    // Remove edits pieces_, so the loop needs a copy. IsRegistered compares pointers without
    // reading the piece, so an entry that has left the list meanwhile is not touched.
    const std::vector<PieceModel*> copy = pieces_;
    for (PieceModel* piece : copy) {
        // A handler of an earlier removal may have taken this piece away.
        if (IsRegistered(piece)) piece->Remove();
    }
    onClearAll.Raise();
}

// An empty filter removes nothing. onClearAll is raised regardless of how many pieces went.
void TileGraph::Clear(const std::function<bool(PieceModel&)>& filter) {
    const std::vector<PieceModel*> copy = pieces_;
    for (PieceModel* piece : copy) {
        if (IsRegistered(piece) && filter && filter(*piece)) piece->Remove();
    }
    onClearAll.Raise();
}

// Tile map -----------------------------------------------------------------

void TileGraph::RebuiltTileMap(Coord minSize) {
    Coord lo;
    Coord hi;
    GetPieceBounds(lo, hi);
    std::int64_t minRow = static_cast<std::int64_t>(lo.row) - PUZZLE_BOUNDS_BUFFER;
    std::int64_t minCol = static_cast<std::int64_t>(lo.col) - PUZZLE_BOUNDS_BUFFER;
    std::int64_t maxRow = static_cast<std::int64_t>(hi.row) + PUZZLE_BOUNDS_BUFFER;
    std::int64_t maxCol = static_cast<std::int64_t>(hi.col) + PUZZLE_BOUNDS_BUFFER;

    bool widened = false;
    // Splits the shortfall over both sides: 6 columns with a minimum of 10 gain 2 on the left and
    // 2 on the right.
    if (maxCol - minCol < minSize.col) {
        const std::int64_t d = (static_cast<std::int64_t>(minSize.col) - (maxCol - minCol)) / 2;
        minCol -= d;
        maxCol += d;
        widened = true;
    }
    if (maxRow - minRow < minSize.row) {
        const std::int64_t d = (static_cast<std::int64_t>(minSize.row) - (maxRow - minRow)) / 2;
        minRow -= d;
        maxRow += d;
        widened = true;
    }
    // An existing map that needs no widening is kept, with its offset and entries.
    if (!widened && hasTileMap_) return;

    // An absurd spread of pieces (or minimum) must not allocate without bound:
    // each axis keeps at most MAX_TILE_MAP_EXTENT cells, centred on the grid's
    // middle cell as far as the bounds allow.
    auto limitAxis = [](std::int64_t& from, std::int64_t& to, std::int64_t mid) {
        if (to - from <= MAX_TILE_MAP_EXTENT) return false;
        // Clamping keeps the window inside the old range. If the limit were 100, a range of 0 to
        // 300 with middle 20 would ask for start -30 and get 0 to 100.
        const std::int64_t start =
            std::clamp<std::int64_t>(mid - MAX_TILE_MAP_EXTENT / 2, from, to - MAX_TILE_MAP_EXTENT);
        from = start;
        to = start + MAX_TILE_MAP_EXTENT;
        return true;
    };
    // Taken before the cut, so the log reports the span that was asked for.
    const std::int64_t rows = maxRow - minRow;
    const std::int64_t cols = maxCol - minCol;
    const bool cutRows = limitAxis(minRow, maxRow, GetGridMidCoord().row);
    const bool cutCols = limitAxis(minCol, maxCol, GetGridMidCoord().col);
    if (cutRows || cutCols) {
        engine::Log::Error("TileGraph::RebuiltTileMap(): the board would span " + std::to_string(rows) + " x " +
                           std::to_string(cols) + " cells; the tile map is limited to " +
                           std::to_string(MAX_TILE_MAP_EXTENT) + " cells along each axis");
    }

    // A piece held by the player is registered but off the map; the rebuild
    // keeps it off, so that its old cells stay free for others until it drops.
    std::vector<PieceModel*> entered;
    // Must run before the size, offset and cells change, because IsEntered reads the old map. On
    // the first build there is none, so all pieces are entered.
    for (PieceModel* piece : pieces_) {
        if (!hasTileMap_ || IsEntered(*piece)) entered.push_back(piece);
    }

    tileMapSize = Coord(static_cast<std::int32_t>(maxRow - minRow), static_cast<std::int32_t>(maxCol - minCol));
    tileMapOffset = Coord(Saturate(minRow), Saturate(minCol));
    tileMap_.rows = std::max(0, tileMapSize.row);
    tileMap_.columns = std::max(0, tileMapSize.col);
    // Multiplied as size_t so the cell count is not formed in 32-bit int. Assigning wipes the old
    // entries, which belong to the old offset.
    tileMap_.cells.assign(static_cast<std::size_t>(tileMap_.rows) * static_cast<std::size_t>(tileMap_.columns),
                          nullptr);
    // Set before the loop below, since BlitTile treats every cell as outside while there is no
    // map.
    hasTileMap_ = true;

    for (PieceModel* piece : entered) {
        for (const auto& group : piece->tileGroups) {
            for (const auto& tile : group->tiles) {
                // Piece (2, 3) with tile (0, 1) and offset (-4, -4) lands on map cell (6, 8).
                // Pieces with layoutIgnore are entered too, though they did not stretch the
                // bounds, so they may reach outside and be logged.
                BlitTile(*tile, piece->puzzleCoord + tile->pieceCoord() - tileMapOffset);
            }
        }
    }
}

}  // namespace Tarnwick::ZeltoCore
