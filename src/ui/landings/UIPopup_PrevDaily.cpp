/*
 * Builds a card of day buttons once and gives the buttons new dates on every showing. Create
 * leaves the tree inactive and keeps weak handles to the buttons in slot order. OnShow then hands
 * each slot its date, and a return of focus reloads those same dates, so OnShow has to come before
 * Refresh for the buttons to hold real days.
 */
#include "ui/landings/UIPopup_PrevDaily.h"

#include <chrono>

#include "config/GameTime.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/landings/UIPrevDailyPuzzleButton.h"
#include "ui/levelselect/ListParts.h"
#include "ui/levelselect/ListTexts.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

void UIPopup_PrevDaily::OnShow() {
    UIPopup::OnShow();
    UIGlobal::SetScreenSpaceCamera(gameObject(), true);
    if (auto* tween = blur.Get()) tween->ShowImmediate();
    DateTime day = GameTime::Now() - std::chrono::days(1);
    for (const auto& weak : dailyButtons) {
        if (UIPrevDailyPuzzleButton* button = weak.Get()) button->Load(day);
        // Steps back even when the slot's button is gone, so slot i stands for i + 1 days ago
        // whatever happened to the others.
        day -= std::chrono::days(1);
    }
}

void UIPopup_PrevDaily::OnFocusChanged() {
    if (isFocused()) Refresh();
}

// Each button reloads the date it already holds, so a day change while the popup is open does not
// shift the row; only OnShow moves the dates.
void UIPopup_PrevDaily::Refresh() {
    for (const auto& weak : dailyButtons) {
        if (UIPrevDailyPuzzleButton* button = weak.Get()) button->Refresh();
    }
}

void UIPopup_PrevDaily::OnClick_Close() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
    Close();
}

UIPopup_PrevDaily* UIPopup_PrevDaily::Create(engine::GameObject* parent, const ListStyle& style) {
    const PopupStyle& ps = style.popup;
    engine::GameObject* root = PopupParts::PopupRoot("PrevDaily", parent);
    root->SetActive(false);
    auto* popup = root->AddComponent<UIPopup_PrevDaily>();
    // The close handler captures this weak handle, not the raw pointer, so a click that arrives
    // after the popup is destroyed does nothing.
    const engine::Weak<UIPopup_PrevDaily> self = popup;
    popup->blur = PopupParts::Backdrop(root, ps);
    UIGlobalHeader::Create(root, ps);

    // Days in rows of four (the last row centred), 120 x 104 each.
    constexpr int kPerRow = 4;
    const Vector2 day(112, 104);
    const float gap = 12;
    // Division rounded up: 7 days at 4 per row give (7 + 3) / 4 = 2 rows, a grid 2 * 104 + 12 =
    // 220 high and 4 * 112 + 3 * 12 = 484 wide before the margins.
    const int rows = (DAY_COUNT + kPerRow - 1) / kPerRow;
    const float gridHeight = rows * day.y + (rows - 1) * gap;
    const float width = kPerRow * day.x + (kPerRow - 1) * gap + 2 * ps.margin;
    const float height = ps.margin + 56 + ps.spacing + gridHeight + ps.spacing + ps.buttonHeight + ps.margin;
    engine::GameObject* card = PopupParts::Card(root, ps, Vector2(width, height));
    PopupParts::EnterTween(card, ps);
    ListParts::PlacedText("Title", card, Vector2(0.5f, 1), Vector2(0, -ps.margin), Vector2(width - 2 * ps.margin, 56),
                          ListTexts::PREV_TITLE, ps.heading, true, ps.ink);
    RectTransform* grid = PopupParts::Place("Days", card, Vector2(0.5f, 1), Vector2(0, -(ps.margin + 56 + ps.spacing)),
                                            Vector2(width - 2 * ps.margin, gridHeight));
    for (int i = 0; i < DAY_COUNT; ++i) {
        const int row = i / kPerRow;
        const int column = i % kPerRow;
        // The last row may be short: for 7 days row 1 holds 3 buttons and is 360 wide, so its left
        // edges fall at -180, -56 and 68 from the centre.
        const int inRow = std::min(kPerRow, DAY_COUNT - row * kPerRow);
        const float rowWidth = inRow * day.x + (inRow - 1) * gap;
        UIPrevDailyPuzzleButton* button =
            UIPrevDailyPuzzleButton::Build(grid->gameObject(), "Day_" + std::to_string(i), day, style);
        auto* rect = static_cast<RectTransform*>(button->transform());
        rect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
        // The top left pivot makes the position below the button's left and top edge, which is
        // what the centring sum yields.
        rect->SetPivot(Vector2(0, 1));
        rect->SetAnchoredPosition(Vector2(-rowWidth / 2 + column * (day.x + gap), -row * (day.y + gap)));
        popup->dailyButtons.emplace_back(button);
    }
    RectTransform* close = PopupParts::Place("Close", card, Vector2(0.5f, 0), Vector2(0, ps.margin),
                                             Vector2(width - 2 * ps.margin, ps.buttonHeight));
    ListParts::Pill("Button", close->gameObject(), ps, false, ListTexts::CLOSE, width - 2 * ps.margin, [self] {
        if (UIPopup_PrevDaily* p = self.Get()) p->OnClick_Close();
    });
    return popup;
}

}  // namespace zelto::inline ui
