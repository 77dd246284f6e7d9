#pragma once
// Sizes the box its particle system emits from to its UI rectangle (in the
// particle object's scale), when enabled and whenever the rectangle changes size.

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Weak.h"
#include "engine/ui/UIBehaviour.h"

namespace zelto::inline ui {

class UIBackgroundMoteFX : public engine::ui::UIBehaviour {
public:
    engine::Weak<engine::ParticleSystem> moteFX;

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnRectTransformDimensionsChange() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace zelto::inline ui
