/*
 * Runs the frame loop and owns the life cycle of scenes, objects, components and routines. Engine
 * is a thin front for EngineCore, whose Step drives each frame in a fixed order: posted work,
 * scene operations, starts, fixed steps, updates, routines, late updates, destroys and finally the
 * freeing of memory. Hooks can create, disable or destroy almost anything while a list is being
 * walked, so the code works on copied lists, weak references and null holes, and dead objects wait
 * in graveyard_ until the frame's end. SyncComponent is where Awake, OnEnable and OnDisable are
 * called.
 */
#include "engine/scene/Engine.h"

#include "engine/scene/EngineCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
std::unique_ptr<Engine>& ImplicitEngine() {
    static std::unique_ptr<Engine> implicit;
    return implicit;
}

// Runs one hook of one component; a failure is logged and does not reach the
// frame loop.
template <typename Fn>
void Guard(const Component& c, const char* hook, Fn&& fn) {
    // Catching per call means one failing hook does not keep the remaining components from getting
    // theirs.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Engine::Step() ") + hook + " of " + c.name() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("Engine::Step() ") + hook + " of " + c.name() + " failed");
    }
}

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    // A parent comes before its children, which gives the hooks their hierarchy order.
    out.push_back(go);
    for (GameObject* c : go->children()) CollectSubtree(c, out);
}
}  // namespace

// ---------------------------------------------------------------- lifetime

Engine::Engine() {
    // An engine made implicitly by Get() gives way without a warning. It must be gone before the
    // new core is built, because closing it clears the static events and the pending main-thread
    // work that the new run will use.
    if (current_ != nullptr && current_ == ImplicitEngine().get()) {
        ImplicitEngine().reset();
    }
    if (current_ != nullptr) Log::Warning("Engine::Engine() another engine is running; the new one takes over");
    current_ = this;
    core_ = std::make_unique<detail::EngineCore>(*this);
}

Engine::~Engine() {
    // Shutdown comes first, while core_ still exists, because the OnDestroy hooks may call back
    // into the engine. It does nothing if it already ran.
    core_->Shutdown();
    core_->Close();
    // A newer engine may have taken over; its registration must stay.
    if (current_ == this) current_ = nullptr;
    core_.reset();
}

void Engine::Step(float dt) {
    core_->Step(dt);
}
int Engine::RunFor(float seconds, float dt) {
    return core_->RunFor(seconds, dt);
}
bool Engine::RunUntil(const std::function<bool()>& done, float limitSeconds, float dt) {
    return core_->RunUntil(done, limitSeconds, dt);
}
void Engine::Shutdown() {
    core_->Shutdown();
}
bool Engine::isShutDown() const {
    return core_->isShutDown();
}
bool Engine::inFrame() const {
    return core_->inFrame();
}
RoutineHandle Engine::StartRoutine(Routine routine) {
    return core_->StartRoutine(std::move(routine));
}
std::size_t Engine::routineCount() const {
    return core_->routineCount();
}

namespace detail {

EngineCore::EngineCore(Engine& owner) : owner_(owner) {
    // Time, application and input state is static, so it is reset here to keep a former run's
    // values out of this one.
    Time::Reset();
    Application::ResetState();
    Input::Reset();
    Application::isPlaying_ = true;
    // Gives roots created before the first scene load a scene to live in.
    activeScene_ = NewScene("Untitled");
    focusSub_ = Application::focusChanged().Subscribe([this](bool focused) {
        ForEachEnabled("OnApplicationFocus", false, [focused](Component& c) { c.OnApplicationFocus(focused); });
    });
    pauseSub_ = Application::pauseChanged().Subscribe([this](bool paused) {
        ForEachEnabled("OnApplicationPause", false, [paused](Component& c) { c.OnApplicationPause(paused); });
    });
}

EngineCore::~EngineCore() = default;

void EngineCore::Close() {
    focusSub_.Reset();
    pauseSub_.Reset();
    // Handlers left by this run must not reach the next engine's.
    SceneManager::sceneLoaded_.Clear();
    SceneManager::sceneUnloaded_.Clear();
    SceneManager::activeSceneChanged_.Clear();
    Application::quitting_.Clear();
    Application::focusChanged_.Clear();
    Application::pauseChanged_.Clear();
    MainThread::Clear();
}

}  // namespace detail

