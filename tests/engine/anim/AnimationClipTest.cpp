/*
 * Samples animation clips onto small object trees and reads the results back from transforms, a
 * fake UI component and a lambda. One test puts many tracks into a single clip and samples it
 * once, so it also shows that tracks for different objects and properties do not disturb each
 * other. The other samples outside a clip's length, held and looping, and then looks at the order
 * in which events are stored.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/core/PropertyTargets.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Stands in for a UI element with an alpha and a rectangle.
class FakeUi : public Component, public IAlphaTarget, public IRectTarget {
public:
    // Starts at 1 while the alpha track is expected to give 0.25, so a track that did not reach
    // the component would show.
    float a = 1.0f;
    Vector2 anchored;
    float alpha() const override { return a; }
    void SetAlpha(float value) override { a = value; }
    Vector2 anchoredPosition() const override { return anchored; }
    void SetAnchoredPosition(Vector2 p) override { anchored = p; }
    Vector2 pivot() const override { return {}; }
    void SetPivot(Vector2) override {}
};

class AnimationClipTest : public testsupport::EngineFixture {};

TEST_F(AnimationClipTest, TracksSetTheirPropertiesOnTheObjectsTheirPathsName) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* leaf = GameObject::Create("Leaf", child);
    // Leaf starts inactive for two checks: its scale track must still reach it, and its Active
    // track must have something to switch on.
    leaf->SetActive(false);
    FakeUi* ui = child->AddComponent<FakeUi>();

    // Each track ramps from 0 to twice its target over 2 s; sampled at 1 s.
    struct Case {
        const char* path;
        AnimatedProperty property;
        float target;
    };
    // Some rows carry a rule of their own. LocalScale drives all three axes from one curve, 0.75
    // on Active must count as on, and "Nowhere" names no object: its 9 must not land on the root,
    // whose x is expected to be 1.5.
    const Case cases[] = {
        {"", AnimatedProperty::LocalPositionX, 1.5f},
        {"", AnimatedProperty::LocalPositionY, 2.5f},
        {"", AnimatedProperty::LocalPositionZ, -1.0f},
        {"Child", AnimatedProperty::LocalScaleX, 2.0f},
        {"Child", AnimatedProperty::LocalScaleY, 3.0f},
        {"Child", AnimatedProperty::LocalRotationZ, 45.0f},
        {"Child", AnimatedProperty::Alpha, 0.25f},
        {"Child", AnimatedProperty::AnchoredPositionX, 7.0f},
        {"Child", AnimatedProperty::AnchoredPositionY, -3.0f},
        {"Child/Leaf", AnimatedProperty::LocalScale, 0.5f},
        {"Child/Leaf", AnimatedProperty::Active, 0.75f},
        {"Nowhere", AnimatedProperty::LocalPositionX, 9.0f},
    };
    AnimationClip clip("Everything", 2.0f);
    // The curve ends at twice the target, so the middle of the clip gives the target itself: for
    // 1.5 it runs from 0 to 3 and reads 1.5 at 1 s.
    for (const Case& c : cases) clip.Track(c.path, c.property, AnimationCurve::Linear(0, 0, 2, 2 * c.target));
    float custom = 0.0f;
    // The callback gets the object its path names as well as the value. A wrong object would give
    // -1 instead of 8 * 1 / 2 = 4.
    clip.Custom(
        "Child", [&](GameObject& go, float v) { custom = go.name() == "Child" ? v : -1.0f; },
        AnimationCurve::Linear(0, 0, 2, 8));
    clip.Sample(*root, 1.0);

    const Vector3 p = root->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, 2.5f);
    EXPECT_FLOAT_EQ(p.z, -1.0f);
    const Vector3 s = child->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, 2.0f);
    EXPECT_FLOAT_EQ(s.y, 3.0f);
    EXPECT_FLOAT_EQ(s.z, 1.0f) << "other axes are kept";
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 45.0f, 1e-3);
    EXPECT_FLOAT_EQ(ui->a, 0.25f);
    EXPECT_EQ(ui->anchored, Vector2(7, -3));
    EXPECT_EQ(leaf->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f)) << "inactive objects are animated too";
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FLOAT_EQ(custom, 4.0f);
}

TEST_F(AnimationClipTest, TimeIsHeldAtTheEndsOrWrappedWhenLooping) {
    GameObject* go = GameObject::Create("Go");
    AnimationClip once("Once", 1.0f);
    once.Track("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 10));
    // Without looping, 3 s is held at the end of the 1 s clip (x = 10) and -1 s at its start (x =
    // 0).
    once.Sample(*go, 3.0);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10.0f);
    once.Sample(*go, -1.0);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.0f);

    AnimationClip looping("Loop", 1.0f, true);
    looping.Track("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 10));
    // 2.25 s is two whole loops and 0.25 s of the third, so x = 10 * 0.25 = 2.5.
    looping.Sample(*go, 2.25);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 2.5f);

    // Events keep time order whatever order they were added in, within the clip.
    looping.Event(0.75f, "b").Event(0.25f, "a").Event(5.0f, "end");
    ASSERT_EQ(looping.events.size(), 3u);
    EXPECT_EQ(looping.events[0].functionName, "a");
    // "end" was added at 5 s, is pulled back to the clip's length of 1 s and still sorts last.
    EXPECT_FLOAT_EQ(looping.events[2].time, 1.0f);
}

}  // namespace
