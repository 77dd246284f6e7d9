// Motion paths and the small effect components.

#include <gtest/gtest.h>

#include <cmath>

#include "config/DebugFlags.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "ui/kit/BackgroundSizeController.h"
#include "ui/kit/BezierFollow.h"
#include "ui/kit/CleanupOnComplete.h"
#include "ui/kit/SunRays.h"
#include "ui/kit/UIBackgroundMoteFX.h"
#include "ui/kit/UIPath.h"
#include "ui/kit/UIResultsRainFX.h"
#include "ui/kit/UISpotlightEffect.h"
#include "ui/kit/UtilFunctions.h"

using namespace zelto;

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace zelto::ui;

// A step of 10 ms, so 100 steps make one second; the step counts in the tests below are times in
// this unit.
constexpr float kDt = 0.01f;

// The depth is 3 and not 0, so a test can tell whether a follower takes over the depth of its
// points.
GameObject* Point(const std::string& name, Vector2 at, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(Vector3(at.x, at.y, 3.0f));
    return go;
}

void ExpectNear(Vector2 a, Vector2 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

class EffectsTest : public testsupport::EngineFixture {
protected:
    // The engine goes first, while the settings its objects may read still hold. Screen size and
    // FAST_EFFECTS are global and would otherwise leak into the next test.
    void TearDown() override {
        engine.Shutdown();
        engine::Screen::Reset();
        DebugFlags::FAST_EFFECTS = false;
    }
};

// ---------------------------------------------------------------- UIPath

TEST_F(EffectsTest, PathRunsFromOriginToTargetPulledByItsHandles) {
    auto* path = GameObject::Create("Path")->AddComponent<UIPath>();
    EXPECT_FALSE(path->isValid());
    // An incomplete path evaluates to the zero vector instead of reading missing points.
    EXPECT_EQ(path->Evaluate(0.5f), Vector2());
    path->origin = Point("Origin", {0, 0});
    path->originHandle = Point("OriginHandle", {0, 8});
    path->target = Point("Target", {8, 0});
    EXPECT_FALSE(path->isValid()) << "three of four points";
    path->targetHandle = Point("TargetHandle", {8, 8});
    ASSERT_TRUE(path->isValid());

    // The ends must be hit and the middle raised. The last check goes outside the range: at t =
    // -0.5 the height is 3 * 2.25 * -0.5 * 8 + 3 * 1.5 * 0.25 * 8 = -27 + 9 = -18.
    ExpectNear(path->Evaluate(0.0f), {0, 0});
    ExpectNear(path->Evaluate(1.0f), {8, 0});
    // (o + 3 oh + 3 th + t) / 8 at the middle: the handles lift it to 6.
    ExpectNear(path->Evaluate(0.5f), {4, 6});
    // Not clamped: before its start the curve dips below the ends.
    EXPECT_NEAR(path->Evaluate(-0.5f).y, -18.0f, 1e-3f);

    // Handles on the straight line between the ends: every point is on it.
    for (float t : {0.1f, 0.37f, 0.8f}) {
        // The arguments after t are origin, origin handle, target, target handle, so the target
        // comes before its handle. All four points lie on y - 1 = 0.5 * (x - 1); for (9, 5) that
        // is 4 = 4.
        const Vector2 p = UIPath::Evaluate(t, {1, 1}, {3, 2}, {9, 5}, {6, 3.5f});
        EXPECT_NEAR(p.y - 1.0f, 0.5f * (p.x - 1.0f), 1e-4f) << t;
    }
    // The handles' roles: origin's handle pulls the start.
    const Vector2 early = UIPath::Evaluate(0.1f, {0, 0}, {0, 10}, {10, 0}, {10, 0});
    // At t = 0.1 the near handle gives 3 * 0.81 * 0.1 * 10 = 2.43. Were the handles' roles
    // swapped, the same point would give only 0.27.
    EXPECT_GT(early.y, 2.0f);
}

// ---------------------------------------------------------------- BezierFollow

TEST_F(EffectsTest, FollowerLoopsItsRoutesTwoSecondsEach) {
    // Each route is an object whose children, in order, are start, first handle, second handle and
    // end. The two full routes form a closed loop, above the line on the way out and below it on
    // the way back.
    GameObject* root = GameObject::Create("Routes");
    auto route = [&](const std::string& name, std::vector<Vector2> points) {
        GameObject* r = GameObject::Create(name, root);
        for (std::size_t i = 0; i < points.size(); ++i) Point("P" + std::to_string(i), points[i], r);
        return r;
    };
    GameObject* out = route("Out", {{0, 0}, {0, 4}, {10, 4}, {10, 0}});
    GameObject* back = route("Back", {{10, 0}, {10, -4}, {0, -4}, {0, 0}});
    GameObject* shortRoute = route("Short", {{0, 0}, {1, 1}, {2, 2}});
    GameObject* mover = GameObject::Create("Mover");
    auto* follow = mover->AddComponent<BezierFollow>();
    // The short route sits between the two good ones, so dropping it must also move the later
    // route up to index 1.
    follow->routes = {out, shortRoute, back};
    testsupport::LogCapture log;

    engine.Step(kDt);  // starts, then moves one step
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "four control points"));
    ASSERT_EQ(follow->routes.size(), 2u);
    // At 0.5 per second the parameter needs two seconds to run from 0 to 1.
    EXPECT_FLOAT_EQ(follow->speedModifier, 0.5f);
    // These 99 steps and the one above make 100, so the parameter is 100 * 0.01 * 0.5 = 0.5.
    for (int i = 1; i < 100; ++i) engine.Step(kDt);
    // One second in: the middle of the first curve (children 1 and 2 are the handles), at z 0.
    EXPECT_NEAR(follow->tParam(), 0.5f, 1e-3f);
    const Vector3 mid = mover->transform()->position();
    // The children run start, handle, handle, end, while Evaluate takes the end before its handle;
    // hence {10, 0} stands before {10, 4}. The expected point is about (5, 3).
    ExpectNear({mid.x, mid.y}, UIPath::Evaluate(follow->tParam(), {0, 0}, {0, 4}, {10, 0}, {10, 4}), 1e-3f);
    // The points lie at depth 3, so this shows that the follower does not take over their depth.
    EXPECT_EQ(mid.z, 0.0f);

    // 210 steps are 2.1 seconds, a little past the end of the first route. The ten extra steps
    // leave room for rounding at the change.
    for (int i = 0; i < 110; ++i) engine.Step(kDt);
    EXPECT_EQ(follow->routeToGo(), 1);
    EXPECT_LT(mover->transform()->position().y, 0.0f) << "on the way back, below the line";
    // 410 steps are 4.1 seconds: both routes are done and the first has begun again.
    for (int i = 0; i < 200; ++i) engine.Step(kDt);
    EXPECT_EQ(follow->routeToGo(), 0) << "after the last route, the first again";
}

