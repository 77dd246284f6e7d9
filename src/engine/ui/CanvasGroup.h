#pragma once
// Alpha and interaction for a whole subtree of the UI. Groups nest: an
// object's alpha is the product of the alphas of the enabled groups on it
// and above it, and it is interactable (or blocks raycasts) only while every
// such group is. A group with ignoreParentGroups starts the chain afresh:
// the groups above it no longer count.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The values that the groups on `object` and its ancestors give it; 1
    // and true without any group.
    static float GetAlpha(const GameObject* object);
    static bool IsInteractable(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);
};

}  // namespace engine::ui
