/*
 * Carries one request at a time from Confirm to its answer. The response waits in callback_, and
 * whichever comes first, a button or the hiding of the popup, takes it out, so the other finds the
 * slot empty and stays silent. Create builds the card from a Layout and ties its buttons to the
 * handlers that give the answers.
 */
#include "ui/popups/UIPopup_Dialog.h"

#include <utility>

#include "core/screens/UIScreenController.h"
#include "engine/core/Log.h"
#include "ui/popups/UIGlobal.h"
#include "ui/store/UIPopup_Store.h"

namespace zelto::inline ui {

using Tarnwick::ZeltoCore::UIScreenController;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

// Empties the slot before anyone runs the response, which is what keeps an answer from being given
// twice. The explicit null is needed because a moved-from std::function is not guaranteed to be
// empty.
UIPopup_Dialog::Callback UIPopup_Dialog::TakeCallback() {
    Callback taken = std::move(callback_);
    callback_ = nullptr;
    return taken;
}

void UIPopup_Dialog::Confirm(Callback response) {
    // Only the new response is answered here; the request already pending keeps its place in
    // callback_ and gets its own answer later.
    if (UIScreenController::isPopupOpen(this)) {
        engine::Log::Error("UIPopup_Dialog::Confirm(): Popup is already open: " + gameObject()->name());
        if (response) response(Result::Dismissed);
        return;
    }
    // Stored before opening, so the request is already pending when the popup is shown.
    callback_ = std::move(response);
    OpenPopup();
}

// The response is taken before Close, because OnHide would otherwise find it and answer Dismissed
// in place of the button's result. It runs last, from a local, so a Confirm made inside it cannot
// overwrite the function being run.
void UIPopup_Dialog::Answer(Result result) {
    Callback taken = TakeCallback();
    Close();
    if (taken) taken(result);
}

// Like Answer, but it reports storeOpenResult and then leads to the store. The response runs
// before the store is opened here, and it runs even when there is no store.
void UIPopup_Dialog::OnClick_Store() {
    Callback taken = TakeCallback();
    UIPopup* store = UIGlobal::Store();
    // Read before Close and the response can change the popup stack. A store that was already open
    // is not opened a second time.
    const bool storeOpen = store && UIScreenController::isPopupOpen(store);
    Close();
    if (!store) engine::Log::Error("UIPopup_Dialog::OnClick_Store() has no store to open");
    // Without a store that reports its closing, the answer comes now.
    if (taken) taken(storeOpenResult);
    if (store && !storeOpen) store->OpenPopup();
}

void UIPopup_Dialog::OnShow() {
    // The base places the canvas first, then the blur appears at once.
    UIPopup::OnShow();
    if (auto* blur = blurTween.Get()) blur->ShowImmediate();
}

void UIPopup_Dialog::OnHide() {
    // After a button press the slot is already empty, so the code below answers only when the
    // dialog was hidden some other way.
    if (auto* blur = blurTween.Get()) blur->HideImmediate();
    // Closed by another way than its buttons: the request still gets its answer.
    if (Callback taken = TakeCallback()) taken(Result::Dismissed);
}

}  // namespace zelto::inline ui

#include "ui/kit/HardwareBackButton.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

