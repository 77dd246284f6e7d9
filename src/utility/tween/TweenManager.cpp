/*
 * Steps playing tweens by walking linked lists of nodes, one list per engine update phase. Play
 * takes a node from the pool, or makes one, and links it at the front of the list for the tween's
 * update type; the phase callbacks hand that list to UpdateList. While a pass walks a list,
 * isExecuting_ makes stops and migrations wait in queues, so the links under the walk stay intact.
 * After the walk the stops are drained first, returning nodes to the pool, then the migrations.
 * Play, Stop and MigrateUpdateType do nothing once the manager is gone or the engine is not
 * running.
 */
#include "utility/tween/TweenManager.h"

#include <exception>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "utility/tween/TweenBehaviour.h"

namespace CorvitLib::Tween {

const TweenManager::DefaultTimeProvider TweenManager::DEFAULT_TIME_PROVIDER;

float TweenManager::DefaultTimeProvider::deltaTime() const {
    return engine::Time::deltaTime();
}
float TweenManager::DefaultTimeProvider::unscaledDeltaTime() const {
    return engine::Time::unscaledDeltaTime();
}
float TweenManager::DefaultTimeProvider::time() const {
    return engine::Time::time();
}
float TweenManager::DefaultTimeProvider::unscaledTime() const {
    return engine::Time::unscaledTime();
}

const TweenManager::ITimeProvider& TweenManager::TimeProvider() {
    if (customTimeProvider != nullptr) return *customTimeProvider;
    return DEFAULT_TIME_PROVIDER;
}

bool TweenManager::isRunning() {
    engine::Engine* e = engine::Engine::Current();
    return engine::Application::isPlaying() && e != nullptr && !e->isShutDown();
}

// ---------------------------------------------------------------- instance

void TweenManager::CreateInstance() {
    // Set before AddComponent, because Awake rejects a manager it finds while this flag is false.
    // An instance_ that is still empty is accepted there.
    hasCreatedInstance_ = true;
    engine::GameObject* go = engine::GameObject::Create("TweenManager");
    TweenManager* manager = go->AddComponent<TweenManager>();
    instance_ = manager;
    engine::DontDestroyOnLoad(go);
    // A manager destroyed before the engine shuts down does not see the
    // shutdown: forget it then, so the next engine run starts afresh.
    engine::Application::quitting().Add([] {
        if (isDestroyed()) {
            hasCreatedInstance_ = false;
            instance_.Reset();
        }
    });
}

void TweenManager::Awake() {
    TweenManager* live = instance_.Get();
    // A manager is unwanted if none was made through CreateInstance, or if another one is already
    // the live instance.
    if (!hasCreatedInstance_ || (live != nullptr && live != this)) {
        engine::Log::Warning(
            "Multiple instances of tween manager detected. These are created automatically. Do not add to scene "
            "manually");
        rejected_ = true;
        engine::Destroy(this);
    }
}

void TweenManager::OnDestroy() {
    // A rejected duplicate must not clear the reference to the real manager. After a mid-run
    // destruction hasCreatedInstance_ stays true, so isDestroyed() holds and Play answers null
    // instead of making a new manager.
    if (instance_.Get() == this) instance_.Reset();
    // The engine is shutting down: the next engine run starts afresh.
    if (engine::Engine* e = engine::Engine::Current(); e != nullptr && e->isShutDown()) {
        hasCreatedInstance_ = false;
        instance_.Reset();
    }
}

void TweenManager::FixedUpdate() {
    if (tweenFixedStep_ != nullptr && !rejected_) UpdateList(tweenFixedStep_);
}

void TweenManager::Update() {
    if (tweenUpdate_ != nullptr && !rejected_) UpdateList(tweenUpdate_);
}

void TweenManager::LateUpdate() {
    if (tweenAfterUpdate_ != nullptr && !rejected_) UpdateList(tweenAfterUpdate_);
}

// ---------------------------------------------------------------- nodes

TweenManager::TweenNode* TweenManager::Play(TweenBehaviour& tween) {
    if (isDestroyed() || !isRunning()) return nullptr;
    if (!hasCreatedInstance_) CreateInstance();
    TweenManager* manager = instance_.Get();
    if (manager == nullptr) return nullptr;
    TweenNode* node = manager->TakeNode();
    node->tween = &tween;
    node->updateType = tween.GetUpdateType();
    manager->Link(node, node->updateType);
    return node;
}

void TweenManager::Stop(TweenNode* node) {
    if (node == nullptr || isDestroyed() || !isRunning()) return;
    if (TweenManager* manager = instance_.Get()) manager->StopNode(node);
}

void TweenManager::MigrateUpdateType(TweenNode* node) {
    if (node == nullptr || isDestroyed() || !isRunning()) return;
    if (TweenManager* manager = instance_.Get()) manager->MigrateNode(node);
}

// Nodes stopped during a pass still count until the drain unlinks them; Manual gives 0.
int TweenManager::CountLinked(TweenUpdateType type) const {
    const TweenNode* first = nullptr;
    switch (type) {
        case TweenUpdateType::Update:
            first = tweenUpdate_;
            break;
        case TweenUpdateType::AfterUpdate:
            first = tweenAfterUpdate_;
            break;
        case TweenUpdateType::FixedStep:
            first = tweenFixedStep_;
            break;
        case TweenUpdateType::Manual:
            break;
    }
    int n = 0;
    for (const TweenNode* node = first; node != nullptr; node = node->next) ++n;
    return n;
}

// Returns the address of the head pointer, so Link and Unlink can replace the first node without
// knowing which list it is. Null for Manual.
TweenManager::TweenNode** TweenManager::Head(TweenUpdateType type) {
    switch (type) {
        case TweenUpdateType::Update:
            return &tweenUpdate_;
        case TweenUpdateType::AfterUpdate:
            return &tweenAfterUpdate_;
        case TweenUpdateType::FixedStep:
            return &tweenFixedStep_;
        case TweenUpdateType::Manual:
            break;
    }
    return nullptr;
}

TweenManager::TweenNode* TweenManager::TakeNode() {
    TweenNode* node = nodePool_;
    if (node != nullptr) {
        nodePool_ = node->next;
        node->next = nullptr;
        return node;
    }
    // Each node has its own allocation, so node addresses stay valid when nodes_ grows.
    nodes_.push_back(std::make_unique<TweenNode>());
    return nodes_.back().get();
}

void TweenManager::Link(TweenNode* node, TweenUpdateType type) {
    TweenNode** head = Head(type);
    node->previous = nullptr;
    node->next = nullptr;
    node->list = head;
    if (head == nullptr) return;  // Manual: registered, linked nowhere
    // With A, B in the list, linking C gives C, A, B. A pass already walking this list is at A or
    // beyond and does not meet C.
    node->next = *head;
    if (*head != nullptr) (*head)->previous = node;
    *head = node;
}

void TweenManager::Unlink(TweenNode* node) {
    if (node->list != nullptr) {
        if (node->previous == nullptr) {
            *node->list = node->next;
        } else {
            node->previous->next = node->next;
        }
        if (node->next != nullptr) node->next->previous = node->previous;
    }
    node->list = nullptr;
    node->previous = nullptr;
    node->next = nullptr;
}

void TweenManager::Recycle(TweenNode* node) {
    node->tween.Reset();
    node->previous = nullptr;
    node->stopQueued = false;
    node->migrateQueued = false;
    node->failed = false;
    // The pool reuses the next pointer, so the node must be unlinked first or its list would lose
    // what follows.
    node->next = nodePool_;
    nodePool_ = node;
}

void TweenManager::StopNode(TweenNode* node) {
    if (isExecuting_) {
        // The node stays linked until the pass ends; the walk skips it from now on.
        node->tween.Reset();
        if (!node->stopQueued) {
            node->stopQueued = true;
            stopQueue_.push_back(node);
        }
        return;
    }
    // A handler in the drain can stop a node still waiting in stopQueue_; recycling it here as
    // well would put it into the pool twice.
    if (node->stopQueued) return;  // taken back by the drain already
    Unlink(node);
    Recycle(node);
}

void TweenManager::MigrateNode(TweenNode* node) {
    if (!node->tween.IsAlive() || node->stopQueued) return;
    if (isExecuting_) {
        if (!node->migrateQueued) {
            node->migrateQueued = true;
            migrateQueue_.push_back(node);
        }
        return;
    }
    node->migrateQueued = false;
    // Types are compared only now, so a tween that went Update, FixedStep, Update within one pass
    // keeps its place.
    if (node->list == Head(node->updateType) && node->list != nullptr) return;
    Unlink(node);
    Link(node, node->updateType);
}

void TweenManager::UpdateList(TweenNode* first) {
    isExecuting_ = true;
    // The deltas are read once, so the tweens of one pass share the same step.
    const ITimeProvider& clock = TimeProvider();
    const float scaled = clock.deltaTime();
    const float unscaled = clock.unscaledDeltaTime();
    stopQueue_.clear();

    for (TweenNode* node = first; node != nullptr; node = node->next) {
        TweenBehaviour* tween = node->tween.Get();
        if (tween == nullptr) continue;
        try {
            tween->UpdateTween(tween->ignoreTimeScale ? unscaled : scaled);
        } catch (const std::exception& e) {
            engine::Log::Error("Error updating tween: Stopping immediately.");
            engine::Log::Error(std::string(e.what()));
            node->failed = true;
        } catch (...) {
            engine::Log::Error("Error updating tween: Stopping immediately.");
            engine::Log::Error("unknown failure");
            node->failed = true;
        }
        // A tween that stopped itself and then threw is queued already and must not be recycled
        // twice.
        if (node->failed && !node->stopQueued) {
            node->stopQueued = true;
            stopQueue_.push_back(node);
        }
    }

    isExecuting_ = false;
    // Handlers run by the drain may stop or migrate other tweens; those are
    // handled at once now that no pass runs.
    for (std::size_t i = 0; i < stopQueue_.size(); ++i) {
        TweenNode* node = stopQueue_[i];
        engine::Weak<TweenBehaviour> failed = node->failed ? node->tween : engine::Weak<TweenBehaviour>();
        Unlink(node);
        Recycle(node);
        TweenBehaviour* tween = failed.Get();
        // The node is already back in the pool here, so a handler that plays a tween may be given
        // this same node.
        if (tween != nullptr && tween->state_.node == node) tween->StopAfterFailure();
    }
    stopQueue_.clear();
    for (std::size_t i = 0; i < migrateQueue_.size(); ++i) {
        TweenNode* node = migrateQueue_[i];
        node->migrateQueued = false;
        // A node stopped in the same pass has an empty tween and is ignored; if a handler has
        // already reused it, it sits in the right list and stays put.
        MigrateNode(node);
    }
    migrateQueue_.clear();
}

}  // namespace CorvitLib::Tween
