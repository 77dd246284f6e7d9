#pragma once
// Tween modules: plain values kept with a tween component's designer data
// that know how to read and write one property of a target component.
// BaseTweenModuleT<T> binds to a T (a component, or a narrow property view of
// one) and answers null for it once that component has been destroyed.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Weak.h"

namespace CorvitLib::Tween {

class BaseTweenModule {
public:
    virtual ~BaseTweenModule() = default;
    // Store the target's current value as the start or the end value.
    virtual void SaveAsFrom() {}
    virtual void SaveAsTo() {}
    virtual void Reset() {}
};

template <typename T>
class BaseTweenModuleT : public BaseTweenModule {
public:
    // The bound target while it lives, else null.
    T* target() const { return life_.IsAlive() ? target_ : nullptr; }
    bool isInit() const { return isInit_; }

    void Init(T* target) {
        target_ = target;
        life_ = dynamic_cast<engine::Object*>(target);
        isInit_ = true;
        OnInit();
    }
    void Clear() {
        isInit_ = false;
        target_ = nullptr;
        life_.Reset();
        OnClear();
    }

    virtual void OnInit() {}
    virtual void OnClear() {}
    // Poses the property for a curve value (0 at the start, 1 at the end).
    virtual void Apply(float value) = 0;

private:
    T* target_ = nullptr;
    engine::Weak<engine::Object> life_;
    bool isInit_ = false;
};

// A module over the object's transform that can also tell the local matrix a
// curve value would give.
class TweenTransformModule : public BaseTweenModuleT<engine::Transform> {
public:
    engine::Transform* xForm() const { return target(); }
    virtual engine::Matrix4x4 EvaluateLocalMatrix(float value) = 0;
};

}  // namespace CorvitLib::Tween
