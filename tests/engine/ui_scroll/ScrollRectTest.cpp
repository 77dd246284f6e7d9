#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ScrollFixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using scrolltest::ScrollTest;

// A 1000-unit list in a 400-unit view: 600 units can scroll.
TEST_F(ScrollTest, FollowsADragAndReportsItsPosition) {
    ScrollRect* s = MakeScroll(Vector2(300, 1000), false, true);
    std::vector<Vector2> seen;
    Subscription sub = s->onValueChanged().Subscribe([&](Vector2 v) { seen.push_back(v); });
    engine.Step();
    EXPECT_NEAR(s->verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top

    Drag(s, kCentre, Vector2(30, 100), 4);
    EXPECT_NEAR(ContentY(), 100, 0.01f);
    EXPECT_NEAR(ContentX(), 0, 0.01f);  // not a horizontal view
    EXPECT_NEAR(s->verticalNormalizedPosition(), 500.0f / 600.0f, 1e-4f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back().y, 500.0f / 600.0f, 1e-3f);

    // Other buttons do not drag.
    PointerEventData right = At(kCentre);
    right.button = PointerButton::Right;
    s->StopMovement();
    const float y = ContentY();
    s->OnBeginDrag(right);
    right.position = kCentre + Vector2(0, 80);
    s->OnDrag(right);
    EXPECT_FALSE(s->isDragging());
    EXPECT_NEAR(ContentY(), y, 0.01f);
}

// Pulled past its top edge the content follows the pointer less and less,
// and springs back to the edge once released; clamped, it stops there.
TEST_F(ScrollTest, ElasticEdgesResistAndSettleBack) {
    ScrollRect* s = MakeScroll(Vector2(300, 1000), false, true);
    s->inertia = false;
    engine.Step();
    Drag(s, kCentre, Vector2(0, -200), 4, false);
    const float pulled = ContentY();
    // The usual rubber band: 200 past the edge in a 400 view shows as about 86.
    EXPECT_NEAR(pulled, -400.0f * (1.0f - 1.0f / (200.0f * 0.55f / 400.0f + 1.0f)), 0.01f);
    PointerEventData e = At(kCentre + Vector2(0, -200));
    s->OnEndDrag(e);

    float last = ContentY();
    for (int i = 0; i < 20; ++i) {
        engine.Step();
        EXPECT_GE(ContentY(), last - 1e-3f);  // straight back, no bounce
        EXPECT_LE(ContentY(), 0.0f + 1e-3f);
        last = ContentY();
    }
    engine.RunFor(0.5f);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);

    // The bottom edge springs back too.
    Drag(s, kCentre, Vector2(0, 800), 4);
    EXPECT_GT(ContentY(), 600.0f);
    engine.RunFor(1.0f);
    EXPECT_NEAR(ContentY(), 600.0f, 0.5f);

    s->movementType = ScrollRect::MovementType::Clamped;
    Drag(s, kCentre, Vector2(0, 300), 3);
    EXPECT_NEAR(ContentY(), 600.0f, 0.01f);
    Drag(s, kCentre, Vector2(0, -900), 3);
    EXPECT_NEAR(ContentY(), 0.0f, 0.01f);
}

// Released while moving, the content goes on and slows down by the
// deceleration rate per second until it stops.
TEST_F(ScrollTest, InertiaCarriesAFlickAndDecays) {
    ScrollRect* s = MakeScroll(Vector2(300, 3000), false, true);
    engine.Step();
    Drag(s, kCentre, Vector2(0, 100), 10);  // 10 units a frame: 600 units a second
    const float released = ContentY();
    const float v0 = s->velocity().y;
    EXPECT_GT(v0, 300.0f);
    engine.Step();
    EXPECT_GT(ContentY(), released);
    engine.RunFor(1.0f);
    EXPECT_NEAR(s->velocity().y, v0 * std::pow(0.135f, 1.0f + Engine::kDefaultStep), v0 * 0.02f);
    engine.RunFor(4.0f);
    EXPECT_EQ(s->velocity().y, 0.0f);
    const float stopped = ContentY();
    // It travelled about v / ln(1 / rate) further.
    EXPECT_NEAR(stopped - released, v0 / std::log(1.0f / 0.135f), v0 * 0.05f);
    engine.RunFor(0.2f);
    EXPECT_EQ(ContentY(), stopped);

    // Without inertia a release stops it at once.
    s->inertia = false;
    Drag(s, kCentre, Vector2(0, 100), 10);
    const float here = ContentY();
    engine.RunFor(0.3f);
    EXPECT_EQ(ContentY(), here);
}

