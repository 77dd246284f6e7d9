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

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
struct RoutineState {
    std::uint64_t id = 0;
    Routine::Handle root;
    Routine::Handle leaf;        // the innermost routine of the chain
    Component* owner = nullptr;  // null for engine-owned routines
    Routine::WaitKind waitKind = Routine::WaitKind::None;
    double until = 0.0;
    InlinePredicate predicate;
    std::weak_ptr<RoutineState> other;
    std::shared_ptr<AsyncOperation> operation;
    int suspendFrame = 0;
    bool running = false;    // inside resume
    bool done = false;       // the root returned
    bool cancelled = false;  // stopped, or failed
    bool finished = false;   // frame destroyed
};
}  // namespace detail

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
    bool isShutDown() const { return shutDown_; }
    bool inFrame() const { return inFrame_; }

    // A routine owned by the engine rather than a component; it ends by
    // itself, by handle.Stop() or at shutdown.
    RoutineHandle StartRoutine(Routine routine);
    // Number of live routines (for tests and diagnostics).
    std::size_t routineCount() const;

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend struct Scene;
    friend class RoutineHandle;
    friend struct Routine::Wait;
    friend GameObject* Instantiate(const Prefab&, GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    friend void detail::VisitLoadedObjects(const std::function<bool(GameObject&, bool)>&);

    struct SceneData {
        int handle = 0;
        std::string name;
        bool loaded = true;
        std::vector<std::unique_ptr<GameObject>> roots;
    };
    struct SceneOp {
        enum class Kind { Load, Unload } kind = Kind::Load;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        int sceneHandle = 0;
        std::shared_ptr<AsyncOperation> op;
        int requestFrame = 0;
    };
    struct TimedDestroy {
        double due = 0.0;
        Weak<Object> object;
    };

    // Scenes.
    SceneData* FindScene(int handle) const;
    SceneData* SceneForNewRoot();
    SceneData& DontDestroyScene();
    int NewScene(const std::string& name);
    void UnloadSceneNow(int handle);
    void ProcessSceneOps();
    void SetActive(int handle);
    std::unique_ptr<GameObject> DetachRoot(GameObject* go);

    // Lifecycle.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    void SyncTree(GameObject* root);
    void SyncOrDefer(GameObject* go);
    void SyncComponent(Component* c, bool objectActive);
    void Register(Component* c);
    void Unregister(Component* c);
    void NotifyParentChanged(GameObject* root);
    void DestroyGameObject(GameObject* go);
    void DestroyComponent(Component* c);
    void ScheduleDestroy(Object* object, float delay);
    void ProcessDestroys();
    void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
    void ForEachEnabled(const char* hook, bool startedOnly, const std::function<void(Component&)>& call);
    void RunStarts();

    // Routines.
    RoutineHandle Start(Routine routine, Component* owner);
    void Resume(const std::shared_ptr<detail::RoutineState>& st);
    void Cancel(detail::RoutineState& st);
    void FinishRoutine(detail::RoutineState& st);
    void StopRoutinesOf(Component* owner);
    void StepRoutines();
    bool WaitSatisfied(detail::RoutineState& st);

    static inline Engine* current_ = nullptr;

    std::vector<std::unique_ptr<SceneData>> scenes_;
    std::unique_ptr<SceneData> dontDestroy_;
    int activeScene_ = 0;
    int nextSceneHandle_ = 1;
    int buildScene_ = 0;
    int buildDepth_ = 0;
    std::vector<Weak<GameObject>> pendingWake_;
    std::deque<SceneOp> sceneOps_;
    std::vector<SceneOp> syncLoads_;

    // Enabled components by execution order, each list in enable order.
    struct Bucket {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };
    std::map<int, Bucket> behaviours_;
    std::size_t behaviourHoles_ = 0;
    int iterating_ = 0;
    std::vector<Weak<Component>> pendingStart_;
    std::vector<Weak<Object>> pendingDestroy_;
    std::vector<TimedDestroy> timedDestroy_;
    std::vector<std::unique_ptr<Object>> graveyard_;

    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::uint64_t nextRoutineId_ = 1;

    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
    bool shutDown_ = false;
    Subscription focusSub_;
    Subscription pauseSub_;
};

}  // namespace engine