// Builds the dialog's objects under `parent` and returns it inactive. Which labels and buttons
// exist is settled here, by which strings of the layout are non-empty.
UIPopup_Dialog* UIPopup_Dialog::Create(engine::GameObject* parent, const PopupStyle& style, const Layout& layout) {
    using Kind = PopupParts::ButtonKind;
    engine::GameObject* root = PopupParts::PopupRoot(layout.name, parent);
    auto* dialog = root->AddComponent<UIPopup_Dialog>();
    // The button closures hold this weak handle and check it on each click, so a click that
    // outlives the dialog does nothing.
    const engine::Weak<UIPopup_Dialog> self = dialog;
    dialog->blurTween = PopupParts::Backdrop(root, style);

    engine::GameObject* card = PopupParts::DialogCard(root, style);
    PopupParts::EnterTween(card, style);
    auto text = [&](const char* name, const std::string& value, float size, bool bold, engine::Rgba8 colour,
                    float height) -> engine::ui::Label* {
        // The matching field then stays empty for good, so a text that callers fill later needs
        // some non-empty text in the layout to get its label.
        if (value.empty()) return nullptr;
        engine::GameObject* row = PopupParts::Row(name, card, height);
        if (height > 0) return PopupParts::Text("Text", row, value, size, bold, colour);
        // A free row: the label stands on the row itself, which takes its height.
        auto* label = row->AddComponent<engine::ui::Label>();
        label->SetText(value);
        label->fontSize = size;
        label->bold = bold;
        label->alignment = engine::TextAlign::Center;
        label->enableWordWrapping = true;
        label->SetColor(PopupParts::ToColor(colour));
        label->raycastTarget = false;
        return label;
    };
    dialog->headerText = text("Header", layout.header, style.heading, true, style.ink, 64);
    if (!layout.badge.empty()) {
        engine::GameObject* row = PopupParts::Row("Badge", card, 112);
        engine::ui::RectTransform* disc = PopupParts::Place("Disc", row, engine::Vector2(0.5f, 0.5f),
                                                            engine::Vector2(0, 0), engine::Vector2(104, 104));
        disc->SetPivot(engine::Vector2(0.5f, 0.5f));
        PopupParts::Circle(disc->gameObject(), 208, style.gold);
        PopupParts::Text("Text", disc->gameObject(), layout.badge, style.heading, true, style.onPrimary);
        // The whole row is registered, so hiding this element hides the disc and its text
        // together.
        dialog->customElements.emplace_back(row);
    }
    dialog->messageText = text("Message", layout.message, style.body, false, style.muted, 0);
    dialog->messageText2 = text("Message2", layout.message2, style.small, false, style.muted, 0);
    dialog->coinRewardText = text("CoinReward", layout.coinReward, style.heading, true, style.goldDark, 64);
    dialog->adRewardText = text("AdReward", layout.adReward, style.heading, true, style.primary, 64);

    // One margin is left on each side: a card 320 wide with a margin of 20 gives buttons of 280.
    const float width = style.cardWidth - 2 * style.margin;
    // The back key presses the cancel button, or the only button.
    const bool onlyButton = layout.alternative.empty() && layout.cancel.empty();
    auto button = [&](const char* name, const std::string& label, Kind kind, std::function<void()> onClick, bool back) {
        if (label.empty()) return;
        engine::GameObject* row = PopupParts::Row(name, card, style.buttonHeight);
        engine::ui::Button* pill = PopupParts::PillButton("Button", row, style, kind, label, width, std::move(onClick));
        if (back) pill->gameObject()->AddComponent<HardwareBackButton>();
    };
    button(
        "Confirm", layout.confirm, layout.seriousConfirm ? Kind::Serious : Kind::Primary,
        [self] {
            if (UIPopup_Dialog* d = self.Get()) d->OnClick_Confirm();
        },
        onlyButton);
    button(
        "Alternative", layout.alternative, Kind::Secondary,
        [self] {
            if (UIPopup_Dialog* d = self.Get()) d->OnClick_Alternative();
        },
        false);
    button(
        "Cancel", layout.cancel, Kind::Secondary,
        [self] {
            if (UIPopup_Dialog* d = self.Get()) d->OnClick_Cancel();
        },
        true);
    // The callback given to the coin header runs OnClick_Store, so using it closes the dialog and
    // answers the request with storeOpenResult.
    if (layout.coinHeader) {
        UIGlobalHeader::Create(root, style, [self] {
            if (UIPopup_Dialog* d = self.Get()) d->OnClick_Store();
        });
    }
    root->SetActive(false);
    return dialog;
}

}  // namespace zelto::inline ui
