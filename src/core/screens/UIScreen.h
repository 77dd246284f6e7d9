#pragma once
// The base component of every screen and popup. The navigator
// (UIScreenController) shows, hides and focuses screens; only the focused
// one (the top popup, or the current screen with no popup open) takes input:
// its interaction group is interactable while it has the focus.
//
// Subclasses override Back, Close, OnFocusChanged, OnShow and OnHide and call
// the base where they extend it. A screen that is destroyed leaves the
// navigator: its own registration, the popup stack and the current screen.

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace Tarnwick::ZeltoCore {

class UIScreen : public engine::Component {
public:
    // The interaction group of the screen's subtree: found on the screen's
    // object, or added to it, on the first Focus call.
    engine::Weak<engine::ui::CanvasGroup> group;
    // The control that gets the UI selection when the screen gains the focus.
    engine::Weak<engine::ui::Selectable> defaultSelectable;

    bool isFocused() const { return isFocused_; }
    // The screen's object is active in the hierarchy.
    bool isOpen() const;
    // Gives or takes the focus (not for a hidden screen); see the source.
    void Focus(bool focus);
    // A simulated safe area for this screen; none in the base.
    virtual std::optional<engine::Rect> GetDebugSafeArea() const { return std::nullopt; }

    virtual bool AllowBackOnTVOSMenuPress() const { return true; }
    // Selects defaultSelectable in the current event system when it is set.
    virtual void DetermineDefaultSelectable();
    // Through the navigator's instance.
    virtual void OpenScreen();
    virtual void OpenPopup();
    virtual void Close();
    // The device back key: the last selectable hardware back button on the
    // screen (in hierarchy order) is toggled; with none, the screen closes.
    virtual void Back();
    // Shows or hides the screen's object, then OnShow or OnHide.
    virtual void Show();
    virtual void Hide();
    virtual void OnFocusChanged() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

protected:
    void OnDestroy() override;

private:
    bool isFocused_ = false;
};

}  // namespace Tarnwick::ZeltoCore
