#pragma once
// The engine: owns the scenes and their objects, the component registry, the
// routines and the clock, and runs frames. One engine exists at a time; the
// scene API (GameObject::Create, SceneManager, Destroy ...) works on it.
// Code that touches objects with no engine made gets an implicit one.
//
// One frame, Step(dt):
//   1. the clock advances (frameCount, deltaTime = min(dt, maximumDeltaTime) * timeScale),
//      then Input moves to the new frame (engine/input/Input.h)
//   2. work posted to MainThread runs
//   3. scene loads and unloads are worked on
//   4. fixed-rate steps: FixedUpdate, as many as the scaled time allows
//   5. Start of every component enabled since the last update phase
//   6. Update
//   7. routines resume
//   8. LateUpdate
//   9. end-of-frame destroys (deferred and due timed ones); freed memory
//
// Tests drive it with Step, RunFor and RunUntil at a fixed step: nothing sleeps.

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Weak.h"

namespace engine {

namespace detail {
class EngineCore;
}

class Engine {
public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; creates an implicit one when none exists.
    static Engine& Get();
    static Engine* Current() { return current_; }

    // Runs exactly one frame of `dt` seconds (values at or below 0 are
    // replaced by kDefaultStep).
    void Step(float dt = kDefaultStep);
    // Runs frames of `dt` until `seconds` of unscaled time have passed or the
    // application asked to quit; returns the number of frames run.
    int RunFor(float seconds, float dt = kDefaultStep);
    // Runs frames until `done()` is true (tested before each frame), the limit
    // of unscaled seconds is reached or quit is requested; true when done.
    bool RunUntil(const std::function<bool()>& done, float limitSeconds, float dt = kDefaultStep);

    // Raises Application::quitting and OnApplicationQuit, then destroys every
    // object. The destructor does it when it was not done.
    void Shutdown();
    bool isShutDown() const;
    bool inFrame() const;

    // A routine owned by the engine rather than a component; it ends by
    // itself, by handle.Stop() or at shutdown.
    RoutineHandle StartRoutine(Routine routine);
    // Number of live routines (for tests and diagnostics).
    std::size_t routineCount() const;

    // What stands behind this surface (engine/scene/EngineCore.h), for the
    // engine's own sources.
    detail::EngineCore& core() const { return *core_; }

private:
    friend class detail::EngineCore;
    static inline Engine* current_ = nullptr;
    std::unique_ptr<detail::EngineCore> core_;
};

}  // namespace engine
