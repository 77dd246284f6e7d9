#pragma once
// Plane geometry of the collider shapes (internal to the 2D queries).

#include <optional>

#include "engine/physics/Collider2D.h"

namespace engine::physics2d {

inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b);
// 0 inside the shape, else the distance to its outline.
float DistanceToShape(Vector2 p, const Collider2D::Shape& shape);
bool ShapesOverlap(const Collider2D::Shape& a, const Collider2D::Shape& b);
Vector2 CenterOf(const Collider2D::Shape& shape);

struct CastHit {
    float distance = 0.0f;
    Vector2 normal;
    Vector2 point;
};
// A circle of `radius` (0: a point) moved from `origin` along the unit
// vector `direction` for at most `maxDistance`: where it first touches the
// shape.
std::optional<CastHit> Cast(Vector2 origin, Vector2 direction, float maxDistance, float radius,
                            const Collider2D::Shape& shape);

}  // namespace engine::physics2d