// ---------------------------------------------------------------- SunRays

class SunRaysTest : public EffectsTest {
protected:
    // Builds beams at heights 0, 2, 4 and so on, with a colour that is not white, so a later
    // change to white can be seen. With start false no step is run, and the component has not
    // started yet.
    SunRays* MakeRays(int beams, bool start = true) {
        GameObject* go = GameObject::Create("Rays");
        for (int i = 0; i < beams; ++i) {
            GameObject* beam = GameObject::Create("Beam " + std::to_string(i), go);
            beam->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 2.0f * static_cast<float>(i), 0));
            auto* sprite = beam->AddComponent<engine::SpriteRenderer>();
            sprite->color = engine::Color(1.0f, 0.2f, 0.1f, 0.9f);
        }
        auto* rays = go->AddComponent<SunRays>();
        // Set before the first step, because the start heights are worked out with it during
        // set-up.
        rays->yOffset = 1.5f;
        if (start) engine.Step(kDt);
        return rays;
    }
    static float Alpha(const SunRays& rays, int beam = 0) {
        // The index is not checked, so the rays must be set up and have that beam.
        return rays.rayMovements()[static_cast<std::size_t>(beam)].sprite.Get()->color.a;
    }
};

TEST_F(SunRaysTest, BeamsDriftOnTheirOwnSines) {
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "FAST_EFFECTS" : "normal");
        DebugFlags::FAST_EFFECTS = fast;
        SunRays* rays = MakeRays(6);
        // There is one current instance for the whole program, which is why each pass destroys its
        // rays at the end.
        ASSERT_EQ(SunRays::current(), rays);
        ASSERT_EQ(rays->rayMovements().size(), 6u);
        // The random part of the speed stays below 1 / 400 = 0.0025 normally and below 1 / 80 =
        // 0.0125 with fast effects.
        const float divisor = fast ? 80.0f : 400.0f;
        for (std::size_t i = 0; i < 6; ++i) {
            const SunRays::RayMovement& ray = rays->rayMovements()[i];
            EXPECT_GE(ray.magnitude, SunRays::MOVE_DIST_MIN);
            EXPECT_LT(ray.magnitude, SunRays::MOVE_DIST_MAX);
            EXPECT_GE(ray.speed, SunRays::BASE_SPEED);
            EXPECT_LT(ray.speed, SunRays::BASE_SPEED + 1.0f / divisor);
            // Beam 2, placed at height 4, starts from 4 + 1.5 = 5.5.
            EXPECT_FLOAT_EQ(ray.startY, 2.0f * static_cast<float>(i) + 1.5f);
        }
        rays->phaseOffset = 0.3f;
        engine.Step(kDt);
        for (const SunRays::RayMovement& ray : rays->rayMovements()) {
            const Vector3 p = ray.beam.Get()->transform()->localPosition();
            // The phase has already moved on by the time it is read, so one step is taken off to
            // get the value the position was computed from.
            const float phaseUsed = ray.phase - ray.speed * kDt;
            EXPECT_NEAR(p.y, ray.startY + 5.0f * ray.magnitude * std::sin(phaseUsed + 0.3f), 1e-3f);
        }
        engine::Destroy(rays->gameObject());
        // Destroy alone is not relied on: the test runs a frame before it expects the current
        // instance to be cleared.
        engine.Step(kDt);
        EXPECT_EQ(SunRays::current(), nullptr);
    }
}

