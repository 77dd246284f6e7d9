#pragma once
// Opens one of the game's links on click: the configured link of `urlType`,
// else `backupUrl` (a missing link is logged only when there is no backup).

#include <string>

#include "config/URLs.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"

namespace zelto::inline ui {

class UIUrlButton : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    URLs::UrlType urlType = URLs::UrlType::NONE;
    std::string backupUrl;

    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace zelto::inline ui
