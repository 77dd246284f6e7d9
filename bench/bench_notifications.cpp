// The reminder plan beside the puzzle load that runs it: the composed game,
// headless, with the shipped content and a fresh data folder.
//
// BM_PuzzleLoad: the latest classic puzzle loaded again until the board takes
// moves, with reminders off so that the load plans nothing.
// BM_ReminderPlanBuild: the plan's entries alone.
// BM_ReminderPlan: the whole plan built and posted on the local notifications
// (ScheduleNotifications), as a load with reminders on adds it, with the frame
// after it that writes the file. Prints the plan's cost against the load's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "BenchSupport.h"
#include "GameComposition.h"
#include "StartupSupport.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/view/ZLXGameView.h"
#include "platform/notifications/LocalNotifications.h"
#include "services/notifications/Notifications.h"
#include "shell/level/Main.h"
#include "shell/startup/GameScenes.h"
#include "shell/startup/StartupScenes.h"

using namespace zelto;

namespace {

bool Interactive() {
    const ZLXGameView* view = engine::FindObjectOfType<ZLXGameView>();
    return view && view->model() && view->isPlaying() && !view->isAddingPieces() && view->allPiecesReady();
}

bool StepUntilInteractive(engine::Engine& engine) {
    engine.Step(engine::Engine::kDefaultStep);
    for (int n = 0; n < 60 * 20 && !Interactive(); ++n) engine.Step(engine::Engine::kDefaultStep);
    return Interactive();
}

// The game, started once for both benchmarks.
struct Game {
    bench::DataFolder data{"notifications"};
    std::unique_ptr<engine::Engine> engine;
    bool ready = false;
    Game() {
        engine::Screen::SetSize(540, 960);
        engine = std::make_unique<engine::Engine>();
        zelto::ComposeGame();
        engine::SceneManager::LoadScene(GameScenes::Preload);
        ready = bench::StartPlayFromMenus(*engine) >= 0 && StepUntilInteractive(*engine);
    }
    ~Game() {
        engine->Shutdown();
        StartupScenes::ResetGameState();
        platform::DeviceNotifications::Install(nullptr);
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

void BM_PuzzleLoad(benchmark::State& state) {
    Game& game = TheGame();
    if (!game.ready) state.SkipWithError("the start-up did not reach an interactive board");
    for (auto _ : state) {
        const ZLXGameView* view = engine::FindObjectOfType<ZLXGameView>();
        const void* before = view ? view->model() : nullptr;
        Main::LoadLatestClassicPuzzle(false);
        // The new model's board, not the one before it.
        for (int n = 0; n < 60 * 20; ++n) {
            view = engine::FindObjectOfType<ZLXGameView>();
            if (view && view->model() && view->model() != before) break;
            game.engine->Step(engine::Engine::kDefaultStep);
        }
        if (!StepUntilInteractive(*game.engine)) state.SkipWithError("the load did not reach an interactive board");
    }
}
BENCHMARK(BM_PuzzleLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

// The plan's entries alone, without posting them.
void BM_ReminderPlanBuild(benchmark::State& state) {
    Game& game = TheGame();
    if (!game.ready) state.SkipWithError("the start-up did not reach an interactive board");
    for (auto _ : state) benchmark::DoNotOptimize(zelto::services::Notifications::BuildPlan());
}
BENCHMARK(BM_ReminderPlanBuild)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ReminderPlan(benchmark::State& state) {
    Game& game = TheGame();
    if (!game.ready) state.SkipWithError("the start-up did not reach an interactive board");
    for (auto _ : state) {
        zelto::services::Notifications::ScheduleNotifications();
        // The frame after, which writes the posted plan.
        game.engine->Step(engine::Engine::kDefaultStep);
    }
    state.counters["entries"] = static_cast<double>(zelto::services::Notifications::BuildPlan().size());
}
BENCHMARK(BM_ReminderPlan)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double load = reporter.TimeOf("BM_PuzzleLoad/iterations:10");
    const double plan = reporter.TimeOf("BM_ReminderPlan/iterations:10");
    if (load > 0 && plan > 0) std::printf("reminder plan / puzzle load: %.3f\n", plan / load);
    benchmark::Shutdown();
    return 0;
}
