/*
 * Looks up the registered popup, blinger or header anew on each call and hands the request on,
 * keeping nothing between calls. When a needed piece is absent, the same arguments go to the
 * IUIGlobal base version, so the caller's callbacks are passed on and not dropped. The two dialog
 * calls log an error before that fallback, while a flight without a target falls back without
 * logging.
 */
#include "ui/popups/UIGlobalService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "gameplay/ports/IUIGlobal.h"
#include "ui/kit/UIBlinger.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "ui/popups/UIPopup_DynamicDialog.h"

namespace zelto::inline ui {

namespace {

// A label can be absent: UIPopup_Dialog::Create makes none for a text its layout leaves empty.
// Such a text is skipped and the rest of the dialog still opens.
void SetText(const engine::Weak<engine::ui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

}  // namespace

IUIGlobalHeader* UIGlobalService::Header() {
    return UIGlobalHeader::active();
}

void UIGlobalService::ShowInfoDialog(const std::string& message, const std::string& header, bool showCoinHeader,
                                     const std::string& buttonText, std::function<void()> onClosed) {
    UIPopup_DynamicDialog* dialog = UIGlobal::Dialog();
    if (!dialog) {
        engine::Log::Error("UIGlobalService::ShowInfoDialog() has no dialog: " + message);
        // The qualified name calls the base version directly; an unqualified call would be virtual
        // and come back here without end. onClosed is moved on this path or on the one below,
        // never on both.
        IUIGlobal::ShowInfoDialog(message, header, showCoinHeader, buttonText, std::move(onClosed));
        return;
    }
    dialog->Info(message, header, std::move(onClosed), showCoinHeader, buttonText);
}

void UIGlobalService::ShowAdFreeTimeDialog(const std::string& header, const std::string& message,
                                           const std::string& rewardText, std::function<void(DialogResult)> onResult) {
    UIPopup_Dialog* dialog = UIGlobal::AdFreeTimeDialog();
    if (!dialog) {
        engine::Log::Error("UIGlobalService::ShowAdFreeTimeDialog() has no ad-free-time dialog");
        IUIGlobal::ShowAdFreeTimeDialog(header, message, rewardText, std::move(onResult));
        return;
    }
    // The texts are filled in before Confirm opens the dialog, so it does not appear with those of
    // an earlier request.
    SetText(dialog->headerText, header);
    SetText(dialog->messageText, message);
    SetText(dialog->adRewardText, rewardText);
    dialog->Confirm(std::move(onResult));
}

void UIGlobalService::Bling(BlingTarget target, int amount, engine::Vector2 screenOrigin,
                            std::function<void(int)> onCollect, std::function<void()> onComplete) {
    UIBlinger* blinger = UIGlobal::Blinger();
    UIGlobalHeader* header = UIGlobalHeader::active();
    engine::ui::RectTransform* to = nullptr;
    // Without an active header the target stays null, which the check below treats like a missing
    // blinger.
    if (header) to = (target == BlingTarget::Coins ? header->coinBlingTarget : header->noAdsBlingTarget).Get();
    if (!blinger || !to) {
        // Nothing to fly to: the whole amount lands at once.
        IUIGlobal::Bling(target, amount, screenOrigin, std::move(onCollect), std::move(onComplete));
        return;
    }
    auto image = target == BlingTarget::Coins ? blinger->tokens.coin : blinger->tokens.adFree;
    blinger->Bling(std::move(image), amount, screenOrigin, to, std::move(onCollect), std::move(onComplete));
}

void UIGlobalService::ForceUpdateCanvases() {
    engine::ui::Canvas::ForceUpdateCanvases();
}

}  // namespace zelto::inline ui
