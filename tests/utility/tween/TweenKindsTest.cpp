// Every tween kind moves its own property from its start to its end value in
// each mode, under a stepped clock (duration 1 s, frames of 0.25 s).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "utility/tween/TweenBlur.h"
#include "utility/tween/TweenMaterialColor.h"
#include "utility/tween/TweenMaterialFloat.h"
#include "utility/tween/TweenPosition.h"
#include "utility/tween/TweenRotation.h"
#include "utility/tween/TweenScale.h"
#include "utility/tween/TweenSpriteColor.h"
#include "utility/tween/TweenUIColor.h"
#include "utility/tween/TweenUIGroupAlpha.h"
#include "utility/tween/TweenUILayoutWeight.h"
#include "utility/tween/TweenUIPivot.h"

using namespace zelto;

using namespace CorvitLib::Tween;
using namespace tweentest;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

using Values = std::vector<float>;

// One kind of tween with everything the shared tests need. Values are flattened to floats, so one
// comparison serves vectors, colours and single numbers, provided read returns as many components
// as from and to hold.
struct KindCase {
    std::string name;
    std::function<TweenBehaviour*(GameObject*)> make;  // adds the target and a stopped tween
    std::function<Values(GameObject*)> read;
    Values from;
    Values to;
    bool rectObject = false;  // made with a UI rectangle as its transform
};

