#pragma once
// Marks the control the device back key activates. The screen navigator asks
// GetCanSelect of the candidates and toggles the first that answers true:
// enabled, on an active object, its button (if any) interactable, and
// reachable, that is the front-most hit of a UI raycast at the centre of its
// rectangle is the control or something inside it (a control covered by a
// popup's blocker is not).

#include "core/screens/IHardwareBackButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"

namespace zelto::inline ui {

class HardwareBackButton : public engine::Component, public Tarnwick::ZeltoCore::IHardwareBackButton {
public:
    // The toolkit button on the same object, found by the set-up; may be none.
    engine::Weak<engine::ui::Button> button;
    bool started = false;

    bool GetCanSelect() override;
    // Hands one pointer click to every click handler on the object, in the
    // order the object lists them.
    void Toggle() override;

protected:
    void Start() override { SetUp(); }
    virtual void SetUp();
};

}  // namespace zelto::inline ui
