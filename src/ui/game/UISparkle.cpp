/*
 * Builds a sparkle from a star label and a translucent disc under one object, then moves and
 * scales that object each frame, so both parts drift and twinkle together.
 */
#include "ui/game/UISparkle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

engine::GameObject* UISparkle::Build(engine::GameObject* parent, float size, engine::Rgba8 colour) {
    engine::ui::RectTransform* rect = PopupParts::Place("Sparkle", parent, engine::Vector2(0.5f, 0.5f),
                                                        engine::Vector2(0, 0), engine::Vector2(size, size));
    rect->SetPivot(engine::Vector2(0.5f, 0.5f));
    engine::ui::Label* star = PopupParts::Text("Star", rect->gameObject(), "\u2726", size, true, colour);
    star->enableWordWrapping = false;
    auto* sparkle = rect->gameObject()->AddComponent<UISparkle>();
    sparkle->image = PopupParts::Circle(rect->gameObject(), static_cast<int>(size), colour.WithAlpha(90));
    return rect->gameObject();
}

void UISparkle::Update() {
    const float dt = engine::Time::deltaTime();
    age_ += dt;
    const float k = std::clamp(age_ / life, 0.0f, 1.0f);
    engine::Transform* t = transform();
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition(engine::Vector3(p.x + drift.x * dt, p.y + drift.y * dt, p.z));
    // Scale alone makes the sparkle vanish; its colours are never touched. The sine keeps the
    // second factor between 0.4 and 1, and the first falls to 0 over the life: at age 0.3 of 0.6,
    // k is 0.5 and the scale lies between 0.2 and 0.5.
    const float s = (1.0f - k) * (0.7f + 0.3f * std::sin(age_ * 40.0f));
    t->SetLocalScale(engine::Vector3(s, s, 1.0f));
}

}  // namespace zelto::inline ui
