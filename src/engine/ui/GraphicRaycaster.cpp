/*
 * Collects the graphics under a screen point by walking the drawing order backwards. Cast takes
 * the canvases from front to back and HitsOf does the same with the graphics of each, appending to
 * one list, so the result is in order without a sort. Both public methods end in Cast and differ
 * in the object they limit it to.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

// The hits of one canvas drawn on its own, front-most (last drawn) first.
void HitsOf(Canvas& unit, Vector2 screenPoint, std::vector<RaycastResult>& out) {
    const Camera* camera = unit.drawCamera();
    const std::vector<Canvas::Item> items = unit.CollectGraphics();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || !it->blocksRaycasts || !g->isActiveAndEnabled()) continue;
        // Masks are tested here, edges included, because Graphic::Raycast is not given the clip.
        if (it->clip) {
            const Rect& c = *it->clip;
            if (screenPoint.x < c.xMin() || screenPoint.x > c.xMax() || screenPoint.y < c.yMin() ||
                screenPoint.y > c.yMax())
                continue;
        }
        if (!g->Raycast(screenPoint, camera)) continue;
        out.push_back(
            RaycastResult{g->gameObject(), g, &unit, screenPoint, unit.drawSortingLayerID(), unit.drawSortingOrder()});
    }
}

std::vector<RaycastResult> Cast(Vector2 screenPoint, const GameObject* within) {
    std::vector<Canvas*> units = Canvas::DrawUnits();  // back to front
    std::vector<RaycastResult> out;
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        Canvas* unit = *it;
        // A null `within` lets every canvas through.
        if (within && unit->gameObject() != within && !unit->gameObject()->IsChildOf(within)) continue;
        HitsOf(*unit, screenPoint, out);
    }
    return out;
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
    // Without a canvas on this very object the result is empty, even if canvases are nested below
    // it.
    if (GetComponent<Canvas>() == nullptr) return {};
    return Cast(screenPoint, gameObject());
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    return Cast(screenPoint, nullptr);
}

}  // namespace engine::ui
