// Start-up to the first interactive board: the splash, the main scene's
// content load and the player data, the game scene and the first classic
// puzzle in the level context, headless. The splash's designer-set waits
// (fade-in, minimum load time, delay, fade-out) are simulated time: the
// stepped clock runs through them without sleeping, so the wall time measured
// is the work of the start-up plus the cost of the frames it steps.
//
// BM_StartupToBoard: the whole start-up; BM_StartupToInteractiveBoard: the
// composed game (board view and real player data) until the first board takes
// moves, with the simulated time beyond the designer-set waits as a counter;
// BM_MainContentLoad: Main's creation step alone (manifest, packs, tokens,
// special events, translation table).

#include <benchmark/benchmark.h>

#include <algorithm>

#include <chrono>
#include <cstdio>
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
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameContext.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/startup/GameScenes.h"
#include "shell/startup/StartupScenes.h"

using namespace zelto;

namespace {

void BM_StartupToBoard(benchmark::State& state) {
    const bench::DataFolder data("startup");
    engine::Screen::SetSize(540, 960);
    double frames = 0;
    double simulated = 0;
    for (auto _ : state) {
        engine::Engine engine;
        StartupScenes::Register({});
        engine::SceneManager::LoadScene(GameScenes::Preload);
        int n = std::max(bench::StartPlayFromMenus(engine), 0);
        while (
            !(LevelContext::hasGameModel() && GameController::Instance() && GameController::Instance()->isLoaded()) &&
            n < 60 * 20) {
            engine.Step(engine::Engine::kDefaultStep);
            ++n;
        }
        if (!LevelContext::hasGameModel()) {
            state.SkipWithError("the start-up did not reach a board");
            engine.Shutdown();
            StartupScenes::ResetGameState();
            break;
        }
        frames += n;
        simulated += n * static_cast<double>(engine::Engine::kDefaultStep);
        state.PauseTiming();
        engine.Shutdown();
        StartupScenes::ResetGameState();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupToBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

// The splash's designer-set waits: fade-in, minimum load time, delay, fade-out.
constexpr double kDesignerWaits = 0.35 + 1.0 + 0.3 + 0.25;

void BM_StartupToInteractiveBoard(benchmark::State& state) {
    const bench::DataFolder data("startup");
    engine::Screen::SetSize(540, 960);
    double simulated = 0;
    for (auto _ : state) {
        engine::Engine engine;
        zelto::ComposeGame();
        engine::SceneManager::LoadScene(GameScenes::Preload);
        int n = std::max(bench::StartPlayFromMenus(engine), 0);
        const auto interactive = [] {
            const ZLXGameView* view = engine::FindObjectOfType<ZLXGameView>();
            return view && view->model() && view->isPlaying() && !view->isAddingPieces() && view->allPiecesReady();
        };
        while (!interactive() && n < 60 * 20) {
            engine.Step(engine::Engine::kDefaultStep);
            ++n;
        }
        if (!interactive()) {
            state.SkipWithError("the start-up did not reach an interactive board");
            engine.Shutdown();
            StartupScenes::ResetGameState();
            break;
        }
        simulated += n * static_cast<double>(engine::Engine::kDefaultStep);
        state.PauseTiming();
        engine.Shutdown();
        StartupScenes::ResetGameState();
        state.ResumeTiming();
    }
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["beyond_waits_s"] = benchmark::Counter(
        simulated - kDesignerWaits * static_cast<double>(state.iterations()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupToInteractiveBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MainContentLoad(benchmark::State& state) {
    const bench::DataFolder data("startup");
    for (auto _ : state) {
        engine::Engine engine;
        engine::GameObject::Create("Main")->AddComponent<Main>();
        benchmark::DoNotOptimize(PackRepository::numPacks());
        state.PauseTiming();
        engine.Shutdown();
        StartupScenes::ResetGameState();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainContentLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // The shipped content's known complaints (no token pictures, no themes
    // without the user interface) are not what is measured.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double beyond = reporter.CounterOf("BM_StartupToInteractiveBoard/iterations:5", "beyond_waits_s");
    if (beyond > 0)
        std::printf(
            "headless start-up to the first interactive board beyond the designer waits: %.0f ms "
            "(goal 150 ms; counted from 1.9 s of splash waits, the save's 0.5 s first sync and the spawn stagger not "
            "counted as waits)\n",
            beyond * 1000.0);
    benchmark::Shutdown();
    return 0;
}