TEST_F(SunRaysTest, FadesAreSmoothstepsToTheirAlphaInWhite) {
    SunRays* rays = MakeRays(3);
    rays->SetDisplayed(true);
    // Half-way, the smoothstep is at half: between the sprites' 0.9 and 120/255.
    for (int i = 1; i < 50; ++i) engine.Step(kDt);
    // 120 / 255 is about 0.471, so the middle between it and 0.9 is about 0.685. Only 49 steps
    // have run, so SetDisplayed itself has to count for the first step of the fade.
    EXPECT_NEAR(Alpha(*rays), 0.5f * (120.0f / 255.0f) + 0.5f * 0.9f, 1e-3f);
    // 104 steps in all, just past the end of the fade.
    for (int i = 0; i < 55; ++i) engine.Step(kDt);
    EXPECT_FALSE(rays->isFading());
    for (int beam = 0; beam < 3; ++beam) {
        const engine::Color c = rays->rayMovements()[static_cast<std::size_t>(beam)].sprite.Get()->color;
        // An exact comparison: the fade must end on its target and not merely close to it.
        EXPECT_EQ(c, engine::Color(1, 1, 1, 120.0f / 255.0f)) << "white, whatever colour it had";
    }

    // Hiding and, half-way, showing again: the new fade starts from where the old one was.
    rays->SetDisplayed(false);
    for (int i = 1; i < 50; ++i) engine.Step(kDt);
    const float midway = Alpha(*rays);
    // Interrupts the running fade. Starting again from the full or the hidden alpha would show as
    // a visible jump.
    rays->SetDisplayed(true);
    EXPECT_TRUE(rays->isFading());
    // No frame has run since the restart; the tolerance leaves room for the small step the call
    // itself may take.
    EXPECT_NEAR(Alpha(*rays), midway, 0.01f) << "no jump at the restart";
    for (int i = 0; i < 100; ++i) engine.Step(kDt);
    EXPECT_FLOAT_EQ(Alpha(*rays), 120.0f / 255.0f);
}