Engine& Engine::Get() {
    if (current_ == nullptr) {
        ImplicitEngine() = std::make_unique<Engine>();
    }
    return *current_;
}

void detail::EngineCore::Shutdown() {
    if (shutDown_) return;
    // The quit event and hooks run before shutDown_ is set, so they still see a working engine.
    // Once it is set, Start refuses new routines and Step returns at once, which keeps the
    // OnDestroy hooks below from reviving anything.
    Application::quitting_.Raise();
    ForEachEnabled("OnApplicationQuit", false, [](Component& c) { c.OnApplicationQuit(); });
    shutDown_ = true;
    for (auto& scene : scenes_) {
        auto roots = std::vector<GameObject*>();
        // Copied because DestroyGameObject removes each root from the list being read.
        for (auto& r : scene->roots) roots.push_back(r.get());
        for (GameObject* r : roots) DestroyGameObject(r);
    }
    if (dontDestroy_) {
        auto roots = std::vector<GameObject*>();
        for (auto& r : dontDestroy_->roots) roots.push_back(r.get());
        for (GameObject* r : roots) DestroyGameObject(r);
    }
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        auto st = routines_[i];
        Cancel(*st);
    }
    routines_.clear();
    // Destructors may bury more objects, so the list is moved out before it is freed and checked
    // again until it stays empty.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
    scenes_.clear();
    dontDestroy_.reset();
    behaviours_.clear();
    pendingStart_.clear();
    pendingDestroy_.clear();
    timedDestroy_.clear();
    Application::isPlaying_ = false;
}

// ---------------------------------------------------------------- frames

void detail::EngineCore::Step(float dt) {
    if (shutDown_) return;
    // Written as a negated comparison so that NaN is replaced too, along with zero, negative and
    // infinite steps.
    if (!(dt > 0.0f) || !std::isfinite(dt)) dt = Engine::kDefaultStep;
    if (Engine::current_ != &owner_) Engine::current_ = &owner_;
    inFrame_ = true;

    Time::frameCount_++;
    Time::unscaledDeltaTime_ = dt;
    // The cap applies before the scale: with a maximum of 0.1 and a time scale of 2, a dt of 0.5
    // gives a delta of 0.2, while the unscaled time still advances by 0.5.
    Time::deltaTime_ = std::min(dt, Time::maximumDeltaTime_) * Time::timeScale_;
    Time::time_ += Time::deltaTime_;
    Time::unscaledTime_ += dt;
    Input::BeginFrame();

    // Posted work and scene loads come before the starts, so a component they enable gets Start
    // ahead of this frame's fixed steps.
    MainThread::RunPending();
    ProcessSceneOps();
    RunStarts();

    // Fixed-rate steps for the scaled time of this frame.
    fixedAccumulator_ += Time::deltaTime_;
    int steps = 0;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over; the next
    // such frame starts from 0.06 and runs three. The small tolerance keeps rounding from delaying
    // a step by a frame.
    while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime_) {
        fixedAccumulator_ -= Time::fixedDeltaTime_;
        Time::fixedTime_ += Time::fixedDeltaTime_;
        Time::inFixedStep_ = true;
        ForEachEnabled("FixedUpdate", true, [](Component& c) { c.FixedUpdate(); });
        Time::inFixedStep_ = false;
        // Bounds the work of one frame, also when the fixed step is zero and the condition above
        // would stay true. The time left over is dropped.
        if (++steps >= 1000) {
            fixedAccumulator_ = 0.0;
            break;
        }
    }
    // The tolerance above can take the accumulator slightly below zero.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;

    // Picks up components enabled during the fixed steps, so they have started before Update.
    // Those enabled from Update onwards wait for the next frame.
    RunStarts();
    ForEachEnabled("Update", true, [](Component& c) { c.Update(); });
    StepRoutines();
    ForEachEnabled("LateUpdate", true, [](Component& c) { c.LateUpdate(); });
    ProcessDestroys();

    // Closes the holes left by Unregister, and just when no pass is walking the buckets, because
    // this shifts positions. Each survivor's registryIndex_ is rewritten with its new place: in
    // {A, null, C}, C goes from 2 to 1. Order within the bucket is kept.
    if (behaviourHoles_ > 0 && iterating_ == 0) {
        for (auto& [order, bucket] : behaviours_) {
            if (bucket.holes == 0) continue;
            std::vector<Component*> live;
            live.reserve(bucket.items.size() - bucket.holes);
            for (Component* c : bucket.items) {
                if (c == nullptr) continue;
                c->registryIndex_ = static_cast<int>(live.size());
                live.push_back(c);
            }
            bucket.items.swap(live);
            bucket.holes = 0;
        }
        behaviourHoles_ = 0;
    }
    // Freed last, so raw pointers to components and objects destroyed earlier in the frame stayed
    // valid until now. The list is moved out first because destructors may add to it.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
    inFrame_ = false;
}

