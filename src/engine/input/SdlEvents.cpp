/*
 * Translates SDL events into calls on Input and Application. Pump drains SDL's queue and passes
 * each event to Handle, which converts positions, keys and buttons to the engine's terms before
 * injecting them. The file-local helpers do the conversions and share one map of open controllers,
 * which fills on device-added events and empties on removal or in Shutdown. Pump does nothing
 * until SDL's event subsystem is running.
 */
#include "engine/input/SdlEvents.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Open controllers by SDL instance id, the number that removal and button events carry. The map
// owns one SDL reference per entry, given back by CloseController or Shutdown.
std::map<SDL_JoystickID, SDL_GameController*>& Controllers() {
    static std::map<SDL_JoystickID, SDL_GameController*> controllers;
    return controllers;
}

bool& Initialised() {
    static bool initialised = false;
    return initialised;
}

// Works on key symbols, so the result follows the keyboard layout and not the physical place of
// the key. Returns nothing for keys the engine has no code for, and Handle then drops the event.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    // SDL's letters, digits and F1 to F12 each run without gaps, so the offset from the first
    // carries over: SDLK_c is 2 past SDLK_a and gives KeyCode::A + 2, which is C. This holds only
    // while KeyCode lists each of the three runs unbroken and in the same order.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        default:
            return std::nullopt;
    }
}

// Maps by name and not by number, so the order of ControllerButton need not match SDL's.
std::optional<ControllerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return ControllerButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return ControllerButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return ControllerButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return ControllerButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return ControllerButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return ControllerButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return ControllerButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return ControllerButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return ControllerButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return ControllerButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return ControllerButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return ControllerButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return ControllerButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return ControllerButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return ControllerButton::DpadRight;
        default:
            return std::nullopt;
    }
}

Vector2 MouseToScreen(Uint32 windowId, int x, int y) {
    // The sizes stay 0 when the id names no open window, for instance one closed since the event
    // was queued; WindowToScreen then uses a scale of 1.
    int ww = 0;
    int wh = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &ww, &wh);
    return SdlEvents::WindowToScreen(static_cast<float>(x), static_cast<float>(y), ww, wh, Screen::width(),
                                     Screen::height());
}

// A touch source: one finger of one touch device.
std::int64_t FingerSource(SDL_TouchID device, SDL_FingerID finger) {
    // Finger ids are told apart only within a device, so the device id is mixed in: finger 0 gives
    // 1000003 on device 1 and 2000006 on device 2. The product is unsigned because overflow wraps
    // there, while signed overflow would be undefined.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(device) * 1000003u) ^ static_cast<std::int64_t>(finger);
}

// Focus and pause are reported separately: losing focus alone doesn't pause, and restoring the
// window ends the pause without claiming focus.
void HandleWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            Application::SetPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            Application::SetPause(false);
            break;
        default:
            break;
    }
}

// Takes a device index, which can change as devices come and go; the instance id read from the
// opened controller identifies it from then on.
void OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Warning(std::string("SdlEvents::Handle() cannot open game controller: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    auto& controllers = Controllers();
    if (controllers.count(id) != 0) {
        SDL_GameControllerClose(controller);  // opened twice: SDL counts references
        return;
    }
    controllers[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("SdlEvents::Handle() game controller connected: ") + (name ? name : "unnamed"));
}

// Takes an instance id, unlike OpenController. Input is told of the removal even when the map has
// no such entry.
void CloseController(SDL_JoystickID id) {
    auto& controllers = Controllers();
    if (auto it = controllers.find(id); it != controllers.end()) {
        SDL_GameControllerClose(it->second);
        controllers.erase(it);
    }
    Input::InjectControllerRemoved(static_cast<int>(id));
}

}  // namespace

// Scales first and flips y second, so the flip uses the screen's height. For an 800 x 600 window
// on a 1600 x 1200 screen, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Vector2 SdlEvents::WindowToScreen(float x, float y, int windowW, int windowH, int screenW, int screenH) {
    const float sx = windowW > 0 ? static_cast<float>(screenW) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(screenH) / static_cast<float>(windowH) : 1.0f;
    return Vector2(x * sx, static_cast<float>(screenH) - y * sy);
}

