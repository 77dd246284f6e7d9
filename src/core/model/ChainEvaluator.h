#pragma once
// Finds straight runs ("chains") of tiles of ready pieces on a tile graph and
// lets a subclass decide what each run means. Only the first tile of a run
// starts a scan, so every maximal run is looked at once per enabled direction.
//
// The two buffers are reused by every evaluation: the lists handed to the
// hooks are valid only during the call, while the results are copies.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/model/Coord.h"
#include "core/model/ModelCast.h"
#include "core/model/PieceModel.h"
#include "core/model/TileGraph.h"
#include "core/model/TileGroupModel.h"
#include "core/model/TileModel.h"
#include "engine/core/Log.h"

namespace Tarnwick::ZeltoCore {

// One accepted run: the subclass's data and the run's tiles in order.
template <typename TTileModel, typename TChainData>
class ChainResult {
public:
    ChainResult(TChainData data_, std::vector<TTileModel*> chain_) : data(std::move(data_)), chain(std::move(chain_)) {}
    TChainData data;
    std::vector<TTileModel*> chain;
};

template <typename TTileModel, typename TChainData>
class ChainEvaluator {
    static_assert(std::is_base_of_v<TileModel, TTileModel>, "TTileModel must derive from TileModel");

public:
    using ChainResult = ::Tarnwick::ZeltoCore::ChainResult<TTileModel, TChainData>;

    virtual ~ChainEvaluator() = default;

    std::int32_t minimumChainLength = 4;  // the fewest cells a run must have
    bool scanDown = true;
    bool scanRight = true;
    bool scanUp = false;
    bool scanLeft = false;

    // The accepted runs: ready pieces in list order, their groups and tiles in
    // order, each tile's scans in the order up, down, left, right. Empty when
    // no run was accepted.
    std::vector<ChainResult> Evaluate(const TileGraph& puzzle) {
        resultBuffer.clear();
        const std::vector<PieceModel*>& pieces = puzzle.pieces();
        // By index: a hook may not change the graph, but a stale iterator must
        // not be what finds out.
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const PieceModel* piece = pieces[p];
            if (!piece->isReady()) continue;
            for (std::size_t g = 0; g < piece->tileGroups.size(); ++g) {
                const TileGroupModel& group = *piece->tileGroups[g];
                for (std::size_t t = 0; t < group.tiles.size(); ++t) {
                    auto* tile = ModelCast<TTileModel>(group.tiles[t].get());
                    if (!tile) continue;
                    const Coord source = tile->puzzleCoord();
                    if (scanUp) Scan(puzzle, source, Coord::up);
                    if (scanDown) Scan(puzzle, source, Coord::down);
                    if (scanLeft) Scan(puzzle, source, Coord::left);
                    if (scanRight) Scan(puzzle, source, Coord::right);
                }
            }
        }
        return std::vector<ChainResult>(resultBuffer.begin(), resultBuffer.end());
    }

    // Whether a run means something, and its data. The hook may shorten or
    // otherwise change the list; what it holds on true becomes the result.
    virtual bool TryEvaluateChain(std::vector<TTileModel*>& chain, TChainData& data) = 0;
    // Called on every run before TryEvaluateChain. A tile covering several
    // cells of the line is listed once per cell in a raw run.
    virtual void PreprocessChain(std::vector<TTileModel*>& chain) { (void)chain; }

protected:
    std::vector<ChainResult> resultBuffer;
    std::vector<TTileModel*> tileBuffer;

private:
    static bool SameLine(const TileModel& a, const TileModel& b, Coord direction) {
        return direction.row == 0 ? a.puzzleCoord().row == b.puzzleCoord().row
                                  : a.puzzleCoord().col == b.puzzleCoord().col;
    }

    void Scan(const TileGraph& puzzle, Coord source, Coord direction) {
        if (!BuildChain(puzzle, source, direction)) return;
        PreprocessChain(tileBuffer);
        TChainData data{};
        if (!TryEvaluateChain(tileBuffer, data)) return;
        resultBuffer.emplace_back(std::move(data), std::vector<TTileModel*>(tileBuffer.begin(), tileBuffer.end()));
    }

    // The run that starts at `source` in `direction` into tileBuffer; false
    // when the source does not start a run or the run is too short.
    bool BuildChain(const TileGraph& puzzle, Coord source, Coord direction) {
        tileBuffer.clear();
        const TileModel* before = puzzle.GetTile(source - direction);
        TileModel* sourceTile = puzzle.GetTile(source);
        if (!sourceTile) {
            engine::Log::Error("Could not find source tile");
            return false;
        }
        // Only a run's first tile starts it; the readiness of the tile before
        // does not matter.
        if (before && SameLine(*before, *sourceTile, direction)) return false;

        // The map is finite, so the walk ends at its edge at the latest.
        for (Coord cell = source;; cell += direction) {
            TileModel* tile = puzzle.GetTile(cell);
            if (!tile) break;
            const PieceModel* owner = tile->piece();
            if (!owner || !owner->isReady()) break;
            if (!SameLine(*tile, *sourceTile, direction)) break;
            // A tile of another kind than the evaluator's ends the run.
            auto* typed = ModelCast<TTileModel>(tile);
            if (!typed) break;
            tileBuffer.push_back(typed);
        }
        if (static_cast<std::int64_t>(tileBuffer.size()) < minimumChainLength) {
            tileBuffer.clear();
            return false;
        }
        return true;
    }
};

}  // namespace Tarnwick::ZeltoCore
