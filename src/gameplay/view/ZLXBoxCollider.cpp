/*
 * Keeps one list of the live boxes, which each box joins when built and leaves when destroyed, and
 * answers circle queries by walking it. The query filters the boxes, measures the gap from the
 * circle's centre to each world rectangle, then sorts and caps what it found.
 */
#include "gameplay/view/ZLXBoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
std::vector<ZLXBoxCollider*>& Registry() {
    // Built on first use, so the list exists before the first box joins it, whatever the order of
    // static initialisation.
    static std::vector<ZLXBoxCollider*> all;
    return all;
}
std::size_t& NextIndex() {
    static std::size_t next = 0;
    return next;
}
}  // namespace

ZLXBoxCollider::ZLXBoxCollider() : creationIndex_(NextIndex()++) {
    Registry().push_back(this);
}

ZLXBoxCollider::~ZLXBoxCollider() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

engine::Vector2 ZLXBoxCollider::worldMin() const {
    const engine::Vector3 c = transform()->position();
    const engine::Vector3 s = transform()->lossyScale();
    // The absolute value keeps the minimum below the maximum under a mirroring scale: size 2 at
    // scale -1 still reaches 1 to each side.
    return {c.x - std::abs(size.x * s.x) * 0.5f, c.y - std::abs(size.y * s.y) * 0.5f};
}

engine::Vector2 ZLXBoxCollider::worldMax() const {
    const engine::Vector3 c = transform()->position();
    const engine::Vector3 s = transform()->lossyScale();
    return {c.x + std::abs(size.x * s.x) * 0.5f, c.y + std::abs(size.y * s.y) * 0.5f};
}

int ZLXBoxCollider::CircleCastAll(engine::Vector2 centre, float radius, const std::string& layer,
                                  std::vector<Hit>& hits, std::size_t maxHits) {
    hits.clear();
    std::vector<std::pair<Hit, std::size_t>> found;
    for (ZLXBoxCollider* box : Registry()) {
        if (box->destroyed() || !box->isActiveAndEnabled() || box->isTrigger || box->layer != layer) continue;
        const engine::Vector2 lo = box->worldMin();
        const engine::Vector2 hi = box->worldMax();
        // Zero while the centre lies within the box's span; for a span of 2 to 4 and a centre at 1
        // it is 1.
        const float dx = std::max({lo.x - centre.x, 0.0f, centre.x - hi.x});
        const float dy = std::max({lo.y - centre.y, 0.0f, centre.y - hi.y});
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > radius) continue;
        found.push_back({Hit{box, d}, box->creationIndex_});
    }
    // Sorting comes before the cap, so `maxHits` drops the farthest boxes.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first.distance != b.first.distance) return a.first.distance < b.first.distance;
        return a.second < b.second;
    });
    for (const auto& f : found) {
        if (hits.size() >= maxHits) break;
        hits.push_back(f.first);
    }
    return static_cast<int>(hits.size());
}
