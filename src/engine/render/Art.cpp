/*
 * Draws anti-aliased shapes by evaluating a signed distance at each pixel centre, turning it into
 * coverage and compositing the paint with its alpha scaled by that coverage. The drawing
 * operations all go through Rasterize, which clips to the target. The ready-made shapes run the
 * same operations on a new Bitmap, but only when a key built from their parameters is not yet in
 * the one process-wide cache. That cache is used without a lock, so calls that reach it must not
 * run at the same time on different threads.
 */
#include "engine/render/Art.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

struct Vec {
    float x, y;
};

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Radii limited so that no two corners overlap.
CornerRadii Clamped(const CornerRadii& r, float w, float h) {
    // A 100 x 40 rectangle limits each radius to 20. The outer max keeps the upper bound from
    // dropping below 0, which std::clamp does not allow.
    const float m = std::max(0.0f, std::min(w, h) * 0.5f);
    auto c = [m](float v) { return std::clamp(v, 0.0f, m); };
    return CornerRadii{c(r.topLeft), c(r.topRight), c(r.bottomRight), c(r.bottomLeft)};
}

// Signed distance from (px, py) to the edge of a rounded rectangle; negative
// inside. The corner radius is chosen by the quadrant the point lies in.
float RoundedRectDistance(const RectF& rect, const CornerRadii& radii, float px, float py) {
    const float hw = rect.w * 0.5f, hh = rect.h * 0.5f;
    const float dx = px - (rect.x + hw), dy = py - (rect.y + hh);
    float r;
    // Points on a centre line take the right or bottom radius. With radii limited by Clamped the
    // choice makes no difference there, because the radius cancels out of the result, so differing
    // corners leave no seam.
    if (dy < 0)
        r = dx < 0 ? radii.topLeft : radii.topRight;
    else
        r = dx < 0 ? radii.bottomLeft : radii.bottomRight;
    // Offset from the centre of the corner's circle; only when both parts are positive does the
    // point lie in the rounded corner zone. For a 100 x 40 rectangle at the origin with radius 10,
    // the point (98, 20) gives qx = 8 and qy = -10, so the result is 8 - 10 = -2, two pixels
    // inside the right edge.
    const float qx = std::fabs(dx) - hw + r, qy = std::fabs(dy) - hh + r;
    return std::min(std::max(qx, qy), 0.0f) + Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) - r;
}

// Runs `shade(px, py)` for each pixel whose square meets `bounds` (grown by
// `grow`) and composites the colour it answers over the target.
void Rasterize(Bitmap& target, const RectF& bounds, float grow, const std::function<Rgba8(float, float)>& shade) {
    // The range is half open and clipped to the target, so shapes may lie partly or wholly outside
    // it. With bounds from 2.5 to 6.5 and grow 1, columns 1 to 7 are visited.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - grow)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - grow)));
    const int x1 = std::min(target.Width(), static_cast<int>(std::ceil(bounds.Right() + grow)));
    const int y1 = std::min(target.Height(), static_cast<int>(std::ceil(bounds.Bottom() + grow)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Shapes are sampled at the pixel's centre, hence the half-pixel offset; Coverage
            // relies on this.
            const Rgba8 c = shade(x + 0.5f, y + 0.5f);
            if (c.a > 0) target.Blend(x, y, c);
        }
}

// Scales the colour's own alpha, so a translucent paint stays translucent: alpha 200 at coverage
// 0.5 becomes about 100.
Rgba8 WithCoverage(Rgba8 c, float coverage) {
    return c.WithAlpha(Rgba8::ToByte(c.a / 255.0f * std::clamp(coverage, 0.0f, 1.0f)));
}

// Builds cache keys from the exact bits of the parameters.
class Key {
public:
    // The kind comes first so that two shapes with the same parameter list, such as a circle and
    // another shape, cannot share an entry.
    explicit Key(const char* kind) : text_(kind) {}
    Key& operator<<(float v) {
        char buf[32];
        // Hexadecimal output is exact, so floats of different value never give the same text, as
        // rounded decimals could. The longest finite float needs far fewer than 32 characters.
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::hex);
        text_.push_back('|');
        text_.append(buf, res.ptr);
        return *this;
    }
    // Going through float is exact for integers up to 16,777,216.
    Key& operator<<(int v) { return *this << static_cast<float>(v); }
    Key& operator<<(Rgba8 c) {
        text_.push_back('|');
        // Colours go in as four raw bytes, which may include zero or '|'. The fixed length keeps
        // the key unambiguous, and std::string carries such bytes; the text is not meant for
        // printing.
        for (std::uint8_t b : {c.r, c.g, c.b, c.a}) text_.push_back(static_cast<char>(b));
        return *this;
    }
    Key& operator<<(const Paint& p) { return *this << p.from << p.to << static_cast<int>(p.direction); }
    Key& operator<<(const CornerRadii& r) { return *this << r.topLeft << r.topRight << r.bottomRight << r.bottomLeft; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// A function-local static is built on first use, so art can be requested during the start-up of
// other static objects.
std::unordered_map<std::string, std::shared_ptr<const Bitmap>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const Bitmap>> cache;
    return cache;
}

// Runs `make` only on a miss, and before returning, so callers may capture their locals and
// parameters by reference. The cache holds its own reference to each image, which therefore stays
// in memory until ClearCache. If `make` throws, nothing is stored.
std::shared_ptr<const Bitmap> Cached(const Key& key, const std::function<Bitmap()>& make) {
    auto& cache = Cache();
    auto it = cache.find(key.Text());
    if (it != cache.end()) return it->second;
    auto image = std::make_shared<const Bitmap>(make());
    cache.emplace(key.Text(), image);
    return image;
}

}  // namespace

