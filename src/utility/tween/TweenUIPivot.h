#pragma once
// Moves the pivot of a UI rectangle between two pivots; the curve value is
// clamped to 0..1.

#include "engine/core/Math.h"
#include "engine/core/PropertyTargets.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"

namespace CorvitLib::Tween::UI {

class TweenUIPivotModule : public BaseTweenModuleT<engine::IRectTarget> {
public:
    engine::Vector2 from;
    engine::Vector2 to;

    void Apply(float value) override {
        if (engine::IRectTarget* rect = target()) rect->SetPivot(engine::Vector2::Lerp(from, to, value));
    }
    void SaveAsFrom() override {
        if (engine::IRectTarget* rect = target()) from = rect->pivot();
    }
    void SaveAsTo() override {
        if (engine::IRectTarget* rect = target()) to = rect->pivot();
    }
};

class TweenUIPivot : public TweenBehaviourT<TweenUIPivotModule, engine::IRectTarget> {
public:
    void ReadFrom() { SaveAsFrom(); }
    void ReadTo() { SaveAsTo(); }
};

}  // namespace CorvitLib::Tween::UI
