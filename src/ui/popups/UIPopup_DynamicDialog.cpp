/*
 * Shows one dialog at a time, with header, message and buttons set per request, and hands the
 * caller its answer. The public openers build a ButtonSettings and pass it to Open, which fills
 * the scene built by Create and keeps the settings in buttonSettings_. While that field is set an
 * answer is still owed: Press, OnClick_Store, Back and OnHide take the callback out, empty the
 * field and only then call it, so the callback may open the dialog again without losing the new
 * request.
 */
#include "ui/popups/UIPopup_DynamicDialog.h"

#include <utility>

#include "content/Translation.h"
#include "content/TranslationKeys.h"
#include "core/screens/IHardwareBackButton.h"
#include "core/screens/UIScreenController.h"
#include "engine/core/Log.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/popups/UIGlobal.h"
#include "ui/store/UIPopup_Store.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using Tarnwick::ZeltoCore::IHardwareBackButton;
using Tarnwick::ZeltoCore::UIScreenController;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// Does nothing when the object is unset or gone, so callers need not check each part of the scene.
void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

// An absent label hides the button. An empty one still shows it, with blank text, because only
// has_value() is tested.
void SetButton(const engine::Weak<engine::GameObject>& button, const std::optional<std::string>& label) {
    engine::GameObject* go = button.Get();
    if (!go) return;
    go->SetActive(label.has_value());
    if (!label) return;
    // The first text among the button's children: a translated label shows it
    // as its literal text.
    if (auto* text = go->transform()->GetComponentInChildren<LocalizedLabel>(true)) {
        text->SetText(*label);
    } else if (auto* plain = go->transform()->GetComponentInChildren<engine::ui::Label>(true)) {
        plain->SetText(*label);
    }
}

template <typename T>
std::optional<std::string> LabelOf(const std::optional<T>& entry) {
    // Keeps absent and empty apart: no entry gives nullopt, and SetButton then hides that button.
    return entry ? std::optional<std::string>(entry->label) : std::nullopt;
}

}  // namespace

void UIPopup_DynamicDialog::Info(const std::string& message, const std::string& header, std::function<void()> callback,
                                 bool showGlobalHeader, const std::string& okCopy) {
    ButtonSettings buttons;
    // The callback may be empty. Press tests it before the call, so a note without one just
    // closes.
    buttons.confirm = ButtonSettings::Button{std::move(callback), okCopy};
    Open(header, message, std::move(buttons), showGlobalHeader);
}

void UIPopup_DynamicDialog::Error(const std::string& message, const std::string& header) {
    Info(message, header, nullptr, true, kOk);
}

void UIPopup_DynamicDialog::Confirm(std::function<void(bool)> response, const std::string& message,
                                    const std::string& header, const std::string& confirmText, bool showGlobalHeader,
                                    const std::string& cancelText) {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
    ButtonSettings buttons;
    // Both entries hold a copy of the same response, one passing true and the other false.
    // Pressing either empties buttonSettings_, so the caller hears only one of them.
    buttons.confirm = ButtonSettings::Button{[response] {
                                                 if (response) response(true);
                                             },
                                             confirmText.empty() ? std::string(kOk) : confirmText};
    buttons.cancel = ButtonSettings::Button{[response] {
                                                if (response) response(false);
                                            },
                                            cancelText};
    Open(header, message, std::move(buttons), showGlobalHeader);
}

void UIPopup_DynamicDialog::SeriousConfirm(std::function<void(bool)> response, const std::string& message,
                                           const std::string& header, const std::string& confirmText,
                                           bool showGlobalHeader) {
    ButtonSettings buttons;
    // Fills serious and leaves confirm empty. BackEntry does not look at serious, so the store
    // shortcut or an outside close ends in response(false), and the action itself needs a press of
    // its own button.
    buttons.serious = ButtonSettings::Button{[response] {
                                                 if (response) response(true);
                                             },
                                             confirmText.empty() ? Translation::Get(TranslationKeys::OK) : confirmText};
    buttons.cancel = ButtonSettings::Button{[response] {
                                                if (response) response(false);
                                            },
                                            Translation::Get(TranslationKeys::CANCEL)};
    Open(header, message, std::move(buttons), showGlobalHeader);
}

