// Timing, events and the run state of one tween, under a stepped clock. The
// probe moves x from 0 to 1 over one second, so x reads as the progress.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Time.h"
#include "utility/tween/TweenPosition.h"

using namespace CorvitLib::Tween;
using namespace tweentest;
using engine::GameObject;

namespace {

// The mode is set inside the init callback, and the tween comes back stopped, so a test can still
// change its fields and add handlers before Play.
TweenPosition* Probe(GameObject* go, TweenMode mode = TweenMode::Once) {
    return AddTween<TweenPosition>(go, [mode](TweenPosition& t) {
        t.mode = mode;
        t.GetTween().to = {1, 0, 0};
    });
}

float X(const GameObject* go) {
    return go->transform()->localPosition().x;
}

// Absolute time is set by hand while the deltas still come from the engine, so a test can jump the
// clock to a chosen moment without stepping through the time between.
class FixedClock : public TweenManager::ITimeProvider {
public:
    float now = 0.0f;
    float deltaTime() const override { return engine::Time::deltaTime(); }
    float unscaledDeltaTime() const override { return engine::Time::unscaledDeltaTime(); }
    float time() const override { return now; }
    float unscaledTime() const override { return now; }
};

class Tween : public TweenFixture {
protected:
    // The provider is a static raw pointer to a clock on a test's stack, so it has to be cleared
    // before the next test runs.
    void TearDown() override { TweenManager::customTimeProvider = nullptr; }
    GameObject* go = GameObject::Create("Probe");
};

TEST_F(Tween, DelayReappliesTheStartAndItsOvershootMovesInTheSameStep) {
    auto* tween = Probe(go);
    tween->delay = 0.5f;
    int begins = 0;
    tween->events.onBegin.Add([&] { ++begins; });
    tween->Play();
    go->transform()->SetLocalPosition({5, 0, 0});  // moved by someone else while waiting
    // The first step leaves 0.5 - 0.3125 = 0.1875 s of delay and puts x back from 5 to 0. The
    // second uses up that rest, and the remaining 0.125 s already moves the tween, so onBegin and
    // the first movement fall in the same step.
    engine.Step(0.3125f);
    EXPECT_FLOAT_EQ(X(go), 0.0f);
    EXPECT_FLOAT_EQ(tween->state().delay, 0.1875f);
    EXPECT_EQ(begins, 0);
    engine.Step(0.3125f);
    EXPECT_FLOAT_EQ(X(go), 0.125f);
    EXPECT_EQ(begins, 1);
}

TEST_F(Tween, OnceEndFiresEndThenStopBeforeTheFinalValue) {
    auto* tween = Probe(go);
    std::vector<std::string> seen;
    // The handlers record x as they find it. The fourth quarter step ends the pass, yet both still
    // see 0.75, because the end value is written after the events. By onStop the tween no longer
    // counts as playing.
    tween->events.onEnd.Add([&] { seen.push_back("end x=" + std::to_string(X(go))); });
    tween->events.onStop.Add([&] {
        seen.push_back(std::string("stop playing=") + (tween->isPlaying() ? "yes" : "no") +
                       " x=" + std::to_string(X(go)));
    });
    tween->Play();
    Steps(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"end x=0.750000", "stop playing=no x=0.750000"}));
    EXPECT_FLOAT_EQ(X(go), 1.0f);
}

// One row per mode and direction: a single step of dt from startTime crosses the end of a pass,
// and the other fields hold the expected state. The probe lasts one second, so time and x are the
// same number.
struct PassEndCase {
    const char* name;
    TweenMode mode;
    bool forward;
    float startTime;
    float dt;
    float time;  // after the step
    bool forwardAfter;
    int cycle;
    const char* event;
};

class TweenPassEnd : public Tween, public ::testing::WithParamInterface<PassEndCase> {};

TEST_P(TweenPassEnd, OvershootIsReflectedOrWrapped) {
    const PassEndCase& c = GetParam();
    auto* tween = Probe(go, c.mode);
    std::string events;
    tween->events.onEnd.Add([&] { events += "end"; });
    tween->events.onBegin.Add([&] { events += "begin"; });
    tween->SetProgress(c.startTime);
    // Reverse only flips the direction here, before Play, so the backward rows start at startTime
    // and head for 0.
    if (!c.forward) tween->Reverse();
    tween->Play();
    engine.Step(c.dt);
    EXPECT_NEAR(tween->state().time, c.time, 1e-5f);
    EXPECT_EQ(tween->state().isForward, c.forwardAfter);
    EXPECT_EQ(tween->state().loopCycle, c.cycle);
    // The whole string is compared, so a start in the middle of a pass must not raise an onBegin
    // of its own.
    EXPECT_EQ(events, c.event);
    EXPECT_NEAR(X(go), c.time, 1e-5f);
    EXPECT_TRUE(tween->isPlaying());
}

