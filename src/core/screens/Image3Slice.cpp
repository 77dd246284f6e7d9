/*
 * Builds the sprite's mesh from a 4 by 4 grid of points. The arrays p and t hold only the grid's
 * diagonal, lower left to upper right, as positions and matching texture coordinates; pairing the
 * x of one entry with the y of another gives every grid point. Border sizes pass through
 * pixelsPerUnit before they are placed.
 */
#include "core/screens/Image3Slice.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Tarnwick::ZeltoCore {

std::shared_ptr<engine::Texture> Image3Slice::mainTexture() const {
    if (sprite && sprite->texture) return sprite->texture;
    return WhiteTexture();
}

float Image3Slice::pixelsPerUnit() const {
    const float spritePixels = sprite ? sprite->pixelsPerUnit : 100.0f;
    const engine::ui::Canvas* owner = canvas();
    const float reference = owner ? owner->referencePixelsPerUnit() : 100.0f;
    // A sprite at 200 on a canvas reference of 100 gives 2, so a 20 pixel border becomes 10 units.
    // A reference of zero or less falls back to 100.
    return reference > 0.0f ? spritePixels / reference : spritePixels / 100.0f;
}

void Image3Slice::AddQuad(engine::ui::VertexHelper& vh, const engine::Vector2 positions[4],
                          const engine::Vector2 uvs[4], engine::Rgba8 color) {
    // Indices start after the vertices already present, so the quad can join a mesh in progress.
    const int first = vh.currentVertCount();
    for (int i = 0; i < 4; ++i) vh.AddVert(engine::Vector3(positions[i].x, positions[i].y, 0.0f), color, uvs[i]);
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
}

void Image3Slice::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    if (!sprite || !sprite->texture) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    const engine::Rect outer = engine::ui::Image::GetOuterUV(*sprite);
    const engine::Rect inner = engine::ui::Image::GetInnerUV(*sprite);
    const engine::SliceBorders& border = sprite->border;
    const engine::Rect r = GetPixelAdjustedRect();
    // The floor keeps the border divisions finite when the sprite reports zero pixels per unit.
    const float ppu = std::max(pixelsPerUnit(), 1e-6f);
    const float spriteHeight = sprite->rect.height;

    // The end caps keep their proportions as the height changes.
    float capL = border.left / ppu;
    float capR = border.right / ppu;
    // At ppu 1, a 30 pixel cap on a 60 pixel high sprite becomes 120 * 30 / 60 = 60 units in a
    // rectangle 120 high. A sprite without height keeps the unscaled cap.
    if (capL > 0.0f && spriteHeight > 0.0f) capL = r.height * capL / spriteHeight;
    if (capR > 0.0f && spriteHeight > 0.0f) capR = r.height * capR / spriteHeight;

    // Sprites carry no padding here, so the outer columns sit on the rect.
    const engine::Vector2 corner(r.x, r.y);
    const engine::Vector2 p[4] = {
        corner,
        corner + engine::Vector2(capL, border.bottom / ppu),
        corner + engine::Vector2(r.width - capR, r.height - border.top / ppu),
        corner + engine::Vector2(r.width, r.height),
    };
    const engine::Vector2 t[4] = {outer.min(), inner.min(), inner.max(), outer.max()};

    vh.Clear();
    const engine::Rgba8 colour = engine::ToRgba8(EffectiveColor());
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Here i picks the column and j the row, so (1, 1) is the stretched centre. Zero
            // borders collapse the outer columns and rows, and the centre fills the rectangle.
            vh.AddQuad(engine::Vector2(p[i].x, p[j].y), engine::Vector2(p[i + 1].x, p[j + 1].y), colour,
                       engine::Vector2(t[i].x, t[j].y), engine::Vector2(t[i + 1].x, t[j + 1].y));
        }
    }
}

}  // namespace Tarnwick::ZeltoCore
