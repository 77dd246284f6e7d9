/*
 * Turns the screen's safe rectangle into anchor shifts for one UI element. Awake records the
 * designed anchors, OnEnable and OnDisable enter and leave the list of the nearest safe area, and
 * Apply computes fresh anchors from the recorded ones. A change of parent moves the registration
 * to the safe area now above the element.
 */
#include "core/screens/SafeAreaAnchor.h"

#include <algorithm>

#include "core/screens/CanvasSafeArea.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::ZeltoCore {

namespace {

// `inner` is the value an inner edge moves, `outer` the one an outer edge moves.
void Move(SafeAreaAnchor::AnchorType type, float inset, float& inner, float& outer) {
    // The inset carries its sign from the caller: positive for bottom and left, negative for top
    // and right.
    switch (type) {
        case SafeAreaAnchor::AnchorType::InnerEdge:
            inner += inset;
            break;
        case SafeAreaAnchor::AnchorType::OuterEdge:
            outer += inset;
            break;
        case SafeAreaAnchor::AnchorType::Offset:
            inner += inset;
            outer += inset;
            break;
        case SafeAreaAnchor::AnchorType::None:
            break;
    }
}

}  // namespace

void SafeAreaAnchor::Awake() {
    // With a transform that is no RectTransform uiRect stays null, and Apply then does nothing.
    uiRect = dynamic_cast<engine::ui::RectTransform*>(transform());
    if (uiRect) {
        anchorMin = uiRect->anchorMin();
        anchorMax = uiRect->anchorMax();
    }
}

void SafeAreaAnchor::Apply(const CanvasSafeArea& safeArea, engine::Rect r) {
    if (!uiRect) return;
    // At least 1, so that the divisions below hold even for a screen size of zero.
    const auto w = static_cast<float>(std::max(engine::Screen::width(), 1));
    const auto h = static_cast<float>(std::max(engine::Screen::height(), 1));
    const CanvasSafeArea::SafeAreaConfig& config = safeArea.config();
    // Insets are fractions of the screen, like the configured minimums. On a 2000 wide screen with
    // r.x at 100 the left inset is 0.05, and a minLeft of 0.02 gives way to it.
    const float insetLeft = std::max(config.minLeft, r.x / w);
    const float insetRight = std::max(config.minRight, (w - (r.x + r.width)) / w);
    const float insetBottom = std::max(config.minBottom, r.y / h);
    const float insetTop = std::max(config.minTop, (h - (r.y + r.height)) / h);

    // Each edge moves inward: bottom and left up and right, top and right
    // down and left.
    engine::Vector2 min = anchorMin;
    // Starting from the designed anchors keeps repeated calls from adding up.
    engine::Vector2 max = anchorMax;
    // Shifts on one axis add: bottom 0.1 and top 0.05, both Offset, turn anchors 0 and 1 into 0.05
    // and 1.05.
    Move(bottom, insetBottom, max.y, min.y);
    Move(top, -insetTop, min.y, max.y);
    Move(left, insetLeft, max.x, min.x);
    Move(right, -insetRight, min.x, max.x);
    uiRect->SetAnchors(min, max);
}

void SafeAreaAnchor::OnEnable() {
    if (!canvasSafeArea.IsAlive()) canvasSafeArea = GetComponentInParent<CanvasSafeArea>();
    if (!canvas.IsAlive()) canvas = GetComponentInParent<engine::ui::Canvas>();
    if (CanvasSafeArea* safeArea = canvasSafeArea.Get()) safeArea->RegisterSafeArea(this);
}

void SafeAreaAnchor::OnDisable() {
    if (CanvasSafeArea* safeArea = canvasSafeArea.Get()) safeArea->DeregisterSafeArea(this);
}

void SafeAreaAnchor::OnTransformParentChanged() {
    if (!gameObject()->activeInHierarchy()) {
        if (CanvasSafeArea* safeArea = canvasSafeArea.Get()) safeArea->DeregisterSafeArea(this);
        // Forgetting the old safe area makes the next OnEnable search again under the new parent.
        canvasSafeArea.Reset();
        canvas.Reset();
        return;
    }
    CanvasSafeArea* found = GetComponentInParent<CanvasSafeArea>();
    canvas = GetComponentInParent<engine::ui::Canvas>();
    CanvasSafeArea* known = canvasSafeArea.Get();
    if (found != known) {
        if (known) known->DeregisterSafeArea(this);
        canvasSafeArea = found;
        // A disabled anchor only remembers the safe area; OnEnable registers it later.
        if (found && isActiveAndEnabled()) found->RegisterSafeArea(this);
    }
}

}  // namespace Tarnwick::ZeltoCore
