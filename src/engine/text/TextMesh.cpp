/*
 * Converts placed glyphs into quads collected per atlas texture, then submits one mesh for each
 * texture. Batches already in the caller's vector are extended, so several layouts can share them.
 * Asking a font for its page texture needs the renderer, so building batches does too.
 */
#include "engine/text/TextMesh.h"

namespace engine {

void BuildTextBatches(Renderer& renderer, const TextLayout& layout, float x, float y, float scale, Rgba8 tint,
                      int maxVisibleCharacters, std::vector<TextBatch>& batches) {
    for (const PlacedGlyph& g : layout.glyphs) {
        // Skips rather than stops, because glyphs stand in drawing order and a later one may have
        // a lower index.
        if (maxVisibleCharacters >= 0 && g.characterIndex >= maxVisibleCharacters) continue;
        if (!g.font || g.page < 0) continue;
        // Glyphs in their final colour on a page inked with it, so that the quads need no tint;
        // a colour with no inked page left is tinted on the white page.
        Rgba8 colour = g.color.Modulated(tint);
        TextureId texture = g.font->InkedPageTexture(renderer, g.page, colour);
        if (texture != kNoTexture) {
            // White leaves the inked colour unchanged, while the quad still carries the alpha.
            colour = Rgba8(255, 255, 255, colour.a);
        } else {
            texture = g.font->PageTexture(renderer, g.page);
        }
        if (texture == kNoTexture) continue;
        TextBatch* batch = nullptr;
        for (TextBatch& b : batches)
            if (b.texture == texture) batch = &b;
        // The pointer is looked up anew for each glyph, since push_back may move the batches.
        if (!batch) {
            batches.push_back(TextBatch{texture, {}});
            batch = &batches.back();
        }
        const float page = static_cast<float>(g.font->PageSize());
        const RectF uv{g.atlasRect.x / page, g.atlasRect.y / page, g.atlasRect.w / page, g.atlasRect.h / page};
        AppendQuad(batch->mesh, RectF{x + g.x * scale, y + g.y * scale, g.width * scale, g.height * scale}, uv, colour);
    }
}

void DrawText(Renderer& renderer, const TextLayout& layout, float x, float y, Rgba8 tint, int maxVisibleCharacters,
              float scale) {
    std::vector<TextBatch> batches;
    BuildTextBatches(renderer, layout, x, y, scale, tint, maxVisibleCharacters, batches);
    for (const TextBatch& b : batches) renderer.DrawMesh(b.texture, b.mesh);
}

}  // namespace engine