int detail::EngineCore::RunFor(float seconds, float dt) {
    if (!(dt > 0.0f)) dt = Engine::kDefaultStep;
    int frames = 0;
    double elapsed = 0.0;
    // Counts the requested dt, not the scaled or capped time: 1 second at 0.25 is 4 frames
    // whatever the time scale. The tolerance avoids an extra frame from rounding. A quit request
    // or a shutdown ends the run early.
    while (elapsed + 1e-9 < seconds && !Application::isQuitRequested() && !shutDown_) {
        Step(dt);
        elapsed += dt;
        ++frames;
    }
    return frames;
}

bool detail::EngineCore::RunUntil(const std::function<bool()>& done, float limitSeconds, float dt) {
    if (!(dt > 0.0f)) dt = Engine::kDefaultStep;
    double elapsed = 0.0;
    for (;;) {
        // Tested before the first step and again after the last, so a condition already met costs
        // no frame and one met exactly at the limit still counts. An empty function just runs to
        // the limit and returns false.
        if (done && done()) return true;
        if (elapsed + 1e-9 >= limitSeconds || Application::isQuitRequested() || shutDown_) return false;
        Step(dt);
        elapsed += dt;
    }
}

void detail::EngineCore::ForEachEnabled(const char* hook, bool startedOnly,
                                        const std::function<void(Component&)>& call) {
    // Tells Step that positions in the buckets must not shift now.
    ++iterating_;
    // Map iterators stay valid while buckets are added during the pass.
    for (auto it = behaviours_.begin(); it != behaviours_.end(); ++it) {
        std::vector<Component*>& items = it->second.items;
        // The count is taken up front, so a component added to this bucket by a hook waits for the
        // next pass. Access is by index because such an addition may reallocate the vector.
        const std::size_t n = items.size();
        for (std::size_t i = 0; i < n && i < items.size(); ++i) {
            Component* c = items[i];
            // Null marks a component unregistered since the last compaction, possibly by a hook
            // earlier in this same pass.
            if (c == nullptr || c->destroyed() || (startedOnly && !c->started_)) continue;
            Guard(*c, hook, [&] { call(*c); });
        }
    }
    --iterating_;
}

void detail::EngineCore::RunStarts() {
    int rounds = 0;
    // A Start hook may enable further components, which land in the emptied queue and start in the
    // next round. After 100 rounds the rest stay queued for the next call, so an endless chain
    // cannot hang the frame.
    while (!pendingStart_.empty() && rounds++ < 100) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& w : batch) {
            Component* c = w.Get();
            if (c == nullptr) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->enabledCalled_) continue;  // disabled before it started: queued again on enable
            // Set before the call, so a component that toggles itself inside Start is not queued a
            // second time.
            c->started_ = true;
            Guard(*c, "Start", [c] { c->Start(); });
        }
    }
}

// ---------------------------------------------------------------- lifecycle

void detail::EngineCore::Register(Component* c) {
    if (c->registryIndex_ >= 0) return;
    // The order is stored so that Unregister finds the same bucket even if ExecutionOrder() later
    // returns something else.
    c->registryOrder_ = c->ExecutionOrder();
    std::vector<Component*>& items = behaviours_[c->registryOrder_].items;
    c->registryIndex_ = static_cast<int>(items.size());
    items.push_back(c);
}

