// The puzzle generator on phrases of the shipped kind: a plain phrase, one
// with huge words that the rules often send back, and the easy slicing. Each
// phrase may take up to 1000 slicing attempts, so a slow rule walk shows here.

#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "gameplay/generator/ZLXPuzzleGenerator.h"
#include "gameplay/model/ZLXPhraseModel.h"

using namespace zelto;

namespace {

void Generate(benchmark::State& state, const std::string& phrase, const std::string& token, bool easy) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const bool small = ZLXPhraseModel::PhraseIsSmall(phrase);
    int seed = 0;
    for (auto _ : state) {
        auto pieces = ZLXPuzzleGenerator::GeneratePiecesData(phrase, 0, token, ++seed, easy, small, small, "");
        benchmark::DoNotOptimize(pieces);
    }
}

void BM_GeneratePlainPhrase(benchmark::State& state) {
    Generate(state, "EVERY SNOWMAN NEEDS A CARROT NOSE", "SNOWMAN", false);
}
void BM_GenerateHugeWords(benchmark::State& state) {
    Generate(state, "EXTRAORDINARY ADVENTURES, UNBELIEVABLE", "", false);
}
void BM_GenerateEasySlicing(benchmark::State& state) {
    Generate(state, "THE LAZY DAYS OF SUMMER", "", true);
}

}  // namespace

BENCHMARK(BM_GeneratePlainPhrase);
BENCHMARK(BM_GenerateHugeWords);
BENCHMARK(BM_GenerateEasySlicing);
