/*
 * Builds the dialog's card and routes its three buttons. A table in Create pairs each button's
 * look and label key with a member handler. A press runs that handler, which records the choice in
 * stayUpdated and then goes through the shared Continue step back to the screen. Create leaves the
 * screen reference empty, so the caller has to set it for a press to do more than hide the card.
 */
#include "ui/results/UIEndGameDialog.h"

#include <utility>

#include "config/URLs.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/popups/PopupParts.h"
#include "ui/results/ResultsParts.h"
#include "ui/results/UIChapterComplete.h"
#include "utility/Services.h"

namespace zelto::inline ui {

void UIEndGameDialog::OnClick_RateThisGame() {
    // A missing link opens nothing (the lookup logs it); the dialog still goes on.
    if (const std::optional<std::string> link = URLs::GetURL(URLs::UrlType::RATE_THIS_GAME, true)) {
        Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
        URLs::Open(*link);
    }
    stayUpdated = false;
    Continue();
}

void UIEndGameDialog::OnClick_StayUpdated() {
    stayUpdated = true;
    Continue();
}

void UIEndGameDialog::OnClick_Close() {
    stayUpdated = false;
    Continue();
}

// stayUpdated has to be written before this runs: the screen is called directly from here, so a
// read of it there sees the choice of this press.
void UIEndGameDialog::Continue() {
    gameObject()->SetActive(false);
    if (UIChapterComplete* s = screen.Get()) s->OnClick_CompleteContinue();
}

UIEndGameDialog* UIEndGameDialog::Create(engine::GameObject* parent, const ResultsStyle& style) {
    // A copy, so the dialog's own width can replace the card width. The buttons follow it: a width
    // of 600 with a margin of 40 gives 520.
    PopupStyle look = style.popup;
    look.cardWidth = style.dialogWidth;
    engine::GameObject* card = PopupParts::DialogCard(parent, look);
    card->SetName("EndGameDialog");
    auto* dialog = card->AddComponent<UIEndGameDialog>();
    engine::Weak<UIEndGameDialog> self(dialog);
    ResultsParts::KeyText("Title", PopupParts::Row("TitleRow", card, 64), "end_game_title", look.heading, true,
                          look.ink);
    ResultsParts::KeyText("Body", PopupParts::Row("BodyRow", card, 96), "end_game_body", look.body, false, look.muted);
    struct Choice {
        const char* name;
        const char* key;
        PopupParts::ButtonKind kind;
        void (UIEndGameDialog::*handler)();
    };
    const Choice choices[] = {
        {"RateThisGame", "end_game_rate", PopupParts::ButtonKind::Primary, &UIEndGameDialog::OnClick_RateThisGame},
        {"StayUpdated", "end_game_stay_updated", PopupParts::ButtonKind::Primary,
         &UIEndGameDialog::OnClick_StayUpdated},
        {"Close", "end_game_close", PopupParts::ButtonKind::Secondary, &UIEndGameDialog::OnClick_Close},
    };
    for (const Choice& choice : choices) {
        engine::GameObject* row = PopupParts::Row(std::string(choice.name) + "Row", card, look.buttonHeight);
        // Copied out of the table because the press comes after this function has returned and its
        // local array is gone.
        const auto handler = choice.handler;
        engine::ui::Button* button = PopupParts::PillButton(choice.name, row, look, choice.kind, "",
                                                            look.cardWidth - 2 * look.margin, [self, handler] {
                                                                if (UIEndGameDialog* d = self.Get()) (d->*handler)();
                                                            });
        if (engine::Transform* label = button->transform()->Find("Label"))
            if (auto* text = label->gameObject()->GetComponent<LocalizedLabel>()) text->SetKey(choice.key);
    }
    return dialog;
}

}  // namespace zelto::inline ui
