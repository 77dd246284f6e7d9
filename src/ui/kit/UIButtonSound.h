#pragma once
// Gives any pointer target the button-press sound of the current soundscape.

#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"

namespace zelto::inline ui {

class UIButtonSound : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData& e) override;
};

}  // namespace zelto::inline ui