void detail::EngineCore::Unregister(Component* c) {
    if (c->registryIndex_ < 0) return;
    Bucket& bucket = behaviours_[c->registryOrder_];
    // Leaves a hole instead of erasing: a pass may be walking this vector, and the stored indices
    // of the components behind it must stay right.
    bucket.items[static_cast<std::size_t>(c->registryIndex_)] = nullptr;
    c->registryIndex_ = -1;
    ++bucket.holes;
    ++behaviourHoles_;
}

void detail::EngineCore::SyncComponent(Component* c, bool objectActive) {
    // Brings one component's hooks in line with its flags and its object's state. It can be called
    // at any time and does nothing when they already agree, because enabledCalled_ remembers which
    // of OnEnable and OnDisable ran last.
    if (c == nullptr || c->isTransform_ || c->destroyed()) return;
    if (objectActive && !c->awoken_ && !c->destroying_) {
        c->awoken_ = true;
        Guard(*c, "Awake", [c] { c->Awake(); });
        // Awake may have destroyed the component or deactivated its object, so both are read again
        // before OnEnable is considered.
        if (c->destroyed()) return;
        objectActive = c->gameObject_->activeInHierarchy();
    }
    const bool want = objectActive && c->enabled_ && !c->destroying_ && c->awoken_;
    if (want && !c->enabledCalled_) {
        // Set before the hook runs, so that a component disabling itself inside OnEnable is seen
        // as enabled and gets its OnDisable.
        c->enabledCalled_ = true;
        Register(c);
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStart_.emplace_back(c);
        }
        Guard(*c, "OnEnable", [c] { c->OnEnable(); });
    } else if (!want && c->enabledCalled_) {
        c->enabledCalled_ = false;
        Unregister(c);
        // Routines end before OnDisable runs, so the hook finds none of its own still going.
        StopRoutinesOf(c);
        Guard(*c, "OnDisable", [c] { c->OnDisable(); });
    }
}

void detail::EngineCore::SyncTree(GameObject* root) {
    if (root == nullptr || root->destroyed()) return;
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    // Weak references, because a hook on one object may destroy another that is still to be
    // visited.
    std::vector<Weak<GameObject>> watch(objects.begin(), objects.end());
    for (auto& w : watch) {
        GameObject* go = w.Get();
        if (go == nullptr) continue;
        std::vector<Component*> comps;
        comps.reserve(go->components_.size());
        // Copied because Awake may add components and reallocate the object's own list. An added
        // component is synced where it is added, not by this loop.
        for (auto& c : go->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (go->destroyed()) break;
            if (c->destroyed()) continue;
            SyncComponent(c, go->activeInHierarchy());
        }
    }
}

void detail::EngineCore::SyncOrDefer(GameObject* go) {
    if (go == nullptr) return;
    if (building()) {
        // Queued once per build, however many changes ask for it.
        if (!go->wakeQueued_) {
            go->wakeQueued_ = true;
            pendingWake_.emplace_back(go);
        }
        return;
    }
    SyncTree(go);
}

void detail::EngineCore::EndBuild() {
    if (buildDepth_ <= 0) return;
    // Builds can nest; just the outermost end wakes the objects.
    if (--buildDepth_ > 0) return;
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    std::vector<Weak<GameObject>> tops;
    for (auto& w : pending) {
        GameObject* g = w.Get();
        if (g == nullptr) continue;
        // Keeps an object whose parent was not part of the build. SyncTree walks down from it, so
        // syncing marked children separately would repeat the work.
        if (g->parent_ == nullptr || !g->parent_->buildMark_) tops.push_back(w);
    }
    // The marks are cleared in a loop of their own: the one above still reads the parents' marks,
    // and the hooks run below may begin a new build that queues the same objects again.
    for (auto& w : pending) {
        if (GameObject* g = w.Get()) {
            g->buildMark_ = false;
            g->wakeQueued_ = false;
        }
    }
    for (auto& w : tops) {
        if (GameObject* g = w.Get()) SyncTree(g);
    }
}

