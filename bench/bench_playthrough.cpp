// A full puzzle played headless through the composed game: the start-up, then
// the test player drags every word of the tutorial and of the two-phrase
// puzzle after it together through the board camera. Reports the wall time
// per play-through and the process's peak resident memory (getrusage max RSS)
// before the game starts and after the play.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "GameComposition.h"
#include "StartupSupport.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/Translation.h"
#include "e2e/TestPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "shell/level/GameContext.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/startup/GameScenes.h"
#include "shell/startup/StartupScenes.h"

using namespace zelto;

namespace {

double MaxRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Plays the puzzle shown to its end, each phrase after the one before has
// gone on by itself; false when the player got stuck.
bool PlayPuzzle(e2e::TestPlayer& player) {
    const ZLXGameModel* model = player.model();
    if (!model || !model->puzzleModel || !player.WaitForPlay(20.0f)) return false;
    const auto phrases = static_cast<std::int32_t>(model->puzzleModel->phrases.size());
    for (std::int32_t phrase = 0; phrase < phrases; ++phrase) {
        if (phrase > 0 && !player.WaitForPhrase(model, phrase)) return false;
        if (!player.PlayPhrase()) return false;
    }
    return true;
}

void BM_PlayFirstPuzzles(benchmark::State& state) {
    const double rssBefore = MaxRssMegabytes();
    int stuck = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<bench::DataFolder>("play");
        engine::Screen::SetSize(540, 960);
        state.ResumeTiming();
        {
            engine::Engine engine;
            e2e::TestPlayer player(engine);
            zelto::ComposeGame();
            engine::SceneManager::LoadScene(GameScenes::Preload);
            if (bench::StartPlayFromMenus(engine) < 0) ++stuck;
            const ZLXGameModel* tutorial = player.WaitForPlay(20.0f) ? player.model() : nullptr;
            if (!tutorial || !PlayPuzzle(player)) ++stuck;
            // The puzzle after the tutorial comes by itself.
            if (!player.WaitForNewModel(tutorial, 20.0f) || !PlayPuzzle(player)) ++stuck;
            state.PauseTiming();
            engine.Shutdown();
        }
        StartupScenes::ResetGameState();
        data.reset();
        state.ResumeTiming();
    }
    if (stuck > 0) state.SkipWithError("the test player got stuck");
    state.counters["max_rss_before_mb"] = rssBefore;
    state.counters["max_rss_after_mb"] = MaxRssMegabytes();
}
BENCHMARK(BM_PlayFirstPuzzles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
