/*
 * Checks the frame loop: how a step's length becomes scaled time and fixed steps, when the run
 * calls stop, and in what order quitting and shutdown happen. The tests advance the engine
 * themselves, so frame counts and times can be compared with exact expectations.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
using EngineLoop = testsupport::EngineFixture;

struct Counter : Component {
    int fixed = 0, updates = 0;
    float lastFixedDelta = 0.0f;
    void FixedUpdate() override {
        ++fixed;
        // Inside FixedUpdate the delta reads as the fixed step, 0.02, and not as the frame's 0.05.
        lastFixedDelta = Time::deltaTime();
    }
    void Update() override { ++updates; }
};
}  // namespace

TEST_F(EngineLoop, ClockFollowsTimeScaleAndFixedStepsAccumulate) {
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    Time::SetFixedDeltaTime(0.02f);
    engine.Step(0.05f);  // 2 fixed steps, 0.01 s left over
    EXPECT_EQ(c->fixed, 2);
    EXPECT_FLOAT_EQ(c->lastFixedDelta, 0.02f);
    engine.Step(0.05f);  // 0.06 s -> 3 more
    EXPECT_EQ(c->fixed, 5);

    Time::SetTimeScale(0.0f);  // paused: frames go on, scaled time and fixed steps stop
    engine.Step(0.05f);
    EXPECT_EQ(c->fixed, 5);
    EXPECT_EQ(c->updates, 3);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
    // Two frames ran at scale 1 and the third at 0, so scaled time is 2 x 0.05 = 0.1 while
    // unscaled time is 0.15.
    EXPECT_NEAR(Time::time(), 0.1f, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime(), 0.15f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 3);

    Time::SetTimeScale(1.0f);
    engine.Step(5.0f);  // a long stall counts as maximumDeltaTime of scaled time
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
}

TEST_F(EngineLoop, RunUntilStopsWhenDoneOrAtTheLimit) {
    EXPECT_TRUE(engine.RunUntil([] { return Time::frameCount() == 10; }, 1.0f));
    EXPECT_EQ(Time::frameCount(), 10);
    // A limit of 0.5 s in steps of 0.1 s gives five more frames, from 10 to 15.
    EXPECT_FALSE(engine.RunUntil([] { return false; }, 0.5f, 0.1f));
    EXPECT_EQ(Time::frameCount(), 15);
}

TEST_F(EngineLoop, QuitStopsTheRunAndShutdownRaisesQuittingOnce) {
    struct Quitter : Component {
        int quits = 0;
        void Update() override {
            if (Time::frameCount() == 3) Application::Quit(4);
        }
        void OnApplicationQuit() override { ++quits; }
    };
    auto* q = GameObject::Create("q")->AddComponent<Quitter>();
    // Shutdown destroys the object, so a raw pointer would dangle in the last checks.
    Weak<Quitter> watch = q;
    int quitting = 0;
    Application::quitting().Add([&] {
        ++quitting;
        EXPECT_TRUE(watch.IsAlive());  // raised before objects are destroyed
        EXPECT_EQ(watch->quits, 0);
    });
    // The frame that asks to quit is still counted, so the run returns 3 long before ten seconds
    // pass. The application counts as playing until Shutdown.
    EXPECT_EQ(engine.RunFor(10.0f), 3);
    EXPECT_EQ(Application::exitCode(), 4);
    EXPECT_TRUE(Application::isPlaying());
    engine.Shutdown();
    engine.Shutdown();
    EXPECT_EQ(quitting, 1);
    EXPECT_FALSE(watch.IsAlive());
    EXPECT_FALSE(Application::isPlaying());
}
