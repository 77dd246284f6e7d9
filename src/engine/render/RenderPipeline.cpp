/*
 * Draws a frame by running the cameras in list order and then raising the overlay event.
 * RenderFrame settles the screen size, statistics and first clear, and skips cameras whose picture
 * a later one would wipe out. RenderCamera binds the target, paints the background, sets the clip
 * and draws the renderers that pass the mask and view tests, then leaves the screen as the
 * unclipped target.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// True for a camera drawing on the screen when a later one clears the whole
// screen again, so nothing the first would draw stays to be seen.
bool HiddenByLaterCamera(const std::vector<Camera*>& cameras, std::size_t i) {
    // A render texture keeps its own picture, so clearing the screen later cannot hide it.
    if (cameras[i]->targetTexture) return false;
    for (std::size_t j = i + 1; j < cameras.size(); ++j) {
        const Camera& later = *cameras[j];
        if (!later.targetTexture && later.clearBackground && later.coversTarget()) return true;
    }
    return false;
}

}  // namespace

Event<Renderer&>& RenderPipeline::overlays() {
    static Event<Renderer&> event;
    return event;
}

void RenderPipeline::RenderCamera(Renderer& renderer, Camera& camera) {
    TextureId target = kNoTexture;
    if (camera.targetTexture) {
        target = camera.targetTexture->Bind(renderer);
        // kNoTexture means the screen, so going on would draw this camera there.
        if (target == kNoTexture) return;
    }
    renderer.SetRenderTarget(target);
    const Rect r = camera.pixelRect();
    // The rectangle's y counts up from the bottom: on a 960-pixel target, y 0 with height 480
    // becomes a top edge of 480.
    const int th = camera.targetHeight();
    // The viewport in target pixels, y down.
    const PixelRect clip{static_cast<int>(r.x), static_cast<int>(static_cast<float>(th) - r.y - r.height),
                         static_cast<int>(r.width + 0.5f), static_cast<int>(r.height + 0.5f)};
    const bool fullView = r.x <= 0 && r.y <= 0 && r.width >= camera.targetWidth() && r.height >= th;
    if (camera.clearBackground) {
        if (fullView) {
            renderer.Clear(ToRgba8(camera.backgroundColor));
        } else {
            // Clear ignores the clip and would wipe the other viewports, so a partial view gets a
            // quad. BlendMode::None lets even a transparent background replace what is there.
            Mesh2D bg;
            AppendQuad(bg,
                       RectF{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                             static_cast<float>(clip.h)},
                       RectF{0, 0, 1, 1}, ToRgba8(camera.backgroundColor));
            renderer.DrawMesh(kNoTexture, bg, BlendMode::None);
        }
    }
    // Set after SetRenderTarget, because a target switch drops the clip.
    renderer.SetClipRect(fullView ? std::nullopt : std::optional<PixelRect>(clip));
    DrawContext context{renderer, camera, camera.pixelsPerUnit(), th};
    const std::optional<Rect> view = camera.ViewBounds();
    for (RendererComponent* rc : RendererComponent::DrawOrder()) {
        if (!LayerMask::Contains(camera.cullingMask, rc->gameObject()->layer()) || !rc->HasSomethingToDraw()) continue;
        if (view) {
            const std::optional<Rect> bounds = rc->WorldBounds();
            // A renderer that does not know its bounds is drawn, not culled.
            if (bounds && !bounds->Overlaps(*view)) continue;
        }
        rc->Draw(context);
    }
    renderer.SetClipRect(std::nullopt);
    renderer.SetRenderTarget(kNoTexture);
}

void RenderPipeline::RenderFrame(Renderer& renderer) {
    Screen::SetSize(renderer.OutputWidth(), renderer.OutputHeight());
    renderer.ResetFrameStats();
    renderer.SetRenderTarget(kNoTexture);
    const std::vector<Camera*> cameras = Camera::allCameras();
    bool screenCleared = false;
    for (Camera* c : cameras) screenCleared = screenCleared || (!c->targetTexture && c->clearBackground);
    // If no screen camera clears, this keeps the previous frame from showing through.
    if (!screenCleared) renderer.Clear(Rgba8::Black());
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (!HiddenByLaterCamera(cameras, i)) RenderCamera(renderer, *cameras[i]);
    renderer.SetRenderTarget(kNoTexture);
    overlays().Raise(renderer);
}

Bitmap RenderPipeline::Capture(Renderer& renderer) {
    RenderFrame(renderer);
    // An overlay handler may have switched the target, and ReadPixels reads the current one.
    renderer.SetRenderTarget(kNoTexture);
    return renderer.ReadPixels();
}

}  // namespace engine
