/*
 * Converts between screen points and a rectangle's local space by casting a ray onto the
 * rectangle's plane. The containment test builds on that conversion, so it follows the rectangle's
 * rotation and scale.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Ray ray;
    if (camera != nullptr) {
        ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    } else {
        ray.origin = Vector3(screenPoint.x, screenPoint.y, -1000.0f);
        ray.direction = Vector3::forward();
    }
    const Vector3 normal = rect.rotation() * Vector3::forward();
    const float denom = Vector3::Dot(ray.direction, normal);
    // A rectangle seen edge-on has no single meeting point and would divide by nearly zero;
    // localPoint is left untouched.
    if (std::fabs(denom) < 1e-6f) return false;
    // For an unrotated overlay rectangle at z 0, t is (0 + 1000) / 1 = 1000. Its sign isn't
    // checked here.
    const float t = Vector3::Dot(rect.position() - ray.origin, normal) / denom;
    const Vector3 local = rect.InverseTransformPoint(ray.GetPoint(t));
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 p;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, p)) return false;
    const Rect r = rect.rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera == nullptr) return Vector2(world.x, world.y);
    const Vector3 s = camera->WorldToScreenPoint(world);
    // Depth is dropped, so the result doesn't tell whether the point lies in front of the camera.
    return Vector2(s.x, s.y);
}

}  // namespace engine::ui
