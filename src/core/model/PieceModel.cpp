/*
 * Keeps a piece's groups, its place and its flags in step with the graph it is registered in.
 * Tiles carry piece coordinates inside their group, the group adds its own pieceCoord, and
 * puzzleCoord shifts the result onto the board. A piece writes no map cells itself: it asks its
 * graph to clear and set them, and the graph finds those cells from the piece's current groups and
 * puzzleCoord. So cells have to be cleared before either changes.
 */
#include "core/model/PieceModel.h"

#include <algorithm>

#include "core/model/TileGraph.h"

namespace Tarnwick::ZeltoCore {

PieceModel::~PieceModel() {
    if (tileGraph_) tileGraph_->Unregister(*this);
}

std::string PieceModel::ToString() const {
    return "PieceModel " + puzzleCoord.ToString();
}

void PieceModel::AddTileGroup(Coord pieceCoord, std::unique_ptr<TileGroupModel> tileGroup) {
    // A null group is dropped without a word, so tileGroups holds no null entry added here and the
    // loops can dereference each one.
    if (!tileGroup) return;
    tileGroup->piece = this;
    tileGroup->pieceCoord = pieceCoord;
    tileGroups.push_back(std::move(tileGroup));
}

std::vector<TileModel*> PieceModel::GetTileModels() const {
    std::vector<TileModel*> result;
    for (const auto& group : tileGroups) {
        for (const auto& tile : group->tiles) result.push_back(tile.get());
    }
    return result;
}

bool PieceModel::HasTiles() const {
    return std::any_of(tileGroups.begin(), tileGroups.end(), [](const auto& g) { return !g->tiles.empty(); });
}

void PieceModel::GetLocalBounds(Coord& minBounds, Coord& maxBounds) const {
    // Starting from the reversed extremes lets the first group with tiles replace both corners.
    minBounds = Coord::max;
    maxBounds = Coord::min;
    for (const auto& group : tileGroups) {
        if (group->tiles.empty()) continue;  // a group without tiles has no bounds
        Coord lo;
        Coord hi;
        group->GetBounds(lo, hi);
        minBounds = Coord::Min(minBounds, lo + group->pieceCoord);
        maxBounds = Coord::Max(maxBounds, hi + group->pieceCoord);
    }
}

void PieceModel::GetBounds(Coord& minBounds, Coord& maxBounds) const {
    GetLocalBounds(minBounds, maxBounds);
    // Without tiles the corners are markers, not coordinates, and shifting them would spoil them.
    if (!HasTiles()) return;
    minBounds += puzzleCoord;
    maxBounds += puzzleCoord;
}

Coord PieceModel::GetSize() const {
    if (!HasTiles()) return Coord::zero;
    Coord lo;
    Coord hi;
    GetLocalBounds(lo, hi);
    return hi - lo;
}

engine::Vector3 PieceModel::puzzlePosition() const {
    if (tileGraph_) return tileGraph_->TransformCoord(puzzleCoord);
    return TileGraph::TransformCoord(puzzleCoord, engine::Vector2{1.0f, 1.0f});
}

TileModel* PieceModel::GetTile(Coord puzzleCoord_) const {
    if (!tileGraph_) return nullptr;
    TileModel* tile = tileGraph_->GetTile(puzzleCoord_);
    return tile && tile->piece() == this ? tile : nullptr;
}

void PieceModel::SetReady(bool ready) {
    if (isReady_ == ready) return;
    if (ready && isConsumed_) return;
    // The flag is set before OnReady, so an override already sees the piece as ready.
    isReady_ = ready;
    if (ready) OnReady();
}

void PieceModel::SetConsumed() {
    isConsumed_ = true;
    isReady_ = false;
}

void PieceModel::Remove() {
    if (!tileGraph_) return;
    onRemove.Raise(*this);
    // A handler may already have taken the piece off its graph.
    if (tileGraph_) tileGraph_->RemovePiece(*this);
}

void PieceModel::Merge(const std::vector<PieceModel*>& others) {
    onBeforeMerge.Raise(*this, others);
    for (PieceModel* other : others) {
        if (!other || other == this) continue;
        // Both pieces leave the map while their groups are still in place, because ClearPiece
        // walks tileGroups to find the cells.
        if (other->tileGraph_) other->tileGraph_->ClearPiece(*other);
        if (tileGraph_) tileGraph_->ClearPiece(*this);
        // Each group keeps its puzzle place.
        std::vector<std::unique_ptr<TileGroupModel>> moved = std::move(other->tileGroups);
        other->tileGroups.clear();
        for (auto& group : moved) {
            // Solves for the offset that keeps the group still: group (1, 0) in a piece at (5, 7),
            // merged into one at (2, 2), gets (4, 5), and both sums give (6, 7).
            const Coord at = group->pieceCoord + other->puzzleCoord - puzzleCoord;
            AddTileGroup(at, std::move(group));
        }
        if (tileGraph_) tileGraph_->SetPiece(*this, puzzleCoord);
    }
    onAfterMerge.Raise(*this, others);
    for (PieceModel* other : others) {
        if (!other || other == this) continue;
        // Removal waits until after onAfterMerge, so its handlers get the others emptied of groups
        // but not yet removed by this merge.
        other->Remove();
    }
}

}  // namespace Tarnwick::ZeltoCore