void detail::EngineCore::NotifyParentChanged(GameObject* root) {
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    // The receivers are gathered before the first hook runs, since a hook may change the
    // hierarchy. Components that have not had Awake are left out.
    std::vector<Component*> comps;
    for (GameObject* go : objects) {
        for (auto& c : go->components_) {
            if (c->awoken_ && !c->destroyed()) comps.push_back(c.get());
        }
    }
    std::vector<Weak<Component>> watch(comps.begin(), comps.end());
    for (auto& w : watch) {
        if (Component* c = w.Get()) Guard(*c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
    }
}

std::unique_ptr<GameObject> detail::EngineCore::DetachRoot(GameObject* go) {
    // Takes an object out of the list that owns it, its parent's children or its scene's roots,
    // and hands ownership to the caller. Null means that no list holds it, and then nothing has
    // changed.
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go->parent_ != nullptr) {
        list = &go->parent_->children_;
    } else if (SceneData* s = FindScene(go->sceneHandle_)) {
        list = &s->roots;
    }
    if (list == nullptr) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [go](const auto& p) { return p.get() == go; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    if (go->parent_ != nullptr) {
        // Read through the parent, so this must come before the link is cut. The detached object
        // keeps the scene its old root belonged to.
        go->sceneHandle_ = go->parent_->root()->sceneHandle_;
        go->parent_ = nullptr;
        go->transform()->MarkWorldChanged();
    }
    return self;
}

void detail::EngineCore::DestroyGameObject(GameObject* go) {
    if (go == nullptr || go->destroyed() || go->destroying_) return;
    std::vector<GameObject*> objects;
    CollectSubtree(go, objects);
    // The whole subtree is flagged before any hook runs. A handler that destroys another member of
    // it then returns at the guard above, and SyncComponent no longer wakes or enables these
    // components.
    for (GameObject* o : objects) {
        o->destroying_ = true;
        for (auto& c : o->components_) c->destroying_ = true;
    }
    // OnDisable, then OnDestroy, through the whole subtree in hierarchy order.
    for (GameObject* o : objects) {
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) SyncComponent(c, false);
    }
    // A separate pass, so every OnDisable in the collected subtree has run before the first
    // OnDestroy. Components that never had Awake get no OnDestroy.
    for (GameObject* o : objects) {
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->isTransform_ || !c->awoken_ || c->destroyed()) continue;
            Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    // Children created by the handlers above die with the object too.
    objects.clear();
    CollectSubtree(go, objects);
    for (GameObject* o : objects) {
        for (auto& c : o->components_) {
            StopRoutinesOf(c.get());
            c->MarkDead();
        }
        o->MarkDead();
    }
    if (std::unique_ptr<GameObject> owned = DetachRoot(go)) Bury(std::move(owned));
}

void detail::EngineCore::DestroyComponent(Component* c) {
    if (c == nullptr || c->destroyed() || c->destroying_) return;
    if (c->isTransform_) {
        Log::Error("Object::Destroy() the transform of " + c->name() + " cannot be destroyed; destroy its object");
        return;
    }
    // The flag makes a second destroy from inside the hooks return early, and makes SyncComponent
    // treat the component as no longer wanted.
    c->destroying_ = true;
    SyncComponent(c, false);
    if (c->awoken_) Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
    StopRoutinesOf(c);
    c->MarkDead();
    GameObject* go = c->gameObject_;
    if (go == nullptr) return;
    auto it = std::find_if(go->components_.begin(), go->components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it == go->components_.end()) return;
    // Ownership leaves the object now but the memory is kept for a while, as callers up the stack
    // may still be inside this component.
    std::unique_ptr<Component> owned = std::move(*it);
    go->components_.erase(it);
    Bury(std::move(owned));
}

void detail::EngineCore::ScheduleDestroy(Object* object, float delay) {
    // Delays run on scaled time, so a time scale of zero holds them. Anything not above zero is
    // due at the next ProcessDestroys, after LateUpdate.
    if (delay > 0.0f) {
        timedDestroy_.push_back(TimedDestroy{Time::time_ + delay, Weak<Object>(object)});
    } else {
        pendingDestroy_.emplace_back(object);
    }
}

