#pragma once
// Moves the anchors of its UI rectangle inward per edge so that the element
// keeps clear of the screen's unsafe margins. It registers with the nearest
// CanvasSafeArea on its object or above it while it is enabled; without one
// it keeps its designed anchors.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace Tarnwick::ZeltoCore {

class CanvasSafeArea;

class SafeAreaAnchor : public engine::Component {
public:
    enum class AnchorType : int {
        None = 0,       // the edge ignores the safe area
        InnerEdge = 1,  // the inner edge moves inward: the element grows over the margin
        OuterEdge = 2,  // the outer edge moves inward: the element shrinks out of the margin
        Offset = 3,     // both edges move inward: the element shifts
    };

    engine::Weak<CanvasSafeArea> canvasSafeArea;
    engine::ui::RectTransform* uiRect = nullptr;
    engine::Weak<engine::ui::Canvas> canvas;
    // The designed anchors, recorded when the component wakes.
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
    AnchorType top = AnchorType::None;
    AnchorType bottom = AnchorType::None;
    AnchorType left = AnchorType::None;
    AnchorType right = AnchorType::None;

    // Sets the anchors from the designed ones and the safe rectangle (screen
    // pixels), each inset at least the safe area's configured minimum.
    void Apply(const CanvasSafeArea& safeArea, engine::Rect safeAreaSize);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
};

}  // namespace Tarnwick::ZeltoCore
