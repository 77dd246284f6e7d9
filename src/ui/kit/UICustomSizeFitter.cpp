/*
 * Decides anew on every update whether the fitter or this component sets the width, so changed
 * content or a changed maxWidth is picked up. Enabling looks the parts up again and overwrites
 * references assigned earlier.
 */
#include "ui/kit/UICustomSizeFitter.h"

namespace zelto::inline ui {

using engine::ui::ContentSizeFitter;

void UICustomSizeFitter::OnEnable() {
    rect_ = dynamic_cast<engine::ui::RectTransform*>(transform());
    fitter = GetComponent<ContentSizeFitter>();
    layoutElement = GetComponent<engine::ui::LayoutElement>();
    layoutGroup = GetComponent<engine::ui::LayoutGroup>();
}

void UICustomSizeFitter::Update() {
    ContentSizeFitter* f = fitter.Get();
    engine::ui::RectTransform* rect = rect_.Get();
    if (!f || !rect) return;
    float needed = 0;
    if (engine::ui::LayoutElement* element = layoutElement.Get()) needed += element->preferredWidth();
    if (engine::ui::LayoutGroup* group = layoutGroup.Get()) needed += group->padding.horizontal();
    // A preferred width of 180 with 40 of padding needs 220: a maxWidth of 200 pins the box at
    // 200, one of 240 leaves it to the fitter.
    if (needed > maxWidth) {
        // The fitter lets go first, so that it does not put its preferred width back over the
        // pinned one.
        f->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
        rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, maxWidth);
    } else {
        f->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    }
}

}  // namespace zelto::inline ui
