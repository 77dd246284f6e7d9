#pragma once
// Keeps its rectangle at `aspectRatio` (width over height):
//   - WidthControlsHeight / HeightControlsWidth: one side follows the other;
//   - FitInParent: as large as fits inside the parent rectangle, centred;
//   - EnvelopeParent: as small as covers the parent rectangle, centred.
// The last two stretch the anchors over the parent. It follows its own and
// its parent's size changes and changes of its settings (checked at the next
// layout pass, or at once through SetAspectMode / SetAspectRatio).

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

class AspectRatioFitter : public LayoutBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4
    };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;

    void SetAspectMode(AspectMode mode) {
        aspectMode = mode;
        UpdateRect();
    }
    void SetAspectRatio(float ratio) {
        aspectRatio = ratio;
        UpdateRect();
    }
    // Applies the mode now.
    void UpdateRect();

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateRect(); }
    void PollLayoutChanges() override;
    std::vector<float> LayoutSignature() const override { return {static_cast<float>(aspectMode), aspectRatio}; }

private:
    bool updating_ = false;
};

}  // namespace engine::ui
