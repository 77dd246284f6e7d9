#pragma once
// A tween component with its module: at initialisation it binds the module to
// the component of type TTarget on its own object (a UI component is found
// through its narrow property view, see engine/core/PropertyTargets.h). A
// missing target is logged once; the tween then moves nothing.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "utility/tween/TweenBehaviour.h"

namespace CorvitLib::Tween {

template <typename TModule, typename TTarget>
class TweenBehaviourT : public TweenBehaviour {
public:
    TModule& GetTween() { return tween; }
    const TModule& GetTween() const { return tween; }
    // The bound target while it lives.
    TTarget* target() const { return tween.target(); }

    // Store the target's current value as the module's start or end value.
    void SaveAsFrom() {
        if (!tween.isInit()) Bind();
        tween.SaveAsFrom();
    }
    void SaveAsTo() {
        if (!tween.isInit()) Bind();
        tween.SaveAsTo();
    }

protected:
    void OnInit() override { Bind(); }
    void SetTweenProgress(float value) override { tween.Apply(value); }
    virtual TTarget* FindTarget() const { return GetComponent<TTarget>(); }

    TModule tween;

private:
    void Bind() {
        TTarget* found = FindTarget();
        if (found == nullptr && gameObject() != nullptr) {
            engine::Log::Error("TweenBehaviour::OnInit() " + gameObject()->name() +
                               " has no component for its tween to animate");
        }
        tween.Init(found);
    }
};

class ITweenTransformBehaviour {
public:
    virtual ~ITweenTransformBehaviour() = default;
    // The local matrix the tween will give `offset` seconds from now.
    virtual engine::Matrix4x4 EvaluateLocalMatrix(float offset) = 0;
};

template <typename TModule>
class TweenTransformBehaviour : public TweenBehaviourT<TModule, engine::Transform>, public ITweenTransformBehaviour {
public:
    engine::Matrix4x4 EvaluateLocalMatrix(float offset) override {
        return this->tween.EvaluateLocalMatrix(this->Evaluate(offset));
    }

protected:
    engine::Transform* FindTarget() const override { return this->transform(); }
};

}  // namespace CorvitLib::Tween