TEST_F(SunRaysTest, SetDisplayedBeforeStartSetsUpAndRaysWithoutBeamsDoNothing) {
    SunRays* early = MakeRays(2, false);
    // Called before the first frame, so the call has to do the set-up that would otherwise come
    // with the start.
    early->SetDisplayed(true);
    EXPECT_TRUE(early->started());
    EXPECT_EQ(early->rayMovements().size(), 2u);
    engine.Step(kDt);
    // A second set-up in the normal start would list the beams twice and give 4.
    EXPECT_EQ(early->rayMovements().size(), 2u) << "set up once";
    engine::Destroy(early->gameObject());
    engine.Step(kDt);

    // Created after the first rays are gone, so the warning can only come from the empty ones.
    testsupport::LogCapture log;
    SunRays* empty = MakeRays(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no beams"));
    empty->SetDisplayed(true);
    engine.Step(kDt);
    // With no beams to colour, the request to show them must not leave a fade running.
    EXPECT_FALSE(empty->isFading());
}

// ---------------------------------------------------------------- sizers and small effects

TEST_F(EffectsTest, NoiseSizeFollowsTheScreen) {
    engine::Screen::SetSize(1080, 1920);
    GameObject* go = GameObject::Create<engine::ui::RectTransform>("Backdrop");
    auto* image = go->AddComponent<engine::ui::RawImage>();
    // The material must be there before the first step, since the controller reports an error and
    // disables itself without one.
    image->material = std::make_shared<engine::Material>();
    go->AddComponent<BackgroundSizeController>();
    engine.Step(kDt);
    // The size is the screen's pixels divided by 64: 1080 / 64 = 16.875 and 1920 / 64 = 30. After
    // the screen is turned, the two values swap.
    EXPECT_EQ(image->material->GetVector("_NoiseTexSize"), (engine::Vector4{16.875f, 30.0f, 0.0f, 0.0f}));
    engine::Screen::SetSize(1920, 1080);
    engine.Step(kDt);
    EXPECT_EQ(image->material->GetVector("_NoiseTexSize"), (engine::Vector4{30.0f, 16.875f, 0.0f, 0.0f}));

    testsupport::LogCapture log;
    GameObject* bare = GameObject::Create<engine::ui::RectTransform>("Bare");
    bare->AddComponent<engine::ui::RawImage>();
    auto* controller = bare->AddComponent<BackgroundSizeController>();
    engine.Step(kDt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RawImage does not have a material assigned!"));
    // The controller turns itself off, so it does not look for the missing material again in each
    // frame.
    EXPECT_FALSE(controller->enabled());
}

TEST_F(EffectsTest, ParticleSizersFollowTheirRectangles) {
    GameObject* parent = GameObject::Create<engine::ui::RectTransform>("Results");
    auto* parentRect = static_cast<engine::ui::RectTransform*>(parent->transform());
    parentRect->SetSizeDelta({800, 600});

    GameObject* rainObject = GameObject::Create<engine::ui::RectTransform>("Rain", parent);
    // Kept inactive while it is configured, so that activation finds the particle system, its size
    // and the anchors all in place.
    rainObject->SetActive(false);
    static_cast<engine::ui::RectTransform*>(rainObject->transform())->SetAnchors({0, 0}, {1, 1});
    static_cast<engine::ui::RectTransform*>(rainObject->transform())->SetSizeDelta({0, 0});
    auto* rain = rainObject->AddComponent<engine::ParticleSystem>();
    rain->startSizeMax = 30.0f;
    rainObject->AddComponent<UIResultsRainFX>();
    rainObject->SetActive(true);
    auto* rainRect = static_cast<engine::ui::RectTransform*>(rainObject->transform());
    // No engine step runs in this test: the values must be right as soon as the object is
    // activated or its rectangle changes.
    EXPECT_FLOAT_EQ(rainRect->rect().width, 800.0f);
    EXPECT_FLOAT_EQ(rainRect->rect().height, 0.0f) << "pinned to the top edge";
    EXPECT_FLOAT_EQ(rainRect->anchorMin().y, 1.0f);
    // Rate and radius are both half the width, 800 / 2 = 400. The offset below is half the largest
    // particle, 30 / 2 = 15, which lifts the source above the edge.
    EXPECT_FLOAT_EQ(rain->rateOverTime, 400.0f);
    EXPECT_FLOAT_EQ(rain->radius, 400.0f);
    EXPECT_EQ(rain->shapeOffset, Vector3(0, 15.0f, 0));
    // Only the parent is resized; the rain follows because its anchors span the parent's width.
    parentRect->SetSizeDelta({400, 600});
    EXPECT_FLOAT_EQ(rain->rateOverTime, 200.0f) << "follows a new width";

    GameObject* motesObject = GameObject::Create<engine::ui::RectTransform>("Motes", parent);
    motesObject->SetActive(false);
    auto* motes = motesObject->AddComponent<engine::ParticleSystem>();
    motesObject->AddComponent<UIBackgroundMoteFX>();
    auto* motesRect = static_cast<engine::ui::RectTransform*>(motesObject->transform());
    motesRect->SetSizeDelta({300, 200});
    motesObject->transform()->SetLocalScale(Vector3(2, 2, 1));
    motesObject->SetActive(true);
    EXPECT_EQ(motes->shape, engine::ParticleSystem::Shape::Box);
    // The rectangle is divided by the object's scale, 300 / 2 = 150 and 200 / 2 = 100, so that the
    // scaled box covers the rectangle's own size.
    EXPECT_EQ(motes->boxSize, Vector2(150, 100));
    motesRect->SetSizeDelta({500, 200});
    EXPECT_EQ(motes->boxSize, Vector2(250, 100));
}

TEST_F(EffectsTest, CleanupDestroysOnlyWhenAskedTo) {
    auto* keep = GameObject::Create("Keep")->AddComponent<CleanupOnComplete>();
    keep->destroy = false;
    auto* drop = GameObject::Create("Drop")->AddComponent<CleanupOnComplete>();
    // Weak references are taken before the calls, because the raw pointer to a destroyed object
    // may not be used afterwards.
    engine::Weak<GameObject> kept = keep->gameObject(), dropped = drop->gameObject();
    keep->OnComplete();
    drop->OnComplete();
    // Gives the requested destruction a frame to take effect before the references are read.
    engine.Step(kDt);
    EXPECT_TRUE(kept.Get());
    EXPECT_FALSE(dropped.Get());
}

TEST_F(EffectsTest, SpotlightStartsItsStateAtTheOffset) {
    auto controller = std::make_shared<engine::AnimatorController>("Spotlight");
    auto& base = controller->AddLayer("Base");
    // "Idle" is added besides "Pulse" so that finding "Pulse" later shows the effect's doing and
    // not the only state there is.
    base.AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 2.0f, true));
    base.AddState("Pulse", std::make_shared<engine::AnimationClip>("Pulse", 2.0f, true));
    GameObject* go = GameObject::Create("Spotlight");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->controller = controller;
    // Lets the animator start by itself first; the effect then has to switch it over when the
    // object is activated again.
    engine.Step(kDt);
    go->SetActive(false);
    auto* spotlight = go->AddComponent<UISpotlightEffect>();
    spotlight->animator = animator;
    spotlight->animationName = "Pulse";
    spotlight->offset = 0.5f;
    go->SetActive(true);
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(state.name, "Pulse");
    // The offset is in seconds: 0.5 of a 2-second clip is 0.25 of its length. No step follows the
    // activation, so no time is added.
    EXPECT_NEAR(state.normalizedTime, 0.25f, 1e-4f);
}

TEST_F(EffectsTest, WorldRectIsTheBottomLeftCornerAndTheScaledSize) {
    GameObject* parent = GameObject::Create<engine::ui::RectTransform>("Parent");
    // Different scales for the two axes, so mixing up width and height cannot go unnoticed.
    parent->transform()->SetLocalScale(Vector3(2, 3, 1));
    GameObject* go = GameObject::Create<engine::ui::RectTransform>("Box", parent);
    auto* rect = static_cast<engine::ui::RectTransform*>(go->transform());
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({10, 20});
    const engine::Rect world = UtilFunctions::GetWorldRect(*rect);
    // The box is centred on its position, so its left edge is 10 - 50 = -40, scaled to -80, and
    // its bottom is 20 - 25 = -5, scaled to -15. The parent's scale applies to the position as
    // well as to the size.
    EXPECT_FLOAT_EQ(world.x, (10.0f - 50.0f) * 2.0f);
    EXPECT_FLOAT_EQ(world.y, (20.0f - 25.0f) * 3.0f);
    EXPECT_FLOAT_EQ(world.width, 200.0f);
    EXPECT_FLOAT_EQ(world.height, 150.0f);
}

}  // namespace
