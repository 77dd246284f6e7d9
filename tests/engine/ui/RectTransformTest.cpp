#include <gtest/gtest.h>

#include <array>

#include "UiFixture.h"
#include "engine/core/Math.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIBehaviour.h"

namespace {

using namespace engine;
using engine::ui::RectTransform;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 size;           // expected rectangle size
    Vector2 localPosition;  // expected pivot position in the canvas (540 x 960, centred)
};

class RectAnchoring : public uitest::UiTest, public ::testing::WithParamInterface<AnchorCase> {};

// Each case is placed on a canvas drawn at twice the design size, so the
// world corners also show the canvas scale.
TEST_P(RectAnchoring, PlacesTheRectangleByAnchorsPivotAndOffsets) {
    const AnchorCase& c = GetParam();
    Screen::SetSize(1080, 1920);
    auto* canvas = MakeCanvas();
    ASSERT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    RectTransform* rt =
        MakeRect("Item", canvas->gameObject(), c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);

    const Rect r = rt->rect();
    ExpectNear(r.size(), c.size, "size");
    ExpectNear(r.min(), Vector2(-c.pivot.x * c.size.x, -c.pivot.y * c.size.y), "rect min");
    ExpectNear(rt->localPosition().xy(), c.localPosition, "local position");
    ExpectNear(rt->anchoredPosition(), c.anchoredPosition, "anchored position");

    // Canvas units to screen pixels: twice as large, origin at the canvas centre.
    const std::array<Vector3, 4> w = rt->GetWorldCorners();
    const Vector2 bottomLeft = c.localPosition + r.min();
    ExpectNear(w[0].xy(), Vector2(540 + 2 * bottomLeft.x, 960 + 2 * bottomLeft.y), "world bottom-left");
    ExpectNear(w[2].xy(), Vector2(540 + 2 * (bottomLeft.x + c.size.x), 960 + 2 * (bottomLeft.y + c.size.y)),
               "world top-right");
    ExpectNear(w[1].xy(), Vector2(w[0].x, w[2].y), "world top-left");
    ExpectNear(w[3].xy(), Vector2(w[2].x, w[0].y), "world bottom-right");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectAnchoring,
    ::testing::Values(
        AnchorCase{"CentrePoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {100, 50}, {10, 20}},
        AnchorCase{"StretchBoth", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {520, 920}, {0, 0}},
        AnchorCase{"TopLeftPoint", {0, 1}, {0, 1}, {0, 1}, {32, -32}, {200, 88}, {200, 88}, {-238, 448}},
        AnchorCase{"TopStretch", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-64, 120}, {476, 120}, {0, 470}},
        AnchorCase{"BottomRightPoint", {1, 0}, {1, 0}, {1, 0}, {-8, 8}, {50, 60}, {50, 60}, {262, -472}},
        AnchorCase{"PartStretchLowPivot", {0.25f, 0.5f}, {0.75f, 1}, {0, 0}, {5, 5}, {10, 0}, {280, 480}, {-130, 5}}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

class RectTransformTest : public uitest::UiTest {};

// A stretched child follows its parent's size at once, keeps its anchored
// position, and hears about its new size exactly once per change.
TEST_F(RectTransformTest, NestedStretchFollowsTheParent) {
    auto* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->gameObject(), {0, 1}, {0, 1}, {0, 1}, {32, -32}, {200, 88});
    RectTransform* inner = MakeRect("Inner", panel->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16});
    ExpectNear(inner->rect().size(), Vector2(184, 72), "inner size");
    ExpectNear(inner->localPosition().xy(), Vector2(100, -44), "inner position");

    struct Listener : engine::ui::UIBehaviour {
        int calls = 0;
        void OnRectTransformDimensionsChange() override { ++calls; }
    };
    auto* listener = inner->gameObject()->AddComponent<Listener>();
    int events = 0;
    Subscription sub = inner->dimensionsChanged().Subscribe([&](RectTransform&) { ++events; });

    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    ExpectNear(panel->sizeDelta(), Vector2(300, 88), "panel size delta");
    ExpectNear(inner->rect().size(), Vector2(284, 72), "inner size after");
    ExpectNear(inner->localPosition().xy(), Vector2(150, -44), "inner position after");
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(events, 1);

    // Moving the parent changes no size: nobody is told.
    panel->SetAnchoredPosition(Vector2(40, -40));
    EXPECT_EQ(listener->calls, 1);
    // A pivot change moves the parent's rectangle around its position, and the
    // child, anchored to that rectangle's centre, moves with it.
    panel->SetPivot(Vector2(0.5f, 0.5f));
    const std::array<Vector3, 4> p = panel->GetWorldCorners();
    ExpectNear(inner->position().xy(), (p[0].xy() + p[2].xy()) * 0.5f, "inner at the panel's centre");
    ExpectNear(inner->localPosition().xy(), Vector2(0, 0), "inner after parent pivot");

    // Stretching against a parent that shrinks below the size delta gives a
    // negative size rather than a wrapped or clamped one.
    panel->SetSizeDelta(Vector2(10, 10));
    ExpectNear(inner->rect().size(), Vector2(-6, -6), "inner when the parent is small");
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsTheAnchors) {
    auto* canvas = MakeCanvas();
    // Stretched over the middle half horizontally, a point vertically.
    RectTransform* rt =
        MakeRect("Bar", canvas->gameObject(), {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 40});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 60);
    ExpectNear(rt->rect().size(), Vector2(300, 60), "size");
    ExpectNear(rt->sizeDelta(), Vector2(300 - 270, 60), "size delta");
    ExpectNear(rt->anchorMin(), Vector2(0.25f, 0.5f), "anchor min");
    ExpectNear(rt->anchorMax(), Vector2(0.75f, 0.5f), "anchor max");
    // The offsets describe the same rectangle from the anchors' side.
    ExpectNear(rt->offsetMin(), Vector2(-15, -30), "offset min");
    ExpectNear(rt->offsetMax(), Vector2(15, 30), "offset max");
    rt->SetOffsetMax(Vector2(35, 30));
    ExpectNear(rt->rect().size(), Vector2(320, 60), "size after offset");
    ExpectNear(rt->offsetMin(), Vector2(-15, -30), "offset min kept");
}

