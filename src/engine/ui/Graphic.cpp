/*
 * Turns graphics into triangles on the render target. DrawGraphic lets the virtual OnPopulateMesh
 * build a mesh in local space, moves each vertex through the object's world matrix and
 * UIDrawContext::ToTarget, scales its alpha and hands the result to UIDrawContext::Draw, which
 * applies the clip. The mesh is built anew on each call, with nothing kept between draws.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

Vector2 UIDrawContext::ToTarget(Vector3 world) const {
    if (camera == nullptr) return Vector2(world.x, static_cast<float>(targetHeight) - world.y);
    const Vector3 s = camera->WorldToScreenPoint(world);
    return Vector2(s.x, static_cast<float>(targetHeight) - s.y);
}

void UIDrawContext::Draw(TextureId texture, std::span<const RenderVertex> vertices,
                         std::span<const int> indices) const {
    if (vertices.empty() || indices.empty()) return;
    if (clip && (clip->w <= 0 || clip->h <= 0)) return;
    // The clip stays set on the renderer after the draw, so it is changed only when this context
    // needs another one. Having no clip counts as a value too and replaces one left by an earlier
    // draw.
    if (renderer.ClipRect() != clip) renderer.SetClipRect(clip);
    renderer.DrawGeometry(texture, vertices, indices);
}

Canvas* Graphic::canvas() const {
    for (const GameObject* g = gameObject(); g != nullptr; g = g->parent()) {
        for (Canvas* c : g->GetComponents<Canvas>()) {
            if (c->enabled()) return c;
        }
    }
    return nullptr;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect();
}

float Graphic::GetMaterialFloat(const std::string& name) const {
    const auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

Color Graphic::GetMaterialColor(const std::string& name) const {
    const auto it = colors_.find(name);
    if (it != colors_.end()) return it->second;
    // A colour stored on the graphic wins over the material's; white is the fallback because
    // multiplying by it changes nothing.
    if (name == "_Color" && material) return material->color;
    return Color::white();
}

Color Graphic::EffectiveColor() const {
    return color_ * GetMaterialColor("_Color");
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    vh.AddQuad(r.min(), r.max(), ToRgba8(EffectiveColor()));
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    // The whole rectangle counts, whatever shape OnPopulateMesh builds in it.
    const RectTransform* rt = rectTransform();
    return rt != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

void Graphic::DrawGraphic(const UIDrawContext& context) {
    VertexHelper vh;
    OnPopulateMesh(vh);
    if (vh.currentVertCount() == 0 || vh.currentIndexCount() == 0) return;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const float alpha = std::clamp(context.alpha, 0.0f, 1.0f);
    std::vector<RenderVertex> out;
    out.reserve(vh.vertices().size());
    for (const UIVertex& v : vh.vertices()) {
        const Vector2 p = context.ToTarget(m.MultiplyPoint3x4(v.position));
        Rgba8 c = v.color;
        // The clamped alpha keeps the product within 0 to 255 for the cast: 200 at alpha 0.5
        // becomes 100.
        c.a = static_cast<std::uint8_t>(std::lround(c.a * alpha));
        // The mesh's v runs up and the renderer's runs down, so 0.25 becomes 0.75.
        out.push_back(RenderVertex{p.x, p.y, c, v.uv0.x, 1.0f - v.uv0.y});
    }
    TextureId texture = kNoTexture;
    if (std::shared_ptr<Texture> t = mainTexture()) texture = t->Bind(context.renderer);
    context.Draw(texture, out, vh.indices());
}

const std::shared_ptr<Texture2D>& Graphic::WhiteTexture() {
    static const std::shared_ptr<Texture2D> white =
        std::make_shared<Texture2D>(engine::Bitmap(4, 4, Rgba8::White()), "UI white");
    return white;
}

}  // namespace engine::ui
