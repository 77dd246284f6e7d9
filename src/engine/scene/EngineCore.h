#pragma once
// The engine's internals behind Engine's public surface: the scenes and their
// objects, the component registry, the destroy queues and the routines. For
// the engine's own sources only; the game uses Engine.h.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Engine.h"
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

namespace detail {

class EngineCore {
public:
    explicit EngineCore(Engine& owner);
    ~EngineCore();
    EngineCore(const EngineCore&) = delete;
    EngineCore& operator=(const EngineCore&) = delete;

    // Engine's public operations.
    void Step(float dt);
    int RunFor(float seconds, float dt);
    bool RunUntil(const std::function<bool()>& done, float limitSeconds, float dt);
    void Shutdown();
    bool isShutDown() const { return shutDown_; }
    bool inFrame() const { return inFrame_; }
    RoutineHandle StartRoutine(Routine routine);
    std::size_t routineCount() const;
    // Lets go of the engine-wide hooks before the objects go.
    void Close();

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

    Engine& owner_;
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

// The running engine's internals (an implicit engine is made when none runs).
inline EngineCore& Core() {
    return Engine::Get().core();
}
// Those of the running engine; none when no engine runs.
inline EngineCore* CurrentCore() {
    Engine* e = Engine::Current();
    return e ? &e->core() : nullptr;
}

}  // namespace detail
}  // namespace engine