bool SdlEvents::Init() {
    if (Initialised()) return true;
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("SdlEvents::Init() no SDL events: ") + SDL_GetError());
        return false;
    }
    // Set before the controllers are tried, so that Shutdown gives back the event subsystem even
    // when the controller part fails and Init returns false.
    Initialised() = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("SdlEvents::Init() no game controllers: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlEvents::Shutdown() {
    // Controllers are closed while their subsystem still runs, since quitting it first would leave
    // the handles invalid. A second call finds an empty map and a cleared flag and does nothing.
    for (auto& [id, controller] : Controllers()) SDL_GameControllerClose(controller);
    Controllers().clear();
    if (Initialised()) {
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        Initialised() = false;
    }
}

int SdlEvents::Pump() {
    // Asks SDL itself and not Initialised(), so events are also pumped when another part of the
    // program started the subsystem.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return 0;
    // The window's text entry follows what the UI wants.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && Input::textInputEnabled() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        // Reached only when the two states differ, so SDL isn't told to start or stop on every
        // call.
        if (Input::textInputEnabled()) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    SDL_Event event;
    int count = 0;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
        ++count;
    }
    return count;
}

void SdlEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit(0);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::SetPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Application::SetPause(false);
            break;

        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID && Input::mouseAsTouch()) break;
            Input::InjectMouseMove(MouseToScreen(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID && Input::mouseAsTouch()) break;
            // Stays -1 for other buttons, such as side buttons, whose press and release then only
            // move the pointer to the event's position.
            int button = -1;
            if (b.button == SDL_BUTTON_LEFT) button = Input::kLeftButton;
            if (b.button == SDL_BUTTON_RIGHT) button = Input::kRightButton;
            if (b.button == SDL_BUTTON_MIDDLE) button = Input::kMiddleButton;
            const Vector2 at = MouseToScreen(b.windowID, b.x, b.y);
            if (button < 0) {
                Input::InjectMouseMove(at);
            } else if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::InjectMouseDown(button, at);
            } else {
                Input::InjectMouseUp(button, at);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            const SDL_MouseWheelEvent& w = event.wheel;
            if (w.which == SDL_TOUCH_MOUSEID && Input::mouseAsTouch()) break;
            // SDL marks a wheel with reversed scrolling as flipped; the sign change brings it back
            // to the usual sense, so a flipped y of 2 goes in as -2.
            const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // The precise amount can hold fractions of a step; when it is 0, the whole-step amount
            // is used.
            const float x = w.preciseX != 0.0f ? w.preciseX : static_cast<float>(w.x);
            const float y = w.preciseY != 0.0f ? w.preciseY : static_cast<float>(w.y);
            Input::InjectMouseWheel(Vector2(x * flip, y * flip));
            break;
        }

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            const std::int64_t source = FingerSource(f.touchId, f.fingerId);
            // SDL gives finger positions as fractions from the top-left, so no window size is
            // needed: f.y = 0.25 on a screen 800 pixels high gives 0.75 * 800 = 600 from the
            // bottom.
            const Vector2 at(f.x * static_cast<float>(Screen::width()),
                             (1.0f - f.y) * static_cast<float>(Screen::height()));
            if (event.type == SDL_FINGERDOWN) {
                // A source that already holds a finger is still down, so a repeated down event
                // doesn't start a second touch.
                if (Input::FingerOf(source) >= 0) break;
                Input::InjectTouchBegan(Input::AcquireFinger(source), at);
            } else {
                const int finger = Input::FingerOf(source);
                // Motion or release from a source that holds no finger is dropped.
                if (finger < 0) break;
                if (event.type == SDL_FINGERMOTION) {
                    Input::InjectTouchMoved(finger, at);
                } else {
                    // The touch ends under its finger id first; only then is the id given back for
                    // a later touch.
                    Input::InjectTouchEnded(finger, at);
                    Input::ReleaseFinger(source);
                }
            }
            break;
        }

        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends further down events marked as repeats; dropping them leaves Input
            // one down and one up per press.
            if (event.key.repeat != 0) break;
            if (auto key = KeyOf(event.key.keysym.sym)) Input::InjectKey(*key, event.type == SDL_KEYDOWN);
            break;
        }

        case SDL_TEXTINPUT:
            Input::InjectText(event.text.text);
            break;

        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, while in the removed and button events it is an
            // instance id, so the two are not interchangeable.
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = ButtonOf(event.cbutton.button)) {
                Input::InjectControllerButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN,
                                              static_cast<int>(event.cbutton.which));
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
