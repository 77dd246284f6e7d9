#pragma once
// The player's input as the game reads it, frame by frame: touches, the mouse
// and its wheel, keys (Escape is the device back key) and game-controller
// buttons.
//
// Where the input comes from: SdlEvents turns the window's SDL events into
// input events, tests inject them with the Inject... functions, and an input
// script (InputScript, --input-script) injects its events on time. All of
// them go into one queue.
//
// When the game sees it: at the start of every Engine::Step, right after the
// clock has advanced, Input moves to the new frame:
//   1. touches that ended or were cancelled in the last frame are dropped; the
//      others become Stationary with a zero delta; the down and up flags and
//      the wheel delta are cleared;
//   2. when the application has lost the focus since the last frame, every
//      touch is cancelled and every held button and key is released;
//   3. the playing script queues its events due by the new frame's unscaled
//      time (Time::unscaledTimeAsDouble());
//   4. the queue is applied in arrival order.
// The state then stays fixed for the whole frame. So an event injected before
// a Step, or during one (from an Update or a routine), is seen for the whole
// of the following Step, and never in the frame that injected it.
//
// No press is lost: an event that would undo a change of the same frame (a
// touch ending or cancelled in the frame it began, a button or key released
// in the frame it went down or pressed again in the frame it went up, a
// finger id reused in the frame its touch ended) waits, with every event that
// came after it, for the next frame. A press and release injected together
// thus give a frame with the press down and the next with it up.
//
// Coordinates are screen pixels with the origin at the bottom-left, x to the
// right and y up, the same as Camera's screen points. Touch deltas are the
// movement since the last frame; a touch's first frame (Began) has a zero
// delta, and later moves in that frame only update its position.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputScript;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* TouchPhaseName(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr int kLeftButton = 0;
    static constexpr int kRightButton = 1;
    static constexpr int kMiddleButton = 2;
    static constexpr int kMouseButtonCount = 3;

    // Touches of this frame, in the order they began; ended and cancelled
    // touches are listed in their last frame.
    static int touchCount();
    // The touch at `index`; an index out of range gives a default touch with
    // a logged error.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // The touch of a finger, or null when that finger is not down.
    static const Touch* FindTouch(int fingerId);

    // The pointer's last position, in screen pixels.
    static Vector2 mousePosition();
    // Held this frame; went down this frame; went up this frame (buttons
    // 0 left, 1 right, 2 middle; other numbers answer false).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel steps of this frame: y positive away from the user, x to the right.
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8, in typing order); empty in most frames.
    static const std::string& inputString();
    // Whether a text box wants typed text: the window's text entry (and an
    // on-screen keyboard where there is one) follows it. Off by default.
    static bool textInputEnabled();
    static void SetTextInputEnabled(bool enabled);

    // Any key, mouse button or controller button held / gone down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // A button held / gone down / gone up on any connected controller.
    static bool GetControllerButton(ControllerButton button);
    static bool GetControllerButtonDown(ControllerButton button);
    static bool GetControllerButtonUp(ControllerButton button);
    static bool anyControllerButton();
    static bool anyControllerButtonDown();

    // When on, the left mouse button also makes a touch (pressed, moved while
    // held, released), so touch-only code can be tried with a mouse. Off by
    // default.
    static bool mouseAsTouch();
    static void SetMouseAsTouch(bool enabled);

    // Injection. Fingers are the caller's ids (from 0 up, as a device gives
    // them); a begin for a finger that is down, and a move or end for one
    // that is not, are ignored when applied.
    static void InjectTouchBegan(int fingerId, Vector2 position);
    static void InjectTouchMoved(int fingerId, Vector2 position);
    static void InjectTouchEnded(int fingerId, Vector2 position);
    static void InjectTouchCanceled(int fingerId);
    static void InjectMouseMove(Vector2 position);
    // Moves the pointer to `position`, then presses or releases the button.
    static void InjectMouseDown(int button, Vector2 position);
    static void InjectMouseUp(int button, Vector2 position);
    static void InjectMouseWheel(Vector2 delta);
    static void InjectKey(KeyCode key, bool down);
    // Typed text (UTF-8), added to inputString() of the frame it applies in.
    static void InjectText(std::string utf8);
    // `controller` tells controllers apart (a button held on two counts as
    // held until both let go).
    static void InjectControllerButton(ControllerButton button, bool down, int controller = 0);
    // Releases every button a controller holds (it was unplugged).
    static void InjectControllerRemoved(int controller);

    // Plays a script: its events are queued as the unscaled clock reaches
    // their times. Replaces a script still playing.
    static void PlayScript(InputScript script);
    static void StopScript();
    static bool isPlayingScript();

    // Events waiting for the next frame (diagnostics and tests).
    static std::size_t pendingCount();

    // The engine calls this at the start of every frame (see above).
    static void BeginFrame();
    // Forgets every touch, button, key, queued event and the script, and
    // turns mouse-as-touch off (a new engine starts from here).
    static void Reset();

private:
    friend class SdlEvents;
    // Small finger ids for the window's touch sources (SDL fingers, the mouse
    // as a touch): the lowest id not in use. -1 when the source has none.
    static int AcquireFinger(std::int64_t source);
    static int FingerOf(std::int64_t source);
    static void ReleaseFinger(std::int64_t source);
};

}  // namespace engine