Values Of(Vector3 v) {
    return {v.x, v.y, v.z};
}
Values Of(Vector2 v) {
    return {v.x, v.y};
}
Values Of(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Lists the rows that the three mode tests run through. Each make adds the target component before
// the tween, because the tween looks for its target as it is set up and logs an error if there is
// none. A new kind needs only another row here.
std::vector<KindCase> Kinds() {
    std::vector<KindCase> k;
    k.push_back({"Position",
                 [](GameObject* go) {
                     return AddTween<TweenPosition>(go, [](TweenPosition& t) {
                         t.GetTween().from = {1, 2, 3};
                         t.GetTween().to = {5, -2, 11};
                     });
                 },
                 [](GameObject* go) { return Of(go->transform()->localPosition()); },
                 {1, 2, 3},
                 {5, -2, 11}});
    k.push_back({"PositionOffset",
                 [](GameObject* go) {
                     return AddTween<TweenPosition>(go, [](TweenPosition& t) {
                         t.GetTween().from = {1, 1, 0};
                         t.GetTween().to = {2, 4, 0};
                         // The end is taken relative to the start: (1, 1) + (2, 4) gives the
                         // expected (3, 5).
                         t.GetTween().isToOffset = true;
                     });
                 },
                 [](GameObject* go) { return Of(go->transform()->localPosition()); },
                 {1, 1, 0},
                 {3, 5, 0}});
    k.push_back({"PositionOnUIRect",
                 [](GameObject* go) {
                     return AddTween<TweenPosition>(go, [](TweenPosition& t) {
                         // The z values 7 and 9 must have no effect: a UI rectangle is moved by
                         // its two-dimensional anchored position.
                         t.GetTween().from = {0, 10, 7};
                         t.GetTween().to = {40, -10, 9};
                     });
                 },
                 [](GameObject* go) {
                     // The anchored position moves; the plain position stays.
                     Values v = Of(static_cast<FakeRect*>(go->transform())->anchored);
                     // Added as a third component, expected to be 0 throughout, to show that the
                     // plain z is left alone.
                     v.push_back(go->transform()->localPosition().z);
                     return v;
                 },
                 {0, 10, 0},
                 {40, -10, 0},
                 true});
    k.push_back({"Rotation",
                 [](GameObject* go) {
                     return AddTween<TweenRotation>(go, [](TweenRotation& t) {
                         // Both ends lie between 0 and 90 degrees, so the angle read back needs no
                         // unwrapping; half way is 50.
                         t.GetTween().from = {0, 0, 10};
                         t.GetTween().to = {0, 0, 90};
                     });
                 },
                 [](GameObject* go) { return Values{go->transform()->localEulerAngles().z}; },
                 {10},
                 {90}});
    k.push_back({"Scale",
                 [](GameObject* go) {
                     return AddTween<TweenScale>(go, [](TweenScale& t) {
                         t.GetTween().from = {1, 1, 1};
                         // Each axis has its own target and z shrinks while the others grow, so
                         // mixed-up axes would show.
                         t.GetTween().to = {2, 3, 0.5f};
                     });
                 },
                 [](GameObject* go) { return Of(go->transform()->localScale()); },
                 {1, 1, 1},
                 {2, 3, 0.5f}});
    k.push_back({"UIGroupAlpha",
                 [](GameObject* go) {
                     go->AddComponent<FakeCanvasGroup>();
                     return AddTween<UI::TweenUIGroupAlpha>(go, [](UI::TweenUIGroupAlpha& t) {
                         t.GetTween().from = 0.0f;
                         t.GetTween().to = 0.8f;
                     });
                 },
                 [](GameObject* go) { return Values{go->GetComponent<FakeCanvasGroup>()->value}; },
                 {0},
                 {0.8f}});
    k.push_back({"UIPivot",
                 [](GameObject* go) {
                     return AddTween<UI::TweenUIPivot>(go, [](UI::TweenUIPivot& t) {
                         t.GetTween().from = {0, 0};
                         t.GetTween().to = {1, 0.5f};
                     });
                 },
                 [](GameObject* go) { return Of(static_cast<FakeRect*>(go->transform())->pivotValue); },
                 {0, 0},
                 {1, 0.5f},
                 true});
    k.push_back({"UIColor",
                 [](GameObject* go) {
                     go->AddComponent<FakeGraphic>();
                     return AddTween<UI::TweenUIColor>(go, [](UI::TweenUIColor& t) {
                         t.GetTween().from = Color(1, 0, 0, 1);
                         t.GetTween().to = Color(0, 0, 1, 0.5f);
                     });
                 },
                 [](GameObject* go) { return Of(go->GetComponent<FakeGraphic>()->value); },
                 {1, 0, 0, 1},
                 {0, 0, 1, 0.5f}});
    k.push_back({"UILayoutWeight",
                 [](GameObject* go) {
                     go->AddComponent<FakeLayoutElement>();
                     return AddTween<UI::TweenUILayoutWeight>(go, [](UI::TweenUILayoutWeight& t) {
                         // Both axes are switched on, since read compares both weights.
                         t.GetTween().width = true;
                         t.GetTween().height = true;
                         t.GetTween().from = {1, 2};
                         t.GetTween().to = {3, 6};
                     });
                 },
                 [](GameObject* go) {
                     auto* e = go->GetComponent<FakeLayoutElement>();
                     return Values{e->width, e->height};
                 },
                 {1, 2},
                 {3, 6}});
    k.push_back({"MaterialColor",
                 [](GameObject* go) {
                     go->AddComponent<engine::MeshRenderer>();
                     return AddTween<Render::TweenMaterialColor>(go, [](Render::TweenMaterialColor& t) {
                         t.GetTween().from = Color(1, 1, 1, 1);
                         // The end alpha stays above 0, so the renderer is never switched off for
                         // being transparent; a separate test below covers that. No property name
                         // is set, and read finds the colour under "_BaseColor".
                         t.GetTween().to = Color(0, 1, 0, 0.5f);
                     });
                 },
                 [](GameObject* go) { return Of(go->GetComponent<engine::MeshRenderer>()->GetColor("_BaseColor")); },
                 {1, 1, 1, 1},
                 {0, 1, 0, 0.5f}});
    k.push_back({"MaterialFloat",
                 [](GameObject* go) {
                     go->AddComponent<engine::MeshRenderer>();
                     return AddTween<Render::TweenMaterialFloat>(go, [](Render::TweenMaterialFloat& t) {
                         // Has to be the same name that read asks the renderer for. The value
                         // falls from 2 through 0 to -2, which covers a negative end.
                         t.GetTween().propertyName = "_Glow";
                         t.GetTween().from = 2.0f;
                         t.GetTween().to = -2.0f;
                     });
                 },
                 [](GameObject* go) { return Values{go->GetComponent<engine::MeshRenderer>()->GetFloat("_Glow")}; },
                 {2},
                 {-2}});
    k.push_back({"SpriteColor",
                 [](GameObject* go) {
                     go->AddComponent<engine::SpriteRenderer>();
                     return AddTween<Render::TweenSpriteColor>(go, [](Render::TweenSpriteColor& t) {
                         t.GetTween().from = Color(1, 1, 1, 1);
                         t.GetTween().to = Color(1, 0, 0, 0);
                     });
                 },
                 [](GameObject* go) { return Of(go->GetComponent<engine::SpriteRenderer>()->color); },
                 {1, 1, 1, 1},
                 {1, 0, 0, 0}});
    k.push_back({"Blur",
                 [](GameObject* go) {
                     go->AddComponent<FakeMaterialImage>();
                     return AddTween<TweenBlur>(go, [](TweenBlur& t) {
                         // This kind drives two properties at once. The start colour is left at
                         // its default, whose alpha is expected to be 0, so half way the size is 4
                         // and the alpha 0.25.
                         t.GetTween().fromSize = 0.0f;
                         t.GetTween().toSize = 8.0f;
                         t.GetTween().toColor = Color(0, 0, 0, 0.5f);
                     });
                 },
                 [](GameObject* go) {
                     auto* image = go->GetComponent<FakeMaterialImage>();
                     return Values{image->floats["_Size"], image->colors["_Color"].a};
                 },
                 {0, 0},
                 {8, 0.5f}});
    return k;
}

// The expected value is a plain straight line between the ends, which holds because these tweens
// keep their default curve: 2 to -2 at 0.75 gives -1. The second list must be at least as long as
// the first.
Values Mix(const Values& a, const Values& b, float t) {
    Values out;
    for (std::size_t i = 0; i < a.size(); ++i) out.push_back(a[i] + (b[i] - a[i]) * t);
    return out;
}

// Runs one row of the table in a given mode. Make creates the object and hooks up the counters,
// the test steps the clock, and ExpectAt compares the target's property with the interpolated
// value.
class TweenKinds : public TweenFixture, public ::testing::WithParamInterface<KindCase> {
protected:
    TweenBehaviour* Make(TweenMode mode) {
        const KindCase& k = GetParam();
        // The kind of transform is fixed when the object is created, so the choice cannot be left
        // to the row's make function.
        go = k.rectObject ? GameObject::Create<FakeRect>("Tweened") : GameObject::Create("Tweened");
        TweenBehaviour* tween = k.make(go);
        // Can be changed this late because the tween has not been played yet; a Once tween has no
        // pass state to undo.
        tween->mode = mode;
        tween->events.onEnd.Add([this] { ++ends; });
        tween->events.onStop.Add([this] { ++stops; });
        return tween;
    }
    void ExpectAt(float progress, const std::string& when) {
        const KindCase& k = GetParam();
        const Values expected = Mix(k.from, k.to, progress);
        const Values actual = k.read(go);
        // Checked first so that the loop cannot index past the end of either list. A failure
        // leaves only this helper, not the calling test.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i], expected[i], 1e-3f) << k.name << " component " << i << " " << when;
        }
    }
    GameObject* go = nullptr;
    int ends = 0;
    int stops = 0;
};

