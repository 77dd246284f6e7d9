/*
 * Drives Input one frame at a time: a test injects raw events, calls engine.Step() so that a frame
 * takes them in, then asks Input what that frame sees. Injection just queues, so a check made
 * before the next Step() still sees the old state. Down, up, delta and phase values describe a
 * single frame, while held keys and positions last until something changes them. Input is static
 * and shared by the whole process, so the tests rely on a new Engine starting with empty input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

class InputTest : public testsupport::EngineFixture {};

// Records what Update and LateUpdate see, and injects on a chosen frame.
class Probe : public Component {
public:
    // The frames counted here start at 1, so -1 matches none and the probe just records.
    int injectOnFrame = -1;
    std::vector<std::string> seen;

protected:
    // Records before it injects, so the entry for the injecting frame shows the state that frame
    // began with.
    void Update() override {
        seen.push_back("update " + std::to_string(Time::frameCount()) + Describe());
        if (Time::frameCount() == injectOnFrame) Input::InjectKey(KeyCode::Escape, true);
    }
    void LateUpdate() override { seen.push_back("late " + std::to_string(Time::frameCount()) + Describe()); }

private:
    static std::string Describe() { return Input::GetKeyDown(KeyCode::Escape) ? " down" : ""; }
};

// Finger id 3 sits at index 0: GetTouch takes a place in the list, FindTouch a finger id.
TEST_F(InputTest, TouchPhasesAndDeltasFollowTheFrames) {
    Input::InjectTouchBegan(3, {100, 200});
    EXPECT_EQ(Input::touchCount(), 0) << "nothing is seen before the next frame";

    engine.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    // Two moves in one frame add up to one delta.
    Input::InjectTouchMoved(3, {110, 195});
    // The delta runs from the last frame's position, not from the previous move: 130 - 100 = 30
    // and 190 - 200 = -10.
    Input::InjectTouchMoved(3, {130, 190});
    engine.Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(130, 190));
    EXPECT_EQ(t.deltaPosition, Vector2(30, -10));

    // A frame without events keeps the touch but clears its delta, or callers would apply the last
    // movement twice.
    engine.Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    Input::InjectTouchEnded(3, {140, 190});
    engine.Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, Vector2(140, 190));
    EXPECT_EQ(t.deltaPosition, Vector2(10, 0));

    // An ended touch is listed for one frame, so that callers can see the Ended phase, and is then
    // gone.
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::FindTouch(3), nullptr);
}

TEST_F(InputTest, TwoFingersKeepTheirOwnDeltas) {
    Input::InjectTouchBegan(0, {100, 100});
    Input::InjectTouchBegan(1, {300, 100});
    engine.Step();
    Input::InjectTouchMoved(1, {340, 100});
    Input::InjectTouchMoved(0, {80, 100});
    engine.Step();

    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "touches stay in the order they began";
    const Touch* a = Input::FindTouch(0);
    const Touch* b = Input::FindTouch(1);
    ASSERT_TRUE(a && b);
    // The distance before this frame's movement is recoverable from position - delta.
    const float before = Vector2::Distance(a->position - a->deltaPosition, b->position - b->deltaPosition);
    // Fingers at 80 and 340 are 260 apart; taking off the deltas of -20 and 40 gives 100 and 300,
    // which are 200 apart.
    const float now = Vector2::Distance(a->position, b->position);
    EXPECT_FLOAT_EQ(before, 200.0f);
    EXPECT_FLOAT_EQ(now, 260.0f);
}

// Frame 2 injects from Update, after its events were taken in, so its LateUpdate does not report
// the key either. Frame 3 reports it in both callbacks. Frame 4 does not, although the key is
// still held, because down lasts one frame.
TEST_F(InputTest, InjectedDuringAFrameIsSeenTheFrameAfter) {
    GameObject* go = GameObject::Create("probe");
    Probe* probe = go->AddComponent<Probe>();
    probe->injectOnFrame = 2;
    engine.Step();
    engine.Step();
    engine.Step();
    engine.Step();
    const std::vector<std::string> expected = {"update 1",      "late 1",      "update 2", "late 2",
                                               "update 3 down", "late 3 down", "update 4", "late 4"};
    EXPECT_EQ(probe->seen, expected);
}

// A press and its release injected together give one frame down and one up,
// and events queued behind a waiting one wait with it.
TEST_F(InputTest, NoPressIsLostWhenPressAndReleaseArriveTogether) {
    struct Case {
        const char* name;
        std::function<void()> inject;
        std::function<bool()> down;
        std::function<bool()> held;
        std::function<bool()> up;
    };
    const std::vector<Case> cases = {
        {"key",
         [] {
             Input::InjectKey(KeyCode::Return, true);
             Input::InjectKey(KeyCode::Return, false);
         },
         [] { return Input::GetKeyDown(KeyCode::Return); }, [] { return Input::GetKey(KeyCode::Return); },
         [] { return Input::GetKeyUp(KeyCode::Return); }},
        {"mouse",
         [] {
             Input::InjectMouseDown(Input::kLeftButton, {5, 6});
             Input::InjectMouseUp(Input::kLeftButton, {7, 8});
         },
         [] { return Input::GetMouseButtonDown(0); }, [] { return Input::GetMouseButton(0); },
         [] { return Input::GetMouseButtonUp(0); }},
        {"controller",
         [] {
             Input::InjectControllerButton(ControllerButton::Start, true);
             Input::InjectControllerButton(ControllerButton::Start, false);
         },
         [] { return Input::GetControllerButtonDown(ControllerButton::Start); },
         [] { return Input::GetControllerButton(ControllerButton::Start); },
         [] { return Input::GetControllerButtonUp(ControllerButton::Start); }},
        {"touch",
         [] {
             // A touch has no button state, so its phase stands in: Began for down, Ended for up,
             // and being listed for held.
             Input::InjectTouchBegan(0, {1, 1});
             Input::InjectTouchEnded(0, {1, 1});
         },
         [] { return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began; },
         [] { return Input::touchCount() == 1; },
         [] { return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, Space would still be held from the case before and the checks on it would
        // fail.
        Input::Reset();
        c.inject();
        Input::InjectKey(KeyCode::Space, true);  // behind the waiting release
        // Takes in the press but stops at the release, so that this frame can report the press.
        // Space is kept back too, which preserves the order of events.
        engine.Step();
        EXPECT_TRUE(c.down());
        EXPECT_TRUE(c.held());
        EXPECT_FALSE(c.up());
        EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "queued after the waiting release";
        // The release and Space now arrive together. held is not checked here because the cases
        // differ: an ended touch is still listed in this frame, while a released key is no longer
        // held.
        engine.Step();
        EXPECT_FALSE(c.down());
        EXPECT_TRUE(c.up());
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
        engine.Step();
        EXPECT_FALSE(c.up());
        EXPECT_FALSE(c.held());
        EXPECT_EQ(Input::pendingCount(), 0u);
    }
}

TEST_F(InputTest, MouseStateAndWheel) {
    Input::InjectMouseDown(Input::kRightButton, {10, 20});
    Input::InjectMouseWheel({0, 1});
    Input::InjectMouseWheel({0, 0.5f});
    engine.Step();
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kRightButton));
    EXPECT_FALSE(Input::GetMouseButton(Input::kLeftButton));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 1.5f));
    EXPECT_TRUE(Input::anyKeyDown()) << "mouse buttons count as keys";
    EXPECT_EQ(Input::touchCount(), 0) << "mouse-as-touch is off by default";

    Input::InjectMouseMove({30, 40});
    // The right button stays held with no new event, while its down flag and the wheel delta
    // belong to the last frame and are cleared.
    engine.Step();
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));
    EXPECT_TRUE(Input::GetMouseButton(Input::kRightButton));
    EXPECT_FALSE(Input::GetMouseButtonDown(Input::kRightButton));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "unknown buttons answer false";
}

TEST_F(InputTest, MouseAsTouchMakesATouchOfTheLeftButton) {
    Input::SetMouseAsTouch(true);
    Input::InjectMouseDown(Input::kLeftButton, {50, 60});
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::InjectMouseMove({70, 60});
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
    Input::InjectMouseUp(Input::kLeftButton, {70, 60});
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::InjectMouseMove({90, 60});  // no button held: no touch
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ControllerButtonsAreHeldWhileAnyControllerHoldsThem) {
    // The last argument tells the controllers apart. Down and up mark changes of the combined
    // state, which is held while at least one controller holds the button.
    Input::InjectControllerButton(ControllerButton::A, true, 1);
    engine.Step();
    Input::InjectControllerButton(ControllerButton::A, true, 2);
    engine.Step();
    EXPECT_TRUE(Input::GetControllerButton(ControllerButton::A));
    EXPECT_FALSE(Input::GetControllerButtonDown(ControllerButton::A)) << "already held by controller 1";
    // Controller 2 still holds the button, so the combined state does not change and no up is
    // reported.
    Input::InjectControllerButton(ControllerButton::A, false, 1);
    engine.Step();
    EXPECT_TRUE(Input::anyControllerButton());
    EXPECT_FALSE(Input::GetControllerButtonUp(ControllerButton::A));
    Input::InjectControllerRemoved(2);
    engine.Step();
    EXPECT_TRUE(Input::GetControllerButtonUp(ControllerButton::A)) << "unplugging releases its buttons";
    EXPECT_FALSE(Input::anyControllerButton());
}

TEST_F(InputTest, LosingFocusCancelsTouchesAndReleasesWhatIsHeld) {
    Input::InjectTouchBegan(0, {1, 1});
    Input::InjectKey(KeyCode::LeftShift, true);
    Input::InjectMouseDown(Input::kLeftButton, {1, 1});
    engine.Step();
    // No release is injected: the up and Canceled results below come from the loss of focus
    // itself.
    Application::SetFocus(false);
    Input::InjectTouchMoved(0, {5, 5});  // arrives after the loss: ignored
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetMouseButtonUp(Input::kLeftButton));
    EXPECT_FALSE(Input::anyKey());
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, EventsThatDoNotFitAreIgnored) {
    testsupport::LogCapture log;
    Input::InjectTouchMoved(9, {1, 1});  // finger not down
    Input::InjectTouchEnded(9, {1, 1});
    Input::InjectTouchBegan(1, {1, 1});
    engine.Step();
    // A second press of a finger that is down must not restart the touch: it stays Stationary at
    // (1, 1) instead of Began at (50, 50).
    Input::InjectTouchBegan(1, {50, 50});  // finger down already
    Input::InjectKey(KeyCode::A, false);   // not held
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    EXPECT_EQ(Input::pendingCount(), 0u);

    // With one touch listed, index 5 yields a default Touch and a logged error. Its finger id 0 is
    // also a real id, so callers must check touchCount() first or use FindTouch, which returns
    // null for an unknown finger.
    const Touch none = Input::GetTouch(5);
    EXPECT_EQ(none.fingerId, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Input::GetTouch() index 5 is out of range"));
}

TEST(InputEngineTest, ANewEngineStartsWithNoInput) {
    {
        Engine first;
        Input::InjectKey(KeyCode::A, true);
        Input::SetMouseAsTouch(true);
        first.Step();
        ASSERT_TRUE(Input::GetKey(KeyCode::A));
        Input::InjectKey(KeyCode::B, true);  // still queued when the engine goes
    }
    Engine second;
    // Checked before a step to show that held keys and settings are reset already. The step below
    // shows that the queue was emptied too, since B would otherwise arrive with it.
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::mouseAsTouch());
    second.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
}

}  // namespace
