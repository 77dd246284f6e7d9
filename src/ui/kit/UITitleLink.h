#pragma once
// Opens its address on click.

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"

namespace zelto::inline ui {

class UITitleLink : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    std::string url;

    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace zelto::inline ui
