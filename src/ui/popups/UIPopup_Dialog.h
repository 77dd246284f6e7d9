#pragma once
// A dialog laid out by its scene (ad-free time, free coins, notification
// request, streak, quit confirmation): callers may fill its texts and show or
// hide its custom elements, then ask with Confirm and receive one Result
// after it has closed. Every request is answered exactly once: a Confirm
// while the dialog is open is refused and answered Dismissed, and a dialog
// that closes by any other way than its buttons (the back key, the
// navigator) answers its pending request Dismissed.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"
#include "gameplay/ports/IUIGlobal.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIPopup.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class UIPopup_Dialog : public UIPopup {
public:
    using Result = DialogResult;
    using Callback = std::function<void(Result)>;

    engine::Weak<CorvitLib::Tween::TweenGroup> blurTween;
    // Texts that callers may fill before opening; which exist is the layout's.
    engine::Weak<engine::ui::Label> headerText;
    engine::Weak<engine::ui::Label> messageText;
    engine::Weak<engine::ui::Label> messageText2;
    engine::Weak<engine::ui::Label> coinRewardText;
    engine::Weak<engine::ui::Label> adRewardText;
    // The answer when the dialog sends the player to the store.
    Result storeOpenResult = Result::Dismissed;
    std::vector<engine::Weak<engine::GameObject>> customElements;

    // What a dialog's scene lays out: its texts (empty: not there), its
    // buttons (an empty label: no such button) and its parts.
    struct Layout {
        std::string name;
        std::string header;
        std::string message;
        std::string message2;
        std::string coinReward;
        std::string adReward;
        std::string confirm;
        std::string alternative;
        std::string cancel;
        bool seriousConfirm = false;
        bool coinHeader = false;
        bool storeButton = false;
        // A badge shown as the first custom element.
        std::string badge;
    };
    static UIPopup_Dialog* Create(engine::GameObject* parent, const PopupStyle& style, const Layout& layout);

    // Keeps `response` as the pending answer and opens the dialog.
    void Confirm(Callback response);
    bool hasPendingCallback() const { return static_cast<bool>(callback_); }

    // Button handlers.
    void OnClick_Confirm() { Answer(Result::Confirm); }
    void OnClick_Alternative() { Answer(Result::Alternative); }
    void OnClick_Cancel() { Answer(Result::Dismissed); }
    void OnClick_Store();

    void OnShow() override;
    void OnHide() override;

private:
    void Answer(Result result);
    Callback TakeCallback();

    Callback callback_;
};

}  // namespace zelto::inline ui
