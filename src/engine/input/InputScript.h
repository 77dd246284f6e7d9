#pragma once
// Timed input events played into Input, so the running game can be driven
// from outside (`zelto --input-script FILE`, in a window or headless) and
// tests can play a gesture on a stepped clock.
//
// The file is text, one event per line; '#' starts a comment, blank lines
// are skipped, words are separated by spaces or tabs:
//
//     <seconds> <command> <arguments...>
//
//   seconds    unscaled game time since the engine started (the clock --after
//              counts). The event reaches Input in the first frame whose
//              unscaled time is at or after it (Input.h tells how events are
//              applied). Lines need not be in time order; events of one time
//              keep the order of their lines.
//   X Y        screen pixels, origin at the bottom-left, y up (Camera's
//              screen points)
//
//   press X Y [FINGER]        a finger touches the screen (FINGER: 0, 1 ...; default 0)
//   move X Y [FINGER]         the finger moves
//   release X Y [FINGER]      the finger lifts
//   cancel [FINGER]           the touch is cancelled
//   mouse-down X Y [BUTTON]   BUTTON: left (default), right, middle
//   mouse-move X Y
//   mouse-up X Y [BUTTON]
//   wheel DY [DX]             wheel steps at the pointer, DY > 0 away from the user
//   key NAME                  a key pressed, released a frame later (KeyCode.h names: Escape, Return, A ...)
//   key-down NAME
//   key-up NAME
//   button NAME               a game-controller button pressed, released a frame later (A, B, Start ...)
//   button-down NAME
//   button-up NAME
//   text WORDS...             typed text (the words joined by single spaces; '#' cannot be typed)
//
// Example, a drag from (100, 200) to (300, 200) and the back key:
//
//     0.5  press 100 200
//     0.6  move 200 200
//     0.7  move 300 200
//     0.8  release 300 200
//     2.0  key Escape
//
// A file with any bad line is refused as a whole, with an error naming the
// file, the line and what is wrong.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputScriptEvent {
    enum class Kind {
        Press,
        Move,
        Release,
        Cancel,
        MouseDown,
        MouseMove,
        MouseUp,
        Wheel,
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        Text
    };
    double time = 0.0;
    Kind kind = Kind::Press;
    Vector2 position;  // pointer position, or the wheel delta (x, y)
    int finger = 0;    // touches: the finger; mouse: the button
    KeyCode key = KeyCode::None;
    ControllerButton button = ControllerButton::A;
    std::string text;  // typed text (UTF-8)
    int line = 0;
};

class InputScript {
public:
    InputScript() = default;

    // Reads a script; nothing (with a logged error) when the text has a bad
    // line. `name` names the source in messages.
    static std::optional<InputScript> Parse(std::string_view text, const std::string& name = "script");
    // Reads the file at `path`; nothing (with a logged error) when it cannot
    // be read or has a bad line.
    static std::optional<InputScript> Load(const std::string& path);

    const std::string& name() const { return name_; }
    // The events in playing order (a `key` or `button` line gives two).
    const std::vector<InputScriptEvent>& events() const { return events_; }
    bool finished() const { return next_ >= events_.size(); }

    // Injects into Input, in order, every event not yet played whose time is
    // at or before `now` (unscaled seconds).
    void QueueDue(double now);
    // Starts again from the first event.
    void Rewind() { next_ = 0; }

private:
    std::string name_;
    std::vector<InputScriptEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace engine
