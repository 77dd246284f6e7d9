#pragma once
// Procedural art: every tile, panel, button and effect of the game is drawn in
// code into Images. Edges are anti-aliased by coverage: a pixel's alpha is the
// share of its square that the shape covers (estimated from the signed
// distance of the pixel centre to the edge), so an edge on a pixel boundary is
// crisp and one through a pixel centre gives half alpha.
//
// The drawing operations composite onto an existing Bitmap (source-over). The
// ready-made shapes below them build a new Bitmap once per set of parameters
// and hand out the shared, immutable result afterwards.

#include <cstddef>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"
#include "engine/render/Rgba8.h"

namespace engine {

// Corner radii in pixels; 0 gives a square corner (the inner corners of a
// piece's tiles).
struct CornerRadii {
    float topLeft = 0;
    float topRight = 0;
    float bottomRight = 0;
    float bottomLeft = 0;
    static constexpr CornerRadii Uniform(float r) { return CornerRadii{r, r, r, r}; }
    friend constexpr bool operator==(const CornerRadii&, const CornerRadii&) = default;
};

enum class GradientDirection { None, Vertical, Horizontal };

// A solid colour or a two-colour gradient across the shape's rectangle
// (top to bottom, or left to right).
struct Paint {
    Rgba8 from = Rgba8::White();
    Rgba8 to = Rgba8::White();
    GradientDirection direction = GradientDirection::None;

    static constexpr Paint Solid(Rgba8 c) { return Paint{c, c, GradientDirection::None}; }
    static constexpr Paint Vertical(Rgba8 top, Rgba8 bottom) { return Paint{top, bottom, GradientDirection::Vertical}; }
    static constexpr Paint Horizontal(Rgba8 left, Rgba8 right) {
        return Paint{left, right, GradientDirection::Horizontal};
    }
    // The colour at (x, y) for a shape spanning `rect`.
    Rgba8 At(const RectF& rect, float x, float y) const;
    friend constexpr bool operator==(const Paint&, const Paint&) = default;
};

// An image meant to be drawn nine-sliced: `borders` are its fixed insets.
// `padding` is how far the image reaches beyond the shape it was made for
// (shadows are larger than their shape); place it that much outside.
struct SlicedImage {
    std::shared_ptr<const Bitmap> image;
    SliceBorders borders;
    float padding = 0;
};

struct RoundedRectShape {
    int width = 0;
    int height = 0;
    CornerRadii radii;
    Paint fill;
    float borderWidth = 0;  // drawn inside the shape's edge
    Paint border;
    friend constexpr bool operator==(const RoundedRectShape&, const RoundedRectShape&) = default;
};

// The game's letter tile: a square block with rounded corners (about 18% of
// its side), the fill, a thin border one shade darker and a faint highlight
// across its top. Corners listed as square stay square so that tiles of one
// piece join without inner rounding.
struct TileShape {
    int size = 64;
    Rgba8 fill = Rgba8::White();
    bool roundTopLeft = true;
    bool roundTopRight = true;
    bool roundBottomRight = true;
    bool roundBottomLeft = true;
    float radiusFraction = 0.18f;
    float borderWidth = 0;  // 0: 1 px, 2 px from 96 px tiles up
    float highlightAlpha = 0.22f;
    friend constexpr bool operator==(const TileShape&, const TileShape&) = default;
};

class Art {
public:
    // --- drawing into an image --------------------------------------------
    // A rounded rectangle filled with `fill`; when `borderWidth` > 0 a border
    // of that width runs inside its edge in `border`.
    static void FillRoundedRect(Bitmap& target, const RectF& rect, const CornerRadii& radii, const Paint& fill,
                                float borderWidth = 0, const Paint& border = Paint{});
    // Only the outline of a rounded rectangle, `width` pixels inside its edge.
    static void StrokeRoundedRect(Bitmap& target, const RectF& rect, const CornerRadii& radii, float width,
                                  const Paint& paint);
    static void FillCircle(Bitmap& target, float centreX, float centreY, float radius, const Paint& paint);
    // A ring whose outer edge has `outerRadius` and which is `thickness` wide.
    static void FillRing(Bitmap& target, float centreX, float centreY, float outerRadius, float thickness,
                         const Paint& paint);
    // A plain rectangle of the paint (a gradient background).
    static void FillRect(Bitmap& target, const RectF& rect, const Paint& paint);
    // A soft shadow of a rounded rectangle: Gaussian falloff of standard
    // deviation `blur` pixels around its edge (half alpha on the edge itself).
    static void DrawShadow(Bitmap& target, const RectF& rect, const CornerRadii& radii, float blur, Rgba8 colour);

    // --- ready-made, cached by their parameters ---------------------------
    static std::shared_ptr<const Bitmap> RoundedRect(const RoundedRectShape& shape);
    // A rounded rectangle whose radius is half its height.
    static std::shared_ptr<const Bitmap> Pill(int width, int height, const Paint& fill, float borderWidth = 0,
                                              const Paint& border = Paint{});
    static std::shared_ptr<const Bitmap> Circle(int diameter, const Paint& paint);
    static std::shared_ptr<const Bitmap> Ring(int diameter, float thickness, const Paint& paint);
    static std::shared_ptr<const Bitmap> Gradient(int width, int height, const Paint& paint);
    static std::shared_ptr<const Bitmap> Tile(const TileShape& shape);
    // The shadow of a width x height rounded rectangle; the image is larger
    // than the shape by `padding` on every side.
    static SlicedImage Shadow(int width, int height, const CornerRadii& radii, float blur, Rgba8 colour);
    // A small rounded rectangle for nine-slice drawing at any size: panels,
    // cards and buttons. Gradients run across the small image only, so
    // sliced panels are best solid.
    static SlicedImage SlicedRoundedRect(float radius, const Paint& fill, float borderWidth = 0,
                                         const Paint& border = Paint{});
    // The matching shadow for a sliced rounded rectangle of that radius.
    static SlicedImage SlicedShadow(float radius, float blur, Rgba8 colour);

    static std::size_t CacheSize();
    static void ClearCache();

    // Coverage of the pixel whose centre has signed distance `d` from an edge
    // (negative inside).
    static float Coverage(float d);
};

}  // namespace engine
