/*
 * Turns UI rectangles into world boxes and tells on which sides a span of grid cells sticks out of
 * one. The pivot and scale rules live only in the centre-and-size form of GetUIRectBounds, on
 * which the corner form and SyncWithUIRect build.
 */
#include "core/view/TarnWickUtil.h"

#include "core/model/TileGraph.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::ZeltoCore {

TarnWickUtil::Bounds TarnWickUtil::GetUIRectBounds(const engine::ui::RectTransform& source) {
    const engine::Rect r = source.rect();
    const float scale = source.lossyScale().x;
    Bounds b;
    b.size = engine::Vector3(r.width * scale, r.height * scale, 0.0f);
    const engine::Vector3 world = source.position();
    const engine::Vector2 pivot = source.pivot();
    // A pivot of 0.5 is already the centre. With the pivot x at 0, a rect 4 wide at world x 10 has
    // its centre at 10 + 4 * 0.5 = 12.
    b.center = engine::Vector3(world.x + b.size.x * (0.5f - pivot.x), world.y + b.size.y * (0.5f - pivot.y), world.z);
    return b;
}

void TarnWickUtil::GetUIRectBounds(const engine::ui::RectTransform& source, engine::Vector3& topLeft,
                                   engine::Vector3& bottomRight) {
    const Bounds b = GetUIRectBounds(source);
    const engine::Vector3 e = b.extents();
    topLeft = engine::Vector3(b.center.x - e.x, b.center.y + e.y, b.center.z);
    bottomRight = engine::Vector3(b.center.x + e.x, b.center.y - e.y, b.center.z);
}

std::int32_t TarnWickUtil::CheckBounds(const TileGraph& tileGraph, Coord minBounds, Coord maxBounds,
                                       engine::Vector3 boundsTopLeft, engine::Vector3 boundsBottomRight) {
    const engine::Vector3 min = tileGraph.TransformCoord(minBounds);
    const engine::Vector3 max = tileGraph.TransformCoord(maxBounds);
    std::int32_t flags = 0;
    // The smallest coordinate is tested against the top, as y grows upwards in world space.
    // Comparisons are strict, so touching an edge counts as inside. Flags add up: out at top and
    // left gives 1 + 4 = 5.
    if (boundsTopLeft.y < min.y) flags |= Up;
    if (max.y < boundsBottomRight.y) flags |= Down;
    if (min.x < boundsTopLeft.x) flags |= Left;
    if (boundsBottomRight.x < max.x) flags |= Right;
    return flags;
}

void TarnWickUtil::SyncWithUIRect(engine::Transform& target, const engine::ui::RectTransform& source) {
    const Bounds b = GetUIRectBounds(source);
    const float parentScale = target.parent() ? target.parent()->lossyScale().x : 1.0f;
    target.SetLocalScale(b.size * parentScale);
    target.SetPosition(b.center);
}

}  // namespace Tarnwick::ZeltoCore
