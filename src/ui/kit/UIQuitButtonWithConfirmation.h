#pragma once
// Asks before quitting: a click opens the global dialog's serious
// confirmation "Are you sure you want to quit?" with the confirm text "Quit"
// and the coin header shown; confirming quits (sound UI2), cancelling plays
// UI1. Without the global dialog nothing happens.

#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"

namespace zelto::inline ui {

class UIQuitButtonWithConfirmation : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    static constexpr const char* kMessage = "Are you sure you want to quit?";
    static constexpr const char* kConfirmText = "Quit";

    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace zelto::inline ui