// Forward, 0.9 + 0.3 = 1.2: PingPong reflects it to 2 - 1.2 = 0.8 and turns round, Loop wraps it
// to 0.2 and keeps its direction. Backward, 0.1 - 0.3 = -0.2: reflected to 0.2, or wrapped to 0.8.
// Passing the far end raises onEnd, passing the start raises onBegin.
INSTANTIATE_TEST_SUITE_P(
    Modes, TweenPassEnd,
    ::testing::Values(PassEndCase{"PingPongForward", TweenMode::PingPong, true, 0.9f, 0.3f, 0.8f, false, 1, "end"},
                      PassEndCase{"PingPongBackward", TweenMode::PingPong, false, 0.1f, 0.3f, 0.2f, true, 1, "begin"},
                      PassEndCase{"LoopForward", TweenMode::Loop, true, 0.9f, 0.3f, 0.2f, true, 1, "end"},
                      PassEndCase{"LoopBackward", TweenMode::Loop, false, 0.1f, 0.3f, 0.8f, false, 1, "begin"}),
    [](const ::testing::TestParamInfo<PassEndCase>& info) { return info.param.name; });

TEST_F(Tween, SynchronisedPingPongFollowsTheClock) {
    FixedClock clock;
    TweenManager::customTimeProvider = &clock;
    auto* tween = Probe(go, TweenMode::PingPong);
    tween->duration = 2.0f;
    tween->syncLoop = true;
    int ends = 0;
    int begins = 0;
    tween->events.onEnd.Add([&] { ++ends; });
    tween->events.onBegin.Add([&] { ++begins; });
    tween->Play();

    // With syncLoop the state comes from the clock, not from added steps: 5 / 2 gives cycle 2 with
    // 1 s left over, and even cycles run forward. Skipping a whole cycle still raises one event
    // only.
    clock.now = 5.0f;
    engine.Step();
    EXPECT_EQ(tween->state().loopCycle, 2);
    EXPECT_TRUE(tween->state().isForward);
    EXPECT_FLOAT_EQ(tween->state().time, 1.0f);
    EXPECT_EQ(ends, 1);  // the cycle changed from 0 while moving forward

    // 7 / 2 gives cycle 3 with 1 s over. Odd cycles run backward, so the time is 2 - 1 = 1.
    clock.now = 7.0f;
    engine.Step();
    EXPECT_EQ(tween->state().loopCycle, 3);
    EXPECT_FALSE(tween->state().isForward);
    EXPECT_FLOAT_EQ(tween->state().time, 1.0f);
    EXPECT_EQ(ends, 2);

    clock.now = 8.5f;  // cycle 4, forward again, seen while backward: a beginning
    engine.Step();
    EXPECT_EQ(begins, 1);
    EXPECT_FLOAT_EQ(tween->state().time, 0.5f);
    // The state's time is in seconds, not progress: 0.5 s of a 2 s duration is a quarter of the
    // way.
    EXPECT_FLOAT_EQ(X(go), 0.25f);
}

TEST_F(Tween, PlayOnAnInactiveObjectWaitsForItsActivation) {
    go->SetActive(false);
    auto* tween = Probe(go);
    tween->Play();
    EXPECT_FALSE(tween->isPlaying());
    Steps(2);
    // The two steps taken while inactive do not count; movement starts at the activation, so two
    // further steps give 0.5.
    EXPECT_FLOAT_EQ(X(go), 0.0f);
    go->SetActive(true);
    EXPECT_TRUE(tween->isPlaying());
    Steps(2);
    EXPECT_FLOAT_EQ(X(go), 0.5f);
}

TEST_F(Tween, StopOnItsOwnDeactivatedObjectCancelsThePendingPlay) {
    auto* tween = Probe(go);
    go->SetActive(false);
    tween->Play();
    // The object's own active flag is off, so Stop drops the waiting play and the activation
    // starts nothing.
    tween->Stop();
    go->SetActive(true);
    EXPECT_FALSE(tween->isPlaying());

    // Below an inactive parent the object itself stays active: the play waits.
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    auto* inner = Probe(child);
    parent->SetActive(false);
    inner->Play();
    // Only the parent is off here, so Stop leaves the waiting play in place and it starts with the
    // parent. Compare the first half, where the object itself is off.
    inner->Stop();
    parent->SetActive(true);
    EXPECT_TRUE(inner->isPlaying());
}

TEST_F(Tween, PlayOnEnableRestartsFromTheStartAfterADisable) {
    // Added without AddTween, whose tweens start out stopped, so playing on enable keeps its
    // default here.
    auto* tween = go->AddComponentWith<TweenPosition>([](TweenPosition& t) { t.GetTween().to = {1, 0, 0}; });
    EXPECT_TRUE(tween->isPlaying());  // plays as soon as it is enabled
    Steps(2);
    EXPECT_FLOAT_EQ(X(go), 0.5f);
    tween->SetEnabled(false);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_FLOAT_EQ(X(go), 0.0f);  // reset on disable
    tween->SetEnabled(true);
    Steps(1);
    EXPECT_FLOAT_EQ(X(go), 0.25f);

    // Without the reset, x stays where the disable caught it, after one quarter step.
    tween->resetOnDisable = false;
    tween->SetEnabled(false);
    EXPECT_FLOAT_EQ(X(go), 0.25f);
}

