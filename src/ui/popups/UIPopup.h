#pragma once
// The base of every popup: a screen of the navigator that, whenever it is
// shown, places its canvas on the popup layer in front of the popups opened
// before it (UIGlobal::SetScreenSpaceCamera). Subclasses that override OnShow
// call the base first.

#include "core/screens/UIScreen.h"

namespace zelto::inline ui {

class UIPopup : public Tarnwick::ZeltoCore::UIScreen {
public:
    void OnShow() override;
};

}  // namespace zelto::inline ui
