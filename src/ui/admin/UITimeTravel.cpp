/*
 * Moves the game clock from a row of buttons and keeps the shown date in step with it. Create
 * builds the row; a click handler tests admin mode, changes GameTime and calls Shifted, which
 * refreshes the label before it raises onShifted, so listeners find the new date already in place.
 * Enabling the component runs the same Refresh without raising the event.
 */
#include "ui/admin/UITimeTravel.h"

#include "config/AppSettings.h"
#include "config/GameTime.h"
#include "content/Translation.h"
#include "gameplay/ports/INotifications.h"
#include "ui/admin/AdminParts.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

void UITimeTravel::Refresh() {
    // Create adds the component before it makes the date text, so the label can still be unset
    // here; the reminders are cancelled all the same.
    if (auto* label = dateLabel.Get())
        label->SetText(Translation::GetTranslatedDateString("date_short", GameTime::Now()));
    Services::Get<INotifications>().UnscheduleNotifications();
}

void UITimeTravel::Shifted() {
    Refresh();
    onShifted.Raise();
}

void UITimeTravel::OnClick_NextWeek() {
    // Admin mode is tested at each click, so a row left on screen after the mode goes off no
    // longer moves the clock.
    if (!AppSettings::isAdminMode()) return;
    GameTime::IncrementWeek();
    Shifted();
}
void UITimeTravel::OnClick_NextDay() {
    if (!AppSettings::isAdminMode()) return;
    GameTime::IncrementDay();
    Shifted();
}
void UITimeTravel::OnClick_PrevWeek() {
    if (!AppSettings::isAdminMode()) return;
    GameTime::DecrementWeek();
    Shifted();
}
void UITimeTravel::OnClick_PrevDay() {
    if (!AppSettings::isAdminMode()) return;
    GameTime::DecrementDay();
    Shifted();
}

UITimeTravel* UITimeTravel::Create(GameObject* parent, const PopupStyle& style) {
    const float width = 460.0f;
    auto* root = PopupParts::Place("TimeTravel", parent, Vector2(0.5f, 0), Vector2(0, style.margin),
                                   Vector2(width, AdminParts::kButtonHeight));
    PopupParts::RoundedFill(root->gameObject(), AdminParts::kButtonHeight / 2, style.card, 2, style.cardBorder);
    auto* shifter = root->gameObject()->AddComponent<UITimeTravel>();
    const engine::Weak<UITimeTravel> self = shifter;
    auto* dateArea = PopupParts::Place("Date", root->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, 0),
                                       Vector2(140, AdminParts::kButtonHeight));
    shifter->dateLabel = PopupParts::Text("Text", dateArea->gameObject(), "", style.small, true, style.ink);
    struct Shift {
        const char* name;
        const char* text;
        float x;
        void (UITimeTravel::*handler)();
    };
    const Shift shifts[] = {{"PrevWeek", "<<", -180, &UITimeTravel::OnClick_PrevWeek},
                            {"PrevDay", "<", -100, &UITimeTravel::OnClick_PrevDay},
                            {"NextDay", ">", 100, &UITimeTravel::OnClick_NextDay},
                            {"NextWeek", ">>", 180, &UITimeTravel::OnClick_NextWeek}};
    for (const Shift& s : shifts) {
        // The click handler keeps its own copy of the member pointer, since the table and s are
        // gone once Create returns. The weak self makes a click do nothing after the component is
        // destroyed.
        const auto handler = s.handler;
        engine::ui::Button* button = AdminParts::Button(s.name, root->gameObject(), style, s.text, 72, [self, handler] {
            if (UITimeTravel* t = self.Get()) (t->*handler)();
        });
        static_cast<engine::ui::RectTransform*>(button->transform())->SetAnchoredPosition(Vector2(s.x, 0));
    }
    return shifter;
}

}  // namespace zelto::inline ui
