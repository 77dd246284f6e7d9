#pragma once
// Keys and game-controller buttons the game reads, with their names (the
// names input scripts use: "Escape", "Return", "A", "Alpha1", "F5" ...).
// Escape is the device back key.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode {
    None = 0,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Comma,
    Period,
    LeftBracket,
    RightBracket,
    Count
};

// Buttons of a game controller in the usual layout (A at the bottom of the
// four face buttons).
enum class ControllerButton {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// The name of a key ("Escape"); "None" for values outside the enumeration.
std::string KeyCodeName(KeyCode key);
// The key of a name, case-insensitively; nothing for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

std::string ControllerButtonName(ControllerButton button);
std::optional<ControllerButton> ControllerButtonFromName(std::string_view name);

}  // namespace engine
