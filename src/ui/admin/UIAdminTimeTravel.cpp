/*
 * Moves the game clock by adding offsets to GameTime and shows the resulting date. A month button
 * first works out how long the calendar step is from today, a day button adds a fixed length, and
 * both then call Refresh to read the shifted date back. The component sits on the root and hides
 * only the Content child, so OnEnable can show the content again later.
 */
#include "ui/admin/UIAdminTimeTravel.h"

#include <chrono>
#include <cstdio>

#include "config/AppSettings.h"
#include "config/DebugFlags.h"
#include "ui/admin/AdminParts.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

using engine::GameObject;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

std::chrono::year_month_day Ymd(DateTime day) {
    // Flooring drops the time of day and rounds towards the past, so moments before the epoch also
    // fall on their own day.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(day)};
}

}  // namespace

std::string UIAdminTimeTravel::DateText(DateTime day) {
    const auto ymd = Ymd(day);
    // Ten characters and the terminator fit for a four-digit year; snprintf would cut a longer
    // text rather than overrun.
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    return text;
}

DateTime UIAdminTimeTravel::AddMonths(DateTime day, int months) {
    using namespace std::chrono;
    const auto ymd = Ymd(day);
    year_month_day moved = ymd + std::chrono::months{months};
    // Adding months keeps the day number, which may not exist in the target month: 31 January plus
    // one month is 31 February, not ok, so it becomes 28 or 29 February.
    if (!moved.ok()) moved = moved.year() / moved.month() / last;
    // The calendar arithmetic works on whole days, so the time of day is added back here.
    return DateTime(local_days{moved}) + (day - GameTime::Date(day));
}

void UIAdminTimeTravel::Refresh() {
    if (GameObject* c = content.Get()) c->SetActive(DebugFlags::TIME_TRAVEL_ON || AppSettings::isAdminMode());
    if (auto* label = date.Get()) label->SetText(DateText(GameTime::Today()));
}

void UIAdminTimeTravel::OnClick_AddMonth(int months) {
    const DateTime today = GameTime::Today();
    // The offset is a duration, so the month is turned into its real length: from 31 January in a
    // common year it is 28 days. Because of the clamping, a month forward and back need not return
    // to the same day; this one ends on 28 January.
    GameTime::AddOffset(std::chrono::duration_cast<TimeSpan>(AddMonths(today, months) - today));
    Refresh();
}

void UIAdminTimeTravel::OnClick_AddDays(int days) {
    GameTime::AddOffset(std::chrono::duration_cast<TimeSpan>(std::chrono::days{days}));
    Refresh();
}

UIAdminTimeTravel* UIAdminTimeTravel::Create(GameObject* parent, const PopupStyle& style) {
    GameObject* root = PopupParts::Stretch("Clock", parent)->gameObject();
    GameObject* content = PopupParts::Stretch("Content", root)->gameObject();
    PopupParts::StackRows(content, 0, style.spacing);
    engine::ui::Label* date = AdminParts::Line("Date", content, style, 72, style.heading);
    auto* panel = root->AddComponentWith<UIAdminTimeTravel>([&](UIAdminTimeTravel& p) {
        p.content = content;
        p.date = date;
    });
    const engine::Weak<UIAdminTimeTravel> self = panel;
    struct Shift {
        const char* name;
        const char* text;
        bool months;
        int by;
    };
    const Shift shifts[] = {{"AddMonth", "+1 month", true, 1},
                            {"AddDay", "+1 day", false, 1},
                            {"SubDay", "-1 day", false, -1},
                            {"SubMonth", "-1 month", true, -1}};
    for (const Shift& s : shifts) {
        // Copied out of the array because the handlers run long after this local array is gone.
        const bool months = s.months;
        const int by = s.by;
        AdminParts::Button(s.name, content, style, s.text, 0, [self, months, by] {
            UIAdminTimeTravel* p = self.Get();
            if (!p) return;
            if (months)
                p->OnClick_AddMonth(by);
            else
                p->OnClick_AddDays(by);
        });
    }
    return panel;
}

}  // namespace zelto::inline ui
