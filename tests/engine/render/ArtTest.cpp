/*
 * Checks the shapes Art draws by reading back their pixels. ShapeCoverage draws each case on a new
 * bitmap and compares every pixel's alpha with a reference that samples an exact inside test, so
 * edges are checked as well as solid areas. The other tests look at chosen pixels for colours,
 * gradients, shadows and tiles, then at the shape cache and the nine-slice borders. Pixel row 0 is
 * the top, and the cache is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Art.h"

namespace {

using engine::Art;
using engine::Bitmap;
using engine::CornerRadii;
using engine::Paint;
using engine::RectF;
using engine::Rgba8;

// Exact inside test of a rounded rectangle, for the supersampled reference.
bool InsideRoundedRect(const RectF& r, const CornerRadii& radii, float x, float y) {
    if (x < r.x || y < r.y || x > r.Right() || y > r.Bottom()) return false;
    // Outside a corner's radius-sized square the point passes; inside it, the point must lie
    // within the radius of the arc's centre. With radius 10 at the origin, (1, 1) is 12.7 from
    // (10, 10) and is out, while (4, 4) is 8.5 away and is in.
    auto corner = [&](float rad, float cx, float cy, bool inCorner) {
        if (!inCorner || rad <= 0) return true;
        return std::hypot(x - cx, y - cy) <= rad;
    };
    // Each arc centre lies one radius in from both edges. The radii are used as given, so callers
    // must pass ones that fit the rectangle.
    return corner(radii.topLeft, r.x + radii.topLeft, r.y + radii.topLeft,
                  x < r.x + radii.topLeft && y < r.y + radii.topLeft) &&
           corner(radii.topRight, r.Right() - radii.topRight, r.y + radii.topRight,
                  x > r.Right() - radii.topRight && y < r.y + radii.topRight) &&
           corner(radii.bottomRight, r.Right() - radii.bottomRight, r.Bottom() - radii.bottomRight,
                  x > r.Right() - radii.bottomRight && y > r.Bottom() - radii.bottomRight) &&
           corner(radii.bottomLeft, r.x + radii.bottomLeft, r.Bottom() - radii.bottomLeft,
                  x < r.x + radii.bottomLeft && y > r.Bottom() - radii.bottomLeft);
}

// Share of the pixel's square inside the shape, from 16 x 16 samples.
float ReferenceCoverage(const std::function<bool(float, float)>& inside, int px, int py) {
    // Samples sit at the centres of a 16 x 16 grid. A shape starting at x = 3.5 catches 8 of the
    // 16 columns in pixel 3, which gives 0.5.
    int n = 0;
    for (int sy = 0; sy < 16; ++sy)
        for (int sx = 0; sx < 16; ++sx)
            if (inside(px + (sx + 0.5f) / 16.0f, py + (sy + 0.5f) / 16.0f)) ++n;
    return n / 256.0f;
}

// draw and inside must describe the same shape in the same pixel coordinates, or the comparison
// means nothing. The name becomes part of the test's name, so it has to be unique and made of
// letters and digits.
struct CoverageCase {
    std::string name;
    int size;
    std::function<void(Bitmap&)> draw;
    std::function<bool(float, float)> inside;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const CoverageCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapeCoverage : public testing::TestWithParam<CoverageCase> {};

TEST_P(ShapeCoverage, EveryPixelMatchesTheAreaTheShapeCovers) {
    const CoverageCase& c = GetParam();
    Bitmap image(c.size, c.size);
    c.draw(image);
    float worst = 0;
    int wx = -1, wy = -1;
    for (int y = 0; y < c.size; ++y)
        for (int x = 0; x < c.size; ++x) {
            // The paint is opaque, so alpha / 255 is the covered share of the pixel.
            const float err = std::fabs(image.At(x, y).a / 255.0f - ReferenceCoverage(c.inside, x, y));
            if (err > worst) {
                worst = err;
                wx = x;
                wy = y;
            }
        }
    // 0.08 is about 20 of 255 alpha steps: room for an approximate anti-aliased edge, but not for
    // a straight edge that is half a pixel off.
    EXPECT_LT(worst, 0.08f) << "at " << wx << "," << wy;
}

const Paint kWhite = Paint::Solid(Rgba8::White());

INSTANTIATE_TEST_SUITE_P(
    Art, ShapeCoverage,
    testing::Values(CoverageCase{"UniformRadius", 40,
                                 [](Bitmap& im) {
                                     Art::FillRoundedRect(im, {0, 0, 40, 40}, CornerRadii::Uniform(10), kWhite);
                                 },
                                 [](float x, float y) {
                                     return InsideRoundedRect({0, 0, 40, 40}, CornerRadii::Uniform(10), x, y);
                                 }},
                    CoverageCase{"SquareInnerCorners", 40,
                                 [](Bitmap& im) {
                                     Art::FillRoundedRect(im, {2, 2, 36, 30}, CornerRadii{0, 12, 0, 6}, kWhite);
                                 },
                                 [](float x, float y) {
                                     return InsideRoundedRect({2, 2, 36, 30}, CornerRadii{0, 12, 0, 6}, x, y);
                                 }},
                    CoverageCase{
                        "HalfPixelEdges", 24,
                        [](Bitmap& im) {
                            // The edges fall inside pixels: the left one half covers column 3, and
                            // the bottom one, at 4.5 + 12.25 = 16.75, covers three quarters of row
                            // 16.
                            Art::FillRoundedRect(im, {3.5f, 4.5f, 15, 12.25f}, CornerRadii::Uniform(3), kWhite);
                        },
                        [](float x, float y) {
                            return InsideRoundedRect({3.5f, 4.5f, 15, 12.25f}, CornerRadii::Uniform(3), x, y);
                        }},
                    CoverageCase{"OversizedRadiusIsAPill", 40,
                                 [](Bitmap& im) {
                                     Art::FillRoundedRect(im, {0, 10, 40, 20}, CornerRadii::Uniform(50), kWhite);
                                 },
                                 [](float x, float y) {
                                     // A radius of 50 does not fit a height of 20 and is cut to
                                     // 10, half the shorter side. The reference cuts nothing, so
                                     // it is given 10 directly.
                                     return InsideRoundedRect({0, 10, 40, 20}, CornerRadii::Uniform(10), x, y);
                                 }},
                    CoverageCase{"Circle", 33, [](Bitmap& im) { Art::FillCircle(im, 16.5f, 16.5f, 14.2f, kWhite); },
                                 [](float x, float y) { return std::hypot(x - 16.5f, y - 16.5f) <= 14.2f; }},
                    CoverageCase{"Ring", 40, [](Bitmap& im) { Art::FillRing(im, 20, 20, 18, 5, kWhite); },
                                 [](float x, float y) {
                                     // The thickness runs inward from the outer radius: 18 - 5 =
                                     // 13.
                                     const float d = std::hypot(x - 20, y - 20);
                                     return d <= 18 && d >= 13;
                                 }},
                    CoverageCase{"Outline", 40,
                                 [](Bitmap& im) {
                                     Art::StrokeRoundedRect(im, {4, 4, 32, 32}, CornerRadii::Uniform(8), 3, kWhite);
                                 },
                                 [](float x, float y) {
                                     // The stroke lies inside the outline, so the hole starts at 4
                                     // + 3 = 7, measures 32 - 6 = 26 and has a radius of 8 - 3 =
                                     // 5.
                                     return InsideRoundedRect({4, 4, 32, 32}, CornerRadii::Uniform(8), x, y) &&
                                            !InsideRoundedRect({7, 7, 26, 26}, CornerRadii::Uniform(5), x, y);
                                 }}),
    [](const testing::TestParamInfo<CoverageCase>& info) { return info.param.name; });

TEST(Art, CentresAreSolidAndCutCornersEmpty) {
    auto tile = Art::RoundedRect({64, 64, CornerRadii{16, 0, 16, 0}, Paint::Solid(Rgba8(10, 20, 30)), 0, {}});
    EXPECT_EQ(tile->At(32, 32), Rgba8(10, 20, 30));
    EXPECT_EQ(tile->At(0, 0).a, 0);     // rounded top-left
    EXPECT_EQ(tile->At(63, 0).a, 255);  // square top-right
    EXPECT_EQ(tile->At(0, 63).a, 255);  // square bottom-left
    EXPECT_EQ(tile->At(63, 63).a, 0);   // rounded bottom-right
}

TEST(Art, BorderIsDrawnInsideTheEdgeInItsOwnColour) {
    Bitmap image(40, 40);
    Art::FillRoundedRect(image, {0, 0, 40, 40}, CornerRadii::Uniform(8), Paint::Solid(Rgba8::White()), 2,
                         Paint::Solid(Rgba8(0, 0, 255)));
    EXPECT_EQ(image.At(20, 0), Rgba8(0, 0, 255));
    EXPECT_EQ(image.At(20, 1), Rgba8(0, 0, 255));
    EXPECT_EQ(image.At(20, 2), Rgba8::White());
    EXPECT_EQ(image.At(39, 20), Rgba8(0, 0, 255));
    // At an anti-aliased corner pixel the colour is the border's, not a dark
    // mix of fill, border and transparency.
    const Rgba8 edge = image.At(1, 3);
    EXPECT_GT(edge.a, 0);
    EXPECT_LT(edge.a, 255);
    // High blue shows that transparency does not darken the border, low red that the white fill
    // does not bleed into it.
    EXPECT_GT(edge.b, 200);
    EXPECT_LT(edge.r, 60);
}

TEST(Art, GradientsRunAcrossTheShape) {
    // With 101 rows, row 50 is the exact middle, 200 / 2 = 100. The slack of 2 at the ends leaves
    // room for sampling at pixel centres, where row 0 is about 1.
    auto vertical = Art::Gradient(8, 101, Paint::Vertical(Rgba8(0, 0, 0), Rgba8(200, 100, 0)));
    EXPECT_LE(vertical->At(3, 0).r, 2);
    EXPECT_GE(vertical->At(3, 100).r, 198);
    EXPECT_NEAR(vertical->At(3, 50).r, 100, 2);
    for (int y = 1; y < 101; ++y) EXPECT_GE(vertical->At(0, y).r, vertical->At(0, y - 1).r);
    EXPECT_EQ(vertical->At(0, 30), vertical->At(7, 30));

    auto horizontal = Art::Gradient(101, 4, Paint::Horizontal(Rgba8(0, 0, 0), Rgba8(0, 0, 250)));
    EXPECT_NEAR(horizontal->At(50, 0).b, 125, 2);
    EXPECT_EQ(horizontal->At(50, 0), horizontal->At(50, 3));
}

TEST(Art, ShadowFallsOffSmoothlyAroundTheShape) {
    const auto shadow = Art::Shadow(40, 20, CornerRadii::Uniform(6), 4, Rgba8(0, 0, 0, 200));
    // The padding is three times the blur of 4 and goes on both sides: 40 + 24 = 64 wide and 20 +
    // 24 = 44 high.
    EXPECT_EQ(shadow.padding, 12);
    const Bitmap& im = *shadow.image;
    ASSERT_EQ(im.Width(), 64);
    ASSERT_EQ(im.Height(), 44);
    EXPECT_NEAR(im.At(32, 22).a, 200, 3);   // inside
    // The shape starts at row 12, so row 11 is the last one above it. A blurred edge is at half
    // strength, 200 / 2, and the slack covers the half pixel in between.
    EXPECT_NEAR(im.At(32, 11).a, 100, 12);  // on the top edge: half
    EXPECT_LE(im.At(32, 0).a, 1);           // at the padding's edge: nothing
    EXPECT_LE(im.At(0, 0).a, 1);
    for (int y = 1; y <= 12; ++y) EXPECT_GE(im.At(32, y).a, im.At(32, y - 1).a);
    // Column 20 mirrors to 63 - 20 = 43, and row 5 to 43 - 5 = 38.
    EXPECT_EQ(im.At(20, 5).a, im.At(43, 5).a);   // symmetric left/right
    EXPECT_EQ(im.At(32, 5).a, im.At(32, 38).a);  // and top/bottom
}

TEST(Art, HouseTileHasDarkerBorderAndTopHighlight) {
    engine::TileShape shape;
    shape.size = 100;
    shape.fill = Rgba8(120, 160, 200);
    shape.roundTopLeft = false;
    const auto tile = Art::Tile(shape);
    EXPECT_EQ(tile->At(0, 0).a, 255);  // square corner
    EXPECT_EQ(tile->At(99, 0).a, 0);   // rounded corner (radius 18)
    EXPECT_EQ(tile->At(50, 75), shape.fill);
    const Rgba8 border = tile->At(50, 99);
    EXPECT_LT(border.b, shape.fill.b);
    // Row 3 is past the dark border and inside the highlight, while row 75 above is low enough to
    // show the plain fill.
    const Rgba8 sheen = tile->At(50, 3);
    EXPECT_GT(sheen.r, shape.fill.r);
}

TEST(Art, ShapesAreCachedByTheirParameters) {
    // Other tests fill the same cache, so the count of 3 needs an empty start. It covers two
    // circles and a ring, since b reuses a's entry.
    Art::ClearCache();
    const auto a = Art::Circle(20, Paint::Solid(Rgba8::White()));
    const auto b = Art::Circle(20, Paint::Solid(Rgba8::White()));
    const auto c = Art::Circle(20, Paint::Solid(Rgba8(255, 255, 254)));
    const auto d = Art::Ring(20, 3, Paint::Solid(Rgba8::White()));
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_NE(a.get(), d.get());
    EXPECT_EQ(Art::CacheSize(), 3u);
    Art::ClearCache();
    EXPECT_EQ(Art::CacheSize(), 0u);
    // a keeps its bitmap after the clear, so the rebuilt one can be compared with it by content.
    EXPECT_EQ(*Art::Circle(20, Paint::Solid(Rgba8::White())), *a);  // rebuilt the same
}

TEST(Art, SlicedPanelKeepsItsCornersWhenStretched) {
    const auto panel = Art::SlicedRoundedRect(24, Paint::Solid(Rgba8::White()));
    // The border is the radius plus 1, and two borders of 25 leave 2 pixels in the middle to
    // stretch: 52.
    EXPECT_EQ(panel.borders.left, 25);
    EXPECT_EQ(panel.image->Width(), 52);
    engine::Mesh2D mesh;
    engine::AppendNineSlice(mesh, RectF{0, 0, 300, 200}, panel.image->Width(), panel.image->Height(), panel.borders,
                            Rgba8::White());
    // Nine quads of four vertices each, with none shared between neighbours.
    ASSERT_EQ(mesh.vertices.size(), 36u);
    // Top-left corner quad: 25 x 25 pixels showing the texture's corner.
    EXPECT_FLOAT_EQ(mesh.vertices[2].x, 25);
    EXPECT_FLOAT_EQ(mesh.vertices[2].y, 25);
    EXPECT_FLOAT_EQ(mesh.vertices[2].u, 25.0f / 52.0f);
    const auto shadow = Art::SlicedShadow(24, 8, Rgba8(0, 0, 0, 80));
    EXPECT_EQ(shadow.padding, 24);
    // The border has to hold the padding as well as the corner: 24 + 25 = 49.
    EXPECT_EQ(shadow.borders.top, 49);
}

}  // namespace
