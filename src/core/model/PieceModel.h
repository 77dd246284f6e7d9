#pragma once
// One piece: tile groups at piece coordinates, its place on the board, its
// ready and consumed flags, and merging with other pieces. The piece owns its
// groups; the graph it is registered in only borrows it.

#include <memory>
#include <string>
#include <vector>

#include "core/model/Coord.h"
#include "core/model/TileGroupModel.h"
#include "core/model/TileModel.h"
#include "engine/core/Event.h"

namespace Tarnwick::ZeltoCore {

class TileGraph;

class PieceModel {
public:
    PieceModel() = default;
    // A piece destroyed while registered leaves its graph quietly (no events),
    // so the graph never holds a dangling piece or tile.
    virtual ~PieceModel();
    PieceModel(const PieceModel&) = delete;
    PieceModel& operator=(const PieceModel&) = delete;

    // (merging piece, pieces merged into it)
    engine::Event<PieceModel&, const std::vector<PieceModel*>&> onBeforeMerge;
    engine::Event<PieceModel&, const std::vector<PieceModel*>&> onAfterMerge;
    engine::Event<PieceModel&> onRemove;

    bool layoutIgnore = false;                                // left out of the graph's bounds
    Coord puzzleCoord;                                        // the puzzle coordinate of the piece's origin
    std::vector<std::unique_ptr<TileGroupModel>> tileGroups;  // in the order they were added

    // The graph the piece is registered in, or none. Only the graph changes it.
    TileGraph* tileGraph() const { return tileGraph_; }
    bool isReady() const { return isReady_; }
    bool isConsumed() const { return isConsumed_; }

    virtual std::string ToString() const;
    // Makes the group this piece's, at pieceCoord, and appends it. Overrides
    // call this base first.
    virtual void AddTileGroup(Coord pieceCoord, std::unique_ptr<TileGroupModel> tileGroup);

    // All tiles, group by group, in array order.
    std::vector<TileModel*> GetTileModels() const;
    // Over all groups with tiles: min inclusive, max exclusive (a tile's bounds
    // count its size). (Coord::max, Coord::min) for a piece without tiles.
    void GetLocalBounds(Coord& minBounds, Coord& maxBounds) const;
    // The local bounds in puzzle coordinates; (Coord::max, Coord::min) without tiles.
    void GetBounds(Coord& minBounds, Coord& maxBounds) const;
    // The extent in rows and columns; (0, 0) without tiles.
    Coord GetSize() const;
    // The local position of puzzleCoord in the graph (unit cells on no graph).
    engine::Vector3 puzzlePosition() const;
    // The tile the graph holds at that cell when it is one of this piece's.
    TileModel* GetTile(Coord puzzleCoord_) const;
    bool HasTiles() const;

    // No change when already so; a consumed piece never becomes ready.
    // Becoming ready calls OnReady.
    void SetReady(bool ready);
    // Consumed and not ready, without any call.
    void SetConsumed();
    // Raises onRemove, then leaves the graph (which raises its onRemovePiece).
    // Nothing at all on a piece without a graph.
    void Remove();
    // Moves the other pieces' groups into this one, each keeping its puzzle
    // place, then removes the others from the board. This piece and null
    // entries in `others` are passed over.
    void Merge(const std::vector<PieceModel*>& others);

protected:
    // Called when the piece becomes ready; the game evaluates the board here.
    virtual void OnReady() {}

private:
    friend class TileGraph;
    TileGraph* tileGraph_ = nullptr;
    bool isReady_ = false;
    bool isConsumed_ = false;
};

}  // namespace Tarnwick::ZeltoCore
