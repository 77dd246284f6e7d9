/*
 * Builds the mesh of an image as a plain quad, a nine-slice or a partly filled quad.
 * OnPopulateMesh takes the rectangle from DrawingRect and the texture area from GetOuterUV, then
 * branches on the type. Sprite rectangles count pixels down from the top of the texture while
 * local space and UVs run upwards, so several steps turn y over.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/RendererComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::shared_ptr<Texture> Image::mainTexture() const {
    return sprite ? sprite->texture : nullptr;
}

float Image::pixelsPerUnit() const {
    const float spritePpu = sprite ? sprite->pixelsPerUnit : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // Sprite pixels per canvas unit: 200 against a reference of 100 gives 2, which halves the
    // native size.
    return reference > 0 ? spritePpu / reference : spritePpu / 100.0f;
}

Vector2 Image::NativeSize() const {
    if (!sprite) return Vector2();
    const float ppu = pixelsPerUnit() > 0 ? pixelsPerUnit() : 1.0f;
    // A sliced image reports just its borders, the size at which nothing is left for the middle.
    if (type == Type::Sliced) {
        const SliceBorders& b = sprite->border;
        return Vector2((b.left + b.right) / ppu, (b.top + b.bottom) / ppu);
    }
    return Vector2(sprite->rect.width / ppu, sprite->rect.height / ppu);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !sprite) return;
    const float ppu = pixelsPerUnit() > 0 ? pixelsPerUnit() : 1.0f;
    // Uses the full sprite size for sliced images too, unlike NativeSize.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect.width / ppu);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect.height / ppu);
}

Rect Image::GetOuterUV(const Sprite& sprite) {
    if (!sprite.texture || sprite.texture->width() <= 0 || sprite.texture->height() <= 0) return Rect(0, 0, 1, 1);
    const float tw = static_cast<float>(sprite.texture->width()), th = static_cast<float>(sprite.texture->height());
    const Rect& r = sprite.rect;
    // In a texture 256 high, a sprite at y 0 with height 64 gets v from 1 - 64 / 256 = 0.75 up to
    // 1.
    return Rect(r.x / tw, 1.0f - (r.y + r.height) / th, r.width / tw, r.height / th);
}

Rect Image::GetInnerUV(const Sprite& sprite) {
    const Rect outer = GetOuterUV(sprite);
    if (sprite.rect.width <= 0 || sprite.rect.height <= 0) return outer;
    const float du = outer.width / sprite.rect.width, dv = outer.height / sprite.rect.height;
    const SliceBorders& b = sprite.border;
    // UVs run upwards, so the bottom border raises yMin and the top border lowers yMax.
    return Rect::MinMaxRect(outer.xMin() + b.left * du, outer.yMin() + b.bottom * dv, outer.xMax() - b.right * du,
                            outer.yMax() - b.top * dv);
}

Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->rect.width <= 0 || sprite->rect.height <= 0 ||
        r.width <= 0 || r.height <= 0)
        return r;
    const RectTransform* rt = rectTransform();
    const Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    const float spriteRatio = sprite->rect.width / sprite->rect.height;
    // Shrinks one side and splits the spare room by the pivot, so the pivot point stays put: a 200
    // by 100 sprite in a 100 by 100 rectangle gets height 50 and, with pivot 0.5, moves up by 25.
    if (spriteRatio > r.width / r.height) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rgba8 colour = ToRgba8(EffectiveColor());
    const Rect r = DrawingRect();
    // Without a texture the type and fill amount play no part and the whole rectangle is coloured.
    if (!sprite || !sprite->texture) {
        vh.AddQuad(r.min(), r.max(), colour);
        return;
    }
    const Rect uv = GetOuterUV(*sprite);
    if (type == Type::Sliced && sprite->border.Any()) {
        Mesh2D mesh;
        // The lower limit avoids dividing by zero.
        const float scale = 1.0f / std::max(pixelsPerUnit() * pixelsPerUnitMultiplier, 1e-6f);
        // Built in a y-down frame, as the nine-slice helper works, then turned.
        AppendNineSlice(mesh, RectF{r.x, -r.yMax(), r.width, r.height}, static_cast<int>(sprite->rect.width),
                        static_cast<int>(sprite->rect.height), sprite->border, colour, scale);
        const int first = vh.currentVertCount();
        // A rectangle from y 10 to 50 is sliced as -50 to -10; a vertex at -50 turns into 50, the
        // top edge, where v 0 maps to uv.yMax().
        for (const RenderVertex& v : mesh.vertices)
            vh.AddVert(Vector3(v.x, -v.y, 0), v.color, Vector2(uv.x + v.u * uv.width, uv.yMax() - v.v * uv.height));
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            vh.AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
        return;
    }
    if (type == Type::Filled) {
        const float f = std::clamp(fillAmount, 0.0f, 1.0f);
        // The mesh stays empty, and DrawGraphic then returns without drawing.
        if (f <= 0.0f) return;
        // Position and UV are cut by the same fraction, so the picture is cropped, not squeezed: a
        // width of 200 at 0.25 keeps 50, at the right edge when filling from the end.
        Vector2 pMin = r.min(), pMax = r.max(), tMin = uv.min(), tMax = uv.max();
        const bool fromEnd = fillOrigin == kOriginEnd;
        if (fillMethod == FillMethod::Horizontal) {
            if (fromEnd) {
                pMin.x = r.xMax() - r.width * f;
                tMin.x = uv.xMax() - uv.width * f;
            } else {
                pMax.x = r.xMin() + r.width * f;
                tMax.x = uv.xMin() + uv.width * f;
            }
        } else {
            if (fromEnd) {
                pMin.y = r.yMax() - r.height * f;
                tMin.y = uv.yMax() - uv.height * f;
            } else {
                pMax.y = r.yMin() + r.height * f;
                tMax.y = uv.yMin() + uv.height * f;
            }
        }
        vh.AddQuad(pMin, pMax, colour, tMin, tMax);
        return;
    }
    // Sliced images whose sprite has no borders end up here too and are stretched whole.
    vh.AddQuad(r.min(), r.max(), colour, uv.min(), uv.max());
}

}  // namespace engine::ui
