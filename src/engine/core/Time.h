#pragma once
// The engine clock. Engine::Step advances it once per frame; everything reads
// it through these static properties. During a fixed-rate step (FixedUpdate)
// deltaTime answers fixedDeltaTime and time answers the fixed clock.

#include "engine/core/Application.h"

namespace engine {

namespace detail {
class EngineCore;
}

class Engine;

class Time {
public:
    // Scaled seconds of this frame (timeScale times the frame's real step).
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return inFixedStep_ ? fixedDeltaTime_ : unscaledDeltaTime_; }
    // Scaled seconds since the engine started, at the start of this frame.
    static float time() { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    static double timeAsDouble() { return inFixedStep_ ? fixedTime_ : time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    // Scaled seconds since the last scene was loaded in single mode.
    static float timeSinceLevelLoad() { return static_cast<float>(time_ - levelLoadTime_); }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    // Frames begun since the engine started; 1 during the first frame.
    static int frameCount() { return frameCount_; }

    static float timeScale() { return timeScale_; }
    // Negative values are treated as 0 (time stands still).
    static void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    // Values at or below 0 are ignored.
    static void SetFixedDeltaTime(float step) {
        if (step > 0.0f) fixedDeltaTime_ = step;
    }
    // The longest frame the scaled clock advances by; longer frames are cut to it.
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float seconds) {
        if (seconds > 0.0f) maximumDeltaTime_ = seconds;
    }
    static bool inFixedTimeStep() { return inFixedStep_; }
    // The same setting as Application::targetFrameRate.
    static int targetFrameRate() { return Application::targetFrameRate(); }

private:
    friend class detail::EngineCore;
    static void Reset() {
        deltaTime_ = unscaledDeltaTime_ = 0.0f;
        time_ = unscaledTime_ = fixedTime_ = levelLoadTime_ = 0.0;
        frameCount_ = 0;
        timeScale_ = 1.0f;
        fixedDeltaTime_ = 0.02f;
        maximumDeltaTime_ = 1.0f / 3.0f;
        inFixedStep_ = false;
    }

    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double fixedTime_ = 0.0;
    static inline double levelLoadTime_ = 0.0;
    static inline int frameCount_ = 0;
    static inline float timeScale_ = 1.0f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
