#pragma once
// The confetti rain along the top of the results: keeps its rectangle pinned
// to its parent's top edge (height 0) and makes its particle system emit
// from a circle as wide as the rectangle, at emissionRatePerSizeX particles
// per second per unit of width, when enabled and whenever the rectangle
// changes size.

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Weak.h"
#include "engine/ui/UIBehaviour.h"

namespace zelto::inline ui {

class UIResultsRainFX : public engine::ui::UIBehaviour {
public:
    engine::Weak<engine::ParticleSystem> rainFX;
    float emissionRatePerSizeX = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnRectTransformDimensionsChange() override { Refresh(); }

private:
    void Refresh();
    bool refreshing_ = false;
};

}  // namespace zelto::inline ui
