#pragma once
// World bounds of UI rectangles and tests of grid bounds against them.

#include <cstdint>

#include "core/model/Coord.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Tarnwick::ZeltoCore {

class TileGraph;

class TarnWickUtil {
public:
    enum OutOfBounds : std::int32_t { Up = 1, Down = 2, Left = 4, Right = 8 };

    // An axis-aligned box in world space.
    struct Bounds {
        engine::Vector3 center;
        engine::Vector3 size;
        engine::Vector3 extents() const { return size * 0.5f; }
    };

    // The rect's world bounds: its own size times the x of its world scale on
    // every axis, centred by its pivot. Rotation is not taken into account.
    static Bounds GetUIRectBounds(const engine::ui::RectTransform& source);
    static void GetUIRectBounds(const engine::ui::RectTransform& source, engine::Vector3& topLeft,
                                engine::Vector3& bottomRight);
    // OutOfBounds flags of grid bounds against a world rectangle; 0 when inside.
    static std::int32_t CheckBounds(const TileGraph& tileGraph, Coord minBounds, Coord maxBounds,
                                    engine::Vector3 boundsTopLeft, engine::Vector3 boundsBottomRight);
    // Scales and places the target over the source's world bounds.
    static void SyncWithUIRect(engine::Transform& target, const engine::ui::RectTransform& source);
};

}  // namespace Tarnwick::ZeltoCore
