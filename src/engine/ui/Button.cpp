/*
 * Routes left clicks and submits through one gate, so both obey the same active and interactable
 * checks.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData& /*e*/) {
    Press();
}

}  // namespace engine::ui
