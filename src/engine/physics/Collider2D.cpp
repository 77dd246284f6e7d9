/*
 * Keeps a registry of live colliders and supplies the geometry that queries run on. Construction
 * and destruction maintain the registry, and ActiveColliders picks from it those that count at the
 * moment. A collider builds its world shape afresh from its transform on each call; the physics2d
 * functions then work on that plain value and know nothing of objects. Polygon corners must run
 * counter-clockwise, since the inside test and the edge normals in Cast both rest on it.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Shape2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

std::uint64_t& NextIndex() {
    static std::uint64_t next = 1;
    return next;
}

}  // namespace

Collider2D::Collider2D() : creationIndex_(NextIndex()++) {
    Registry().push_back(this);
}

Collider2D::~Collider2D() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::vector<Collider2D*> Collider2D::ActiveColliders() {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Registry()) {
        // The registry holds a collider from construction to destruction, so it can include ones
        // marked destroyed or on no object; those tests come first and shield
        // isActiveAndEnabled().
        if (!c->destroyed() && c->gameObject() != nullptr && c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

Vector2 Collider2D::worldCenter() const {
    return physics2d::CenterOf(WorldShape());
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return physics2d::DistanceToShape(point, WorldShape()) <= 0.0f;
}

float Collider2D::Distance(Vector2 point) const {
    return physics2d::DistanceToShape(point, WorldShape());
}

Collider2D::Shape BoxCollider2D::WorldShape() const {
    Shape s;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // Absolute sizes make a negative size give the same box as the positive one.
    const Vector2 h = Vector2(std::abs(size.x), std::abs(size.y)) * 0.5f;
    const Vector2 local[4] = {{offset.x - h.x, offset.y - h.y},
                              {offset.x + h.x, offset.y - h.y},
                              {offset.x + h.x, offset.y + h.y},
                              {offset.x - h.x, offset.y + h.y}};
    for (int i = 0; i < 4; ++i) s.corners[i] = m.MultiplyPoint3x4(Vector3(local[i])).xy();
    // A mirrored object turns the corners clockwise; keep them counter-clockwise.
    if (physics2d::Cross(s.corners[1] - s.corners[0], s.corners[2] - s.corners[0]) < 0.0f) {
        // Size (2, 1) mirrored in x starts as (1, -0.5), (-1, -0.5), (-1, 0.5), (1, 0.5); swapping
        // the second and fourth gives the same box the other way round.
        std::swap(s.corners[1], s.corners[3]);
    }
    s.center = m.MultiplyPoint3x4(Vector3(offset)).xy();
    return s;
}

Collider2D::Shape CircleCollider2D::WorldShape() const {
    Shape s;
    s.circle = true;
    const Vector3 scale = transform()->lossyScale();
    s.center = transform()->TransformPoint(Vector3(offset)).xy();
    // A circle stays a circle under uneven scale: radius 0.5 with scale (2, -3) gives 0.5 * 3 =
    // 1.5.
    s.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    return s;
}

namespace physics2d {

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = Vector2::Dot(ab, ab);
    // The nearest point's place along the segment, held to its ends; a segment of zero length
    // counts as the point a. For p = (3, 1), a = (0, 0) and b = (2, 0), 6 / 4 = 1.5 is held to 1,
    // so b is nearest.
    const float t = len2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

namespace {

bool InsidePolygon(Vector2 p, const Collider2D::Shape& s) {
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = s.corners[i];
        const Vector2 b = s.corners[(i + 1) % 4];
        if (Cross(b - a, p - a) < -1e-6f) return false;
    }
    return true;
}

// The projection interval of a shape on an axis.
void Project(const Collider2D::Shape& s, Vector2 axis, float& lo, float& hi) {
    if (s.circle) {
        const float c = Vector2::Dot(s.center, axis);
        const float r = s.radius * axis.magnitude();
        lo = c - r;
        hi = c + r;
        return;
    }
    lo = hi = Vector2::Dot(s.corners[0], axis);
    for (int i = 1; i < 4; ++i) {
        const float d = Vector2::Dot(s.corners[i], axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

bool Separated(const Collider2D::Shape& a, const Collider2D::Shape& b, Vector2 axis) {
    if (Vector2::Dot(axis, axis) < 1e-12f) return false;
    float alo, ahi, blo, bhi;
    Project(a, axis, alo, ahi);
    Project(b, axis, blo, bhi);
    // Strict comparisons, so intervals that only touch, such as 0..1 and 1..2, are not apart. The
    // axis need not have unit length, as it scales both intervals alike.
    return ahi < blo || bhi < alo;
}

// d must have unit length, because the quadratic's leading factor is left out. From (0, 0) along
// (1, 0) to a circle at (5, 0) with r = 1: b = -5, cc = 24, disc = 1, so t = 5 - 1 = 4.
std::optional<float> RayCircle(Vector2 o, Vector2 d, Vector2 c, float r) {
    const Vector2 m = o - c;
    const float b = Vector2::Dot(m, d);
    const float cc = Vector2::Dot(m, m) - r * r;
    if (cc <= 0.0f) return 0.0f;
    if (b > 0.0f) return std::nullopt;
    const float disc = b * b - cc;
    if (disc < 0.0f) return std::nullopt;
    return -b - std::sqrt(disc);
}

// Where the ray o + t d crosses the segment a-b, as t.
std::optional<float> RaySegment(Vector2 o, Vector2 d, Vector2 a, Vector2 b) {
    const Vector2 e = b - a;
    const float denom = Cross(d, e);
    if (std::abs(denom) < 1e-12f) return std::nullopt;
    const Vector2 ao = a - o;
    const float t = Cross(ao, e) / denom;
    const float u = Cross(ao, d) / denom;
    // The slack on u keeps a ray through a corner from slipping between the two edges that share
    // it.
    if (t < 0.0f || u < -1e-6f || u > 1.0f + 1e-6f) return std::nullopt;
    return t;
}

}  // namespace

Vector2 CenterOf(const Collider2D::Shape& s) {
    if (s.circle) return s.center;
    return (s.corners[0] + s.corners[1] + s.corners[2] + s.corners[3]) * 0.25f;
}

float DistanceToShape(Vector2 p, const Collider2D::Shape& s) {
    if (s.circle) return std::max(0.0f, Vector2::Distance(p, s.center) - s.radius);
    if (InsidePolygon(p, s)) return 0.0f;
    float best = DistanceToSegment(p, s.corners[0], s.corners[1]);
    for (int i = 1; i < 4; ++i) best = std::min(best, DistanceToSegment(p, s.corners[i], s.corners[(i + 1) % 4]));
    return best;
}

bool ShapesOverlap(const Collider2D::Shape& a, const Collider2D::Shape& b) {
    if (a.circle && b.circle) return Vector2::Distance(a.center, b.center) <= a.radius + b.radius;
    if (a.circle) return DistanceToShape(a.center, b) <= a.radius;
    if (b.circle) return DistanceToShape(b.center, a) <= b.radius;
    // Separating axis test: two convex polygons are apart when the normal of some edge of either
    // one shows a gap between their projections.
    for (const Collider2D::Shape* s : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            const Vector2 e = s->corners[(i + 1) % 4] - s->corners[i];
            if (Separated(a, b, Vector2(-e.y, e.x))) return false;
        }
    }
    return true;
}

std::optional<CastHit> Cast(Vector2 origin, Vector2 d, float maxDistance, float radius, const Collider2D::Shape& s) {
    // A cast that starts in contact hits at once; no surface was crossed, so the normal is the
    // reverse of d and the point is the origin.
    if (DistanceToShape(origin, s) <= radius) return CastHit{0.0f, -d, origin};
    if (Vector2::Dot(d, d) < 1e-12f) return std::nullopt;
    std::optional<CastHit> best;
    auto consider = [&](float t, Vector2 normal, Vector2 point) {
        if (t < 0.0f || t > maxDistance) return;
        if (!best || t < best->distance) best = CastHit{t, normal, point};
    };
    if (s.circle) {
        // A moving circle against a circle equals a ray against one grown by the moving radius.
        // The reported point still lies on the shape's own edge, hence s.radius alone below.
        if (auto t = RayCircle(origin, d, s.center, s.radius + radius)) {
            const Vector2 at = origin + d * *t;
            const Vector2 n = (at - s.center).normalized();
            consider(*t, n, s.center + n * s.radius);
        }
        return best;
    }
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = s.corners[i];
        const Vector2 b = s.corners[(i + 1) % 4];
        const Vector2 e = b - a;
        const Vector2 n = Vector2(e.y, -e.x).normalized();  // outward for counter-clockwise corners
        if (Vector2::Dot(n, d) >= 0.0f) continue;
        // The edge is moved out by the cast radius, so t is where the moving circle's centre
        // stops. With radius 0.5 moving along (1, 0) from (0, 0) to an edge at x = 2, t = 1.5 and
        // the point is 1.5 + 0.5 = 2.
        if (auto t = RaySegment(origin, d, a + n * radius, b + n * radius)) {
            consider(*t, n, origin + d * *t - n * radius);
        }
        if (radius > 0.0f) {
            if (auto t = RayCircle(origin, d, a, radius)) {
                const Vector2 at = origin + d * *t;
                consider(*t, (at - a).normalized(), a);
            }
        }
    }
    return best;
}

}  // namespace physics2d

}  // namespace engine