void detail::EngineCore::ProcessDestroys() {
    if (!timedDestroy_.empty()) {
        std::vector<TimedDestroy> keep;
        for (auto& t : timedDestroy_) {
            // Entries whose object died in the meantime are dropped here.
            if (!t.object.IsAlive()) continue;
            if (t.due <= Time::time_ + 1e-7) {
                pendingDestroy_.push_back(t.object);
            } else {
                keep.push_back(t);
            }
        }
        timedDestroy_.swap(keep);
    }
    int rounds = 0;
    // Destroys requested by OnDestroy hooks are handled in the next round, within the same frame.
    // After 100 rounds the remainder waits for the next frame.
    while (!pendingDestroy_.empty() && rounds++ < 100) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& w : batch) {
            if (Object* o = w.Get()) o->DestroyNow();
        }
    }
}

// ---------------------------------------------------------------- scenes

detail::EngineCore::SceneData* detail::EngineCore::FindScene(int handle) const {
    // 0 stands for no scene; UnloadSceneNow sets it as active when none is left.
    if (handle == 0) return nullptr;
    for (const auto& s : scenes_) {
        if (s->handle == handle) return s.get();
    }
    if (dontDestroy_ && dontDestroy_->handle == handle) return dontDestroy_.get();
    return nullptr;
}

int detail::EngineCore::NewScene(const std::string& name) {
    auto s = std::make_unique<SceneData>();
    s->handle = nextSceneHandle_++;
    s->name = name;
    const int handle = s->handle;
    scenes_.push_back(std::move(s));
    return handle;
}

detail::EngineCore::SceneData* detail::EngineCore::SceneForNewRoot() {
    // A scene under construction wins over the active one, so a builder's objects land in its own
    // scene even when another is active. The later choices are the first scene in the list, then a
    // fresh one.
    if (SceneData* s = FindScene(buildScene_)) return s;
    if (SceneData* s = FindScene(activeScene_)) return s;
    if (!scenes_.empty()) return scenes_.front().get();
    activeScene_ = NewScene("Untitled");
    return scenes_.back().get();
}

detail::EngineCore::SceneData& detail::EngineCore::DontDestroyScene() {
    if (!dontDestroy_) {
        // Held apart from scenes_, so a Single load, which unloads what is in that list, does not
        // touch these objects.
        dontDestroy_ = std::make_unique<SceneData>();
        dontDestroy_->handle = nextSceneHandle_++;
        dontDestroy_->name = "DontDestroyOnLoad";
    }
    return *dontDestroy_;
}

void detail::EngineCore::SetActive(int handle) {
    if (handle == activeScene_) return;
    const Scene before{activeScene_};
    // Assigned before the event, so handlers that ask for the active scene see the new one.
    activeScene_ = handle;
    SceneManager::activeSceneChanged_.Raise(before, Scene{handle});
}

void detail::EngineCore::UnloadSceneNow(int handle) {
    SceneData* s = nullptr;
    for (auto& sc : scenes_) {
        if (sc->handle == handle) s = sc.get();
    }
    if (s == nullptr || !s->loaded) return;
    // Cleared first, so an unload of the same scene requested by one of the hooks below returns at
    // once.
    s->loaded = false;
    std::vector<Weak<GameObject>> roots;
    for (auto& r : s->roots) roots.emplace_back(r.get());
    for (auto& w : roots) {
        if (GameObject* r = w.Get()) DestroyGameObject(r);
    }
    // Roots created by the OnDestroy handlers go as well.
    for (int guard = 0; !s->roots.empty() && guard < 100; ++guard) {
        GameObject* r = s->roots.front().get();
        DestroyGameObject(r);
        // The root is still in front when DestroyGameObject returned early because it was already
        // being destroyed. It is then removed by hand so that the loop moves on.
        if (!s->roots.empty() && s->roots.front().get() == r) {
            Bury(std::move(s->roots.front()));
            s->roots.erase(s->roots.begin());
        }
    }
    // Raised after the objects are gone but while the scene's entry still exists, and before a new
    // active scene is chosen.
    SceneManager::sceneUnloaded_.Raise(Scene{handle});
    scenes_.erase(
        std::remove_if(scenes_.begin(), scenes_.end(), [handle](const auto& p) { return p->handle == handle; }),
        scenes_.end());
    if (activeScene_ == handle) {
        int next = 0;
        for (auto& sc : scenes_) {
            if (sc->loaded) {
                next = sc->handle;
                break;
            }
        }
        SetActive(next);
    }
}