// The gradient position is measured at the sample point: over a height of 10 the first row gives
// 0.05 and the last 0.95. Edge pixels whose centre lies just outside `rect` give values slightly
// below 0 or above 1. An axis without extent gives 0 instead of dividing by zero.
Rgba8 Paint::At(const RectF& rect, float x, float y) const {
    switch (direction) {
        case GradientDirection::Vertical:
            return Rgba8::Lerp(from, to, rect.h > 0 ? (y - rect.y) / rect.h : 0.0f);
        case GradientDirection::Horizontal:
            return Rgba8::Lerp(from, to, rect.w > 0 ? (x - rect.x) / rect.w : 0.0f);
        case GradientDirection::None:
            break;
    }
    return from;
}

float Art::Coverage(float d) {
    // A one-pixel linear ramp across the edge: d = -0.5 gives 1, d = 0.2 gives 0.3 and d = 0.5
    // gives 0. This is why a grow of 1 in Rasterize reaches every pixel that a hard-edged shape
    // can touch.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

void Art::FillRoundedRect(Bitmap& target, const RectF& rect, const CornerRadii& radii, const Paint& fill,
                          float borderWidth, const Paint& border) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const CornerRadii r = Clamped(radii, rect.w, rect.h);
    const float bw = std::max(0.0f, borderWidth);
    Rasterize(target, rect, 1.0f, [&](float px, float py) {
        const float d = RoundedRectDistance(rect, r, px, py);
        const float outer = Coverage(d);
        // Besides saving work, this keeps `outer` above 0 for the division below.
        if (outer <= 0) return Rgba8::Transparent();
        Rgba8 colour = fill.At(rect, px, py);
        if (bw > 0) {
            // The border is the part of the pixel outside the shape inset by
            // its width; colours mix by that share, alpha stays the outer
            // coverage so the edge is not darkened twice.
            const float inner = Coverage(d + bw);
            // With a border of 2 and d = -1.75, outer is 1 and inner is Coverage(0.25) = 0.25, so
            // the pixel takes three quarters of the border colour.
            const float share = std::clamp((outer - inner) / outer, 0.0f, 1.0f);
            colour = Rgba8::Lerp(colour, border.At(rect, px, py), share);
        }
        return WithCoverage(colour, outer);
    });
}

void Art::StrokeRoundedRect(Bitmap& target, const RectF& rect, const CornerRadii& radii, float width,
                            const Paint& paint) {
    if (rect.w <= 0 || rect.h <= 0 || width <= 0) return;
    const CornerRadii r = Clamped(radii, rect.w, rect.h);
    Rasterize(target, rect, 1.0f, [&](float px, float py) {
        const float d = RoundedRectDistance(rect, r, px, py);
        // Coverage of the shape minus that of the shape inset by `width`. For width 2, d = -1
        // gives 1 - 0 = 1, on the stroke, and d = -3 gives 1 - 1 = 0, leaving the interior
        // untouched.
        return WithCoverage(paint.At(rect, px, py), Coverage(d) - Coverage(d + width));
    });
}

void Art::FillCircle(Bitmap& target, float cx, float cy, float radius, const Paint& paint) {
    if (radius <= 0) return;
    const RectF box{cx - radius, cy - radius, radius * 2, radius * 2};
    Rasterize(target, box, 1.0f, [&](float px, float py) {
        return WithCoverage(paint.At(box, px, py), Coverage(Length(px - cx, py - cy) - radius));
    });
}

