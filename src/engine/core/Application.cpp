/*
 * Changes the shared application flags, storing focus or pause before raising its event so that
 * handlers read the new state.
 */
#include "engine/core/Application.h"

namespace engine {

void Application::Quit(int exitCode) {
    if (quitRequested_) return;
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void Application::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    focusChanged_.Raise(focused);
}

void Application::SetPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    pauseChanged_.Raise(paused);
}

// Leaves the version text, isPlaying_ and the registered event handlers as they are.
void Application::ResetState() {
    quitRequested_ = false;
    exitCode_ = 0;
    focused_ = true;
    paused_ = false;
    targetFrameRate_ = -1;
}

}  // namespace engine
