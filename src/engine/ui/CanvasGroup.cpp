/*
 * Folds the groups from an object upward into a single value. ForEachGroup does the climbing and
 * decides where to stop, and each query supplies only the way to combine, so all three follow the
 * same chain.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine::ui {

namespace {
// Calls `visit` with each enabled group from `object` upward until a group
// that ignores its parents has been visited.
template <typename Visit>
void ForEachGroup(const GameObject* object, Visit visit) {
    for (const GameObject* g = object; g != nullptr; g = g->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            visit(*group);
            // Checked after the whole object, so its other groups count in whatever order they
            // come. An object at 0.5 that ignores its parents stays 0.5 under a group at 0.2.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GetAlpha(const GameObject* object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace engine::ui
