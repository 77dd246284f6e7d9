/*
 * Turns keys and controller buttons into names and back. Two constant tables hold the names, and
 * an enumerator's numeric value is its index, so table and enumeration must keep the same order.
 * Value to name is a bounds-checked index; name to value is a linear scan, blind to case, that
 * both tables share.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

// The array size rejects surplus names at compile time but not missing ones: those would leave
// null pointers at the end, which the name lookup would read as strings. A key added to KeyCode
// needs its name here at the same position.
constexpr std::array<const char*, static_cast<std::size_t>(KeyCode::Count)> kKeyNames = {
    "None",        "Backspace",
    "Tab",         "Return",
    "Escape",      "Space",
    "Delete",      "Insert",
    "Home",        "End",
    "PageUp",      "PageDown",
    "UpArrow",     "DownArrow",
    "LeftArrow",   "RightArrow",
    "LeftShift",   "RightShift",
    "LeftControl", "RightControl",
    "LeftAlt",     "RightAlt",
    "Alpha0",      "Alpha1",
    "Alpha2",      "Alpha3",
    "Alpha4",      "Alpha5",
    "Alpha6",      "Alpha7",
    "Alpha8",      "Alpha9",
    "A",           "B",
    "C",           "D",
    "E",           "F",
    "G",           "H",
    "I",           "J",
    "K",           "L",
    "M",           "N",
    "O",           "P",
    "Q",           "R",
    "S",           "T",
    "U",           "V",
    "W",           "X",
    "Y",           "Z",
    "F1",          "F2",
    "F3",          "F4",
    "F5",          "F6",
    "F7",          "F8",
    "F9",          "F10",
    "F11",         "F12",
    "Comma",       "Period",
    "LeftBracket", "RightBracket",
};

constexpr std::array<const char*, static_cast<std::size_t>(ControllerButton::Count)> kButtonNames = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DpadUp",
    "DpadDown",
    "DpadLeft",
    "DpadRight",
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is defined only for unsigned char values and EOF, so a char that may be
        // negative is cast first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

template <typename E, std::size_t N>
std::optional<E> FromName(const std::array<const char*, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (EqualsIgnoreCase(names[i], name)) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string KeyCodeName(KeyCode key) {
    // A negative value becomes a huge unsigned one, so the single comparison below rejects both
    // ends. Escape has the value 4 and gives kKeyNames[4].
    const auto i = static_cast<std::size_t>(key);
    return i < kKeyNames.size() ? kKeyNames[i] : "None";
}

// The name "none" yields KeyCode::None, not an empty optional.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    return FromName<KeyCode>(kKeyNames, name);
}

std::string ControllerButtonName(ControllerButton button) {
    const auto i = static_cast<std::size_t>(button);
    return i < kButtonNames.size() ? kButtonNames[i] : "";
}

std::optional<ControllerButton> ControllerButtonFromName(std::string_view name) {
    return FromName<ControllerButton>(kButtonNames, name);
}

}  // namespace engine
