/*
 * Records where the followed object has been and spreads a fixed set of dot images over those
 * positions. Each late update ages the points, drops the expired ones, adds the current position
 * while playing, and then lays the dots out again. The dots are created once and afterwards only
 * moved, tinted, shown or hidden.
 */
#include "ui/game/UITrail.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

UITrail* UITrail::Build(engine::GameObject* parent, engine::GameObject* followed, int dotCount, float size,
                        engine::Rgba8 colour) {
    engine::ui::RectTransform* root = PopupParts::Stretch("Trail", parent);
    auto* trail = root->gameObject()->AddComponent<UITrail>();
    trail->follow = followed;
    for (int i = 0; i < dotCount; ++i) {
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(std::max(1, dotCount));
        // The dots shrink towards the tail: with four dots, the first is full size and the last,
        // at fade 0.25, is about 0.51 of it.
        const float s = size * (0.35f + 0.65f * fade);
        engine::ui::RectTransform* dot =
            PopupParts::Place("Dot" + std::to_string(i), root->gameObject(), engine::Vector2(0.5f, 0.5f),
                              engine::Vector2(0, 0), engine::Vector2(s, s));
        dot->SetPivot(engine::Vector2(0.5f, 0.5f));
        engine::ui::Image* image = PopupParts::Circle(dot->gameObject(), static_cast<int>(size * 2), colour);
        image->SetColor(engine::Color(1, 1, 1, 0.55f * fade));
        dot->gameObject()->SetActive(false);
        trail->dots.emplace_back(image);
    }
    return trail;
}

void UITrail::Play() {
    playing_ = true;
}

// Only recording ends here. The points already taken age out over pointSeconds, so the tail runs
// out gradually, whereas Clear empties it at once.
void UITrail::Stop() {
    playing_ = false;
}

void UITrail::Clear() {
    points_.clear();
    Lay();
}

void UITrail::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    for (Point& p : points_) p.age += dt;
    // Expiry runs before the insert, so the new point enters at age 0 and the list stays ordered
    // from newest to oldest.
    std::erase_if(points_, [this](const Point& p) { return p.age > pointSeconds; });
    if (playing_) {
        if (engine::GameObject* target = follow.Get())
            points_.insert(points_.begin(), {target->transform()->position()});
    }
    Lay();
}

void UITrail::Lay() {
    // Each dot takes an evenly spaced recorded position from the newest on.
    const std::size_t count = dots.size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::ui::Image* image = dots[i].Get();
        if (!image) continue;
        const std::size_t at = points_.empty() ? 0 : (i * points_.size()) / std::max<std::size_t>(1, count);
        // With fewer points than dots, several dots map to index 0, and only the first may show
        // there, or they would pile up at the head. Three points and six dots give indices 0, 0,
        // 1, 1, 2, 2, so the second dot is hidden.
        const bool shown = !points_.empty() && at < points_.size() && (i == 0 || at > 0);
        image->gameObject()->SetActive(shown);
        if (!shown) continue;
        image->transform()->SetPosition(points_[at].position);
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        image->SetColor(engine::Color(lifeColour_.r, lifeColour_.g, lifeColour_.b, lifeColour_.a * 0.55f * fade));
    }
}

}  // namespace zelto::inline ui
