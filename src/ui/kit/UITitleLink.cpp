#include "ui/kit/UITitleLink.h"

#include "config/URLs.h"

namespace zelto::ui {

void UITitleLink::OnPointerClick(engine::ui::PointerEventData& /*e*/) {
    URLs::Open(url);
}

}  // namespace zelto::ui
