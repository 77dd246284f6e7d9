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
