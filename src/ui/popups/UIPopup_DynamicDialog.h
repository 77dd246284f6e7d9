#pragma once
// The dialog whose header, message and buttons each caller sets when it
// opens it: notes (Info, Error), questions (Confirm), confirmations of
// destructive actions (SeriousConfirm) and free layouts (Open). A button's
// callback runs after the dialog has closed, so it may open the dialog again.
//
// Every request is answered exactly once. The back key, the store shortcut
// and a closing by any other way run the request's back entry: its cancel
// button, or the confirm button of a note; an Open while the dialog is open
// is refused with a logged error and its own back entry runs at once.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIPopup.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class UIPopup_DynamicDialog : public UIPopup {
public:
    struct ButtonSettings {
        struct Button {
            std::function<void()> callback;
            std::string label;
        };
        std::optional<Button> confirm;
        std::optional<Button> serious;
        std::optional<Button> cancel;
    };

    // The confirm label of Error and of a Confirm without one.
    static constexpr const char* kOk = "Ok";

    engine::Weak<engine::GameObject> headerRoot;
    engine::Weak<LocalizedLabel> headerLabel;
    engine::Weak<LocalizedLabel> messageLabel;
    engine::Weak<CorvitLib::Tween::TweenGroup> blurTween;
    engine::Weak<engine::GameObject> confirmButton;
    engine::Weak<engine::GameObject> seriousButton;
    engine::Weak<engine::GameObject> cancelButton;
    // The dialog's own coin header, shown on request.
    engine::Weak<engine::GameObject> gloablHeader;

    const std::optional<ButtonSettings>& buttonSettings() const { return buttonSettings_; }

    // The dialog's scene: a card with its header row, message and three
    // buttons, over a dimmed screen, with the dialog's own coin header.
    static UIPopup_DynamicDialog* Create(engine::GameObject* parent, const PopupStyle& style);

    void Info(const std::string& message, const std::string& header, std::function<void()> callback,
              bool showGlobalHeader, const std::string& okCopy);
    void Error(const std::string& message, const std::string& header);
    void Confirm(std::function<void(bool)> response, const std::string& message, const std::string& header,
                 const std::string& confirmText, bool showGlobalHeader, const std::string& cancelText);
    void SeriousConfirm(std::function<void(bool)> response, const std::string& message, const std::string& header,
                        const std::string& confirmText, bool showGlobalHeader);
    void Open(const std::string& header, const std::string& message, ButtonSettings buttons, bool showGlobalHeader);

    // Button handlers.
    void OnClick_Confirm();
    void OnClick_Serious();
    void OnClick_Cancel();
    void OnClick_Store();

    // Forgets the buttons and closes the popup.
    void Close() override;
    // A hardware back button inside the dialog if one can be pressed, else
    // the back entry.
    void Back() override;
    void OnHide() override;

private:
    using Entry = std::optional<ButtonSettings::Button>;
    static std::function<void()> BackEntry(const ButtonSettings& buttons);
    void Press(Entry ButtonSettings::*entry);

    std::optional<ButtonSettings> buttonSettings_;
};

}  // namespace zelto::inline ui
