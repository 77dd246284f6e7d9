#pragma once
// Finds the UI graphics under a screen point, front-most first, for pointer
// events and for tests of what a tap would reach. A graphic is hit when it is
// a raycast target, the point falls on it (Graphic::Raycast) and inside the
// masks above it, and no canvas group above it stops blocking raycasts. Its
// alpha does not matter: a transparent image is a valid tap area.
//
// Order, front first: overlay canvases before camera canvases; among
// overlays the later drawn first; camera canvases by their camera (the one
// drawn later first), then sorting layer and order; within one canvas the
// graphic drawn last first.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas that draws it
    Vector2 screenPosition;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // World hits (Physics2DRaycaster): the collider, the camera that saw it,
    // the world point under the pointer and its distance along the view.
    // UI hits leave collider null; the event system fills eventCamera.
    Collider2D* collider = nullptr;
    Camera* eventCamera = nullptr;
    Vector3 worldPosition{};
    float distance = 0.0f;
};

class GraphicRaycaster : public Component {
public:
    // The hits among the graphics of the canvas on this object and the
    // canvases nested in it, front-most first.
    std::vector<RaycastResult> Raycast(Vector2 screenPoint) const;
    // The hits among every canvas of the loaded scenes, front-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

}  // namespace engine::ui
