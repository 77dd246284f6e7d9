#pragma once
// Sizes its own rectangle, per axis, to the layout size of its object (the
// minimum or preferred size of its layout group, label or image), keeping
// its anchors; Unconstrained leaves the axis alone.

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

class ContentSizeFitter : public LayoutBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    std::vector<float> LayoutSignature() const override {
        return {static_cast<float>(horizontalFit), static_cast<float>(verticalFit)};
    }

private:
    void Fit(int axis);
};

}  // namespace engine::ui
