#include "ui/popups/UIPopup.h"

#include "ui/popups/UIGlobal.h"

namespace zelto::ui {

void UIPopup::OnShow() {
    UIGlobal::SetScreenSpaceCamera(gameObject(), true);
}

}  // namespace zelto::ui
