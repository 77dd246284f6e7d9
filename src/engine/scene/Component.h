#pragma once
// The base of everything attached to a GameObject. The engine calls the hooks
// in this order:
//
//  - Awake: once, when the object is first active in the hierarchy (at once
//    when the component is added to an active object; for prefabs and scenes
//    after the whole build, so designer values are set). Runs even when the
//    component is disabled.
//  - OnEnable: right after Awake and whenever the component becomes enabled
//    and its object active in the hierarchy.
//  - Start: once, before the component's first Update (at the start of the
//    update phase of the frame; a component enabled during Update starts in
//    the next frame).
//  - FixedUpdate: at each fixed-rate step (before Update).
//  - Update, then the routines, then LateUpdate: once per frame.
//  - OnDisable: when it is disabled, its object leaves the active hierarchy,
//    or before OnDestroy. Its routines end here.
//  - OnDestroy: when it or its object is destroyed, for components whose
//    Awake ran.
//
// Update order between components follows ExecutionOrder(), then the order in
// which they were enabled.

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

namespace detail {
class EngineCore;
}

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // A component's name is its object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs `routine` at once up to its first wait. Fails with a logged error
    // (and an empty handle) when the component is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    // Stops a routine this component started; others are left alone.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Components with a lower order get their per-frame calls first; equal
    // orders go in enable order. Read when the component is enabled. The
    // engine's own late-running services use large values (the tween
    // manager's after-update pass, for one).
    virtual int ExecutionOrder() const { return 0; }
    // After the object (or one of its ancestors) changed parent.
    virtual void OnTransformParentChanged() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class detail::EngineCore;
    friend class GameObject;
    friend class Transform;
    void DestroyNow() override;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool isTransform_ = false;
    int registryIndex_ = -1;
    int registryOrder_ = 0;
    int routineCount_ = 0;
};

}  // namespace engine

#include "engine/scene/GameObject.h"