void UIPopup_DynamicDialog::Open(const std::string& header, const std::string& message, ButtonSettings buttons,
                                 bool showGlobalHeader) {
    // The dialog on screen keeps its own request. The new one is turned down before anything is
    // changed: a second Confirm, for example, gets response(false) during this very call.
    if (UIScreenController::isPopupOpen(this)) {
        engine::Log::Error("UIPopup_DynamicDialog::Open(): Popup is already open");
        if (auto refused = BackEntry(buttons)) refused();
        return;
    }
    // Whatever the previous opening showed is hidden first, since the steps below only switch on
    // what this request has. With an empty header, for instance, the header row simply stays off.
    SetActive(confirmButton, false);
    SetActive(seriousButton, false);
    SetActive(cancelButton, false);
    SetActive(gloablHeader, false);
    SetActive(headerRoot, false);
    if (auto* label = messageLabel.Get()) label->gameObject()->SetActive(false);
    if (auto* blur = blurTween.Get()) blur->HideImmediate();

    if (!header.empty()) {
        if (auto* label = headerLabel.Get()) label->SetText(header);
        SetActive(headerRoot, true);
    }
    if (!message.empty()) {
        if (auto* label = messageLabel.Get()) {
            label->SetText(message);
            label->gameObject()->SetActive(true);
        }
    }
    // The labels are read here because buttons is moved from right after them.
    SetButton(confirmButton, LabelOf(buttons.confirm));
    SetButton(seriousButton, LabelOf(buttons.serious));
    SetButton(cancelButton, LabelOf(buttons.cancel));
    // Stored before OpenPopup, so the request is already on record when the popup appears and a
    // press or OnHide can find it.
    buttonSettings_ = std::move(buttons);
    SetActive(gloablHeader, showGlobalHeader);
    OpenPopup();
    if (auto* blur = blurTween.Get()) blur->ShowImmediate();
}

// Returns a copy of the callback, so it outlives the settings it came from. The order matters for
// a Confirm, which has both entries: cancel wins and the answer is false. An Info has confirm
// alone and gets its usual callback.
std::function<void()> UIPopup_DynamicDialog::BackEntry(const ButtonSettings& buttons) {
    if (buttons.cancel) return buttons.cancel->callback;
    if (buttons.confirm) return buttons.confirm->callback;
    return nullptr;
}

// The pointer to member picks one of the three entries, so all button handlers share the same
// order of steps.
void UIPopup_DynamicDialog::Press(Entry ButtonSettings::*entry) {
    std::function<void()> callback;
    // Copied out before Close, which destroys the settings together with the function they hold. A
    // second press finds no settings and has nothing to call.
    if (buttonSettings_ && ((*buttonSettings_).*entry)) callback = ((*buttonSettings_).*entry)->callback;
    Close();
    if (callback) callback();
}

void UIPopup_DynamicDialog::OnClick_Confirm() {
    Press(&ButtonSettings::confirm);
}

void UIPopup_DynamicDialog::OnClick_Serious() {
    Press(&ButtonSettings::serious);
}

void UIPopup_DynamicDialog::OnClick_Cancel() {
    Press(&ButtonSettings::cancel);
}

void UIPopup_DynamicDialog::OnClick_Store() {
    // Leaving for the store counts as backing out of the question: a Confirm gets false before the
    // store opens.
    std::function<void()> answer = buttonSettings_ ? BackEntry(*buttonSettings_) : nullptr;
    Close();
    if (answer) answer();
    UIPopup* store = UIGlobal::Store();
    if (!store) {
        engine::Log::Error("UIPopup_DynamicDialog::OnClick_Store() has no store to open");
        return;
    }
    // The callback that has just run may have opened the store itself, hence the test.
    if (!UIScreenController::isPopupOpen(store)) store->OpenPopup();
}

void UIPopup_DynamicDialog::Close() {
    // Must come before the base Close. OnHide answers whatever is still stored, so a request left
    // here could be answered there and once more by Press.
    buttonSettings_.reset();
    UIPopup::Close();
}

