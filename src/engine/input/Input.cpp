/*
 * Collects raw input in a queue and turns it into a per-frame snapshot that the reading functions
 * answer from. The Inject functions append events; BeginFrame, meant to run once per frame before
 * input is read, clears the last frame's edges, handles lost focus, lets a script add what is due
 * and then applies the events in order. An event that would hide another one in the same frame
 * stops the drain, so a press and release of the same key show up in successive frames. All of
 * this state lives in the one State behind S().
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"

namespace engine {

namespace {

// The mouse's key in State::fingers while it acts as a finger; a window touch source with this
// value would share its finger id.
constexpr std::int64_t kMouseTouchSource = INT64_MIN;

struct RawEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCanceled,
        MouseMove,
        MouseButton,
        Wheel,
        Key,
        Text,
        ControllerButton,
        ControllerRemoved
    };
    RawEvent(Kind k, int id_ = 0, int controller_ = 0, bool down_ = false, Vector2 value_ = {}, std::string text_ = {})
        : kind(k), id(id_), controller(controller_), down(down_), value(value_), text(std::move(text_)) {}
    Kind kind = Kind::MouseMove;
    int id = 0;  // finger, button, key or controller button
    int controller = 0;
    bool down = false;
    Vector2 value;  // position or wheel delta
    std::string text;
};

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
constexpr std::size_t kButtons = static_cast<std::size_t>(ControllerButton::Count);

// A set of pressable things with this frame's edges.
template <std::size_t N>
struct Pressables {
    // held lasts until the release, while down and up last for the frame in which they were set.
    // For one index down and up are never both set, which the waiting rules below ensure.
    std::bitset<N> held, down, up;
    void ClearEdges() {
        down.reset();
        up.reset();
    }
    void Clear() {
        held.reset();
        ClearEdges();
    }
};

struct State {
    std::vector<Touch> touches;
    Vector2 mousePosition;
    Vector2 wheel;
    Pressables<Input::kMouseButtonCount> mouse;
    Pressables<kKeys> keys;
    Pressables<kButtons> buttons;
    std::map<int, std::bitset<kButtons>> controllers;  // buttons held per controller
    std::deque<RawEvent> queue;
    std::map<std::int64_t, int> fingers;  // window touch sources -> finger ids
    std::optional<InputScript> script;
    std::string text;  // typed this frame
    bool mouseAsTouch = false;
    bool textInput = false;
    bool focused = true;
};

State& S() {
    static State state;
    return state;
}

void Enqueue(RawEvent e) {
    S().queue.push_back(e);
}

Touch* Find(int fingerId) {
    for (Touch& t : S().touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// Ended and cancelled touches stay in the list until the next BeginFrame so that readers can see
// the phase, but they take no more events.
bool Live(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

template <std::size_t N>
bool Valid(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N;
}

// Applies a press or release; false when it must wait for the next frame.
template <std::size_t N>
bool ApplyPress(Pressables<N>& set, int index, bool down) {
    // An index out of range counts as applied; returning false would leave it at the front and
    // block the queue for good.
    if (!Valid<N>(index)) return true;
    const auto i = static_cast<std::size_t>(index);
    if (down) {
        if (set.held[i]) return true;
        if (set.up[i]) return false;
        set.held[i] = true;
        set.down[i] = true;
    } else {
        if (!set.held[i]) return true;
        // Pressed in this very frame: the release stays queued, so a quick tap reads as down in
        // one frame and up in the next.
        if (set.down[i]) return false;
        set.held[i] = false;
        set.up[i] = true;
    }
    return true;
}

// The aggregate state of controller buttons after one controller changed.
bool ApplyControllerButtons(int controller, const std::bitset<kButtons>& next) {
    State& s = S();
    // A button counts as held while at least one controller holds it, so edges come from comparing
    // the unions before and after. If controllers 0 and 1 both hold a button and 0 lets go, both
    // unions contain it and no up edge appears.
    std::bitset<kButtons> before;
    std::bitset<kButtons> after;
    for (const auto& [id, bits] : s.controllers) {
        before |= bits;
        after |= id == controller ? next : bits;
    }
    // The loop swaps in the new buttons for a controller already in the map; one without an entry
    // is added here.
    if (s.controllers.find(controller) == s.controllers.end()) after |= next;
    // A button that would go down and up (or up and down) in one frame waits.
    if (((before & ~after) & s.buttons.down).any() || ((~before & after) & s.buttons.up).any()) return false;
    // State changes only from here on, because an event refused above is applied again next frame
    // and must find everything as it was.
    s.buttons.down |= ~before & after;
    s.buttons.up |= before & ~after;
    s.buttons.held = after;
    if (next.none()) {
        s.controllers.erase(controller);
    } else {
        s.controllers[controller] = next;
    }
    return true;
}

// Applies one event; false when it (and what follows) waits for the next frame.
bool Apply(const RawEvent& e) {
    State& s = S();
    switch (e.kind) {
        case RawEvent::Kind::TouchBegan: {
            Touch* t = Find(e.id);
            if (t != nullptr) return Live(*t);  // down already: ignored; ended this frame: waits
            s.touches.push_back(Touch{e.id, e.value, Vector2::zero(), TouchPhase::Began});
            return true;
        }
        case RawEvent::Kind::TouchMoved: {
            Touch* t = Find(e.id);
            if (t == nullptr || !Live(*t)) return true;
            // A touch that began this frame keeps its Began phase and zero delta and just takes
            // the new position; otherwise readers would miss the start.
            if (t->phase != TouchPhase::Began) {
                // Adds up several moves in one frame, and needs the old position, which is
                // overwritten below: 10 to 12 to 15 gives 2 + 3 = 5.
                t->deltaPosition = t->deltaPosition + (e.value - t->position);
                t->phase = TouchPhase::Moved;
            }
            t->position = e.value;
            return true;
        }
        case RawEvent::Kind::TouchEnded:
        case RawEvent::Kind::TouchCanceled: {
            Touch* t = Find(e.id);
            if (t == nullptr || !Live(*t)) return true;
            // The end waits a frame so that Began is seen first.
            if (t->phase == TouchPhase::Began) return false;
            if (e.kind == RawEvent::Kind::TouchEnded) {
                t->deltaPosition = t->deltaPosition + (e.value - t->position);
                t->position = e.value;
                t->phase = TouchPhase::Ended;
            } else {
                t->phase = TouchPhase::Canceled;
            }
            return true;
        }
        case RawEvent::Kind::MouseMove:
            s.mousePosition = e.value;
            return true;
        case RawEvent::Kind::MouseButton:
            return ApplyPress(s.mouse, e.id, e.down);
        case RawEvent::Kind::Wheel:
            s.wheel = s.wheel + e.value;
            return true;
        case RawEvent::Kind::Key:
            return ApplyPress(s.keys, e.id, e.down);
        case RawEvent::Kind::Text:
            s.text += e.text;
            return true;
        case RawEvent::Kind::ControllerButton: {
            if (!Valid<kButtons>(e.id)) return true;
            auto it = s.controllers.find(e.controller);
            std::bitset<kButtons> next = it != s.controllers.end() ? it->second : std::bitset<kButtons>{};
            next[static_cast<std::size_t>(e.id)] = e.down;
            return ApplyControllerButtons(e.controller, next);
        }
        case RawEvent::Kind::ControllerRemoved:
            return ApplyControllerButtons(e.controller, {});
    }
    return true;
}

// Focus lost: cancel touches, release everything held (edges as usual).
void ReleaseAll() {
    State& s = S();
    // The cancelled touches stay listed for this frame and are removed by the next BeginFrame.
    // Releases that arrive later find nothing held and are ignored.
    for (Touch& t : s.touches) t.phase = TouchPhase::Canceled;
    s.mouse.up |= s.mouse.held;
    s.mouse.held.reset();
    s.keys.up |= s.keys.held;
    s.keys.held.reset();
    s.buttons.up |= s.buttons.held;
    s.buttons.held.reset();
    s.controllers.clear();
    // Fingers of the window start afresh; their later moves and ends are ignored.
    s.fingers.clear();
}

}  // namespace

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

// ---------------------------------------------------------------- reading

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

// Returns a copy; a bad index is logged and gives a default Touch, so check touchCount() first.
Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Input::GetTouch() index " + std::to_string(index) + " is out of range (" +
                   std::to_string(touches.size()) + " touches)");
        return Touch{};
    }
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return S().touches;
}

// Null when no touch has this id. The pointer leads into the touch list, so do not keep it past
// the next BeginFrame, which may erase or move entries.
const Touch* Input::FindTouch(int fingerId) {
    return Find(fingerId);
}

Vector2 Input::mousePosition() {
    return S().mousePosition;
}

bool Input::GetMouseButton(int button) {
    // The range check has to come first, as indexing a bitset out of range is undefined; the
    // queries below rely on the same order.
    return Valid<kMouseButtonCount>(button) && S().mouse.held[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return Valid<kMouseButtonCount>(button) && S().mouse.down[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return Valid<kMouseButtonCount>(button) && S().mouse.up[static_cast<std::size_t>(button)];
}

Vector2 Input::mouseScrollDelta() {
    return S().wheel;
}

bool Input::GetKey(KeyCode key) {
    const int i = static_cast<int>(key);
    return Valid<kKeys>(i) && S().keys.held[static_cast<std::size_t>(i)];
}
bool Input::GetKeyDown(KeyCode key) {
    const int i = static_cast<int>(key);
    return Valid<kKeys>(i) && S().keys.down[static_cast<std::size_t>(i)];
}
bool Input::GetKeyUp(KeyCode key) {
    const int i = static_cast<int>(key);
    return Valid<kKeys>(i) && S().keys.up[static_cast<std::size_t>(i)];
}

bool Input::anyKey() {
    const State& s = S();
    return s.keys.held.any() || s.mouse.held.any() || s.buttons.held.any();
}
bool Input::anyKeyDown() {
    const State& s = S();
    return s.keys.down.any() || s.mouse.down.any() || s.buttons.down.any();
}

bool Input::GetControllerButton(ControllerButton button) {
    const int i = static_cast<int>(button);
    return Valid<kButtons>(i) && S().buttons.held[static_cast<std::size_t>(i)];
}
bool Input::GetControllerButtonDown(ControllerButton button) {
    const int i = static_cast<int>(button);
    return Valid<kButtons>(i) && S().buttons.down[static_cast<std::size_t>(i)];
}
bool Input::GetControllerButtonUp(ControllerButton button) {
    const int i = static_cast<int>(button);
    return Valid<kButtons>(i) && S().buttons.up[static_cast<std::size_t>(i)];
}
bool Input::anyControllerButton() {
    return S().buttons.held.any();
}
bool Input::anyControllerButtonDown() {
    return S().buttons.down.any();
}

bool Input::mouseAsTouch() {
    return S().mouseAsTouch;
}
void Input::SetMouseAsTouch(bool enabled) {
    S().mouseAsTouch = enabled;
}

// ---------------------------------------------------------------- injection

void Input::InjectTouchBegan(int fingerId, Vector2 position) {
    Enqueue({RawEvent::Kind::TouchBegan, fingerId, 0, true, position});
}
void Input::InjectTouchMoved(int fingerId, Vector2 position) {
    Enqueue({RawEvent::Kind::TouchMoved, fingerId, 0, true, position});
}
void Input::InjectTouchEnded(int fingerId, Vector2 position) {
    Enqueue({RawEvent::Kind::TouchEnded, fingerId, 0, false, position});
}
void Input::InjectTouchCanceled(int fingerId) {
    Enqueue({RawEvent::Kind::TouchCanceled, fingerId, 0, false, {}});
}

void Input::InjectMouseMove(Vector2 position) {
    Enqueue({RawEvent::Kind::MouseMove, 0, 0, false, position});
    // Moves a touch only if a left press has acquired a finger, so hovering makes no touch.
    if (S().mouseAsTouch) {
        const int finger = FingerOf(kMouseTouchSource);
        if (finger >= 0) InjectTouchMoved(finger, position);
    }
}

void Input::InjectMouseDown(int button, Vector2 position) {
    // The move goes first so that the position is up to date when the button edge appears.
    Enqueue({RawEvent::Kind::MouseMove, 0, 0, false, position});
    Enqueue({RawEvent::Kind::MouseButton, button, 0, true, position});
    if (S().mouseAsTouch && button == kLeftButton && FingerOf(kMouseTouchSource) < 0) {
        InjectTouchBegan(AcquireFinger(kMouseTouchSource), position);
    }
}

void Input::InjectMouseUp(int button, Vector2 position) {
    Enqueue({RawEvent::Kind::MouseMove, 0, 0, false, position});
    Enqueue({RawEvent::Kind::MouseButton, button, 0, false, position});
    // mouseAsTouch is not checked here, so a touch begun before the mode was switched off still
    // ends.
    if (button == kLeftButton) {
        const int finger = FingerOf(kMouseTouchSource);
        if (finger >= 0) {
            InjectTouchEnded(finger, position);
            // The id is free at once although the end is still queued. If the next press takes it
            // again, Apply holds that Began back until the ended touch has left the list.
            ReleaseFinger(kMouseTouchSource);
        }
    }
}

void Input::InjectMouseWheel(Vector2 delta) {
    Enqueue({RawEvent::Kind::Wheel, 0, 0, false, delta});
}

void Input::InjectKey(KeyCode key, bool down) {
    Enqueue({RawEvent::Kind::Key, static_cast<int>(key), 0, down, {}});
}

void Input::InjectText(std::string utf8) {
    if (utf8.empty()) return;
    Enqueue(RawEvent(RawEvent::Kind::Text, 0, 0, false, {}, std::move(utf8)));
}

const std::string& Input::inputString() {
    return S().text;
}

bool Input::textInputEnabled() {
    return S().textInput;
}

void Input::SetTextInputEnabled(bool enabled) {
    S().textInput = enabled;
}

void Input::InjectControllerButton(ControllerButton button, bool down, int controller) {
    Enqueue({RawEvent::Kind::ControllerButton, static_cast<int>(button), controller, down, {}});
}

void Input::InjectControllerRemoved(int controller) {
    Enqueue({RawEvent::Kind::ControllerRemoved, 0, controller, false, {}});
}

int Input::AcquireFinger(std::int64_t source) {
    auto& fingers = S().fingers;
    if (auto it = fingers.find(source); it != fingers.end()) return it->second;
    // Picks the lowest free id: with 0 and 2 in use the result is 1.
    int id = 0;
    for (;; ++id) {
        const bool used = std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; });
        if (!used) break;
    }
    fingers[source] = id;
    return id;
}

int Input::FingerOf(std::int64_t source) {
    const auto& fingers = S().fingers;
    auto it = fingers.find(source);
    return it != fingers.end() ? it->second : -1;
}

void Input::ReleaseFinger(std::int64_t source) {
    S().fingers.erase(source);
}

// ---------------------------------------------------------------- script

void Input::PlayScript(InputScript script) {
    S().script = std::move(script);
    S().script->Rewind();
}

// Events the script has already queued stay and are still applied.
void Input::StopScript() {
    S().script.reset();
}

bool Input::isPlayingScript() {
    return S().script.has_value();
}

// Right after BeginFrame this is above zero when an event had to wait for the next frame.
std::size_t Input::pendingCount() {
    return S().queue.size();
}

// ---------------------------------------------------------------- frames

void Input::BeginFrame() {
    State& s = S();
    // Last frame's ended touches go first, so that only live ones become Stationary and a waiting
    // Began can reuse the id.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(), [](const Touch& t) { return !Live(t); }),
                    s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    s.mouse.ClearEdges();
    s.keys.ClearEdges();
    s.buttons.ClearEdges();
    s.wheel = Vector2::zero();
    s.text.clear();

    const bool focused = Application::isFocused();
    // Acts on the change alone. It must come after the clearing above, which would wipe its up
    // edges, and before the queue is applied.
    if (s.focused && !focused) ReleaseAll();
    s.focused = focused;

    if (s.script) {
        // Runs before the queue is emptied, so events that it adds now can take effect in this
        // frame.
        s.script->QueueDue(Time::unscaledTimeAsDouble());
        if (s.script->finished()) {
            Log::Info("Input::BeginFrame() input script " + s.script->name() + " finished");
            s.script.reset();
        }
    }

    while (!s.queue.empty()) {
        // The refused event stays at the front and holds back everything after it, which keeps the
        // order. The edges and ended touches that blocked it are cleared when the next frame
        // begins, so it does not stay stuck.
        if (!Apply(s.queue.front())) break;
        s.queue.pop_front();
    }
}

void Input::Reset() {
    State& s = S();
    // Also drops pending events, the running script and the mouse-as-touch and text input modes.
    s = State{};
}

}  // namespace engine
