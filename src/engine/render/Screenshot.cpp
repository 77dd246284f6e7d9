/*
 * Draws a frame through RenderPipeline and saves it as a PNG, with RunAndCapture first stepping
 * the engine in fixed slices of simulated time.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Engine.h"

namespace engine {

bool Screenshot::Capture(Renderer& renderer, const std::filesystem::path& file) {
    const Bitmap frame = RenderPipeline::Capture(renderer);
    if (frame.Empty()) {
        Log::Error("Screenshot::Capture() the frame could not be read");
        return false;
    }
    if (!frame.SavePng(file)) {
        Log::Error("Screenshot::Capture() cannot write '" + file.string() + "'");
        return false;
    }
    Log::Info("Screenshot::Capture() wrote '" + file.string() + "'");
    return true;
}

bool Screenshot::RunAndCapture(Engine& engine, Renderer& renderer, float afterSeconds,
                               const std::filesystem::path& file, float dt) {
    if (dt <= 0) dt = 1.0f / 60.0f;
    double simulated = 0.0;
    // The tolerance stops rounding in the sum from adding a step: 0.5 seconds at 0.25 takes two.
    // With no time to pass, or a quit already requested, nothing is stepped and the picture is
    // still taken.
    while (simulated + 1e-9 < afterSeconds && !Application::isQuitRequested()) {
        engine.Step(dt);
        simulated += dt;
    }
    return Capture(renderer, file);
}

}  // namespace engine
