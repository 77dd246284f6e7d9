#include "ui/kit/UIBlurBackdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBlur.h"
#include "engine/scene/Transform.h"
#include "engine/ui/VertexHelper.h"

namespace zelto::inline ui {

void UIBlurBackdrop::DrawGraphic(const engine::ui::UIDrawContext& context) {
    const float alpha = std::clamp(context.alpha * color().a, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;
    engine::Renderer& renderer = context.renderer;
    const engine::Bitmap behind = renderer.ReadPixels();
    if (behind.Empty()) return;
    const engine::TextureId source = renderer.CreateTexture(behind);
    if (source == engine::kNoTexture) return;
    {
        engine::ScreenBlur blur(renderer);
        const engine::TextureId blurred = blur.Apply(source, levels);
        if (blurred != engine::kNoTexture) {
            engine::ui::VertexHelper vh;
            PopulateMesh(vh);
            const engine::Matrix4x4 m = transform()->localToWorldMatrix();
            const float w = static_cast<float>(behind.Width());
            const float h = static_cast<float>(behind.Height());
            const auto a = static_cast<std::uint8_t>(std::lround(255.0f * alpha));
            std::vector<engine::RenderVertex> out;
            out.reserve(vh.vertices().size());
            for (const engine::ui::UIVertex& v : vh.vertices()) {
                engine::Vector2 p = context.ToTarget(m.MultiplyPoint3x4(v.position));
                // Each corner samples the blurred target where it stands on it; a rectangle reaching past the
                // target is cut at its edges, where the samples end.
                p.x = std::clamp(p.x, 0.0f, w);
                p.y = std::clamp(p.y, 0.0f, h);
                out.push_back(engine::RenderVertex{p.x, p.y, engine::Rgba8(255, 255, 255, a), p.x / w, p.y / h});
            }
            context.Draw(blurred, out, vh.indices());
        }
        // The blur's targets go with it; the renderer finishes what it queued with them first.
    }
    renderer.DestroyTexture(source);
}

}  // namespace zelto::inline ui
