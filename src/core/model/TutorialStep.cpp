/*
 * Gathers all three values into optionals before assigning any, so a failed read cannot leave the
 * step half changed.
 */
#include "core/model/TutorialStep.h"

namespace Tarnwick::ZeltoCore {

bool TutorialStep::Read(const engine::json::Json& json) {
    auto group = engine::json::Get<std::int32_t>(json, "tileGroupIndex");
    auto arc_ = engine::json::Get<std::int32_t>(json, "arc");
    std::optional<Coord> target;
    // Anything but an object leaves target empty and fails the check below.
    if (json.is_object()) {
        auto it = json.find("targetCoord");
        if (it != json.end()) target = Coord::Parse(*it);
    }
    if (!group || !arc_ || !target) return false;
    tileGroupIndex = *group;
    arc = *arc_;
    targetCoord = *target;
    return true;
}

}  // namespace Tarnwick::ZeltoCore
