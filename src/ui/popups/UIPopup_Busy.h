#pragma once
// The busy indicator: a full-screen popup that blocks input while something
// completes (an advert, a purchase). The back key never closes it; taps on it
// run the tap callbacks added while it is open and nothing else. Whoever
// opened it closes it with Close, which forgets the callbacks.

#include <functional>
#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/EventData.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIPopup.h"

namespace zelto::inline ui {

class UIPopup_Busy : public UIPopup, public engine::ui::IPointerClickHandler {
public:
    // The message under the indicator; emptied whenever the popup is enabled.
    engine::Weak<LocalizedLabel> message;
    engine::Weak<engine::GameObject> indicator;

    // A turning arc with the message below, over the dimmed screen.
    static UIPopup_Busy* Create(engine::GameObject* parent, const PopupStyle& style);

    // Adds a tap callback; every callback added while open runs on each tap.
    void OnClick(std::function<void()> callback);
    void Close() override;
    void Back() override {}
    void OnPointerClick(engine::ui::PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    std::vector<std::function<void()>> click_;
};

}  // namespace zelto::inline ui
