#pragma once
// The renderer's vertex and the small rectangle types of drawing, with helpers
// that append quads and nine-sliced quads to vertex and index lists.

#include <span>
#include <vector>

#include "engine/render/Rgba8.h"

namespace engine {

// One vertex of a coloured, textured triangle: position in target pixels
// (x right, y down), colour multiplied with the texture, texture coordinates
// in 0..1. The layout matches what the SDL back end reads directly.
struct RenderVertex {
    float x = 0;
    float y = 0;
    Rgba8 color;
    float u = 0;
    float v = 0;
};

// An integer rectangle of pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A rectangle with float edges: position of the top-left corner and size.
struct RectF {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

// Insets of a nine-slice image in its pixels: the corners keep their size and
// the edges and the centre stretch.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    constexpr bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    friend constexpr bool operator==(const SliceBorders&, const SliceBorders&) = default;
};

struct Mesh2D {
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// Appends a quad covering `rect` with texture coordinates `uv` (in 0..1).
void AppendQuad(Mesh2D& mesh, const RectF& rect, const RectF& uv, Rgba8 colour);
// Appends an arbitrary quad with corners in order top-left, top-right,
// bottom-right, bottom-left.
void AppendQuad(Mesh2D& mesh, const RenderVertex corners[4]);

// Appends the nine quads that draw a texture of `textureWidth` x
// `textureHeight` pixels with `borders` into `rect`: corners keep their pixel
// size times `borderScale`, edges stretch along one axis, the centre along
// both. When the rectangle is smaller than the borders they shrink in
// proportion so the corners meet. Quads of zero size are left out.
void AppendNineSlice(Mesh2D& mesh, const RectF& rect, int textureWidth, int textureHeight, const SliceBorders& borders,
                     Rgba8 colour, float borderScale = 1.0f);

// Clips the axis-aligned quads of a draw (two triangles a b c, a c d over
// corners of one colour, as AppendQuad makes them) to `limit`, their texture
// coordinates cut in step; quads wholly outside are left out and every other
// triangle is kept as it is. False, with `out` untouched, when nothing lies
// outside the limit.
bool ClipQuads(std::span<const RenderVertex> vertices, std::span<const int> indices, const RectF& limit, Mesh2D& out);

}  // namespace engine
