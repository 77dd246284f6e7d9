#pragma once
// The frame's draw pass: every enabled camera, from low to high depth, clears
// its target (the screen or its render texture) and draws the world's
// renderers in sorting order; then the overlays (the UI canvases) draw on the
// screen.

#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

class RenderPipeline {
public:
    // Draws one frame (without presenting it). With no camera the screen is
    // cleared to black.
    static void RenderFrame(Renderer& renderer);
    static void RenderCamera(Renderer& renderer, Camera& camera);
    // Raised after the cameras with the screen as target.
    static Event<Renderer&>& overlays();
    // Draws a frame and answers the screen's pixels.
    static Bitmap Capture(Renderer& renderer);
};

}  // namespace engine
