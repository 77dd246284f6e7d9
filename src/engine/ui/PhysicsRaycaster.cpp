/*
 * Finds the 2D colliders under a screen point and returns them as raycast results, front first.
 * RaycastCamera does the work for one camera: it turns the point into world space, queries the
 * physics, drops what lies outside the clip planes and sorts the rest. RaycastAll joins the lists
 * of the cameras that have an enabled raycaster, or falls back to the main camera.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::ui {

Camera* Physics2DRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

std::vector<RaycastResult> Physics2DRaycaster::Raycast(Vector2 screenPoint) const {
    Camera* camera = eventCamera();
    if (camera == nullptr || !camera->isActiveAndEnabled()) return {};
    return RaycastCamera(*camera, screenPoint, eventMask);
}

std::vector<RaycastResult> Physics2DRaycaster::RaycastCamera(Camera& camera, Vector2 screenPoint, int mask) {
    // A camera that draws to part of the screen gives no hits for points outside that part.
    if (!camera.pixelRect().Contains(screenPoint)) return {};
    const Vector3 world = camera.ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    const Vector3 forward = camera.transform()->TransformDirection(Vector3(0.0f, 0.0f, 1.0f));
    const Vector3 eye = camera.transform()->position();
    struct Entry {
        RaycastResult result;
        int layerValue;
        int order;
        std::uint64_t creation;
    };
    std::vector<Entry> entries;
    for (Collider2D* c : Physics2D::OverlapPointAll(world.xy(), mask)) {
        GameObject* go = c->gameObject();
        const Vector3 at = c->transform()->position();
        // This is depth along the view direction, not straight-line distance: with the eye at z
        // -10 looking along +z, an object at (3, 0, 0) has distance 10.
        const float distance = Vector3::Dot(at - eye, forward);
        if (distance < camera.nearClipPlane || distance > camera.farClipPlane) continue;
        const RendererComponent* renderer = go->GetComponentInParent<RendererComponent>();
        RaycastResult r;
        r.gameObject = go;
        r.collider = c;
        r.eventCamera = &camera;
        r.screenPosition = screenPoint;
        // The overlap query is flat, so x and y come from the pointer and z from the collider's
        // object.
        r.worldPosition = Vector3(world.x, world.y, at.z);
        r.distance = distance;
        r.sortingLayer = renderer ? renderer->sortingLayerID() : 0;
        r.sortingOrder = renderer ? renderer->sortingOrder() : 0;
        // The layer's sort value is kept beside its ID because the ID identifies the layer while
        // the value is what the sort compares.
        entries.push_back({r, SortingLayers::LayerValue(r.sortingLayer), r.sortingOrder, c->creationIndex()});
    }
    // Larger layer values and orders are in front, but smaller distances are, so the comparisons
    // change direction. The creation index settles what is left, keeping the order steady between
    // calls.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layerValue != b.layerValue) return a.layerValue > b.layerValue;
        if (a.order != b.order) return a.order > b.order;
        if (a.result.distance != b.result.distance) return a.result.distance < b.result.distance;
        return a.creation < b.creation;
    });
    std::vector<RaycastResult> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.result);
    return out;
}

std::vector<RaycastResult> Physics2DRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    bool any = false;
    const std::vector<Camera*> cameras = Camera::allCameras();  // drawing order
    // Walked backwards because the camera drawn last is on top. Lists are joined camera by camera,
    // so a hit from a later camera precedes those of earlier ones whatever their sorting layers.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        for (Physics2DRaycaster* raycaster : (*it)->GetComponents<Physics2DRaycaster>()) {
            if (!raycaster->isActiveAndEnabled()) continue;
            // Set even if this raycaster hits nothing, so an empty result from a narrow event mask
            // does not bring in the main camera with all layers.
            any = true;
            auto hits = RaycastCamera(**it, screenPoint, raycaster->eventMask);
            out.insert(out.end(), hits.begin(), hits.end());
        }
    }
    if (!any) {
        if (Camera* main = Camera::main()) out = RaycastCamera(*main, screenPoint, LayerMask::kEverything);
    }
    return out;
}

}  // namespace engine::ui