TEST_F(Tween, ZeroDurationCompletesOnItsFirstStepAfterTheDelay) {
    auto* tween = Probe(go);
    tween->duration = 0.0f;
    tween->delay = 0.3f;
    std::string events;
    tween->events.onBegin.Add([&] { events += "begin "; });
    tween->events.onEnd.Add([&] { events += "end "; });
    tween->events.onStop.Add([&] { events += "stop"; });
    tween->Play();
    // The delay of 0.3 s outlasts the first step with 0.05 s to go and runs out in the second.
    // With no duration left to play, begin, end and stop all fire in that one step, in this order.
    engine.Step(0.25f);
    EXPECT_TRUE(tween->isPlaying());
    EXPECT_FLOAT_EQ(X(go), 0.0f);
    engine.Step(0.25f);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_EQ(events, "begin end stop");
    EXPECT_FLOAT_EQ(X(go), 1.0f);
    EXPECT_FLOAT_EQ(tween->GetProgress(), 1.0f);

    tween->delay = 0.0f;
    tween->ResetAndPlay(false);  // backward from the end: back to the start in one step
    EXPECT_FLOAT_EQ(X(go), 1.0f);
    engine.Step();
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_FLOAT_EQ(X(go), 0.0f);
    EXPECT_FLOAT_EQ(tween->GetProgress(), 0.0f);
}

TEST_F(Tween, IgnoreTimeScaleStepsWithTheUnscaledClock) {
    GameObject* other = GameObject::Create("Unscaled");
    auto* scaled = Probe(go);
    auto* unscaled = Probe(other);
    unscaled->ignoreTimeScale = true;
    scaled->Play();
    unscaled->Play();
    // A scale of 0 freezes the scaled tween, while the other still gets its two quarter steps.
    engine::Time::SetTimeScale(0.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(X(go), 0.0f);
    EXPECT_FLOAT_EQ(X(other), 0.5f);
}

TEST_F(Tween, ReverseTurnsBackFromWhereItIs) {
    auto* tween = Probe(go);
    tween->Play();
    Steps(3);
    // Three steps reach 0.75. Turning round continues from there, so one step gives 0.5 and two
    // more reach 0, where a Once tween stops just as it does at its end.
    tween->Reverse();
    Steps(1);
    EXPECT_FLOAT_EQ(X(go), 0.5f);
    Steps(2);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_FLOAT_EQ(X(go), 0.0f);
}

TEST_F(Tween, StopOnNextCycleEndsAtTheEndOfThePass) {
    auto* tween = Probe(go, TweenMode::Loop);
    tween->Play();
    Steps(1);
    // Asked for at 0.25, the stop stays pending through 0.75 and takes effect as the pass ends at
    // 1. It is then cleared, so a later play would not inherit it.
    tween->StopOnNextCycle();
    EXPECT_TRUE(tween->hasPendingStop());
    Steps(2);
    EXPECT_TRUE(tween->isPlaying());
    Steps(1);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_FALSE(tween->hasPendingStop());
}

// The offset is the time in seconds to look ahead from 0.25, the moment one step has reached, and
// x is the position expected there.
struct LookAheadCase {
    const char* name;
    TweenMode mode;
    float offset;
    float x;
};

class TweenLookAhead : public Tween, public ::testing::WithParamInterface<LookAheadCase> {};

TEST_P(TweenLookAhead, LocalMatrixAheadFollowsTheMode) {
    const LookAheadCase& c = GetParam();
    auto* tween = Probe(go, c.mode);
    tween->Play();
    engine.Step(0.25f);
    EXPECT_NEAR(tween->EvaluateLocalMatrix(c.offset).GetPosition().x, c.x, 1e-5f);
    EXPECT_FLOAT_EQ(X(go), 0.25f);  // looking ahead moves nothing
}

INSTANTIATE_TEST_SUITE_P(Modes, TweenLookAhead,
                         ::testing::Values(LookAheadCase{"Now", TweenMode::Once, 0.0f, 0.25f},
                                           LookAheadCase{"Once", TweenMode::Once, 0.5f, 0.75f},
                                           LookAheadCase{"OnceClamps", TweenMode::Once, 1.5f, 1.0f},
                                           LookAheadCase{"LoopWraps", TweenMode::Loop, 1.0f, 0.25f},
                                           LookAheadCase{"PingPongReflects", TweenMode::PingPong, 1.0f, 0.75f}),
                         [](const ::testing::TestParamInfo<LookAheadCase>& info) { return info.param.name; });

}  // namespace
