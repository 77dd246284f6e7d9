/*
 * Each showing places the canvas anew, since the stack depth may have changed.
 */
#include "ui/popups/UIPopup.h"

#include "ui/popups/UIGlobal.h"

namespace zelto::inline ui {

void UIPopup::OnShow() {
    UIGlobal::SetScreenSpaceCamera(gameObject(), true);
}

}  // namespace zelto::inline ui
