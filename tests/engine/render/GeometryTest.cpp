#include <gtest/gtest.h>

#include "engine/render/Geometry.h"

namespace {

using engine::AppendNineSlice;
using engine::Mesh2D;
using engine::RectF;
using engine::Rgba8;
using engine::SliceBorders;

// Corner positions of quad `q` (top-left and bottom-right).
RectF QuadRect(const Mesh2D& m, int q) {
    const auto& tl = m.vertices[static_cast<std::size_t>(q * 4)];
    const auto& br = m.vertices[static_cast<std::size_t>(q * 4 + 2)];
    return RectF{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}
RectF QuadUv(const Mesh2D& m, int q) {
    const auto& tl = m.vertices[static_cast<std::size_t>(q * 4)];
    const auto& br = m.vertices[static_cast<std::size_t>(q * 4 + 2)];
    return RectF{tl.u, tl.v, br.u - tl.u, br.v - tl.v};
}

TEST(NineSlice, CornersKeepSizeEdgesAndCentreStretch) {
    Mesh2D m;
    AppendNineSlice(m, RectF{10, 20, 100, 60}, 30, 30, SliceBorders{10, 5, 10, 5}, Rgba8::White());
    ASSERT_EQ(m.vertices.size(), 36u);
    ASSERT_EQ(m.indices.size(), 54u);
    EXPECT_EQ(QuadRect(m, 0), (RectF{10, 20, 10, 5}));   // top-left corner
    EXPECT_EQ(QuadRect(m, 4), (RectF{20, 25, 80, 50}));  // centre
    EXPECT_EQ(QuadRect(m, 8), (RectF{100, 75, 10, 5}));  // bottom-right
    EXPECT_FLOAT_EQ(QuadUv(m, 4).x, 10.0f / 30.0f);
    EXPECT_FLOAT_EQ(QuadUv(m, 4).w, 10.0f / 30.0f);
    EXPECT_FLOAT_EQ(QuadUv(m, 0).h, 5.0f / 30.0f);
}

TEST(NineSlice, BordersShrinkWhenTheRectangleIsSmallerThanThey) {
    Mesh2D m;
    AppendNineSlice(m, RectF{0, 0, 10, 40}, 30, 30, SliceBorders{10, 10, 10, 10}, Rgba8::White());
    // The middle column has no width and is left out: 6 quads remain.
    ASSERT_EQ(m.vertices.size(), 24u);
    EXPECT_EQ(QuadRect(m, 0), (RectF{0, 0, 5, 10}));
    EXPECT_EQ(QuadRect(m, 1), (RectF{5, 0, 5, 10}));
}

TEST(NineSlice, ScaledBordersAndDegenerateInput) {
    Mesh2D m;
    AppendNineSlice(m, RectF{0, 0, 100, 100}, 20, 20, SliceBorders{4, 4, 4, 4}, Rgba8::White(), 2.0f);
    EXPECT_EQ(QuadRect(m, 0), (RectF{0, 0, 8, 8}));
    m.Clear();
    AppendNineSlice(m, RectF{0, 0, 0, 100}, 20, 20, SliceBorders{4, 4, 4, 4}, Rgba8::White());
    AppendNineSlice(m, RectF{0, 0, 10, 10}, 0, 20, SliceBorders{4, 4, 4, 4}, Rgba8::White());
    EXPECT_TRUE(m.vertices.empty());
}

}  // namespace

namespace {

// Quads reaching out of the limit are cut to it with their texture
// coordinates in step; quads wholly outside go; other triangles stay.
TEST(ClipQuads, CutsQuadsToTheLimitAndKeepsTheRest) {
    Mesh2D mesh;
    engine::AppendQuad(mesh, RectF{-50, 10, 100, 20}, RectF{0, 0, 1, 1}, Rgba8::White());    // half out on the left
    engine::AppendQuad(mesh, RectF{200, 10, 10, 10}, RectF{0, 0, 1, 1}, Rgba8::White());     // wholly out
    engine::AppendQuad(mesh, RectF{80, 40, 60, 20}, RectF{1, 0, -1, 1}, Rgba8(1, 2, 3, 4));  // mirrored, out right
    const RectF limit{0, 0, 100, 100};
    Mesh2D out;
    ASSERT_TRUE(engine::ClipQuads(mesh.vertices, mesh.indices, limit, out));
    ASSERT_EQ(out.indices.size(), 12u);
    auto corner = [&](int quad, int k) { return out.vertices[static_cast<std::size_t>(out.indices[quad * 6 + k])]; };
    // The first keeps its right half: x 0..50, u 0.5..1.
    EXPECT_FLOAT_EQ(corner(0, 0).x, 0.0f);
    EXPECT_FLOAT_EQ(corner(0, 0).u, 0.5f);
    EXPECT_FLOAT_EQ(corner(0, 1).x, 50.0f);
    EXPECT_FLOAT_EQ(corner(0, 1).u, 1.0f);
    EXPECT_FLOAT_EQ(corner(0, 5).y, 30.0f);
    EXPECT_FLOAT_EQ(corner(0, 5).v, 1.0f);
    // The mirrored one keeps x 80..100, its u running from 1 down to 2/3.
    EXPECT_FLOAT_EQ(corner(1, 1).x, 100.0f);
    EXPECT_NEAR(corner(1, 1).u, 2.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(corner(1, 0).u, 1.0f);
    EXPECT_EQ(corner(1, 0).color, Rgba8(1, 2, 3, 4));

    // A draw inside the limit is left alone; a triangle that is no quad is kept as it is.
    Mesh2D inside;
    engine::AppendQuad(inside, RectF{10, 10, 10, 10}, RectF{0, 0, 1, 1}, Rgba8::White());
    EXPECT_FALSE(engine::ClipQuads(inside.vertices, inside.indices, limit, out));
    inside.vertices[2].x = 150;  // no longer a rectangle
    ASSERT_TRUE(engine::ClipQuads(inside.vertices, inside.indices, limit, out));
    EXPECT_EQ(out.indices, inside.indices);
}

}  // namespace
