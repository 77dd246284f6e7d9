#pragma once
// The window's SDL events turned into the engine's: input for Input, focus
// and pause for Application, the close button for the quit request. The
// frame loop calls Pump() before each Engine::Step (or Handle() with each
// event it polls itself).
//
//   mouse, wheel      Input's mouse; window points are scaled to the
//                     screen's pixels (Screen::width/height) and y is turned
//                     to grow upwards. Mouse events SDL makes from touches
//                     reach the mouse too, as on a phone, unless
//                     mouse-as-touch is on (the touch is there already).
//   touch fingers     Input's touches, with the lowest free finger ids
//   keys              Input's keys (key repeats are dropped; the Android
//                     back key is Escape)
//   text input        Input::InjectText; the window's text entry is on
//                     while Input::textInputEnabled()
//   controllers       opened when plugged in; their buttons reach Input
//   window focus      Application::SetFocus(true / false)
//   minimise, hide    Application::SetPause(true); restore, maximise and
//                     show SetPause(false); the same for the app going to the
//                     background and coming back
//   quit              Application::Quit(0)

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class SdlEvents {
public:
    // Starts SDL's event and game-controller subsystems; false (with a
    // logged warning) when controllers cannot be used; events still work.
    static bool Init();
    // Closes the controllers and the subsystems Init started.
    static void Shutdown();

    // Handles every event SDL has waiting; returns how many there were.
    static int Pump();
    static void Handle(const SDL_Event& event);

    // A window point (origin top-left, y down) as a screen pixel (origin
    // bottom-left, y up) for a window of windowW x windowH points whose
    // screen has screenW x screenH pixels. A window of unknown size counts
    // as the screen's size.
    static Vector2 WindowToScreen(float x, float y, int windowW, int windowH, int screenW, int screenH);
};

}  // namespace engine
