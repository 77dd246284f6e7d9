/*
 * Blends two scales and writes the result to the target transform on each Apply; the Save methods
 * copy the live scale back into an end point, and without a target they all do nothing.
 */
#pragma once
// Scales an object's local scale between two values. The curve value is
// followed as it comes.

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"

namespace CorvitLib::Tween {

class TweenScaleModule : public BaseTweenModuleT<engine::Transform> {
public:
    engine::Vector3 from;
    engine::Vector3 to;

    engine::Transform* xForm() const { return target(); }

    void Apply(float value) override {
        // Not clamped: from 1 to 2, a curve value of 1.2 gives 2.2.
        if (engine::Transform* t = xForm()) t->SetLocalScale(engine::Vector3::LerpUnclamped(from, to, value));
    }
    void SaveAsFrom() override {
        if (engine::Transform* t = xForm()) from = t->localScale();
    }
    void SaveAsTo() override {
        if (engine::Transform* t = xForm()) to = t->localScale();
    }
};

class TweenScale : public TweenBehaviourT<TweenScaleModule, engine::Transform> {
public:
    void ReadFrom() { SaveAsFrom(); }
    void ReadTo() { SaveAsTo(); }
};

}  // namespace CorvitLib::Tween