TEST_P(TweenKinds, OnceStopsAtTheEndValue) {
    TweenBehaviour* tween = Make(TweenMode::Once);
    // The start value is already applied when the tween is set up, before any Play.
    ExpectAt(0.0f, "after init");
    tween->Play();
    Steps(2);
    ExpectAt(0.5f, "half way");
    Steps(2);
    ExpectAt(1.0f, "at the end");
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stops, 1);
    // Runs past the end to show that a stopped tween neither moves on nor raises its events again.
    Steps(2);
    ExpectAt(1.0f, "after the end");
}

TEST_P(TweenKinds, LoopWrapsAndReachesTheEndWhenRunBackward) {
    TweenBehaviour* tween = Make(TweenMode::Loop);
    tween->Play();
    Steps(3);
    ExpectAt(0.75f, "three quarters");
    // The fourth step lands exactly on the end of the pass. Loop wraps 1 to 0 at once, so the end
    // value is not seen in a forward run; only onEnd tells that it was reached.
    Steps(1);
    ExpectAt(0.0f, "wrapped to the start");
    EXPECT_EQ(ends, 1);
    Steps(2);
    ExpectAt(0.5f, "second pass");
    EXPECT_TRUE(tween->isPlaying());

    tween->ResetAndPlay(false);  // backward from the end: each wrap lands on the end value
    ExpectAt(1.0f, "reset to the end");
    // Four quarter steps take the time from 1 to 0, where the backward wrap puts it at 1 again.
    Steps(4);
    ExpectAt(1.0f, "wrapped to the end");
    EXPECT_TRUE(tween->isPlaying());
    EXPECT_EQ(stops, 1);  // the reset stopped it once
}

TEST_P(TweenKinds, PingPongTurnsAtTheEndValue) {
    TweenBehaviour* tween = Make(TweenMode::PingPong);
    tween->Play();
    // Landing exactly on 1 reflects to 2 - 1 = 1, so the end value is visible here, unlike in
    // Loop.
    Steps(4);
    ExpectAt(1.0f, "at the end");
    Steps(2);
    ExpectAt(0.5f, "on the way back");
    Steps(2);
    ExpectAt(0.0f, "back at the start");
    Steps(1);
    ExpectAt(0.25f, "second round");
    EXPECT_TRUE(tween->isPlaying());
    // Counts turns, not round trips: one at the end and one back at the start.
    EXPECT_EQ(tween->state().loopCycle, 2);
}

