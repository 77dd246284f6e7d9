#include "ui/kit/UITitleLink.h"

#include "config/URLs.h"

namespace zelto::inline ui {

void UITitleLink::OnPointerClick(engine::ui::PointerEventData& /*e*/) {
    URLs::Open(url);
}

}  // namespace zelto::inline ui