void detail::EngineCore::ProcessSceneOps() {
    auto build = [this](const std::string& name, LoadSceneMode mode, AsyncOperation* op) {
        SceneBuilder builder = SceneManager::FindBuilder(name);
        if (mode == LoadSceneMode::Single) {
            // Handles are copied because each unload erases from scenes_.
            std::vector<int> handles;
            for (auto& s : scenes_) handles.push_back(s->handle);
            for (int h : handles) UnloadSceneNow(h);
        }
        const int handle = NewScene(name);
        if (op) op->scene_ = Scene{handle};
        // The scene becomes active before its builder runs. An additive load takes over just when
        // there is no valid active scene.
        if (mode == LoadSceneMode::Single || FindScene(activeScene_) == nullptr) SetActive(handle);
        if (mode == LoadSceneMode::Single) Time::levelLoadTime_ = Time::time_;
        BeginBuild();
        // Saved and put back so that an enclosing build, if there is one, keeps its own target
        // scene.
        const int previousBuild = buildScene_;
        buildScene_ = handle;
        try {
            if (builder) builder();
        } catch (const std::exception& e) {
            Log::Error("SceneManager::LoadScene() building " + name + " failed: " + e.what());
        } catch (...) {
            Log::Error("SceneManager::LoadScene() building " + name + " failed");
        }
        buildScene_ = previousBuild;
        // Reached even when the builder failed, so whatever it made before the failure is woken
        // and the build depth stays balanced.
        EndBuild();
        SceneManager::sceneLoaded_.Raise(Scene{handle}, mode);
    };

    // Moved out first, so loads requested by these builders or their hooks wait for the next call.
    auto syncs = std::move(syncLoads_);
    syncLoads_.clear();
    for (auto& op : syncs) build(op.name, op.mode, nullptr);

    while (!sceneOps_.empty()) {
        SceneOp& head = sceneOps_.front();
        // An operation runs in a later frame than its request: one made in frame 7 runs in frame 8
        // at the earliest.
        if (head.requestFrame >= Time::frameCount_) break;
        std::shared_ptr<AsyncOperation> op = head.op;
        if (head.kind == SceneOp::Kind::Load) {
            if (op->progress_ < 0.9f) op->progress_ = 0.9f;
            // Progress stays at 0.9 until activation is allowed. The queue is strictly first in,
            // first out, so operations behind this one wait as well.
            if (!op->allowSceneActivation) break;
            // Copied because pop_front destroys head. The entry leaves the queue before the build,
            // whose hooks may add new operations.
            const std::string name = head.name;
            const LoadSceneMode mode = head.mode;
            sceneOps_.pop_front();
            build(name, mode, op.get());
        } else {
            const int handle = head.sceneHandle;
            sceneOps_.pop_front();
            op->scene_ = Scene{handle};
            UnloadSceneNow(handle);
        }
        // Both are set before the event, so a handler sees a finished operation.
        op->progress_ = 1.0f;
        op->isDone_ = true;
        op->completed.Raise(*op);
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle detail::EngineCore::StartRoutine(Routine routine) {
    return Start(std::move(routine), nullptr);
}

std::size_t detail::EngineCore::routineCount() const {
    std::size_t n = 0;
    for (const auto& st : routines_) {
        // Finished routines stay in the list until StepRoutines sweeps them, so they are skipped
        // here.
        if (!st->finished) ++n;
    }
    return n;
}

RoutineHandle detail::EngineCore::Start(Routine routine, Component* owner) {
    if (!routine.valid() || shutDown_) return {};
    auto st = std::make_shared<detail::RoutineState>();
    st->id = nextRoutineId_++;
    st->owner = owner;
    if (owner) ++owner->routineCount_;
    st->root = routine.Release();
    // The coroutine needs its way back to the state before it first runs, because Resume below
    // runs it at once up to its first wait.
    st->root.promise().state = st.get();
    st->leaf = st->root;
    routines_.push_back(st);
    RoutineHandle handle{std::weak_ptr<detail::RoutineState>(st)};
    Resume(st);
    return handle;
}

void detail::EngineCore::Resume(const std::shared_ptr<detail::RoutineState>& stRef) {
    std::shared_ptr<detail::RoutineState> st = stRef;  // the list may move while the routine runs
    if (st->finished) return;
    if (st->cancelled) {
        FinishRoutine(*st);
        return;
    }
    // The old wait is cleared before resuming, since the routine sets its next one while it runs.
    st->waitKind = Routine::WaitKind::None;
    st->operation.reset();
    st->other.reset();
    st->running = true;
    st->leaf.resume();
    st->running = false;
    // A cancel that arrived while the routine was running is carried out now that its frame is no
    // longer executing.
    if (st->done || st->cancelled) FinishRoutine(*st);
}

void detail::EngineCore::Cancel(detail::RoutineState& st) {
    if (st.finished) return;
    st.cancelled = true;
    // A coroutine frame cannot be destroyed while it is executing. A routine that stops itself is
    // just marked, and Resume finishes it.
    if (!st.running) FinishRoutine(st);
}

void detail::EngineCore::FinishRoutine(detail::RoutineState& st) {
    if (st.finished) return;
    st.finished = true;
    // A dead owner's memory is kept until the end of the frame, and routines
    // always finish within the frame they were cancelled in.
    if (st.owner != nullptr) --st.owner->routineCount_;
    st.owner = nullptr;
    st.operation.reset();
    // Destroy the chain from the innermost routine out to the one started:
    // each frame of it awaits the one inside it.
    Routine::Handle h = st.leaf ? st.leaf : st.root;
    st.root = {};
    st.leaf = {};
    while (h) {
        Routine::Handle outer = h.promise().continuation;
        h.destroy();
        h = outer;
    }
}

void detail::EngineCore::StopRoutinesOf(Component* owner) {
    // The per-owner count spares the walk through the list for components without routines.
    if (owner == nullptr || owner->routineCount_ <= 0) return;
    // By index with a fresh size check, because destroying a coroutine runs its local destructors,
    // which may start routines and grow the list.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        std::shared_ptr<detail::RoutineState> st = routines_[i];
        if (st->owner == owner && !st->finished) Cancel(*st);
    }
}

bool detail::EngineCore::WaitSatisfied(detail::RoutineState& st) {
    try {
        switch (st.waitKind) {
            case Routine::WaitKind::None:
                // No wait is set, so there is nothing here that could resume the routine.
                return false;
            case Routine::WaitKind::NextFrame:
                return true;
            case Routine::WaitKind::Seconds:
                // Compared with scaled time, so these waits stretch or halt with the time scale;
                // RealSeconds does not.
                return Time::time_ + 1e-6 >= st.until;
            case Routine::WaitKind::RealSeconds:
                return Time::unscaledTime_ + 1e-6 >= st.until;
            case Routine::WaitKind::Until:
                return !st.predicate || st.predicate();
            case Routine::WaitKind::While:
                return !st.predicate || !st.predicate();
            case Routine::WaitKind::Handle: {
                auto other = st.other.lock();
                // A routine that has expired, finished or been cancelled counts as over, so
                // waiting on a stopped one does not hang.
                return !other || other->finished || other->done || other->cancelled;
            }
            case Routine::WaitKind::Operation:
                return !st.operation || st.operation->isDone();
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine: a wait condition failed: ") + e.what());
        // A condition that throws ends its routine, as it would otherwise fail again each frame.
        Cancel(st);
    } catch (...) {
        Log::Error("Routine: a wait condition failed");
        Cancel(st);
    }
    return false;
}

void detail::EngineCore::StepRoutines() {
    const int frame = Time::frameCount_;
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        std::shared_ptr<detail::RoutineState> st = routines_[i];
        // A routine that suspended during this frame is left for a later one, so it advances at
        // most once per pass.
        if (st->finished || st->cancelled || st->running || st->suspendFrame >= frame) continue;
        // The condition may itself have cancelled the routine, so finished is checked again before
        // resuming.
        if (WaitSatisfied(*st) && !st->finished) Resume(st);
    }
    // Swept once the walk is over, so that indices do not shift during it.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& st) { return st->finished; }),
                    routines_.end());
}

}  // namespace engine
