#pragma once
// Makes its toggles exclusive: turning one on turns the others off. With
// allowSwitchOff off, the last toggle that is on cannot be turned off by the
// player, and a group that has toggles but none on turns its first on when it
// is enabled.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    ~ToggleGroup() override;

    // The members that are on and active.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    // Toggles join and leave through Toggle::SetGroup.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // `toggle` turned on: every other member goes off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    // Turns one on when none is and switching off is not allowed.
    void EnsureValidState();

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui
