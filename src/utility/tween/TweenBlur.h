#pragma once
// Blurs through the material a UI image draws with: its float "_Size" and its
// colour "_Color" move between two values (the curve value clamped to 0..1),
// and the image is told to redraw. Played forward to blur, reversed to clear.

#include "engine/core/Math.h"
#include "engine/core/PropertyTargets.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"

namespace zelto::inline utility {

class TweenBlurModule : public CorvitLib::Tween::BaseTweenModuleT<engine::IMaterialTarget> {
public:
    static constexpr const char* kSizeProperty = "_Size";
    static constexpr const char* kColorProperty = "_Color";

    engine::Color fromColor = engine::Color::clear();
    engine::Color toColor = engine::Color::clear();
    float fromSize = 0.0f;
    float toSize = 0.0f;

    void Apply(float value) override {
        engine::IMaterialTarget* image = target();
        if (image == nullptr) return;
        const float c = engine::Mathf::Clamp01(value);
        image->SetMaterialFloat(kSizeProperty, fromSize + c * (toSize - fromSize));
        image->SetMaterialColor(kColorProperty, engine::Color::Lerp(fromColor, toColor, c));
        image->SetMaterialDirty();
    }
    void SaveAsFrom() override {
        if (engine::IMaterialTarget* image = target()) {
            fromSize = image->GetMaterialFloat(kSizeProperty);
            fromColor = image->GetMaterialColor(kColorProperty);
        }
    }
    void SaveAsTo() override {
        if (engine::IMaterialTarget* image = target()) {
            toSize = image->GetMaterialFloat(kSizeProperty);
            toColor = image->GetMaterialColor(kColorProperty);
        }
    }
};

class TweenBlur : public CorvitLib::Tween::TweenBehaviourT<TweenBlurModule, engine::IMaterialTarget> {
public:
    void ReadFrom() { SaveAsFrom(); }
    void ReadTo() { SaveAsTo(); }
};

}  // namespace zelto::inline utility
