// The zelto executable: reads the flags, opens the window (or an off-screen
// target with --headless), starts the engine and runs frames until the game
// quits (or, with --after, until that much simulated time has passed).

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>

#include "CommandLine.h"
#include "GameComposition.h"
#include "StartupWatch.h"
#include "config/GameTime.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/SdlEvents.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/SceneTreeDump.h"
#include "platform/clock/DeviceClock.h"
#include "platform/storage/Storage.h"
#include "shell/level/ZLXBoardPreview.h"
#include "ui/kit/SpriteLayers.h"

using namespace zelto;

namespace {

// A volatile sig_atomic_t is the type a signal handler may portably write. The handler does
// nothing else; the frame loops read the flag between frames and leave in the normal way, through
// the shutdown at the end.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

constexpr float kHeadlessStep = 1.0f / 60.0f;

}  // namespace

int main(int argc, char** argv) {
    // Made before anything else, because its constructor takes the launch time; reading the flags
    // and opening the renderer then count in the time since launch.
    zelto::StartupWatch startup;
    zelto::LaunchOptions options;
    std::string error;
    // Exit code 2 stands for a command line that cannot be used, 1 for something that failed on
    // this machine or while running.
    if (!zelto::ParseCommandLine(argc, argv, options, error)) {
        std::cerr << "zelto: " << error << "\n" << zelto::CommandLineUsage();
        return 2;
    }
    if (options.help) {
        std::cout << zelto::CommandLineUsage();
        return 0;
    }
    // Loaded before the renderer is created, so a bad script ends the run before a window appears.
    std::optional<engine::InputScript> script;
    if (!options.inputScript.empty()) {
        script = engine::InputScript::Load(options.inputScript);
        if (!script) {
            std::cerr << "zelto: the input script " << options.inputScript << " cannot be played (see the log above)\n";
            return 2;
        }
    }
    // The capture below reads the time without a test, so a screenshot without --after gets 0
    // seconds here.
    if (!options.screenshot.empty() && !options.afterSeconds) options.afterSeconds = 0.0;
    if (!options.headless) {
        const std::string problem = engine::SdlRenderer::DisplayProblem();
        if (!problem.empty()) {
            std::cerr << "zelto: no window can be opened here (" << problem
                      << "). Run it on a desktop, or use --headless (with --screenshot FILE --after SECONDS "
                         "to see a frame).\n";
            return 1;
        }
    }
    // Folder, seed and date are set before the engine is built and the game composed, so that code
    // run from there on finds them in place.
    if (!options.dataDir.empty()) platform::Storage::SetDataPath(options.dataDir);
    if (options.seed) engine::Random::SeedAll(*options.seed);
    if (options.date) GameTime::SetDate(*options.date);
    if (!options.headless && options.simulatedClock) {
        std::cerr << "zelto: --simulated-clock needs --headless\n" << zelto::CommandLineUsage();
        return 2;
    }
    if (options.simulatedClock) {
        // Read once, so that the UTC offset belongs to the same instant the fake clock starts
        // from.
        const auto now = platform::DeviceClock::UtcNow();
        platform::DeviceClock::SetFake(now, platform::DeviceClock::UtcOffset(now));
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::RendererSettings settings;
    settings.headless = options.headless;
    // Declared before the engine, so it is destroyed after it.
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Create(settings);
    if (!renderer) {
        std::cerr << "zelto: the renderer could not start (see the log above)\n";
        return 1;
    }
    engine::Screen::SetSize(renderer->OutputWidth(), renderer->OutputHeight());
    engine::Screen::SetDpi(renderer->Dpi());

    // Window input and sound; headless runs take input from the script only and stay silent.
    if (!options.headless) {
        engine::SdlEvents::Init();
        engine::AudioDevice::Open();
    }

    engine::Engine engine;
    engine::Log::Info("Zelto Phrases " + engine::Application::version());
    // Moves the script out of the optional; it must not be used again after this.
    if (script) engine::Input::PlayScript(std::move(*script));
    // The game's sorting layers, for the board preview as for the game.
    zelto::ui::SpriteLayers::Apply();
    // The preview runs without ComposeGame, so the player data, ads and other services installed
    // there are absent. That is also why the start-up watch is fed only when no puzzle was named.
    if (!options.puzzle.empty()) {
        if (!ZLXBoardPreview::Register(options.puzzle)) {
            std::cerr << "zelto: --puzzle needs PACKID:INDEX, not '" << options.puzzle << "'\n";
            return 2;
        }
        engine::SceneManager::LoadScene(ZLXBoardPreview::kSceneName);
    } else {
        zelto::ComposeGame();
        engine::SceneManager::LoadScene("scene_preload");
    }

    int code = 0;
    startup.Begin();
    if (!options.screenshot.empty()) {
        // Headless or not, the picture is of simulated time, stepped at a fixed rate.
        code = engine::Screenshot::RunAndCapture(engine, *renderer, static_cast<float>(*options.afterSeconds),
                                                 options.screenshot, kHeadlessStep)
                   ? 0
                   : 1;
    } else if (options.headless) {
        double simulated = 0.0;
        while (!engine::Application::isQuitRequested() && !g_stop) {
            // Tested before the step: --after 0 steps nothing, and --after 1 runs 60 steps. The
            // small tolerance absorbs rounding in the sum.
            if (options.afterSeconds && simulated + 1e-9 >= *options.afterSeconds) break;
            engine.Step(kHeadlessStep);
            simulated += kHeadlessStep;
            if (options.puzzle.empty()) startup.FrameDone(kHeadlessStep);
            if (options.simulatedClock) {
                platform::DeviceClock::AdvanceFake(std::chrono::duration_cast<platform::DeviceClock::Duration>(
                    std::chrono::duration<float>(kHeadlessStep)));
            }
        }
        code = engine::Application::exitCode();
    } else {
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        double elapsed = 0.0;
        while (!engine::Application::isQuitRequested() && !g_stop) {
            engine::SdlEvents::Pump();
            const auto now = Clock::now();
            // Long stalls (a dragged window, a debugger) count as one short frame.
            const float dt = std::clamp(std::chrono::duration<float>(now - last).count(), 1e-4f, 0.1f);
            // Keeps the real time, not the clamped one, so the cut part of a stall is dropped and
            // not caught up later: a stall of 2 s moves the game by 0.1 s.
            last = now;
            engine.Step(dt);
            // Sums the clamped steps, so --after counts game time here too, which falls behind the
            // wall clock after a stall.
            elapsed += dt;
            // Read again each frame, so that a resized window is drawn at its new size.
            engine::Screen::SetSize(renderer->OutputWidth(), renderer->OutputHeight());
            engine::RenderPipeline::RenderFrame(*renderer);
            renderer->Present();
            if (options.puzzle.empty()) startup.FrameDone(dt);
            // Tested after the frame, so even --after 0 shows one frame in a window.
            if (options.afterSeconds && elapsed >= *options.afterSeconds) break;
        }
        code = engine::Application::exitCode();
    }
    // Must come before the shutdown, while the scene is still alive. The dump is written even
    // after a failed run; its own failure only turns a 0 into 1, so an earlier exit code is kept.
    if (!options.dumpTree.empty() && !engine::ui::SceneTreeDump::Write(options.dumpTree) && code == 0) code = 1;
    engine.Shutdown();
    engine::AudioDevice::Close();
    engine::SdlEvents::Shutdown();
    return code;
}
