/*
 * Draws a text block in the world by laying it out in pixels at its size on the target and then
 * mapping each vertex through the object's transform. Drawing and measuring share the style
 * builder but keep separate caches, so their different pixel sizes do not evict each other.
 */
#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextMesh.h"

namespace engine {

TextStyle TextRenderer::Style(int pixelSize, float pixelsPerUnit) const {
    TextStyle s;
    s.family = family;
    s.size = pixelSize;
    s.bold = bold;
    s.color = Rgba8::White();  // the tint carries the colour
    // The wrap width is converted to text pixels, the unit the layout works in.
    s.maxWidth = maxWidth > 0 ? maxWidth * pixelsPerUnit : 0.0f;
    s.align = alignment;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.rightToLeft = isRightToLeftText;
    return s;
}

TextLayout TextRenderer::Layout(float pixelsPerUnit) const {
    // With fontSize 0.25 at 110 pixels per unit, 27.5 rounds to 28, and the scale below becomes
    // 112.
    const int px = std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), 1, 512);
    // The block keeps its world size when the pixel size is rounded.
    const float ppu = static_cast<float>(px) / std::max(fontSize, 1e-6f);
    TextLayout layout = LayoutText(text_, Style(px, ppu));
    return layout;
}

const TextLayout& TextRenderer::LayoutFor(CachedLayout& cache, const TextStyle& style) const {
    // Colour, alpha, pivot and the visible count are not part of the comparison, so animating them
    // causes no new layout. The returned reference holds until the same cache is refilled.
    if (!cache.valid || cache.text != text_ || !(cache.style == style)) {
        cache.layout = LayoutText(text_, style);
        cache.text = text_;
        cache.style = style;
        cache.valid = true;
    }
    return cache.layout;
}

bool TextRenderer::HasSomethingToDraw() const {
    // Repeats the early exits of Draw and must change along with them.
    return !text_.empty() && maxVisibleCharacters != 0 && fontSize > 0 && color.a * std::clamp(alpha, 0.0f, 1.0f) > 0;
}

Vector2 TextRenderer::GetPreferredSize() const {
    const int px = std::clamp(static_cast<int>(std::lround(fontSize * kMeasurePixelsPerUnit)), 1, 512);
    // The floor avoids dividing by zero when fontSize is 0.
    const float ppu = static_cast<float>(px) / std::max(fontSize, 1e-6f);
    const TextLayout& layout = LayoutFor(measured_, Style(px, ppu));
    const float w = maxWidth > 0 ? maxWidth : layout.width / ppu;
    return Vector2(w, layout.height / ppu);
}

void TextRenderer::Draw(DrawContext& context) {
    if (text_.empty() || maxVisibleCharacters == 0 || fontSize <= 0) return;
    const Color tint = color.WithAlpha(color.a * std::clamp(alpha, 0.0f, 1.0f));
    if (tint.a <= 0) return;
    const Transform* t = transform();
    const float scaleY = std::fabs(t->lossyScale().y);
    // Only the vertical scale selects the pixel size; horizontal scale acts through the matrix
    // below.
    const float targetPpu = context.pixelsPerUnit * std::max(scaleY, 1e-6f);
    const int px = std::clamp(static_cast<int>(std::lround(fontSize * targetPpu)), 1, 512);
    const float ppu = static_cast<float>(px) / fontSize;  // text pixels per local unit
    const TextLayout& layout = LayoutFor(drawn_, Style(px, ppu));
    const float blockW = maxWidth > 0 ? maxWidth * ppu : layout.width;
    const float blockH = layout.height;
    // Layout y runs down while the pivot's runs up, hence the inversion: pivot.y of 1 gives 0, the
    // top edge.
    const float ox = pivot.x * blockW, oy = (1.0f - pivot.y) * blockH;

    std::vector<TextBatch> batches;
    // Built at the origin in text pixels, because the loop below does the placing.
    BuildTextBatches(context.renderer, layout, 0, 0, 1.0f, ToRgba8(tint), maxVisibleCharacters, batches);
    const Matrix4x4 m = t->localToWorldMatrix();
    for (TextBatch& b : batches) {
        for (RenderVertex& v : b.mesh.vertices) {
            // Shifts the pivot to the origin, returns to local units and flips y upwards before
            // the transform applies.
            const Vector3 local((v.x - ox) / ppu, -(v.y - oy) / ppu, 0.0f);
            const Vector2 p = context.ToTarget(m.MultiplyPoint3x4(local));
            v.x = p.x;
            v.y = p.y;
        }
        context.renderer.DrawMesh(b.texture, b.mesh);
    }
}

}  // namespace engine