TEST_F(RectTransformTest, InsetAndSizeFromEachParentEdge) {
    struct EdgeCase {
        RectTransform::Edge edge;
        Rect expected;  // in the canvas's space (540 x 960, centred); the other axis stays as it was
    };
    const EdgeCase cases[] = {
        {RectTransform::Edge::Left, Rect(-260, -75, 50, 100)},
        {RectTransform::Edge::Right, Rect(210, -75, 50, 100)},
        {RectTransform::Edge::Top, Rect(-25, 420, 100, 50)},
        {RectTransform::Edge::Bottom, Rect(-25, -470, 100, 50)},
    };
    auto* canvas = MakeCanvas();
    for (const EdgeCase& c : cases) {
        // An off-centre pivot shows the pivot is accounted for.
        RectTransform* rt =
            MakeRect("Pinned", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {100, 100});
        rt->SetInsetAndSizeFromParentEdge(c.edge, 10, 50);
        const Rect r = rt->rect();
        const Vector2 p = rt->localPosition().xy();
        EXPECT_NEAR(p.x + r.xMin(), c.expected.xMin(), 1e-3f) << static_cast<int>(c.edge);
        EXPECT_NEAR(p.y + r.yMin(), c.expected.yMin(), 1e-3f) << static_cast<int>(c.edge);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << static_cast<int>(c.edge);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << static_cast<int>(c.edge);
    }
}

// The anchored position is what a rectangle keeps: made under a parent it
// starts at (0, 0) whatever the parent's pivot; moved under another parent
// without keeping its world place it keeps the anchored position; moved
// keeping its world place (or placed in the world) the anchored position
// follows.
TEST_F(RectTransformTest, AnchoredPositionAcrossParentsAndWorldMoves) {
    auto* canvas = MakeCanvas();
    RectTransform* topLeft = MakeRect("TopLeft", canvas->gameObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 100});
    RectTransform* centred =
        MakeRect("Centred", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 100});

    GameObject* go = GameObject::Create<RectTransform>("Child", topLeft->gameObject());
    auto* child = static_cast<RectTransform*>(go->transform());
    ExpectNear(child->anchoredPosition(), Vector2(0, 0), "new child");
    ExpectNear(child->localPosition().xy(), Vector2(100, -50), "new child sits at the parent's centre");

    child->SetAnchoredPosition(Vector2(10, 10));
    go->SetParent(centred->gameObject(), false);
    ExpectNear(child->anchoredPosition(), Vector2(10, 10), "kept across parents");
    ExpectNear(child->localPosition().xy(), Vector2(10, 10), "under a centred pivot");

    const Vector3 world = child->position();
    go->SetParent(topLeft->gameObject(), true);
    EXPECT_NEAR(child->position().x, world.x, 1e-3f);
    EXPECT_NEAR(child->position().y, world.y, 1e-3f);
    ExpectNear(child->anchoredPosition(), child->localPosition().xy() - Vector2(100, -50), "follows the world place");

    child->SetPosition(Vector3(300, 500, 0));  // a screen point on this overlay canvas
    const Vector2 expected = Vector2(300, 500) - Vector2(270, 480) - Vector2(-270 + 100, 480 - 50);
    ExpectNear(child->anchoredPosition(), expected, "after a world move");
}

// The canvas follows the screen: a new size re-anchors everything under it.
TEST_F(RectTransformTest, RootCanvasFollowsTheScreen) {
    auto* canvas = MakeCanvas();
    RectTransform* bar = MakeRect("Bar", canvas->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    ExpectNear(bar->rect().size(), Vector2(540, 100), "design size");

    // Twice as wide, as high: the scale follows both halfway (on a log scale).
    Screen::SetSize(1080, 960);
    engine.Step();
    const float s = canvas->scaleFactor();
    EXPECT_NEAR(s, std::sqrt(2.0f), 1e-4f);
    ExpectNear(RectOf(canvas)->rect().size(), Vector2(1080 / s, 960 / s), "canvas size");
    ExpectNear(bar->rect().size(), Vector2(1080 / s, 100), "bar size");
    const std::array<Vector3, 4> w = bar->GetWorldCorners();
    EXPECT_NEAR(w[2].y, 960.0f, 1e-3f);  // still at the top of the screen
    EXPECT_NEAR(w[2].x - w[1].x, 1080.0f, 1e-3f);
}

}  // namespace
