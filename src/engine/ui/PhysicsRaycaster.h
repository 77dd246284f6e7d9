#pragma once
// Pointer events for world objects: a Physics2DRaycaster on a camera's
// object lets the event system reach the 2D colliders that camera sees (the
// board's pieces). Without any such raycaster the main camera is used with
// every layer.
//
// Order of the hits, front first: cameras drawn later first; then the
// sorting layer and order of the renderer on the collider's object (or its
// nearest ancestor with one; none counts as the default layer, order 0),
// front-most first; then nearer to the camera (smaller distance along its
// view) first; then the collider created first.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Physics2DRaycaster : public Component {
public:
    int eventMask = LayerMask::kEverything;

    // The camera on the same object (null without one).
    Camera* eventCamera() const;
    // The colliders this raycaster's camera sees under the screen point.
    std::vector<RaycastResult> Raycast(Vector2 screenPoint) const;
    // The hits of every enabled raycaster (or of the main camera when there
    // is none), in the order above.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    static std::vector<RaycastResult> RaycastCamera(Camera& camera, Vector2 screenPoint, int mask);
};

}  // namespace engine::ui
