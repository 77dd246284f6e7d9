/*
 * Answers overlap and cast queries by a linear scan over the active colliders. The public methods
 * only prepare a query shape or a test and hand it to one of two local workers, Overlaps or Casts,
 * which filter by layer and trigger, ask the physics2d functions about each world shape, and sort
 * what is left. The single-result queries take the front of the matching "All" list, so they cost
 * as much as the full query. No state is kept between calls.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

bool Eligible(const Collider2D& c, int layerMask, bool hitTriggers) {
    if (c.isTrigger && !hitTriggers) return false;
    return LayerMask::Contains(layerMask, c.gameObject()->layer());
}

// `test` is called with the world shape of a collider that passed the filter. Distances are worked
// out once here, so the sort does not recompute shapes.
template <typename Test>
std::vector<Collider2D*> Overlaps(Vector2 center, int layerMask, bool hitTriggers, Test test) {
    struct Entry {
        Collider2D* collider;
        float distance;
    };
    std::vector<Entry> found;
    for (Collider2D* c : Collider2D::ActiveColliders()) {
        if (!Eligible(*c, layerMask, hitTriggers)) continue;
        const Collider2D::Shape shape = c->WorldShape();
        if (!test(shape)) continue;
        found.push_back({c, Vector2::Distance(center, physics2d::CenterOf(shape))});
    }
    std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        // Equal distances fall through to creation order, which keeps results independent of the
        // order in which colliders are listed.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->creationIndex() < b.collider->creationIndex();
    });
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (const Entry& e : found) out.push_back(e.collider);
    return out;
}

// Shared by rays and circle casts; a ray is simply a cast with radius 0.
std::vector<RaycastHit2D> Casts(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                                bool hitTriggers) {
    const Vector2 d = direction.normalized();
    // Written as a negated comparison so that NaN, which fails every comparison, also becomes 0
    // along with negative lengths.
    if (!(distance >= 0.0f)) distance = 0.0f;
    const float length = std::min(distance, Physics2D::kInfinity);
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : Collider2D::ActiveColliders()) {
        if (!Eligible(*c, layerMask, hitTriggers)) continue;
        auto hit = physics2d::Cast(origin, d, length, std::max(radius, 0.0f), c->WorldShape());
        if (!hit) continue;
        RaycastHit2D h;
        h.collider = c;
        h.point = hit->point;
        h.normal = hit->normal;
        h.centroid = origin + d * hit->distance;
        h.distance = hit->distance;
        // A hit at 2.5 on a cast of length 10 gives 0.25. The test for a positive length avoids
        // 0/0 on a zero-length cast.
        h.fraction = length < Physics2D::kInfinity && length > 0.0f ? hit->distance / length : 0.0f;
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->creationIndex() < b.collider->creationIndex();
    });
    return hits;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, bool hitTriggers) {
    const auto all = OverlapPointAll(point, layerMask, hitTriggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, bool hitTriggers) {
    return Overlaps(point, layerMask, hitTriggers,
                    [&](const Collider2D::Shape& s) { return physics2d::DistanceToShape(point, s) <= 0.0f; });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask, bool hitTriggers) {
    Collider2D::Shape query;
    query.circle = true;
    query.center = center;
    query.radius = std::max(radius, 0.0f);
    return Overlaps(center, layerMask, hitTriggers,
                    [&](const Collider2D::Shape& s) { return physics2d::ShapesOverlap(query, s); });
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask,
                                                  bool hitTriggers) {
    Collider2D::Shape query;
    const float rad = angle * 3.14159265358979f / 180.0f;
    // Half-extent vectors along the box's turned axes; abs keeps the corner order the same for
    // negative sizes. With size (4, 2) and angle 90, ax is about (0, 2) and ay about (-1, 0), so
    // the first corner lies at center + (1, -2).
    const Vector2 ax = Vector2(std::cos(rad), std::sin(rad)) * (std::abs(size.x) * 0.5f);
    const Vector2 ay = Vector2(-std::sin(rad), std::cos(rad)) * (std::abs(size.y) * 0.5f);
    query.corners = {center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
    query.center = center;
    return Overlaps(center, layerMask, hitTriggers,
                    [&](const Collider2D::Shape& s) { return physics2d::ShapesOverlap(query, s); });
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, bool hitTriggers) {
    const auto all = RaycastAll(origin, direction, distance, layerMask, hitTriggers);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                bool hitTriggers) {
    return Casts(origin, 0.0f, direction, distance, layerMask, hitTriggers);
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   int layerMask, bool hitTriggers) {
    return Casts(origin, radius, direction, distance, layerMask, hitTriggers);
}

}  // namespace engine
