#pragma once
// The title screen's date shifter (shown there under TIME_TRAVEL_ON, in admin
// mode only): the game clock's date in the short form and buttons a week or
// a day back and on. Every refresh cancels the scheduled reminders, which
// were planned against the old date; every shift raises onShifted, for the
// title to lay itself out again.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

class UITimeTravel : public engine::Component {
public:
    engine::Weak<engine::ui::Label> dateLabel;
    engine::Event<> onShifted;

    // The shifter named "TimeTravel" under `parent`.
    static UITimeTravel* Create(engine::GameObject* parent, const PopupStyle& style);

    void Refresh();
    void OnClick_NextWeek();
    void OnClick_NextDay();
    void OnClick_PrevWeek();
    void OnClick_PrevDay();

protected:
    void OnEnable() override { Refresh(); }

private:
    void Shifted();
};

}  // namespace zelto::inline ui
