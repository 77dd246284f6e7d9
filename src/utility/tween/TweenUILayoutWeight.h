#pragma once
// Changes the flexible height (when `height`) and width (when `width`) of a UI
// layout element; x of the values is the width, y the height. The curve value
// is clamped to 0..1.

#include "engine/core/Math.h"
#include "engine/core/PropertyTargets.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"

namespace CorvitLib::Tween::UI {

class TweenUILayoutWeightModule : public BaseTweenModuleT<engine::ILayoutWeightTarget> {
public:
    bool height = false;
    bool width = false;
    engine::Vector2 from = engine::Vector2::one();
    engine::Vector2 to = engine::Vector2::one();

    void Apply(float value) override {
        engine::ILayoutWeightTarget* element = target();
        if (element == nullptr) return;
        const float c = engine::Mathf::Clamp01(value);
        if (height) element->SetFlexibleHeight(from.y + c * (to.y - from.y));
        if (width) element->SetFlexibleWidth(from.x + c * (to.x - from.x));
    }
    void SaveAsFrom() override {
        if (engine::ILayoutWeightTarget* element = target()) from = Current(*element);
    }
    void SaveAsTo() override {
        if (engine::ILayoutWeightTarget* element = target()) to = Current(*element);
    }

private:
    static engine::Vector2 Current(const engine::ILayoutWeightTarget& element) {
        return {element.flexibleWidth(), element.flexibleHeight()};
    }
};

class TweenUILayoutWeight : public TweenBehaviourT<TweenUILayoutWeightModule, engine::ILayoutWeightTarget> {
public:
    void ReadFrom() { SaveAsFrom(); }
    void ReadTo() { SaveAsTo(); }
};

}  // namespace CorvitLib::Tween::UI
