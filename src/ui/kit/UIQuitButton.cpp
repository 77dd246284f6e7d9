#include "ui/kit/UIQuitButton.h"

#include "engine/core/Application.h"

namespace zelto::ui {

void UIQuitButton::OnPointerClick(engine::ui::PointerEventData& /*e*/) {
    engine::Application::Quit();
}

}  // namespace zelto::ui