TEST_F(ScrollTest, WheelScrollsBySensitivity) {
    ScrollRect* s = MakeScroll(Vector2(300, 1000), false, true);
    s->scrollSensitivity = 40;
    engine.Step();
    Wheel(s, Vector2(0, -2));  // towards the user: further down the list
    EXPECT_NEAR(ContentY(), 80, 0.01f);
    Wheel(s, Vector2(0, 1));
    EXPECT_NEAR(ContentY(), 40, 0.01f);
    // A vertical view takes a sideways wheel as its own axis.
    Wheel(s, Vector2(1, 0));
    EXPECT_NEAR(ContentY(), 80, 0.01f);
    // Clamped: the wheel stops at the top.
    s->movementType = ScrollRect::MovementType::Clamped;
    Wheel(s, Vector2(0, 5));
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    // Elastic: past the top for a moment, then back.
    s->movementType = ScrollRect::MovementType::Elastic;
    Wheel(s, Vector2(0, 1));
    EXPECT_NEAR(ContentY(), -40, 0.01f);
    engine.RunFor(1.5f);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollTest, NormalizedPositionRoundTrips) {
    ScrollRect* s = MakeScroll(Vector2(900, 1000), true, true);  // 600 to scroll either way
    engine.Step();
    for (float v : {0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(v);
        s->SetNormalizedPosition(Vector2(v, v));
        EXPECT_NEAR(s->horizontalNormalizedPosition(), v, 1e-4f);
        EXPECT_NEAR(s->verticalNormalizedPosition(), v, 1e-4f);
        EXPECT_NEAR(ContentX(), -600 * v, 0.02f);       // 0 shows the left end
        EXPECT_NEAR(ContentY(), 600 * (1 - v), 0.02f);  // 1 shows the top
    }
    // Content smaller than the view does not move.
    content_->SetSizeDelta(Vector2(100, 100));
    s->SetNormalizedPosition(Vector2(0, 0));
    s->SetNormalizedPosition(Vector2(0.5f, 0.5f));
    EXPECT_NEAR(ContentX(), 0, 0.02f);
    EXPECT_NEAR(ContentY(), 0, 0.02f);
}

// ScrollTo eases to a position on the engine clock; ScrollIntoView brings
// a row inside the view with a margin, moving as little as it can.
TEST_F(ScrollTest, ScrollsToAPositionOrAnItem) {
    ScrollRect* s = MakeScroll(Vector2(300, 1000), false, true);
    RectTransform* row = MakeRect("Row", content_->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -700}, {0, 60});
    engine.Step();
    s->ScrollTo(Vector2(0, 0), 0.3f);
    engine.RunFor(0.1f);
    EXPECT_GT(ContentY(), 300);  // ease-out: past half way early
    EXPECT_LT(ContentY(), 600);
    engine.RunFor(0.25f);
    EXPECT_NEAR(ContentY(), 600, 0.01f);
    engine.RunFor(0.3f);
    EXPECT_NEAR(ContentY(), 600, 0.01f);

    s->ScrollTo(Vector2(0, 1));
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    // The row (700..760 down) is below the 400 view: its bottom comes up to 10 above the view's bottom.
    s->ScrollIntoView(*row, 10);
    EXPECT_NEAR(ContentY(), 370, 0.01f);
    // Already in view: nothing moves.
    s->ScrollIntoView(*row, 10);
    EXPECT_NEAR(ContentY(), 370, 0.01f);
    // Its top 100 below the view's top.
    s->ScrollTo(s->NormalizedPositionToStart(*row, 100));
    EXPECT_NEAR(ContentY(), 600, 0.01f);  // wanted 600, the most it can
    s->ScrollTo(Vector2(0, 1));
    s->ScrollTo(s->NormalizedPositionToStart(*row, 200));
    EXPECT_NEAR(ContentY(), 500, 0.01f);
    // A drag takes over from an animation.
    s->ScrollTo(Vector2(0, 1), 0.3f);
    Drag(s, kCentre, Vector2(0, 10), 1, false);
    engine.RunFor(0.4f);
    EXPECT_NEAR(ContentY(), 510, 0.01f);
}

}  // namespace
