/*
 * Decides which of a badge's two roots is shown and what it reads. News of a hint earned, spent or
 * given free re-reads the balance into currentValue and then calls Refresh, which draws from that
 * cached count. Increment changes only the cached count, which the next re-read replaces.
 */
#include "ui/game/UIHintCost.h"

#include <algorithm>
#include <string>

#include "config/AppConfig.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameController.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

void SetText(const engine::Weak<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

void SetActive(const engine::Weak<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

void UIHintCost::Refresh() {
    if (!GameController::hasInstance()) return;
    const auto* view = dynamic_cast<const ZLXGameView*>(GameController::Instance()->board().GetView());
    // Free wins over a held count: with 3 held and a free hint, the badge still shows the coin
    // root.
    if (view && view->isHintFree(hintType)) {
        SetActive(coinRoot, true);
        SetActive(tokenRoot, false);
        SetActive(coinGlyph, false);
        SetText(coinValue, kFreeText);
        return;
    }
    const bool held = currentValue > 0;
    SetActive(coinRoot, !held);
    SetActive(tokenRoot, held);
    SetActive(coinGlyph, true);
    if (held) {
        SetText(tokenValue, std::to_string(currentValue));
    } else {
        SetText(coinValue, std::to_string(AppConfig::Get().hints.GetHintCost(hintType)));
    }
}

void UIHintCost::ReadCurrentValue() {
    const IPlayerData& player = Services::Get<IPlayerData>();
    const int balance = hintType == HintType::Powerup ? player.GetPowerupBalance() : player.GetClueBalance();
    // More spent than earned (a merged save can leave that) is none held.
    currentValue = std::max(0, balance);
}

void UIHintCost::Increment(int value) {
    // With 1 held, Increment(-3) leaves 0 rather than -2.
    currentValue = std::max(0, currentValue + value);
    Refresh();
}

void UIHintCost::OnEnable() {
    IPlayerData& player = Services::Get<IPlayerData>();
    subscriptions_.Add(player.onEarnHint.Subscribe([this](HintType type, bool isSilent) { OnEarn(type, isSilent); }));
    subscriptions_.Add(player.onSpendHint.Subscribe([this](HintType type) { OnSpendOrFree(type); }));
    subscriptions_.Add(ZLXGameView::onUseFreeHint().Subscribe([this](HintType type) { OnSpendOrFree(type); }));
    // Changes made while the component was disabled raised no call here, so the count is read
    // afresh on each enabling.
    ReadCurrentValue();
    Refresh();
}

void UIHintCost::OnDisable() {
    subscriptions_.Clear();
}

void UIHintCost::OnSpendOrFree(HintType type) {
    if (type != hintType) return;
    ReadCurrentValue();
    Refresh();
}

void UIHintCost::OnEarn(HintType type, bool isSilent) {
    // A silent earning leaves the old count standing: with 2 held and 3 earned silently the badge
    // stays at 2, and three calls of Increment(1) bring it to 5.
    if (type != hintType || isSilent) return;
    ReadCurrentValue();
    Refresh();
}

}  // namespace zelto::inline ui
