#pragma once
// Changes a float property of a mesh renderer (its own property, which takes
// the place of the material's) between two values; the curve value is clamped
// to 0..1.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"
#include "utility/tween/TweenManager.h"

namespace CorvitLib::Tween::Render {

class TweenMaterialFloatModule : public BaseTweenModuleT<engine::MeshRenderer> {
public:
    std::string propertyName = "Property";
    float from = 0.0f;
    float to = 1.0f;

    void Apply(float value) override {
        engine::MeshRenderer* renderer = target();
        if (renderer == nullptr || !TweenManager::isRunning()) return;
        const float c = engine::Mathf::Clamp01(value);
        renderer->SetFloat(propertyName, from + c * (to - from));
    }
};

class TweenMaterialFloat : public TweenBehaviourT<TweenMaterialFloatModule, engine::MeshRenderer> {};

}  // namespace CorvitLib::Tween::Render
