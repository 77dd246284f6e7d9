// The zelto executable: reads the flags, starts the engine and runs frames
// until the game quits (or, with --after, until that much simulated time).

#include <csignal>
#include <iostream>

#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "platform/storage/Storage.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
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
    for (const std::string& flag : options.RendererFlags()) {
        std::cerr << "zelto: " << flag << " needs the renderer, which this build does not have yet\n";
    }
    if (!options.RendererFlags().empty()) return 2;
    if (!options.headless) {
        std::cerr << "zelto: the window needs the renderer, which this build does not have yet; "
                     "run with --headless\n";
        return 2;
    }
    if (!options.dataDir.empty()) platform::Storage::SetDataPath(options.dataDir);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Engine engine;
    engine::Log::Info("Zelto Phrases " + engine::Application::version());
    if (engine::SceneManager::HasScene("scene_preload")) engine::SceneManager::LoadScene("scene_preload");

    // Headless: simulated time at a fixed step, as fast as the machine allows.
    constexpr float kStep = 1.0f / 60.0f;
    double simulated = 0.0;
    while (!engine::Application::isQuitRequested()) {
        if (g_stop) engine::Application::Quit(0);
        if (options.afterSeconds && simulated + 1e-9 >= *options.afterSeconds) engine::Application::Quit(0);
        if (engine::Application::isQuitRequested()) break;
        engine.Step(kStep);
        simulated += kStep;
    }
    const int code = engine::Application::exitCode();
    engine.Shutdown();
    return code;
}
