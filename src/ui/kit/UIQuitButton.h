#pragma once
// Quits the application on click.

#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"

namespace zelto::inline ui {

class UIQuitButton : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace zelto::inline ui
