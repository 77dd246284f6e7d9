#pragma once
// Process-wide application state: the quit request, focus and pause (raised by
// the window layer, or by tests), the version text and the target frame rate.

#include <string>

#include "engine/core/Event.h"

namespace engine {

namespace detail {
class EngineCore;
}

class Application {
public:
    // Asks the frame loop to stop; the quitting event is raised when the engine
    // shuts down. Further calls keep the first exit code.
    static void Quit(int exitCode = 0);
    static bool isQuitRequested() { return quitRequested_; }
    static int exitCode() { return exitCode_; }

    // True while an engine runs (between its creation and its shutdown).
    static bool isPlaying() { return isPlaying_; }

    static bool isFocused() { return focused_; }
    static bool isPaused() { return paused_; }
    // Changes focus or pause and tells every listener; repeats of the current
    // state are ignored.
    static void SetFocus(bool focused);
    static void SetPause(bool paused);

    static const std::string& version() { return version_; }
    static void SetVersion(std::string version) { version_ = std::move(version); }

    // Frames per second the window loop aims for; -1 means as fast as the
    // display allows. Headless runs ignore it.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Raised once when the engine shuts down, before objects are destroyed.
    static Event<>& quitting() { return quitting_; }
    static Event<bool>& focusChanged() { return focusChanged_; }
    static Event<bool>& pauseChanged() { return pauseChanged_; }

private:
    friend class detail::EngineCore;
    static void ResetState();

    static inline bool quitRequested_ = false;
    static inline int exitCode_ = 0;
    static inline bool isPlaying_ = false;
    static inline bool focused_ = true;
    static inline bool paused_ = false;
    static inline std::string version_ = "1.0.0";
    static inline int targetFrameRate_ = -1;
    static inline Event<> quitting_;
    static inline Event<bool> focusChanged_;
    static inline Event<bool> pauseChanged_;
};

}  // namespace engine
