/*
 * Divides the rectangle's width and height by the object's horizontal scale, so a rectangle 800
 * wide at scale 2 gives a box 400 wide.
 */
#include "ui/kit/UIBackgroundMoteFX.h"

#include "engine/ui/RectTransform.h"

namespace zelto::inline ui {

void UIBackgroundMoteFX::Awake() {
    moteFX = GetComponent<engine::ParticleSystem>();
}

void UIBackgroundMoteFX::Refresh() {
    engine::ParticleSystem* system = moteFX.Get();
    engine::ui::RectTransform* rect = rectTransform();
    if (!system || !rect) return;
    const float scale = transform()->localScale().x;
    // Avoids a division by zero; the box keeps its last size.
    if (scale == 0.0f) return;
    const engine::Rect r = rect->rect();
    system->shape = engine::ParticleSystem::Shape::Box;
    system->boxSize = engine::Vector2(r.width / scale, r.height / scale);
}

}  // namespace zelto::inline ui
