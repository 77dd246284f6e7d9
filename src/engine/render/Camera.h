#pragma once
// An orthographic camera looking along its +z axis. Screen points are pixels
// from the bottom-left of the camera's target (the screen, or its render
// texture) with z the distance in front of the camera; viewport points are
// the same in 0..1. The camera shows `orthographicSize` world units above and
// below its centre, and as many as the aspect ratio gives to the sides.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5.0f;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 1.0f);
    bool clearBackground = true;
    float depth = 0.0f;  // cameras draw from low to high depth
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect = Rect(0, 0, 1, 1);  // the viewport on the target, normalised
    std::shared_ptr<RenderTexture> targetTexture;
    // The object layers (GameObject::layer()) whose renderers this camera draws.
    int cullingMask = LayerMask::kEverything;

    // The viewport in target pixels (origin bottom-left) and its size.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Target pixels per world unit.
    float pixelsPerUnit() const;
    // Size of the whole target in pixels.
    int targetWidth() const;
    int targetHeight() const;
    // True when the viewport covers its whole target.
    bool coversTarget() const;
    // The world rectangle (x, y) the camera sees on a plane facing it; only
    // for an unrotated camera (others answer nothing).
    std::optional<Rect> ViewBounds() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray through a screen point, from the near plane along the view.
    Ray ScreenPointToRay(Vector3 screen) const;
    // Where the ray through a screen point meets the plane z = planeZ (the
    // board); false when the view runs parallel to that plane.
    bool ScreenToPlane(Vector2 screen, float planeZ, Vector3& world) const;

    // The first enabled camera tagged "MainCamera", else the first enabled
    // camera; null when there is none.
    static Camera* main();
    // Enabled cameras in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

private:
    static std::vector<Camera*>& Registry();
};

}  // namespace engine
