/*
 * Shows either the collect view with its badge or the timer view, depending on whether the next
 * collection date has passed. Nothing is cached: UpdateViews asks IsReady afresh, both on the
 * collected event and on each pass of Poll, whose first pass sets the initial state.
 */
#include "ui/store/UIFreeCoinsButton.h"

#include "config/BusinessModelConfig.h"
#include "playerdata/AppTimers.h"
#include "playerdata/PlayerData.h"
#include "ui/store/UIPopup_Store.h"

namespace zelto::inline ui {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}

}  // namespace

bool UIFreeCoinsButton::IsReady() {
    PlayerData* data = PlayerData::Current();
    const AppTimers* timers = data ? data->appTimers() : nullptr;
    // Without player data or timers the answer is not ready, so the timer view shows. The date
    // itself must have passed; being equal to now is not enough.
    return timers && timers->NextFreeCoinCollectionDate() < GameTime::Now();
}

void UIFreeCoinsButton::UpdateViews() {
    const bool ready = IsReady();
    SetActive(collectView, ready);
    SetActive(badge, ready);
    SetActive(timerView, !ready);
}

void UIFreeCoinsButton::OnEnable() {
    collected_ = UIPopup_Store::onFreeCoinsCollected.Subscribe([this] { UpdateViews(); });
    if (auto* text = bottomLabel.Get()) {
        text->SetText(std::to_string(BusinessModelConfig::Get().FreeCoinsCollectAmmount) + " coins");
    }
    StartRoutine(Poll());
}

void UIFreeCoinsButton::OnDisable() {
    // Drops the subscription made in OnEnable, whose callback holds a bare `this`.
    collected_ = {};
}

engine::Routine UIFreeCoinsButton::Poll() {
    while (true) {
        UpdateViews();
        co_await engine::WaitSeconds{kPollSeconds};
    }
}

}  // namespace zelto::inline ui
