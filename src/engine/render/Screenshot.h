#pragma once
// Pictures of what the game shows: draws the current frame and writes it as a
// PNG, optionally after running the game for some seconds of simulated time
// (headless runs step as fast as the machine allows).

#include <filesystem>

#include "engine/render/Renderer.h"

namespace engine {

class Engine;

class Screenshot {
public:
    // Draws the frame and writes the screen's pixels to `file`. False and a
    // logged error ("Screenshot::Capture() ...") when it cannot be written.
    static bool Capture(Renderer& renderer, const std::filesystem::path& file);
    // Steps `engine` at `dt` until `afterSeconds` of game time have passed
    // (or the game asks to quit), then captures.
    static bool RunAndCapture(Engine& engine, Renderer& renderer, float afterSeconds, const std::filesystem::path& file,
                              float dt = 1.0f / 60.0f);
};

}  // namespace engine