// The row names become part of the test names, so they must be unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(AllKinds, TweenKinds, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

TEST_F(TweenFixture, CurveOvershootIsFollowedByMotionAndClampedByColour) {
    // The curve rises to 1.5 at half time before settling at 1, so the eased progress leaves the
    // range 0 to 1.
    const auto overshoot = engine::AnimationCurve({{0, 0}, {0.5f, 1.5f}, {1, 1}});
    GameObject* go = GameObject::Create("Overshoot");
    go->AddComponent<FakeGraphic>();
    auto* move = AddTween<TweenPosition>(go, [&](TweenPosition& t) {
        t.GetTween().to = {10, 0, 0};
        t.curve = overshoot;
    });
    auto* colour = AddTween<UI::TweenUIColor>(go, [&](UI::TweenUIColor& t) {
        t.GetTween().from = Color(0, 0, 0, 1);
        t.GetTween().to = Color(1, 1, 1, 1);
        t.curve = overshoot;
    });
    // SetProgress applies the value at once, so no step is needed. Position follows the curve to
    // 10 * 1.5 = 15, while the red channel, which would also be 1.5, is held at 1.
    move->SetProgress(0.5f);
    colour->SetProgress(0.5f);
    EXPECT_NEAR(go->transform()->localPosition().x, 15.0f, 1e-3f);
    EXPECT_FLOAT_EQ(go->GetComponent<FakeGraphic>()->value.r, 1.0f);
}

TEST_F(TweenFixture, MaterialColorSwitchesTheRendererOffWhileTransparent) {
    GameObject* go = GameObject::Create("Fade");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* tween = AddTween<Render::TweenMaterialColor>(go, [](Render::TweenMaterialColor& t) {
        // Setting the tween up applies this alpha of 0, which already switches the renderer off
        // before anything plays.
        t.GetTween().from = Color(1, 1, 1, 0);
        t.GetTween().to = Color(1, 1, 1, 1);
    });
    EXPECT_FALSE(renderer->enabled());
    tween->SetProgress(0.5f);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FLOAT_EQ(renderer->GetColor("_BaseColor").a, 0.5f);
    // With the option off, going back to alpha 0 leaves the renderer as it is, so it stays on from
    // the previous step.
    tween->GetTween().disableRendererWhenHidden = false;
    tween->SetProgress(0.0f);
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(TweenFixture, SaveAsFromAndToReadTheTargetsCurrentValues) {
    GameObject* go = GameObject::Create<FakeRect>("Read");
    auto* rect = static_cast<FakeRect*>(go->transform());
    // In offset mode ReadTo stores a difference, so ReadFrom has to run first: (5, 10) - (3, 4)
    // gives (2, 6).
    auto* move = AddTween<TweenPosition>(go, [](TweenPosition& t) { t.GetTween().isToOffset = true; });
    auto* blurImage = go->AddComponent<FakeMaterialImage>();
    auto* blur = AddTween<TweenBlur>(go, [](TweenBlur&) {});

    rect->anchored = {3, 4};
    move->ReadFrom();
    rect->anchored = {5, 10};
    move->ReadTo();
    EXPECT_EQ(move->GetTween().from, Vector3(3, 4, 0));
    EXPECT_EQ(move->GetTween().to, Vector3(2, 6, 0));  // an offset from `from`

    // Written straight to the fake material, past the tween, so the values can only reach the
    // tween through ReadTo. It picks up the size and the full colour, not just the alpha.
    blurImage->floats["_Size"] = 6.0f;
    blurImage->colors["_Color"] = Color(0.1f, 0.2f, 0.3f, 0.4f);
    blur->ReadTo();
    EXPECT_FLOAT_EQ(blur->GetTween().toSize, 6.0f);
    EXPECT_EQ(blur->GetTween().toColor, Color(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST_F(TweenFixture, MissingTargetIsLoggedAndMovesNothing) {
    GameObject* go = GameObject::Create("Bare");
    // The object has no canvas group. That is noticed and logged while the tween is being set up,
    // not when it first plays.
    auto* tween = AddTween<UI::TweenUIGroupAlpha>(go, [](UI::TweenUIGroupAlpha& t) { t.GetTween().to = 1.0f; });
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Bare has no component for its tween to animate"));
    tween->Play();
    // Five steps are longer than the default duration of one second, so the check below holds
    // whether Play refuses to start or the tween runs out without a target.
    Steps(5);
    EXPECT_FALSE(tween->isPlaying());
}

}  // namespace
