/*
 * Ends the application straight from the click handler, without asking first.
 */
#include "ui/kit/UIQuitButton.h"

#include "engine/core/Application.h"

namespace zelto::inline ui {

void UIQuitButton::OnPointerClick(engine::ui::PointerEventData& /*e*/) {
    engine::Application::Quit();
}

}  // namespace zelto::inline ui
