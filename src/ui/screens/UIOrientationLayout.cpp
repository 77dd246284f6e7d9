/*
 * Anchors, offsets and scales its entries from the shape and height of its own rectangle. Add,
 * OnEnable and LateUpdate all end in Apply. Apply returns early while shape and height match the
 * last ones applied.
 */
#include "ui/screens/UIOrientationLayout.h"

namespace zelto::inline ui {

void UIOrientationLayout::Add(engine::ui::RectTransform* rect, Placement portrait, Placement landscape) {
    rect->SetPivot(engine::Vector2(0.5f, 0.5f));
    entries.push_back(Entry{rect, portrait, landscape});
    // Forgetting the last result gets Apply past its early return; otherwise the new entry would
    // wait for a change of shape or height.
    applied_ = -1;
    appliedHeight_ = -1.0f;
    Apply();
}

bool UIOrientationLayout::isLandscape() const {
    const auto* rt = dynamic_cast<const engine::ui::RectTransform*>(transform());
    if (!rt) return false;
    const engine::Rect r = rt->rect();
    return r.width > r.height;
}

void UIOrientationLayout::Apply() {
    const int shape = isLandscape() ? 1 : 0;
    const auto* own = dynamic_cast<const engine::ui::RectTransform*>(transform());
    const float height = own ? own->rect().height : 0.0f;
    if (shape == applied_ && height == appliedHeight_) return;
    applied_ = shape;
    appliedHeight_ = height;
    const float designed = shape == 1 ? landscapeHeight : portraitHeight;
    // Designed for 900 and given 720, the scale is 0.8 and an offset of 100 becomes 80; taller
    // rectangles stay at 1.
    const float scale = designed > 0.0f && height > 0.0f && height < designed ? height / designed : 1.0f;
    for (const Entry& entry : entries) {
        engine::ui::RectTransform* rect = entry.rect.Get();
        if (!rect) continue;
        const Placement& p = shape == 1 ? entry.landscape : entry.portrait;
        rect->SetAnchors(p.anchor, p.anchor);
        rect->SetAnchoredPosition(p.offset * scale);
        rect->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
    }
}

void UIOrientationLayout::OnEnable() {
    applied_ = -1;
    appliedHeight_ = -1.0f;
    Apply();
}

void UIOrientationLayout::LateUpdate() {
    Apply();
}

}  // namespace zelto::inline ui
