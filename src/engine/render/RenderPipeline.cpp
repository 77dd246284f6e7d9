#include "engine/render/RenderPipeline.h"

#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

Event<Renderer&>& RenderPipeline::overlays() {
    static Event<Renderer&> event;
    return event;
}

void RenderPipeline::RenderCamera(Renderer& renderer, Camera& camera) {
    TextureId target = kNoTexture;
    if (camera.targetTexture) {
        target = camera.targetTexture->Bind(renderer);
        if (target == kNoTexture) return;
    }
    renderer.SetRenderTarget(target);
    const Rect r = camera.pixelRect();
    const int th = camera.targetHeight();
    // The viewport in target pixels, y down.
    const PixelRect clip{static_cast<int>(r.x), static_cast<int>(static_cast<float>(th) - r.y - r.height),
                         static_cast<int>(r.width + 0.5f), static_cast<int>(r.height + 0.5f)};
    const bool fullView = r.x <= 0 && r.y <= 0 && r.width >= camera.targetWidth() && r.height >= th;
    if (camera.clearBackground) {
        if (fullView) {
            renderer.Clear(ToRgba8(camera.backgroundColor));
        } else {
            Mesh2D bg;
            AppendQuad(bg,
                       RectF{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                             static_cast<float>(clip.h)},
                       RectF{0, 0, 1, 1}, ToRgba8(camera.backgroundColor));
            renderer.DrawMesh(kNoTexture, bg, BlendMode::None);
        }
    }
    renderer.SetClipRect(fullView ? std::nullopt : std::optional<PixelRect>(clip));
    DrawContext context{renderer, camera, camera.pixelsPerUnit(), th};
    for (RendererComponent* rc : RendererComponent::DrawOrder()) rc->Draw(context);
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
    if (!screenCleared) renderer.Clear(Rgba8::Black());
    for (Camera* c : cameras) RenderCamera(renderer, *c);
    renderer.SetRenderTarget(kNoTexture);
    overlays().Raise(renderer);
}

Bitmap RenderPipeline::Capture(Renderer& renderer) {
    RenderFrame(renderer);
    renderer.SetRenderTarget(kNoTexture);
    return renderer.ReadPixels();
}

}  // namespace engine
