#pragma once
// Changes a colour property of a mesh renderer (its own property, which takes
// the place of the material's) between two colours; the curve value is clamped
// to 0..1. With disableRendererWhenHidden the renderer draws only while the
// colour's alpha is above 0.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"
#include "utility/tween/TweenManager.h"

namespace CorvitLib::Tween::Render {

class TweenMaterialColorModule : public BaseTweenModuleT<engine::MeshRenderer> {
public:
    std::string propertyName = "_BaseColor";
    bool disableRendererWhenHidden = true;
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();

    void Apply(float value) override {
        engine::MeshRenderer* renderer = target();
        if (renderer == nullptr || !TweenManager::isRunning()) return;
        const engine::Color colour = engine::Color::Lerp(from, to, value);
        if (disableRendererWhenHidden) renderer->SetEnabled(colour.a > 0.0f);
        if (renderer->enabled()) renderer->SetColor(propertyName, colour);
    }
};

class TweenMaterialColor : public TweenBehaviourT<TweenMaterialColorModule, engine::MeshRenderer> {};

}  // namespace CorvitLib::Tween::Render
