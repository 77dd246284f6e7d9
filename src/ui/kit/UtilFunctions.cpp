/*
 * Takes corner 0 as the origin and scales the local size per axis, so a rotated rectangle's size
 * is not widened to its bounds.
 */
#include "ui/kit/UtilFunctions.h"

#include "engine/ui/RectTransform.h"

namespace zelto::inline ui {

engine::Rect UtilFunctions::GetWorldRect(const engine::ui::RectTransform& rectangle) {
    const auto corners = rectangle.GetWorldCorners();
    const engine::Vector3 scale = rectangle.lossyScale();
    const engine::Rect local = rectangle.rect();
    return engine::Rect(corners[0].x, corners[0].y, local.width * scale.x, local.height * scale.y);
}

}  // namespace zelto::inline ui