void Art::FillRing(Bitmap& target, float cx, float cy, float outerRadius, float thickness, const Paint& paint) {
    if (outerRadius <= 0 || thickness <= 0) return;
    // Beyond the outer radius the hole has already closed, so a larger thickness means a full
    // disc.
    thickness = std::min(thickness, outerRadius);
    const RectF box{cx - outerRadius, cy - outerRadius, outerRadius * 2, outerRadius * 2};
    const float mid = outerRadius - thickness * 0.5f;
    Rasterize(target, box, 1.0f, [&](float px, float py) {
        // Distance from the ring's centre line, less half its thickness, so one formula gives both
        // edges. For outer radius 10 and thickness 4 the centre line is at 8; a point 9.5 from the
        // centre gives 1.5 - 2 = -0.5, fully covered.
        const float d = std::fabs(Length(px - cx, py - cy) - mid) - thickness * 0.5f;
        return WithCoverage(paint.At(box, px, py), Coverage(d));
    });
}

void Art::FillRect(Bitmap& target, const RectF& rect, const Paint& paint) {
    FillRoundedRect(target, rect, CornerRadii{}, paint);
}

void Art::DrawShadow(Bitmap& target, const RectF& rect, const CornerRadii& radii, float blur, Rgba8 colour) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const CornerRadii r = Clamped(radii, rect.w, rect.h);
    // The floor avoids dividing by zero below; a blur of 0 gives a practically hard edge.
    const float sigma = std::max(blur, 0.01f);
    // Three deviations out, the shadow has fallen to about 0.00135, less than half a step of an
    // 8-bit alpha, so nothing visible is cut off.
    Rasterize(target, rect, sigma * 3.0f + 1.0f, [&](float px, float py) {
        const float d = RoundedRectDistance(rect, r, px, py);
        // The share of a Gaussian lying beyond a straight edge at distance d: 0.5 on the edge and
        // about 0.16 one deviation outside.
        const float a = 0.5f * std::erfc(d / (sigma * std::sqrt(2.0f)));
        return WithCoverage(colour, a);
    });
}

std::shared_ptr<const Bitmap> Art::RoundedRect(const RoundedRectShape& s) {
    Key key("rrect");
    // Every field that affects the pixels has to go into the key. A new field left out here would
    // make differing shapes return whichever image was built first.
    key << s.width << s.height << s.radii << s.fill << s.borderWidth << s.border;
    return Cached(key, [&] {
        Bitmap image(s.width, s.height);
        FillRoundedRect(image, RectF{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)}, s.radii, s.fill,
                        s.borderWidth, s.border);
        return image;
    });
}

std::shared_ptr<const Bitmap> Art::Pill(int width, int height, const Paint& fill, float borderWidth,
                                        const Paint& border) {
    // Shares the cache entries of RoundedRect. When the pill is taller than wide, the radius is
    // cut to half the width while drawing.
    return RoundedRect(RoundedRectShape{width, height, CornerRadii::Uniform(height * 0.5f), fill, borderWidth, border});
}

std::shared_ptr<const Bitmap> Art::Circle(int diameter, const Paint& paint) {
    Key key("circle");
    key << diameter << paint;
    return Cached(key, [&] {
        Bitmap image(diameter, diameter);
        FillCircle(image, diameter * 0.5f, diameter * 0.5f, diameter * 0.5f, paint);
        return image;
    });
}

std::shared_ptr<const Bitmap> Art::Ring(int diameter, float thickness, const Paint& paint) {
    Key key("ring");
    // The thickness is keyed as given, before FillRing limits it, so oversized values get separate
    // entries with equal pictures.
    key << diameter << thickness << paint;
    return Cached(key, [&] {
        Bitmap image(diameter, diameter);
        FillRing(image, diameter * 0.5f, diameter * 0.5f, diameter * 0.5f, thickness, paint);
        return image;
    });
}

std::shared_ptr<const Bitmap> Art::Gradient(int width, int height, const Paint& paint) {
    Key key("gradient");
    key << width << height << paint;
    return Cached(key, [&] {
        Bitmap image(width, height);
        FillRect(image, RectF{0, 0, static_cast<float>(width), static_cast<float>(height)}, paint);
        return image;
    });
}

