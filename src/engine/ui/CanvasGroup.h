#pragma once
// Alpha and interaction for a whole subtree of the UI. Groups nest: an
// object's alpha is the product of the alphas of the enabled groups on it
// and above it, and it is interactable (or blocks raycasts) only while every
// such group is. A group with ignoreParentGroups starts the chain afresh:
// the groups above it no longer count. Read when the UI draws and is hit, so
// a change shows in the next frame; tweens reach the alpha as IAlphaTarget.

#include "engine/core/PropertyTargets.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Component, public IAlphaTarget {
public:
    float alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // The values that the groups on `object` and its ancestors give it; 1
    // and true without any group.
    static float GetAlpha(const GameObject* object);
    static bool IsInteractable(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
