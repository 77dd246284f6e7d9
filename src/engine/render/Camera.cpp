/*
 * Maps points between world, viewport and screen space for an orthographic view, and keeps the
 * list of living cameras. Sizes flow one way: the target's size gives pixelRect, which gives the
 * whole-pixel sizes, the aspect and so the half extents used by the world conversions. The screen
 * conversions chain through viewport space, and picking builds on them. Constructors and
 * destructors maintain the shared registry that main and allCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// The list is created on first use, so a camera built during static initialisation still finds it
// ready.
std::vector<Camera*>& Camera::Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    auto& r = Registry();
    // Erasing in place keeps the others in creation order, which main and the depth ties in
    // allCameras rely on.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

int Camera::targetWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::targetHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

bool Camera::coversTarget() const {
    const Rect r = pixelRect();
    return r.x <= 0 && r.y <= 0 && r.x + r.width >= static_cast<float>(targetWidth()) &&
           r.y + r.height >= static_cast<float>(targetHeight());
}

std::optional<Rect> Camera::ViewBounds() const {
    const Transform* t = transform();
    const Quaternion q = t->rotation();
    // With x, y and z near zero the rotation is the identity, the one case where the view is an
    // upright rectangle in world x and y.
    if (std::fabs(q.x) > 1e-6f || std::fabs(q.y) > 1e-6f || std::fabs(q.z) > 1e-6f) return std::nullopt;
    const Vector3 centre = t->position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return Rect(centre.x - halfW, centre.y - halfH, 2.0f * halfW, 2.0f * halfH);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

int Camera::pixelWidth() const {
    // Adding a half before truncating rounds to the nearest pixel, so 539.6 gives 540. The floor
    // of 1 keeps aspect from dividing by zero.
    return std::max(1, static_cast<int>(pixelRect().width + 0.5f));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(pixelRect().height + 0.5f));
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}
float Camera::pixelsPerUnit() const {
    return orthographicSize > 0 ? static_cast<float>(pixelHeight()) / (2.0f * orthographicSize) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Undoes the camera's position, then its rotation. With orthographicSize 5, a local y of 2.5
    // becomes (0.5 + 1) * 0.5 = 0.75; z stays a distance.
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return Vector3(halfW > 0 ? (local.x / halfW + 1.0f) * 0.5f : 0.5f,
                   halfH > 0 ? (local.y / halfH + 1.0f) * 0.5f : 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    const Vector3 local((v.x * 2.0f - 1.0f) * orthographicSize * aspect(), (v.y * 2.0f - 1.0f) * orthographicSize, v.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = pixelRect();
    return Vector3(r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The incoming z is ignored: the ray starts at the near plane.
    const Vector3 origin = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
    return Ray{origin, (transform()->rotation() * Vector3::forward()).normalized()};
}

bool Camera::ScreenToPlane(Vector2 screen, float planeZ, Vector3& world) const {
    const Ray ray = ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
    if (std::fabs(ray.direction.z) < 1e-6f) return false;
    // Distance along the ray, negative when the plane lies behind the origin; that still counts as
    // a hit.
    const float d = (planeZ - ray.origin.z) / ray.direction.z;
    world = ray.GetPoint(d);
    // Removes the rounding error of the multiplication, so callers get planeZ exactly.
    world.z = planeZ;
    return true;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // A stable sort leaves cameras of equal depth in creation order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace engine
