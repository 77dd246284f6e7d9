#pragma once
// Between screen points and UI rectangles. Screen points are pixels from the
// bottom-left of the screen; `camera` is the canvas's camera, or null for a
// screen-overlay canvas (whose world units are screen pixels).

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

class RectTransformUtility {
public:
    // Where the screen point's ray meets the rectangle's plane, in its local
    // space; false when the ray runs along the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    // True when the screen point falls inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace engine::ui
