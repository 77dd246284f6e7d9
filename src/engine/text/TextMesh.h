#pragma once
// Turns a text layout into textured quads on the fonts' atlas pages and draws
// them. World-space text builds the batches and transforms their vertices.

#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TextBatch {
    TextureId texture = kNoTexture;
    Mesh2D mesh;
};

// Appends one quad per visible glyph, grouped by atlas texture, with the
// layout's top-left at (x, y) and sizes times `scale`. Glyph colours are
// multiplied with `tint`. Only characters with an index below
// `maxVisibleCharacters` are drawn (negative: all).
void BuildTextBatches(Renderer& renderer, const TextLayout& layout, float x, float y, float scale, Rgba8 tint,
                      int maxVisibleCharacters, std::vector<TextBatch>& batches);

// Draws the layout at (x, y) in one call per atlas texture.
void DrawText(Renderer& renderer, const TextLayout& layout, float x, float y, Rgba8 tint = Rgba8::White(),
              int maxVisibleCharacters = -1, float scale = 1.0f);

}  // namespace engine
