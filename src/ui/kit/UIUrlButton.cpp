/*
 * Looks the link up on each click and opens at most one address; with both links empty the click
 * does nothing.
 */
#include "ui/kit/UIUrlButton.h"

namespace zelto::inline ui {

void UIUrlButton::OnPointerClick(engine::ui::PointerEventData& /*e*/) {
    const std::string url = URLs::GetURL(urlType, backupUrl.empty()).value_or(std::string());
    if (!url.empty()) {
        URLs::Open(url);
    } else if (!backupUrl.empty()) {
        URLs::Open(backupUrl);
    }
}

}  // namespace zelto::inline ui
