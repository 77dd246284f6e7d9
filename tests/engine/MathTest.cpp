/*
 * Checks the engine's value maths against results worked out by hand: curve evaluation, scalar
 * helpers, colour parsing and rectangle tests. The cases favour the limits, such as times outside
 * the keys, equal interpolation ends, malformed text and shared edges. The tests share no state
 * and need no running engine.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

using namespace engine;

TEST(AnimationCurve, EvaluatesHermiteAndClampsOutsideItsKeys) {
    // The slope is 4 / 2 = 2, so t = 1.5 gives 3, while t = 5 is held at the last key's 4.
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    // Flat ends reduce the curve to 3s^2 - 2s^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 3);
    // Steep tangents: 4 * h10 + h01 + 4 * h11 at s = 0.25.
    const AnimationCurve steep{Keyframe{0, 0, 0, 4}, Keyframe{1, 1, 4, 0}};
    struct Case {
        const AnimationCurve* curve;
        float t, expected;
    };
    const Case cases[] = {
        {&linear, -1, 0},     {&linear, 0, 0},     {&linear, 1, 2},          {&linear, 1.5f, 3},
        {&linear, 5, 4},      {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f}, {&ease, 2, 1},
        {&constant, 0.3f, 3}, {&constant, -5, 3},  {&steep, 0.5f, 0.5f},     {&steep, 0.25f, 0.53125f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << c.t;
}

TEST(AnimationCurve, EdgeShapes) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    EXPECT_EQ((AnimationCurve{Keyframe{1, 7}}.Evaluate(-3)), 7.0f);
    // An infinite tangent turns the segment into a step that holds 1 until the next key's own time
    // is reached.
    AnimationCurve step{Keyframe{0, 1, 0, Mathf::Infinity}, Keyframe{1, 2, Mathf::Infinity, 0}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 2.0f);
    AnimationCurve keys;
    EXPECT_EQ(keys.AddKey(1, 10), 0);
    EXPECT_EQ(keys.AddKey(0, 0), 0);  // kept in time order
    // A second key at time 1 is refused with -1 and leaves the value 10 in place, hence 5 halfway
    // from 0.
    EXPECT_EQ(keys.AddKey(1, 5), -1);
    EXPECT_NEAR(keys.Evaluate(0.5f), 5.0f, 1e-5f);
}

TEST(Mathf, Helpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // Equal ends give 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-1), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // The two floats differ by one rounding step, so plain equality would fail here.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    float v = 0, x = 0;
    float last = 0;
    for (int i = 0; i < 120; ++i) {
        // The same v goes into each call so that velocity carries over; 120 steps cover 2 seconds.
        x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60.0f);
        EXPECT_GE(x, last);
        EXPECT_LE(x, 10.0f);
        last = x;
    }
    EXPECT_NEAR(x, 10.0f, 0.05f);
}

TEST(Color, ParsesHtmlColours) {
    Color c;
    ASSERT_TRUE(Color::TryParseHtml("#FF8000", c));
    EXPECT_EQ(c, Color(1, 128 / 255.0f, 0, 1));
    // The leading # is optional, and a fourth pair of digits sets alpha: 0x80 is 128.
    ASSERT_TRUE(Color::TryParseHtml("00000080", c));
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    EXPECT_FALSE(Color::TryParseHtml("#GG0000", c));
    EXPECT_FALSE(Color::TryParseHtml("#FFF", c));
}

TEST(Rect, ContainsAndOverlaps) {
    const Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    // The right edge is outside, so x runs from 0 up to but not including 10.
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_EQ(r.center(), (Vector2{5, 2.5f}));
}