std::shared_ptr<const Bitmap> Art::Tile(const TileShape& s) {
    Key key("tile");
    key << s.size << s.fill << (s.roundTopLeft ? 1 : 0) << (s.roundTopRight ? 1 : 0) << (s.roundBottomRight ? 1 : 0)
        << (s.roundBottomLeft ? 1 : 0) << s.radiusFraction << s.borderWidth << s.highlightAlpha;
    return Cached(key, [&] {
        Bitmap image(s.size, s.size);
        const float side = static_cast<float>(s.size);
        const float r = side * s.radiusFraction;
        const CornerRadii radii{s.roundTopLeft ? r : 0, s.roundTopRight ? r : 0, s.roundBottomRight ? r : 0,
                                s.roundBottomLeft ? r : 0};
        const RectF rect{0, 0, side, side};
        // The key holds the raw border width; that is enough, because the default chosen here
        // depends only on the size, which is keyed too.
        const float bw = s.borderWidth > 0 ? s.borderWidth : (s.size >= 96 ? 2.0f : 1.0f);
        FillRoundedRect(image, rect, radii, Paint::Solid(s.fill), bw, Paint::Solid(s.fill.Scaled(0.82f)));
        if (s.highlightAlpha > 0) {
            // A white sheen over the upper part, inside the border.
            const RectF sheen{bw, bw, side - 2 * bw, (side - 2 * bw) * 0.45f};
            // Taking the border width off the radius keeps the sheen's corners concentric with the
            // tile's: a 100 px tile has radius 18 and border 2, so the sheen gets 16. Corners that
            // are square stay at 0.
            const CornerRadii inner{std::max(0.0f, radii.topLeft - bw), std::max(0.0f, radii.topRight - bw), 0, 0};
            const Rgba8 white = Rgba8::White().WithAlpha(Rgba8::ToByte(s.highlightAlpha));
            // Fading to white with alpha 0 changes only the opacity, so the sheen has no visible
            // lower edge.
            FillRoundedRect(image, sheen, inner, Paint::Vertical(white, Rgba8::White().WithAlpha(0)));
        }
        return image;
    });
}

SlicedImage Art::Shadow(int width, int height, const CornerRadii& radii, float blur, Rgba8 colour) {
    // Room for the three deviations that DrawShadow covers: blur 4 gives 12 pixels a side, so a
    // 100 x 40 shape needs a 124 x 64 image. The padding follows from blur and therefore needs no
    // place in the key.
    const float pad = std::ceil(std::max(blur, 0.0f) * 3.0f);
    const int w = width + 2 * static_cast<int>(pad), h = height + 2 * static_cast<int>(pad);
    Key key("shadow");
    key << width << height << radii << blur << colour;
    SlicedImage out;
    out.padding = pad;
    out.image = Cached(key, [&] {
        Bitmap image(w, h);
        DrawShadow(image, RectF{pad, pad, static_cast<float>(width), static_cast<float>(height)}, radii, blur, colour);
        return image;
    });
    return out;
}

SlicedImage Art::SlicedRoundedRect(float radius, const Paint& fill, float borderWidth, const Paint& border) {
    // The extra pixel keeps the corner's curve and border inside the fixed insets. Radius 12 with
    // border 2 gives an inset of 13 and a side of 28, which leaves a 2-pixel middle to stretch.
    const float inset = std::ceil(std::max({radius, borderWidth, 0.0f}) + 1.0f);
    const int side = static_cast<int>(inset) * 2 + 2;
    SlicedImage out;
    out.borders = SliceBorders{inset, inset, inset, inset};
    out.image = RoundedRect(RoundedRectShape{side, side, CornerRadii::Uniform(radius), fill, borderWidth, border});
    return out;
}

SlicedImage Art::SlicedShadow(float radius, float blur, Rgba8 colour) {
    const float inset = std::ceil(std::max(radius, 0.0f) + 1.0f);
    const int side = static_cast<int>(inset) * 2 + 2;
    SlicedImage out = Shadow(side, side, CornerRadii::Uniform(radius), blur, colour);
    // The fixed insets must span the blur margin as well as the corner. Radius 12 and blur 4 give
    // 12 + 13 = 25 in an image of 52, again with a 2-pixel middle.
    const float b = out.padding + inset;
    out.borders = SliceBorders{b, b, b, b};
    return out;
}

std::size_t Art::CacheSize() {
    return Cache().size();
}

// Drops only the cache's references; images still held by callers stay valid, and later requests
// build new ones.
void Art::ClearCache() {
    Cache().clear();
}

}  // namespace engine
