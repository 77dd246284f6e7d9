#include "ui/kit/UIResultsRainFX.h"

#include "engine/ui/RectTransform.h"

namespace zelto::inline ui {

void UIResultsRainFX::Awake() {
    rainFX = GetComponent<engine::ParticleSystem>();
}

void UIResultsRainFX::Refresh() {
    engine::ParticleSystem* system = rainFX.Get();
    engine::ui::RectTransform* rect = rectTransform();
    if (!system || !rect || refreshing_) return;
    // Pinning the rectangle changes its size, which calls here again.
    refreshing_ = true;
    rect->SetInsetAndSizeFromParentEdge(engine::ui::RectTransform::Edge::Top, 0.0f, 0.0f);
    refreshing_ = false;
    const float scale = transform()->localScale().x;
    if (scale == 0.0f) return;
    const float width = rect->rect().width / scale;
    system->rateOverTime = width * emissionRatePerSizeX;
    system->shape = engine::ParticleSystem::Shape::Circle;
    system->radius = width * 0.5f;
    // Half a full-size particle above the edge, so the rain starts out of sight.
    system->shapeOffset = engine::Vector3(0.0f, system->startSizeMax * 0.5f, 0.0f);
}

}  // namespace zelto::inline ui
