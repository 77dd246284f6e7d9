/*
 * Blends two colours and hands the result to whatever implements the colour interface; the Save
 * methods read the live colour into an end point instead. Without a target, neither direction does
 * anything.
 */
#pragma once
// Changes the colour of a UI graphic between two colours; the curve value is
// clamped to 0..1.

#include "engine/core/Math.h"
#include "engine/core/PropertyTargets.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"

namespace CorvitLib::Tween::UI {

class TweenUIColorModule : public BaseTweenModuleT<engine::IColorTarget> {
public:
    // Both ends start white, so a tween left unset paints the graphic white at any curve value.
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();

    void Apply(float value) override {
        if (engine::IColorTarget* graphic = target()) graphic->SetColor(engine::Color::Lerp(from, to, value));
    }
    void SaveAsFrom() override {
        if (engine::IColorTarget* graphic = target()) from = graphic->color();
    }
    void SaveAsTo() override {
        if (engine::IColorTarget* graphic = target()) to = graphic->color();
    }
};

class TweenUIColor : public TweenBehaviourT<TweenUIColorModule, engine::IColorTarget> {
public:
    void ReadFrom() { SaveAsFrom(); }
    void ReadTo() { SaveAsTo(); }
};

}  // namespace CorvitLib::Tween::UI
