/*
 * Draws only from the offset children still alive, so one that is gone cannot be picked while
 * another remains. The result keeps the child's local x and y and drops its z.
 */
#include "ui/kit/UIBlingerTokenTemplate.h"

#include "engine/core/Random.h"

namespace zelto::inline ui {

std::optional<engine::Vector2> UIBlingerTokenTemplate::GetCurveOffset() const {
    std::vector<engine::Transform*> live;
    for (const auto& offset : collectOffset) {
        if (auto* t = offset.Get()) live.push_back(t);
    }
    if (live.empty()) return std::nullopt;
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(live.size()));
    const engine::Vector3 p = live[static_cast<std::size_t>(pick)]->localPosition();
    return engine::Vector2(p.x, p.y);
}

}  // namespace zelto::inline ui
