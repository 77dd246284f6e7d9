#pragma once
// The one process-wide component that steps every playing tween. It is made
// on the first play (an object "TweenManager" kept across scene loads) and
// keeps three intrusive lists of playing tweens, one per stepped update kind:
//
//   Update       once per frame, in the per-frame update phase
//   AfterUpdate  once per frame, in the late phase after all per-frame updates
//   FixedStep    at every fixed-rate step
//   Manual       registered when played, stepped by nothing here
//
// During a pass, stops and update-kind changes wait in queues until the pass
// ends, while tweens played from handlers are linked at the head of their list
// and first stepped by the next pass. Nodes are pooled, so a running game
// allocates nothing per frame. A step that fails is logged and its tween is
// stopped after the pass; the other tweens of the pass step as usual.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace CorvitLib::Tween {

class TweenBehaviour;

enum class TweenMode { Once = 1, Loop = 2, PingPong = 3 };
enum class TweenUpdateType { Update = 1, AfterUpdate = 2, FixedStep = 3, Manual = 4 };

class TweenManager final : public engine::Component {
public:
    class ITimeProvider {
    public:
        virtual ~ITimeProvider() = default;
        virtual float deltaTime() const = 0;
        virtual float unscaledDeltaTime() const = 0;
        virtual float time() const = 0;
        virtual float unscaledTime() const = 0;
    };
    // The engine clock, read at the moment of each call.
    class DefaultTimeProvider final : public ITimeProvider {
    public:
        float deltaTime() const override;
        float unscaledDeltaTime() const override;
        float time() const override;
        float unscaledTime() const override;
    };

    struct TweenNode {
        TweenNode* previous = nullptr;
        TweenNode* next = nullptr;
        TweenUpdateType updateType = TweenUpdateType::Update;
        engine::Weak<TweenBehaviour> tween;

    private:
        friend class TweenManager;
        TweenNode** list = nullptr;  // the head of the list it is linked into, null when unlinked
        bool stopQueued = false;
        bool migrateQueued = false;
        bool failed = false;
    };

    static const DefaultTimeProvider DEFAULT_TIME_PROVIDER;
    // Takes the place of the default provider while set (borrowed).
    static inline ITimeProvider* customTimeProvider = nullptr;
    static const ITimeProvider& TimeProvider();

    // The live manager, or null.
    static TweenManager* instance() { return instance_.Get(); }
    static bool hasCreatedInstance() { return hasCreatedInstance_; }
    // True once a manager was made and has gone: nothing plays any more.
    static bool isDestroyed() { return hasCreatedInstance_ && !instance_.IsAlive(); }
    // An engine runs and is not shutting down; outside that nothing plays or stops.
    static bool isRunning();

    // For TweenBehaviour only. Play registers the tween and answers its node
    // (null while the manager is destroyed or outside a running engine),
    // making the manager on the first call.
    static TweenNode* Play(TweenBehaviour& tween);
    static void Stop(TweenNode* node);
    // Moves the node to the list of its (changed) update type.
    static void MigrateUpdateType(TweenNode* node);

    bool isExecuting() const { return isExecuting_; }
    // Number of tweens linked into a list (for diagnostics and tests).
    int CountLinked(TweenUpdateType type) const;

    // After every other component, so the after-update pass follows all
    // other per-frame work.
    static constexpr int kExecutionOrder = 30000;

protected:
    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void CreateInstance();

    TweenNode** Head(TweenUpdateType type);
    TweenNode* TakeNode();
    void Link(TweenNode* node, TweenUpdateType type);
    void Unlink(TweenNode* node);
    void Recycle(TweenNode* node);
    void StopNode(TweenNode* node);
    void MigrateNode(TweenNode* node);
    void UpdateList(TweenNode* first);

    static inline engine::Weak<TweenManager> instance_;
    static inline bool hasCreatedInstance_ = false;

    bool isExecuting_ = false;
    bool rejected_ = false;
    TweenNode* tweenUpdate_ = nullptr;
    TweenNode* tweenAfterUpdate_ = nullptr;
    TweenNode* tweenFixedStep_ = nullptr;
    TweenNode* nodePool_ = nullptr;
    std::vector<TweenNode*> stopQueue_;  // first in, first out; keeps its capacity
    std::vector<TweenNode*> migrateQueue_;
    std::vector<std::unique_ptr<TweenNode>> nodes_;  // every node ever made; freed with the manager
};

}  // namespace CorvitLib::Tween
