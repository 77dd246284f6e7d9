/*
 * Turns script text into a list of input events ordered by time, and hands each to Input's Inject
 * functions once the clock reaches it. Load reads a file and passes its text to Parse, which cuts
 * it into rows, splits each row into words and lets ParseCommand append one or two events. The
 * first bad row ends parsing with no script at all, so a caller gets the whole script or nothing.
 * From then on QueueDue walks the sorted list with next_, so an event is injected once unless
 * Rewind sets that index back.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

using Kind = InputScriptEvent::Kind;

// '\r' separates words too, so a row from a file with CRLF line ends does not carry it into its
// last word. A blank row gives an empty list.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // After trailing blanks, start equals i at the end of the line; the test keeps an empty
        // word out of the list.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number: "1.5s" is refused because strtod stops at the 's'. `out` is
// written only on success, so callers keep their defaults otherwise.
bool ParseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    // strtod sets errno on a range error but never clears it; a value left by an earlier call
    // would make a good number fail.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // strtod accepts "inf" and "nan", so the finite test has to turn them away.
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Accepts whole numbers from 0 to 1000. As it goes through ParseNumber, "2.0" and "1e2" also pass,
// as 2 and 100. The range is tested before the cast, so the value fits an int.
bool ParseIndex(const std::string& word, int& out) {
    double v = 0.0;
    if (!ParseNumber(word, v) || v < 0.0 || v > 1000.0 || v != std::floor(v)) return false;
    out = static_cast<int>(v);
    return true;
}

std::optional<int> MouseButtonFromName(const std::string& word) {
    if (word == "left" || word == "0") return Input::kLeftButton;
    if (word == "right" || word == "1") return Input::kRightButton;
    if (word == "middle" || word == "2") return Input::kMiddleButton;
    return std::nullopt;
}

// Parses one line's command into events; an error text when it is bad.
std::string ParseCommand(const std::vector<std::string>& w, double time, int line, std::vector<InputScriptEvent>& out) {
    const std::string& command = w[1];
    // w[0] is the time and w[1] the command. Parse calls this with at least two words, otherwise
    // the unsigned subtraction would wrap.
    const std::size_t args = w.size() - 2;
    InputScriptEvent e;
    e.time = time;
    e.line = line;

    // Reads w[at] and w[at + 1] without a bounds check, so each branch must test arity first.
    auto position = [&](std::size_t at) -> bool {
        double x = 0.0;
        double y = 0.0;
        if (!ParseNumber(w[at], x) || !ParseNumber(w[at + 1], y)) return false;
        e.position = Vector2(static_cast<float>(x), static_cast<float>(y));
        return true;
    };
    auto arity = [&](std::size_t least, std::size_t most) { return args >= least && args <= most; };

    if (command == "press" || command == "move" || command == "release") {
        e.kind = command == "press" ? Kind::Press : command == "move" ? Kind::Move : Kind::Release;
        if (!arity(2, 3)) return command + " needs X Y [FINGER]";
        if (!position(2)) return "bad position";
        // "0.5 press 100 200 1" has five words, so args is 3 and the finger is w[4].
        if (args == 3 && !ParseIndex(w[4], e.finger)) return "bad finger '" + w[4] + "'";
    } else if (command == "cancel") {
        e.kind = Kind::Cancel;
        if (!arity(0, 1)) return "cancel needs [FINGER]";
        if (args == 1 && !ParseIndex(w[2], e.finger)) return "bad finger '" + w[2] + "'";
    } else if (command == "mouse-down" || command == "mouse-up") {
        e.kind = command == "mouse-down" ? Kind::MouseDown : Kind::MouseUp;
        if (!arity(2, 3)) return command + " needs X Y [BUTTON]";
        if (!position(2)) return "bad position";
        // Mouse events carry their button in `finger`; Inject reads it back from there.
        e.finger = Input::kLeftButton;
        if (args == 3) {
            auto button = MouseButtonFromName(w[4]);
            if (!button) return "bad mouse button '" + w[4] + "' (left, right or middle)";
            e.finger = *button;
        }
    } else if (command == "mouse-move") {
        e.kind = Kind::MouseMove;
        if (!arity(2, 2)) return "mouse-move needs X Y";
        if (!position(2)) return "bad position";
    } else if (command == "wheel") {
        e.kind = Kind::Wheel;
        if (!arity(1, 2)) return "wheel needs DY [DX]";
        double dy = 0.0;
        double dx = 0.0;
        if (!ParseNumber(w[2], dy) || (args == 2 && !ParseNumber(w[3], dx))) return "bad wheel steps";
        // The row gives DY first but the vector is (x, y): "wheel 1" becomes (0, 1).
        e.position = Vector2(static_cast<float>(dx), static_cast<float>(dy));
    } else if (command == "key" || command == "key-down" || command == "key-up") {
        if (!arity(1, 1)) return command + " needs NAME";
        auto key = KeyCodeFromName(w[2]);
        if (!key || *key == KeyCode::None) return "unknown key '" + w[2] + "'";
        e.key = *key;
        e.kind = command == "key-up" ? Kind::KeyUp : Kind::KeyDown;
        out.push_back(e);
        // Both events have the same time. Input holds the release back for the next frame, so the
        // key is seen down for one frame. The early return below skips the shared push_back, which
        // would add a third event.
        if (command == "key") {
            e.kind = Kind::KeyUp;
            out.push_back(e);
        }
        return {};
    } else if (command == "button" || command == "button-down" || command == "button-up") {
        if (!arity(1, 1)) return command + " needs NAME";
        auto button = ControllerButtonFromName(w[2]);
        if (!button) return "unknown controller button '" + w[2] + "'";
        e.button = *button;
        e.kind = command == "button-up" ? Kind::ButtonUp : Kind::ButtonDown;
        out.push_back(e);
        if (command == "button") {
            e.kind = Kind::ButtonUp;
            out.push_back(e);
        }
        return {};
    } else if (command == "text") {
        if (args < 1) return "text needs WORDS";
        e.kind = Kind::Text;
        // Words are already split, so a run of blanks in the typed text shrinks to one space.
        for (std::size_t i = 2; i < w.size(); ++i) e.text += (i > 2 ? " " : "") + w[i];
    } else {
        return "unknown command '" + command + "'";
    }
    out.push_back(e);
    return {};
}

// Only queues the event in Input; the game sees it when Input applies its queue.
void Inject(const InputScriptEvent& e) {
    switch (e.kind) {
        case Kind::Press:
            Input::InjectTouchBegan(e.finger, e.position);
            break;
        case Kind::Move:
            Input::InjectTouchMoved(e.finger, e.position);
            break;
        case Kind::Release:
            Input::InjectTouchEnded(e.finger, e.position);
            break;
        case Kind::Cancel:
            Input::InjectTouchCanceled(e.finger);
            break;
        case Kind::MouseDown:
            Input::InjectMouseDown(e.finger, e.position);
            break;
        case Kind::MouseMove:
            Input::InjectMouseMove(e.position);
            break;
        case Kind::MouseUp:
            Input::InjectMouseUp(e.finger, e.position);
            break;
        case Kind::Wheel:
            Input::InjectMouseWheel(e.position);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            Input::InjectKey(e.key, e.kind == Kind::KeyDown);
            break;
        case Kind::ButtonDown:
        case Kind::ButtonUp:
            // No controller is passed, so scripted buttons belong to controller 0.
            Input::InjectControllerButton(e.button, e.kind == Kind::ButtonDown);
            break;
        case Kind::Text:
            Input::InjectText(e.text);
            break;
    }
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& name) {
    InputScript script;
    script.name_ = name;
    std::size_t begin = 0;
    int line = 0;
    // With <=, an empty text or one ending in a newline yields a last empty row, which is skipped.
    // Setting begin past the end then stops the loop.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(begin, end - begin);
        begin = end + 1;
        ++line;
        // Cut before splitting, so a '#' inside a word also starts a comment.
        if (const std::size_t hash = row.find('#'); hash != std::string_view::npos) row = row.substr(0, hash);
        const std::vector<std::string> words = Words(row);
        if (words.empty()) continue;

        std::string error;
        double time = 0.0;
        if (!ParseNumber(words[0], time) || time < 0.0) {
            error = "bad time '" + words[0] + "' (seconds, 0 or more)";
        } else if (words.size() < 2) {
            error = "a command must follow the time";
        } else {
            error = ParseCommand(words, time, line, script.events_);
        }
        if (!error.empty()) {
            Log::Error("InputScript::Parse() " + name + ":" + std::to_string(line) + ": " + error);
            return std::nullopt;
        }
    }
    // The sort must be stable: a `key` row's press and release share one time, and swapping them
    // would leave the key held.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.time < b.time; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path) {
    std::string text;
    std::string reason;
    if (ReadWholeFile(path, text, reason) != FileReadResult::Read) {
        Log::Error("InputScript::Load() cannot read " + path + ": " + reason);
        return std::nullopt;
    }
    return Parse(text, path);
}

// Catches up after a long frame by injecting everything due, and stops at the first later event,
// which relies on the sorted order. The small tolerance absorbs rounding in a summed clock: ten
// steps of 0.1 give just under 1.0, and an event at 1.0 would otherwise slip a frame.
void InputScript::QueueDue(double now) {
    while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
        Inject(events_[next_]);
        ++next_;
    }
}

}  // namespace engine
