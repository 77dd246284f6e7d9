// The zelto executable: reads the flags, opens the window (or an off-screen
// target with --headless), starts the engine and runs frames until the game
// quits (or, with --after, until that much simulated time has passed).

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>

#include "engine/app/CommandLine.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SceneTreeDump.h"
#include "platform/storage/Storage.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

constexpr float kHeadlessStep = 1.0f / 60.0f;

// Window events that the engine turns into focus, pause and quit.
void PumpWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine::Application::Quit(0);
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: engine::Application::SetFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: engine::Application::SetFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: engine::Application::SetPause(true); break;
                case SDL_WINDOWEVENT_RESTORED: engine::Application::SetPause(false); break;
                default: break;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::LaunchOptions options;
    std::string error;
    if (!engine::ParseCommandLine(argc, argv, options, error)) {
        std::cerr << "zelto: " << error << "\n" << engine::CommandLineUsage();
        return 2;
    }
    if (options.help) {
        std::cout << engine::CommandLineUsage();
        return 0;
    }
    if (!options.inputScript.empty()) {
        std::cerr << "zelto: --input-script is not available in this build yet\n";
        return 2;
    }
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
    if (!options.dataDir.empty()) platform::Storage::SetDataPath(options.dataDir);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::RendererSettings settings;
    settings.headless = options.headless;
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Create(settings);
    if (!renderer) {
        std::cerr << "zelto: the renderer could not start (see the log above)\n";
        return 1;
    }
    engine::Screen::SetSize(renderer->OutputWidth(), renderer->OutputHeight());
    engine::Screen::SetDpi(renderer->Dpi());

    engine::Engine engine;
    engine::Log::Info("Zelto Phrases " + engine::Application::version());
    if (engine::SceneManager::HasScene("scene_preload")) engine::SceneManager::LoadScene("scene_preload");

    int code = 0;
    if (!options.screenshot.empty()) {
        // Headless or not, the picture is of simulated time, stepped at a fixed rate.
        code = engine::Screenshot::RunAndCapture(engine, *renderer, static_cast<float>(*options.afterSeconds),
                                                 options.screenshot, kHeadlessStep)
                   ? 0
                   : 1;
    } else if (options.headless) {
        double simulated = 0.0;
        while (!engine::Application::isQuitRequested() && !g_stop) {
            if (options.afterSeconds && simulated + 1e-9 >= *options.afterSeconds) break;
            engine.Step(kHeadlessStep);
            simulated += kHeadlessStep;
        }
        code = engine::Application::exitCode();
    } else {
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        double elapsed = 0.0;
        while (!engine::Application::isQuitRequested() && !g_stop) {
            PumpWindowEvents();
            const auto now = Clock::now();
            // Long stalls (a dragged window, a debugger) count as one short frame.
            const float dt = std::clamp(std::chrono::duration<float>(now - last).count(), 1e-4f, 0.1f);
            last = now;
            engine.Step(dt);
            elapsed += dt;
            engine::Screen::SetSize(renderer->OutputWidth(), renderer->OutputHeight());
            engine::RenderPipeline::RenderFrame(*renderer);
            renderer->Present();
            if (options.afterSeconds && elapsed >= *options.afterSeconds) break;
        }
        code = engine::Application::exitCode();
    }
    if (!options.dumpTree.empty() && !engine::ui::SceneTreeDump::Write(options.dumpTree) && code == 0) code = 1;
    engine.Shutdown();
    return code;
}
