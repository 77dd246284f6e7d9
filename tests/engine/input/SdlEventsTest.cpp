/*
 * Feeds hand-built SDL events to SdlEvents::Handle and checks what comes out in Input and
 * Application. Mouse, finger and key events go through the input queue, so they need an
 * engine.Step() before they can be read, while focus, pause and quit take effect inside Handle.
 * SDL measures positions from the top left and the engine from the bottom left, which is why the
 * expected y values are flipped against the screen height of 960.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEvents.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SdlEventsTest : public testsupport::EngineFixture {
protected:
    // Positions are converted with the screen size, so it is fixed here. Screen is static, so
    // TearDown resets it for the tests that follow.
    void SetUp() override { Screen::SetSize(540, 960); }
    void TearDown() override { Screen::Reset(); }

    // SDL gives finger positions as fractions of the window, 0 to 1, not in pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = static_cast<Uint8>(repeat);
        return e;
    }
    static SDL_Event Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
    }
};

// Keeps the callbacks in the order they come, so one comparison shows a missing, repeated or
// misplaced call.
class FocusRecorder : public Component {
public:
    std::vector<std::string> calls;

protected:
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

TEST(SdlEventsConversionTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    struct Case {
        float x, y;
        int ww, wh, sw, sh;
        Vector2 expected;
    };
    // The third case scales by 1080 / 540 = 2, then flips: x = 200, y = 1920 - 400 = 1520. A
    // window size of 0 cannot be divided by, so the last case is flipped without scaling: 960 -
    // 200 = 760.
    const Case cases[] = {
        {0, 0, 540, 960, 540, 960, {0, 960}},           // top-left corner
        {540, 960, 540, 960, 540, 960, {540, 0}},       // bottom-right corner
        {100, 200, 540, 960, 1080, 1920, {200, 1520}},  // double-density window
        {100, 200, 0, 0, 540, 960, {100, 760}},         // unknown window size
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdlEvents::WindowToScreen(c.x, c.y, c.ww, c.wh, c.sw, c.sh), c.expected)
            << c.x << "," << c.y << " in " << c.ww << "x" << c.wh;
    }
}

TEST_F(SdlEventsTest, MouseButtonsAndWheel) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 40;
    down.button.y = 60;
    SdlEvents::Handle(down);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    // Both wheel fields hold the same step, so the result does not depend on which one is read.
    wheel.wheel.preciseY = -1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SdlEvents::Handle(wheel);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kLeftButton));
    EXPECT_EQ(Input::mousePosition(), Vector2(40, 900));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 1)) << "a flipped wheel is turned back";
}

TEST_F(SdlEventsTest, FingersGetTheLowestFreeIds) {
    // SDL's ids can be large; the engine hands out small ones from 0. The position is 0.5 * 540 =
    // 270 and 960 - 0.25 * 960 = 720.
    SdlEvents::Handle(Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f));
    SdlEvents::Handle(Finger(SDL_FINGERDOWN, 1002, 0.1f, 0.1f));
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(270, 720));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    SdlEvents::Handle(Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f));
    SdlEvents::Handle(Finger(SDL_FINGERMOTION, 1001, 0.9f, 0.9f));  // after its release: ignored
    engine.Step();
    // 1001 gave up id 0 and 1002 still holds id 1, so 1003 gets 0.
    SdlEvents::Handle(Finger(SDL_FINGERDOWN, 1003, 0.0f, 1.0f));
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // Looked up by id, because the list is in order of beginning and the older finger 1 comes
    // first.
    const Touch* reused = Input::FindTouch(0);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->phase, TouchPhase::Began);
    EXPECT_EQ(reused->position, Vector2(0, 0));
}

TEST_F(SdlEventsTest, KeysDropRepeatsAndTheBackKeyIsEscape) {
    SdlEvents::Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    SdlEvents::Handle(Key(SDL_KEYDOWN, SDLK_q));
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    SdlEvents::Handle(Key(SDL_KEYUP, SDLK_AC_BACK));
    // Counted as a press, this would leave Escape held after its release; the second step below
    // gives it a frame to show up.
    SdlEvents::Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK, 1));  // a repeat is no new press
    engine.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    engine.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(SdlEventsTest, SynthesisedMouseIsDroppedWhenTheMouseIsATouch) {
    Input::SetMouseAsTouch(true);
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    SdlEvents::Handle(synthetic);
    SdlEvents::Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 1) << "the finger only, not a second touch from its mouse copy";
    // False because the copy is dropped altogether, not just kept from becoming a touch.
    EXPECT_FALSE(Input::GetMouseButton(Input::kLeftButton));
}

TEST_F(SdlEventsTest, WindowEventsReachTheApplication) {
    auto* recorder = GameObject::Create("app")->AddComponent<FocusRecorder>();
    SdlEvents::Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Application::isFocused());
    SdlEvents::Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(Application::isPaused());
    SdlEvents::Handle(Window(SDL_WINDOWEVENT_RESTORED));
    SdlEvents::Handle(Window(SDL_WINDOWEVENT_RESTORED));  // repeats are not raised again
    SdlEvents::Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    const std::vector<std::string> expected = {"blur", "pause", "resume", "focus"};
    EXPECT_EQ(recorder->calls, expected);

    EXPECT_FALSE(Application::isQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SdlEvents::Handle(quit);
    EXPECT_TRUE(Application::isQuitRequested());
}

}  // namespace
