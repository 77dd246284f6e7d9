#pragma once
// The administration window's clock panel: today's date of the game clock
// ("dd/MM/yyyy") and buttons that move the clock by months or days. Shown
// under the debug switch TIME_TRAVEL_ON or in admin mode; the shifts last
// until the game restarts (the offset is held in memory only).

#include "config/GameTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

class UIAdminTimeTravel : public engine::Component {
public:
    engine::Weak<engine::GameObject> content;
    engine::Weak<engine::ui::Label> date;

    static UIAdminTimeTravel* Create(engine::GameObject* parent, const PopupStyle& style);
    // "{0:00}/{1:00}/{2:0000}": day, month, year.
    static std::string DateText(DateTime day);
    // `day` moved by `months` calendar months (the day of month clamped to
    // the target month's last day).
    static DateTime AddMonths(DateTime day, int months);

    void Refresh();
    void OnClick_AddMonth(int months);
    void OnClick_AddDays(int days);

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace zelto::inline ui
