// The drop search and the run evaluation on a board of 100 pieces shaped like
// the game's letter pieces (tiles five rows high, the last tile wider).

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/model/ChainEvaluator.h"
#include "core/model/Coord.h"
#include "core/model/PieceModel.h"
#include "core/model/TileGraph.h"

namespace {

using namespace Tarnwick::ZeltoCore;

class LetterTile : public TileModel {
public:
    LetterTile(Coord local, Coord size_) : TileModel(local), size(size_) {}
    Coord size;
    Coord GetSize() const override { return size; }
};

class Piece : public PieceModel {};

// Tiles one column wide, the last `tail` columns wide, all five rows high.
std::unique_ptr<Piece> MakePiece(int tiles, int tail) {
    auto piece = std::make_unique<Piece>();
    auto group = std::make_unique<TileGroupModel>();
    for (int i = 0; i < tiles; ++i) {
        group->AddTile(std::make_unique<LetterTile>(Coord(0, i), Coord(5, i == tiles - 1 ? tail : 1)));
    }
    group->CalculateBounds();
    piece->AddTileGroup(Coord::zero, std::move(group));
    return piece;
}

// Accepts runs of at least two pieces, as a word evaluator that found
// something would.
class RunCounter : public ChainEvaluator<LetterTile, int> {
public:
    RunCounter() {
        minimumChainLength = 1;
        scanDown = false;
    }

protected:
    void PreprocessChain(std::vector<LetterTile*>& chain) override {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (kept == 0 || chain[kept - 1] != chain[i]) chain[kept++] = chain[i];
        }
        chain.resize(kept);
    }
    bool TryEvaluateChain(std::vector<LetterTile*>& chain, int& data) override {
        data = static_cast<int>(chain.size());
        return chain.front()->piece() != chain.back()->piece();
    }
};

struct Board {
    TileGraph graph;
    std::vector<std::unique_ptr<Piece>> pieces;

    // 100 pieces in ten rows of ten, touching in pairs so that runs span pieces.
    Board() {
        graph.random.Seed(7);
        graph.RebuiltTileMap({80, 120});
        for (int r = 0; r < 10; ++r) {
            int col = -45;
            for (int c = 0; c < 10; ++c) {
                const int tiles = 2 + (r + c) % 3;
                auto piece = MakePiece(tiles, 4);
                if (graph.TryAddPiece(*piece, Coord(-30 + r * 6, col))) ++placed;
                piece->SetReady(true);
                col += tiles - 1 + 4 + (c % 2 == 1 ? 2 : 0);
                pieces.push_back(std::move(piece));
            }
        }
    }
    int placed = 0;
};

void BM_FindDropCoordCrowded(benchmark::State& state) {
    Board board;
    auto dropped = MakePiece(3, 4);
    Coord drop;
    for (auto _ : state) {
        // Aimed at an occupied cell in the middle, with the spawner's padding.
        benchmark::DoNotOptimize(board.graph.FindDropCoord(*dropped, Coord(0, 0), Coord(2, 2), 3, drop));
    }
}
BENCHMARK(BM_FindDropCoordCrowded);

void BM_FindDropCoordNoRoom(benchmark::State& state) {
    Board board;
    auto huge = MakePiece(40, 40);  // fits nowhere: every search runs to its bound
    Coord drop;
    for (auto _ : state) benchmark::DoNotOptimize(board.graph.FindDropCoord(*huge, Coord(0, 0), Coord::zero, 0, drop));
}
BENCHMARK(BM_FindDropCoordNoRoom);

void BM_TryMovePiece(benchmark::State& state) {
    Board board;
    Piece& piece = *board.pieces[55];
    const Coord home = piece.puzzleCoord;
    int i = 0;
    for (auto _ : state) {
        board.graph.TryMovePiece(piece, (i++ % 2) ? home : Coord(0, 0), 0);
    }
}
BENCHMARK(BM_TryMovePiece);

void BM_EvaluateBoard(benchmark::State& state) {
    Board board;
    RunCounter evaluator;
    std::size_t runs = 0;
    for (auto _ : state) {
        auto results = evaluator.Evaluate(board.graph);
        runs = results.size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["runs"] = static_cast<double>(runs);
    state.counters["pieces"] = board.placed;
}
BENCHMARK(BM_EvaluateBoard);

}  // namespace
