/*
 * Drives an Animator over a small state machine and checks the current state, the pose of the
 * child and the events heard. The fixture builds the controller and the objects afresh for each
 * test. Tests move time either by calling Update on the animator, which leaves the engine's frame
 * count at 0, or by stepping the engine, which makes the frame in each heard event meaningful.
 * Parameters and Play only make requests; the next update takes the transition, poses the object
 * and fires the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

// Writes down the events it receives, as a component on the animated object.
class Listener : public Component, public AnimationEventReceiver {
public:
    // An entry is the name, an optional ":parameter" and "@frame", such as "Half:mid@5" or
    // "Done@7".
    std::vector<std::string> heard;
    bool OnAnimationEvent(const AnimationEvent& e) override {
        // Returning false says the event was not taken. The test of events without a receiver
        // needs this to get its warning although a Listener sits on the object.
        if (e.functionName == "Unknown") return false;
        heard.push_back(e.functionName + (e.stringParameter.empty() ? "" : ":" + e.stringParameter) + "@" +
                        std::to_string(Time::frameCount()));
        return true;
    }
};

// A panel whose child "Body" slides in: Hidden (x = -10) -> Shown by the
// trigger "Show": x from 5 to 10 over 0.5 s, then Idle (looping bob) at its
// end; a bool "Dim" sends any state to Dimmed and back to Hidden.
class AnimatorTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        auto hidden = std::make_shared<AnimationClip>("Hidden", 0.0f);
        // The clip has no length, so it is sampled at time 0; the constant curve gives -10 there.
        hidden->Track("Body", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, -10));
        auto shown = std::make_shared<AnimationClip>("Shown", 0.5f);
        shown->Track("Body", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 5, 0.5f, 10))
            .Event(0.0f, "Begin")
            .Event(0.25f, "Half", "mid")
            .Event(0.5f, "Done");
        auto idle = std::make_shared<AnimationClip>("Idle", 0.3f, true);
        // Idle has a track for y alone, so an x of 10 seen during Idle can only be what Shown left
        // behind.
        idle->Track("Body", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 0.3f, 3)).Event(0.1f, "Bob");
        auto dimmed = std::make_shared<AnimationClip>("Dimmed", 1.0f);
        dimmed->Track("Body", AnimatedProperty::Active, AnimationCurve::Constant(0, 1, 0));

        auto c = std::make_shared<AnimatorController>("Panel");
        // The values given here are the defaults: they are read before anything is set, and they
        // come back when the animator is disabled and enabled.
        c->AddTrigger("Show").AddBool("Dim").AddFloat("Speed", 1.5f).AddInt("Count", 2);
        AnimatorLayer& base = c->AddLayer("Base");
        // Hidden is added first, and the tests expect to start in it without a call to Play.
        base.AddState("Hidden", hidden).AddState("Shown", shown).AddState("Idle", idle).AddState("Dimmed", dimmed);
        base.AddTransition("Hidden", "Shown").If("Show");
        // Exit time is counted in clip lengths: 1.0 is the end of Shown, 0.5 s in.
        base.AddTransition("Shown", "Idle").ExitTime(1.0f);
        // An empty source name makes this a transition from any state. It also matches while
        // Dimmed is the current state, a case BoolsDriveTransitionsBothWays checks.
        base.AddTransition("", "Dimmed").If("Dim");
        base.AddTransition("Dimmed", "Hidden").IfNot("Dim");
        controller = c;

        panel = GameObject::Create("Panel");
        body = GameObject::Create("Body", panel);
        listener = panel->AddComponent<Listener>();
        // Setting the controller inside the callback means the animator has it by the time
        // AddComponentWith returns, so tests can call Play or SetTrigger at once.
        animator = panel->AddComponentWith<Animator>([this](Animator& a) { a.controller = controller; });
    }

    float BodyX() const { return body->transform()->localPosition().x; }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    std::shared_ptr<AnimatorController> controller;
    // These four pointers do not own their objects. Once a test destroys the panel none of them
    // may be used, which is why the last test looks the panel up by name.
    GameObject* panel = nullptr;
    GameObject* body = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, UpdateZeroAppliesTheFirstFrameOfTheState) {
    EXPECT_EQ(BodyX(), 0.0f) << "no pose before the first update";
    animator->Update(0);
    EXPECT_EQ(State(), "Hidden");
    EXPECT_EQ(BodyX(), -10.0f);

    animator->Play("Shown");
    EXPECT_EQ(BodyX(), -10.0f) << "Play poses at the next update";
    // A zero-length update still applies what Play asked for: Shown at time 0 puts x at 5 and
    // fires Begin, which lies exactly at 0.
    animator->Update(0);
    EXPECT_FLOAT_EQ(BodyX(), 5.0f);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Begin@0"});
    // Time has not moved on from 0, so an animator that compared only the current time with the
    // event's would fire Begin again.
    animator->Update(0);
    EXPECT_EQ(listener->heard.size(), 1u) << "an event at the start fires once";
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItTakes) {
    engine.Step(kDt);
    animator->SetTrigger("Show");
    // Setting the trigger changes nothing by itself; the transition is taken in the step that
    // follows.
    EXPECT_EQ(State(), "Hidden");
    engine.Step(kDt);
    EXPECT_EQ(State(), "Shown");
    EXPECT_FLOAT_EQ(BodyX(), 5.0f) << "the new state is posed in the update that enters it";
    // GetBool on a trigger tells whether it is still waiting to be used.
    EXPECT_FALSE(animator->GetBool("Show"));

    // A trigger nothing takes waits until something does.
    animator->SetTrigger("Show");
    // Three steps bring Shown to 0.3 s of its 0.5 s, so the state stays the same and no transition
    // out of it asks for "Show".
    engine.RunFor(0.3f, kDt);
    EXPECT_TRUE(animator->GetBool("Show"));
    animator->ResetTrigger("Show");
    EXPECT_FALSE(animator->GetBool("Show"));
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimesOnTheSteppedClock) {
    engine.Step(kDt);  // frame 1: Hidden
    animator->SetTrigger("Show");
    for (int i = 0; i < 10; ++i) engine.Step(kDt);  // frames 2 .. 11
    // Frame 2 enters Shown at 0; its time is 0.1 in frame 3, 0.3 in frame 5 and
    // 0.5 in frame 7, where the exit time sends it on to Idle (0.3 s loops
    // from frame 7: its Bob at 0.1 falls in frames 8 and 11).
    const std::vector<std::string> expected = {"Begin@2", "Half:mid@5", "Done@7", "Bob@8", "Bob@11"};
    EXPECT_EQ(listener->heard, expected);
    EXPECT_EQ(State(), "Idle");
    // Idle is entered in frame 7 and has run 0.4 s by frame 11: 0.4 / 0.3 = 1.33, the whole part
    // being the finished loops.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f / 0.3f, 1e-4)
        << "a looping state counts its loops";
    EXPECT_FLOAT_EQ(BodyX(), 10.0f) << "Shown was posed at its end before it was left; Idle keeps x";
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeSkipsTheEventsBefore) {
    // 0.6 of the 0.5 s clip is 0.3 s, where x = 5 + 5 * 0.6 = 8.
    animator->Play("Shown", 0, 0.6f);
    animator->Update(0);
    EXPECT_FLOAT_EQ(BodyX(), 8.0f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Shown"));
    EXPECT_NEAR(info.normalizedTime, 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(info.loop);
    // Moves Shown from 0.3 s to 0.4 s, a stretch with no event in it.
    animator->Update(0.1f);
    EXPECT_TRUE(listener->heard.empty()) << "Begin and Half lie before the start";
    // 0.4 s + 0.2 s passes the end at 0.5 s, so Done fires before the exit time leads to Idle.
    animator->Update(0.2f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Done@0"});
}

TEST_F(AnimatorTest, BoolsDriveTransitionsBothWays) {
    animator->Update(0);
    animator->SetBool("Dim", true);
    animator->Update(0);
    EXPECT_EQ(State(), "Dimmed");
    EXPECT_FALSE(body->activeSelf()) << "an Active track switches the object off";
    // Dim is still true, so the any-state condition holds again here. A restart of Dimmed would
    // put the time back to 0 instead of 0.1 of its 1 s.
    animator->Update(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-6)
        << "an any-state transition does not restart its own target";
    animator->SetBool("Dim", false);
    animator->Update(0);
    EXPECT_EQ(State(), "Hidden");
    EXPECT_EQ(BodyX(), -10.0f);
}

TEST_F(AnimatorTest, ParametersHaveDefaultsAndWrongNamesAreReported) {
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Count"), 2);
    animator->SetInteger("Count", 7);
    EXPECT_EQ(animator->GetInteger("Count"), 7);

    // The capture begins after the correct calls, so what it holds comes from the wrong ones. Each
    // of those must warn and leave things as they were: Dim stays false and the state stays
    // Hidden.
    testsupport::LogCapture log;
    animator->SetTrigger("Shw");
    animator->SetFloat("Dim", 1.0f);
    animator->Play("Nowhere");
    EXPECT_FALSE(animator->GetBool("Dim"));
    EXPECT_EQ(State(), "Hidden");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator::SetTrigger() parameter 'Shw' does not exist on Panel"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Animator::SetFloat() parameter 'Dim' on Panel is a bool, not a float"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator::Play() state 'Nowhere' could not be found on Panel"));
}

TEST_F(AnimatorTest, EnablingStartsAfresh) {
    animator->SetBool("Dim", true);
    animator->SetInteger("Count", 9);
    animator->Update(0);
    ASSERT_EQ(State(), "Dimmed");
    // Both parameters and the state are reset by the toggle itself; the checks below come without
    // another update.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(State(), "Hidden");
    EXPECT_FALSE(animator->GetBool("Dim"));
    EXPECT_EQ(animator->GetInteger("Count"), 2);
}

TEST_F(AnimatorTest, HandlersByNameAndEventsNoOneTakes) {
    // One loop is 0.2 s, so Tick falls at 0.1, 0.3, 0.5 s and Unknown at 0.15, 0.35, 0.55 s.
    auto clip = std::make_shared<AnimationClip>("Pulse", 0.2f, true);
    clip->Event(0.1f, "Tick").Event(0.15f, "Unknown");
    auto c = std::make_shared<AnimatorController>("Pulse");
    c->AddLayer("Base").AddState("Pulse", clip);
    animator->controller = c;  // taken up at the next update

    int ticks = 0;
    {
        // The handler lives as long as this subscription, and the inner block ends it before the
        // last update.
        Subscription sub = animator->AddEventHandler("Tick", [&](const AnimationEvent& e) {
            EXPECT_EQ(e.functionName, "Tick");
            ++ticks;
        });
        testsupport::LogCapture log;
        animator->Update(0.45f);  // over two loops: ticks at 0.1 and 0.3
        EXPECT_EQ(ticks, 2);
        // Unknown is passed twice in 0.45 s, at 0.15 and 0.35 s, yet only one warning is expected.
        EXPECT_EQ(log.Count(LogLevel::Warning, "animation event 'Unknown' of clip 'Pulse' on Panel has no receiver"), 1)
            << "reported once per name";
    }
    // Goes from 0.45 s to 0.65 s and passes the Tick at 0.5 s. The listener hears it as its third,
    // while the handler's count stays at 2.
    animator->Update(0.2f);
    EXPECT_EQ(ticks, 2) << "the handler ends with its subscription";
    EXPECT_EQ(listener->heard.size(), 3u) << "receivers on the object hear every loop's Tick";
}

TEST_F(AnimatorTest, AHandlerThatRestartsTheStateStopsTheRestOfItsEvents) {
    // Play is called in the middle of an update, while the events of Shown are still being fired.
    Subscription sub = animator->AddEventHandler("Half", [this](const AnimationEvent&) { animator->Play("Hidden"); });
    animator->Play("Shown");
    animator->Update(1.0f);  // passes Half and Done in one update
    EXPECT_EQ(State(), "Hidden");
    // Done at 0.5 s belongs to the state that was left and must not be heard. The extra
    // parentheses are needed because the macro would otherwise split its arguments at the comma
    // inside the braces.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin@0", "Half:mid@0"}));
    // No further update is made, so the state asked for by the handler is posed within the same
    // update.
    EXPECT_EQ(BodyX(), -10.0f);
}

TEST_F(AnimatorTest, DestroyingTheObjectFromAnEventIsSafe) {
    // The handler destroys the panel, and with it the animator that is firing the event at that
    // moment. The subscription outlives that animator and ends only when the test returns.
    Subscription sub =
        animator->AddEventHandler("Begin", [this](const AnimationEvent&) { Object::DestroyImmediate(panel); });
    animator->Play("Shown");
    engine.Step(kDt);
    // A second step would reveal an animator still being updated after its object has gone.
    engine.Step(kDt);
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);
}

}  // namespace
