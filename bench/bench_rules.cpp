// The phrase rules: one drop-and-evaluate on the largest phrase we can author,
// beside evaluating an empty board (the counter vs_empty is their ratio), and
// reading a pack of 100 puzzles into game models.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/model/TileGraph.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPuzzlePack.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "utility/Services.h"

namespace {

using engine::json::OrderedJson;
using Tarnwick::ZeltoCore::Coord;

class BenchLabel : public IZLXPieceLabel {
public:
    float GetPreferredWidth(const std::string& text) override { return 0.8f * static_cast<float>(text.size()); }
};

void InstallGame() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    Services::Install<IZLXGame>(std::make_unique<bench::RunningGame>());
    Services::Install<IZLXPieceLabel>(std::make_unique<BenchLabel>());
    engine::Random::Shared().Seed(11);
}

OrderedJson Coords(int row, int col) {
    OrderedJson c = OrderedJson::object();
    c["col"] = col;
    c["row"] = row;
    return c;
}

// A phrase of `words` distinct words of `letters` letters, each cut into
// pieces of `cut` letters, all in one portion at authored places in a grid.
OrderedJson Phrase(int index, int words, int letters, int cut, int seed) {
    std::string text;
    OrderedJson pieces = OrderedJson::array();
    int placed = 0;
    for (int w = 0; w < words; ++w) {
        std::string word;
        for (int l = 0; l < letters; ++l) word += static_cast<char>('A' + (w * 7 + l * 3 + seed + l * w) % 26);
        text += (w ? " " : "") + word;
        for (int at = 0; at < letters; at += cut) {
            OrderedJson piece = OrderedJson::object();
            piece["startCoords"] = Coords(8 * (placed / 12), 16 * (placed % 12));
            piece["answerCoords"] = Coords(w, at);
            OrderedJson tiles = OrderedJson::array();
            for (int i = 0; i < cut && at + i < letters; ++i) {
                OrderedJson tile = OrderedJson::object();
                tile["value"] = std::string(1, word[static_cast<std::size_t>(at + i)]);
                tile["localCoords"] = Coords(0, i);
                tiles.push_back(tile);
            }
            piece["tiles"] = tiles;
            piece["portionIndex"] = 0;
            piece["phraseSpawnIndex"] = index;
            piece["phraseSolveIndex"] = index;
            pieces.push_back(piece);
            ++placed;
        }
    }
    OrderedJson phrase = OrderedJson::object();
    phrase["phrase"] = text;
    phrase["pieces"] = pieces;
    return phrase;
}

OrderedJson Puzzle(int phrases, int words, int letters, int cut, int seed) {
    OrderedJson record = OrderedJson::object();
    record["caption"] = "A puzzle for timing";
    OrderedJson list = OrderedJson::array();
    for (int p = 0; p < phrases; ++p) list.push_back(Phrase(p, words, letters, cut, seed + p));
    record["phrases"] = list;
    return record;
}

ZLXPuzzlePack MakePack(const std::string& id, std::vector<OrderedJson> records) {
    ZLXPuzzlePack pack;
    pack.entry.id = id;
    pack.entry.gameMode = ZLXGameMode::Classic;
    for (auto& record : records) pack.content.push_back(std::make_shared<const OrderedJson>(std::move(record)));
    return pack;
}

// The largest phrase: 40 words of 12 letters in pieces of 4, 120 pieces on
// the board at once.
struct LargestBoard {
    ZLXPuzzlePack pack;
    std::unique_ptr<ZLXGameModel> model;
    ZLXPieceModel* mover = nullptr;
    Coord a;
    Coord b;

    LargestBoard() {
        InstallGame();
        pack = MakePack("bench", {Puzzle(1, 40, 12, 4, 3)});
        model = ZLXGameModel::Parse(&pack, 0, 0);
        model->tileGraph()->RebuiltTileMap(Coord(140, 240));
        model->AddPortion(Coord::zero);
        for (const auto& piece : model->puzzleModel->phrase()->pieces->pieces) piece->SetReady(true);
        // A piece of the last word joined to one of the first word's: a run
        // that spells no word, so every drop evaluates the same board.
        const auto& pieces = model->puzzleModel->phrase()->pieces->pieces;
        mover = pieces.back().get();
        ZLXPieceModel& anchor = *pieces.front();
        a = anchor.puzzleCoord + Coord(0, anchor.GetSize().col);
        b = mover->puzzleCoord;
    }
};

void Drop(ZLXGameModel& model, ZLXPieceModel& piece, Coord at) {
    piece.SetReady(false);
    model.tileGraph()->TryMovePiece(piece, at, 0);
    piece.SetReady(true);
}

void BM_DropAndEvaluateLargestPhrase(benchmark::State& state) {
    LargestBoard board;
    // Time empty-board evaluations the same way, for the ratio.
    const ZLXPuzzlePack emptyPack = MakePack("bench", {Puzzle(1, 40, 12, 4, 3)});
    std::unique_ptr<ZLXGameModel> empty = ZLXGameModel::Parse(&emptyPack, 0, 0);
    empty->tileGraph()->RebuiltTileMap(Coord(140, 240));
    ZLXPieceModel& trigger = *empty->puzzleModel->phrase()->pieces->pieces.front();
    constexpr int kEmptyRuns = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kEmptyRuns; ++i) empty->EvaluatePuzzle(trigger);
    const double emptySeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kEmptyRuns;

    bool toA = true;
    std::int64_t drops = 0;
    const auto dropStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Drop(*board.model, *board.mover, toA ? board.a : board.b);
        toA = !toA;
        ++drops;
    }
    const double dropSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - dropStart).count() /
                               static_cast<double>(drops);
    state.counters["pieces"] = static_cast<double>(board.model->tileGraph()->pieces().size());
    state.counters["vs_empty"] = emptySeconds > 0 ? dropSeconds / emptySeconds : 0.0;
}
BENCHMARK(BM_DropAndEvaluateLargestPhrase)->Unit(benchmark::kMicrosecond);

void BM_EvaluateEmptyBoard(benchmark::State& state) {
    InstallGame();
    const ZLXPuzzlePack pack = MakePack("bench", {Puzzle(1, 40, 12, 4, 3)});
    std::unique_ptr<ZLXGameModel> model = ZLXGameModel::Parse(&pack, 0, 0);
    model->tileGraph()->RebuiltTileMap(Coord(140, 240));
    ZLXPieceModel& trigger = *model->puzzleModel->phrase()->pieces->pieces.front();
    for (auto _ : state) model->EvaluatePuzzle(trigger);
}
BENCHMARK(BM_EvaluateEmptyBoard)->Unit(benchmark::kMicrosecond);

void BM_ReadPackOf100Puzzles(benchmark::State& state) {
    InstallGame();
    // Puzzles as shipped: three phrases of four words of six letters, cut in
    // pieces of two or three letters.
    std::vector<OrderedJson> records;
    for (int i = 0; i < 100; ++i) records.push_back(Puzzle(3, 4, 6, 2 + i % 2, i));
    const ZLXPuzzlePack pack = MakePack("classic_1", std::move(records));
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            std::unique_ptr<ZLXGameModel> model = ZLXGameModel::Parse(&pack, i, 0);
            benchmark::DoNotOptimize(model.get());
        }
    }
    state.counters["puzzles"] = 100;
}
BENCHMARK(BM_ReadPackOf100Puzzles)->Unit(benchmark::kMillisecond);

}  // namespace
