/*
 * Resizes a rectangle to hold a width-to-height ratio. Enabling, layout polling, size changes and
 * the setters all lead to UpdateRect, which reads the current rectangle and writes back the side
 * that has to follow.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void AspectRatioFitter::OnEnable() {
    LayoutBehaviour::OnEnable();
    UpdateRect();
}

void AspectRatioFitter::PollLayoutChanges() {
    LayoutBehaviour::PollLayoutChanges();
    UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    RectTransform* rt = rectTransform();
    // A ratio of 0 or below (or not a number) has no rectangle to give.
    if (rt == nullptr || updating_ || !isActiveAndEnabled() || !(aspectRatio > 0.0f)) return;
    // Turns away a nested call, should a setter below lead back here through
    // OnRectTransformDimensionsChange.
    updating_ = true;
    const Rect r = rt->rect();
    switch (aspectMode) {
        case AspectMode::None:
            break;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / aspectRatio);
            break;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * aspectRatio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const RectTransform* parent = rt->parentRectTransform();
            if (parent == nullptr) break;
            const Vector2 parentSize = parent->rect().size();
            rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
            rt->SetAnchoredPosition(Vector2(0, 0));
            // Parent 200 by 100, ratio 1: FitInParent sets x to 100 - 200 = -100, giving 100 by
            // 100; EnvelopeParent sets y to 200 - 100 = 100, giving 200 by 200.
            Vector2 sizeDelta;
            // Anchors span the parent, so the size delta is the size less the parent's.
            if ((parentSize.y * aspectRatio < parentSize.x) ^ (aspectMode == AspectMode::FitInParent))
                sizeDelta.y = parentSize.x / aspectRatio - parentSize.y;
            else
                sizeDelta.x = parentSize.y * aspectRatio - parentSize.x;
            rt->SetSizeDelta(sizeDelta);
            break;
        }
    }
    updating_ = false;
}

}  // namespace engine::ui
