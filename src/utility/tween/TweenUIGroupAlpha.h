/*
 * Blends two alpha values and sets the result on the group, or captures the live alpha as an end
 * point; a missing target leaves both sides untouched.
 */
#pragma once
// Fades the alpha of a UI group (CanvasGroup); the curve value is clamped to 0..1.

#include "engine/core/Math.h"
#include "engine/core/PropertyTargets.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"

namespace CorvitLib::Tween::UI {

class TweenUIGroupAlphaModule : public BaseTweenModuleT<engine::IAlphaTarget> {
public:
    // Both ends start at 0, so an unset tween sets alpha 0.
    float from = 0.0f;
    float to = 0.0f;

    void Apply(float value) override {
        // 1.5 becomes 1, so the result stays between from and to.
        const float c = engine::Mathf::Clamp01(value);
        if (engine::IAlphaTarget* group = target()) group->SetAlpha(from + c * (to - from));
    }
    void SaveAsFrom() override {
        if (engine::IAlphaTarget* group = target()) from = group->alpha();
    }
    void SaveAsTo() override {
        if (engine::IAlphaTarget* group = target()) to = group->alpha();
    }
};

class TweenUIGroupAlpha : public TweenBehaviourT<TweenUIGroupAlphaModule, engine::IAlphaTarget> {
public:
    void ReadFrom() { SaveAsFrom(); }
    void ReadTo() { SaveAsTo(); }
};

}  // namespace CorvitLib::Tween::UI
