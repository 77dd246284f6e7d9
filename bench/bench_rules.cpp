// The phrase rules: one drop-and-evaluate on the largest shipped phrase (the
// one with the most pieces in the built-in packs) against its goal of 5 us,
// the same on the largest phrase we can author, beside evaluating that full
// board without a move (the share of the drop that is evaluation), and
// reading a pack of 100 puzzles into game models. Prints the ratios.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/model/TileGraph.h"
#include "engine/core/FileRead.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPuzzlePack.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "platform/storage/Storage.h"
#include "utility/Services.h"

using namespace zelto;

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

// The shipped phrase with the most pieces, all of them on the board.
struct LargestShippedPhrase {
    ZLXPuzzlePack pack;
    std::unique_ptr<ZLXGameModel> model;
    ZLXPieceModel* mover = nullptr;
    Coord a;
    Coord b;
    std::size_t pieces = 0;

    LargestShippedPhrase() {
        InstallGame();
        OrderedJson best;
        int bestPhrase = 0;
        std::error_code ec;
        const auto folder = platform::Storage::StreamingPath() / "embedded" / "packs";
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::string text, reason;
            if (engine::ReadWholeFile(entry.path(), text, reason) != engine::FileReadResult::Read) continue;
            const std::optional<OrderedJson> json = engine::json::ParseOrdered(text, entry.path().string());
            if (!json || !json->contains("puzzles")) continue;
            for (const OrderedJson& puzzle : (*json)["puzzles"]) {
                if (!puzzle.contains("phrases")) continue;
                for (std::size_t p = 0; p < puzzle["phrases"].size(); ++p) {
                    const std::size_t n = puzzle["phrases"][p].value("pieces", OrderedJson::array()).size();
                    if (n <= pieces) continue;
                    pieces = n;
                    best = puzzle;
                    bestPhrase = static_cast<int>(p);
                }
            }
        }
        if (pieces == 0) return;
        pack = MakePack("shipped", {best});
        model = ZLXGameModel::Parse(&pack, 0, bestPhrase);
        if (!model) return;
        model->tileGraph()->RebuiltTileMap(Coord(140, 240));
        model->AddPortion(Coord::zero);
        const auto& list = model->puzzleModel->phrase()->pieces->pieces;
        for (const auto& piece : list) piece->SetReady(true);
        mover = list.back().get();
        const ZLXPieceModel& anchor = *list.front();
        a = anchor.puzzleCoord + Coord(0, anchor.GetSize().col);
        b = mover->puzzleCoord;
    }
};

void Drop(ZLXGameModel& model, ZLXPieceModel& piece, Coord at) {
    piece.SetReady(false);
    model.tileGraph()->TryMovePiece(piece, at, 0);
    piece.SetReady(true);
}

void BM_DropAndEvaluateLargestShippedPhrase(benchmark::State& state) {
    LargestShippedPhrase board;
    if (!board.model || !board.mover) {
        state.SkipWithError("no shipped phrase could be read");
        return;
    }
    bool toA = true;
    for (auto _ : state) {
        Drop(*board.model, *board.mover, toA ? board.a : board.b);
        toA = !toA;
    }
    state.counters["pieces"] = static_cast<double>(board.pieces);
}
BENCHMARK(BM_DropAndEvaluateLargestShippedPhrase)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_DropAndEvaluateLargestPhrase(benchmark::State& state) {
    LargestBoard board;
    bool toA = true;
    for (auto _ : state) {
        Drop(*board.model, *board.mover, toA ? board.a : board.b);
        toA = !toA;
    }
    state.counters["pieces"] = static_cast<double>(board.model->tileGraph()->pieces().size());
}
BENCHMARK(BM_DropAndEvaluateLargestPhrase)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The same board, all its pieces on it, evaluated with nothing moved.
void BM_EvaluateLargestPhrase(benchmark::State& state) {
    LargestBoard board;
    for (auto _ : state) board.model->EvaluatePuzzle(*board.mover);
}
BENCHMARK(BM_EvaluateLargestPhrase)->Unit(benchmark::kMicrosecond)->Repetitions(5);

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

int main(int argc, char** argv) {
    std::vector<char*> args = bench::InterleavedArguments(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double shipped = reporter.MedianOf("BM_DropAndEvaluateLargestShippedPhrase"),
                 drop = reporter.MedianOf("BM_DropAndEvaluateLargestPhrase"),
                 evaluate = reporter.MedianOf("BM_EvaluateLargestPhrase");
    // Times are in the benchmarks' unit, microseconds.
    if (shipped > 0)
        std::printf("drop-and-evaluate, largest shipped phrase: %.2f us / goal 5 us: %.2f\n", shipped, shipped / 5.0);
    if (drop > 0) std::printf("drop-and-evaluate, largest authored phrase (120 pieces): %.2f us\n", drop);
    if (drop > 0 && evaluate > 0) std::printf("evaluation / drop-and-evaluate: %.2f\n", evaluate / drop);
    benchmark::Shutdown();
    return 0;
}
