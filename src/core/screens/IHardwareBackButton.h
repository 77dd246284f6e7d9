#pragma once
// What the screen navigator needs of a hardware back button (the control the
// device back key activates). The user interface's back-button component
// implements it beside engine::Component; the navigator finds such
// components in the hierarchy.

namespace Tarnwick::ZeltoCore {

class IHardwareBackButton {
public:
    virtual ~IHardwareBackButton() = default;
    // Enabled, active, interactable and reachable by a UI raycast at its
    // centre.
    virtual bool GetCanSelect() = 0;
    // Sends one pointer click to every click handler on the control.
    virtual void Toggle() = 0;
};

}  // namespace Tarnwick::ZeltoCore