void UIPopup_DynamicDialog::Back() {
    const auto buttons = GetComponentsInChildren<IHardwareBackButton>();
    // Walked from last to first, so that cancel, built after confirm, is tried before it. The
    // return after a toggle keeps the fallback below from answering as well.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if ((*it)->GetCanSelect()) {
            (*it)->Toggle();
            return;
        }
    }
    std::function<void()> answer = buttonSettings_ ? BackEntry(*buttonSettings_) : nullptr;
    Close();
    if (answer) answer();
}

void UIPopup_DynamicDialog::OnHide() {
    if (auto* blur = blurTween.Get()) blur->HideImmediate();
    // Closed by another way than its buttons: the request still gets its answer.
    if (buttonSettings_) {
        std::function<void()> answer = BackEntry(*buttonSettings_);
        // Emptied before the call: the callback may open this dialog again, and a later reset
        // would wipe the new request's settings.
        buttonSettings_.reset();
        if (answer) answer();
    }
}

}  // namespace zelto::inline ui

#include "ui/kit/HardwareBackButton.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

UIPopup_DynamicDialog* UIPopup_DynamicDialog::Create(engine::GameObject* parent, const PopupStyle& style) {
    using Kind = PopupParts::ButtonKind;
    engine::GameObject* root = PopupParts::PopupRoot("Dialog", parent);
    auto* dialog = root->AddComponent<UIPopup_DynamicDialog>();
    // The press handlers hold this weak reference and not the pointer, so a press after the dialog
    // is gone does nothing.
    const engine::Weak<UIPopup_DynamicDialog> self = dialog;
    dialog->blurTween = PopupParts::Backdrop(root, style);

    engine::GameObject* card = PopupParts::DialogCard(root, style);
    PopupParts::EnterTween(card, style);
    engine::GameObject* headerRow = PopupParts::Row("HeaderRow", card, 64);
    dialog->headerRoot = headerRow;
    dialog->headerLabel = PopupParts::Text("Text", headerRow, "", style.heading, true, style.ink)
                              ->gameObject()
                              ->AddComponent<LocalizedLabel>();
    engine::GameObject* messageRow = PopupParts::Row("Message", card, 0);
    engine::ui::Label* message = messageRow->AddComponent<engine::ui::Label>();
    message->fontSize = style.body;
    message->alignment = engine::TextAlign::Center;
    message->enableWordWrapping = true;
    message->SetColor(PopupParts::ToColor(style.muted));
    message->raycastTarget = false;
    // Sits on the message row itself, so Open can hide the whole row through the label's game
    // object.
    dialog->messageLabel = messageRow->AddComponent<LocalizedLabel>();

    // Inset by the margin on both sides: a card 600 wide with a margin of 40 leaves pills 520
    // wide.
    const float width = style.cardWidth - 2 * style.margin;
    // Captures the locals by reference, which holds only because it is called inside Create. The
    // press handler within it lives on with the button, so that one copies self and handler.
    auto button = [&](const char* name, Kind kind, void (UIPopup_DynamicDialog::*handler)()) {
        engine::GameObject* row = PopupParts::Row(name, card, style.buttonHeight);
        engine::ui::Button* pill = PopupParts::PillButton("Button", row, style, kind, "", width, [self, handler] {
            if (UIPopup_DynamicDialog* d = self.Get()) (d->*handler)();
        });
        // The back key presses the last shown of these: cancel, else the
        // confirm button of a note; never the serious one.
        if (kind != Kind::Serious) pill->gameObject()->AddComponent<HardwareBackButton>();
        return row;
    };
    // The order of these three calls is the order Back walks in reverse, so cancel has to stay
    // after confirm.
    dialog->confirmButton = button("Confirm", Kind::Primary, &UIPopup_DynamicDialog::OnClick_Confirm);
    dialog->seriousButton = button("Serious", Kind::Serious, &UIPopup_DynamicDialog::OnClick_Serious);
    dialog->cancelButton = button("Cancel", Kind::Secondary, &UIPopup_DynamicDialog::OnClick_Cancel);

    UIGlobalHeader* header = UIGlobalHeader::Create(root, style, [self] {
        if (UIPopup_DynamicDialog* d = self.Get()) d->OnClick_Store();
    });
    // Stays off until a request passes showGlobalHeader as true to Open.
    header->gameObject()->SetActive(false);
    dialog->gloablHeader = header->gameObject();
    root->SetActive(false);
    return dialog;
}

}  // namespace zelto::inline ui
