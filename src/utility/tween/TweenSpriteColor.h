#pragma once
// Tints a sprite renderer between two colours; the curve value is clamped to 0..1.

#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "utility/tween/BaseTweenModule.h"
#include "utility/tween/TweenBehaviourT.h"

namespace CorvitLib::Tween::Render {

class TweenSpriteColorModule : public BaseTweenModuleT<engine::SpriteRenderer> {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();

    void Apply(float value) override {
        if (engine::SpriteRenderer* sprite = target()) sprite->color = engine::Color::Lerp(from, to, value);
    }
};

class TweenSpriteColor : public TweenBehaviourT<TweenSpriteColorModule, engine::SpriteRenderer> {};

}  // namespace CorvitLib::Tween::Render
