#pragma once
// Queries against the 2D colliders of the loaded scenes. Every query takes a
// layer mask (LayerMask) and whether trigger colliders count; only enabled
// colliders on objects active in the hierarchy are seen.
//
// Result order, documented and stable:
//   - overlaps: by the distance from the query's centre (the point, the
//     circle's or the box's centre) to the collider's world centre, nearest
//     first, then by collider creation order;
//   - casts: by the distance along the direction at which the shape is first
//     touched (0 for a collider the cast starts in), then by creation order.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;     // where the cast shape first touches the collider
    Vector2 normal;    // the collider's surface normal there (-direction when the cast starts inside)
    Vector2 centroid;  // the cast shape's centre at the hit (the point for a ray)
    float distance = 0.0f;
    float fraction = 0.0f;  // distance / the cast's length (0 for an unbounded cast)
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr float kInfinity = 1e30f;

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kEverything, bool hitTriggers = true);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::kEverything,
                                                    bool hitTriggers = true);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = LayerMask::kEverything, bool hitTriggers = true);
    // A box of `size` around `center`, turned by `angle` degrees about z.
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = LayerMask::kEverything, bool hitTriggers = true);

    // Casts along `direction` (normalised here; a zero direction hits only
    // what the origin lies in) for at most `distance` units.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = LayerMask::kEverything, bool hitTriggers = true);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                int layerMask = LayerMask::kEverything, bool hitTriggers = true);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = kInfinity, int layerMask = LayerMask::kEverything,
                                                   bool hitTriggers = true);
};

}  // namespace engine
