/*
 * Fills a store tile from the coin catalogue and passes its click on to a store item handler.
 * Awake looks for the handler, while Refresh looks the product up again each time the tile is
 * enabled; OnClick_Purchase needs both results.
 */
#include "ui/store/UIStoreProductButton.h"

#include "content/CompositeFormat.h"
#include "engine/core/Log.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/store/IStoreItemHandler.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

// A label that is unset or gone is skipped, so a tile need not have every label.
void SetText(const engine::Weak<engine::ui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

void SetActive(const engine::Weak<engine::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}

}  // namespace

std::string UIStoreProductButton::DaysText(int days) {
    const char* pattern = days == 1 ? "{0} Day" : "{0} Days";
    // 7 gives "7 Days"; if formatting yields nothing, the bare "7" is shown.
    return CompositeFormat::Format(pattern, {days}).value_or(std::to_string(days));
}

void UIStoreProductButton::Awake() {
    // The handler may sit on this object or on any parent; the tile is awake
    // only while its parents are active.
    storeItemHandler = gameObject()->GetComponentInParent<IStoreItemHandler>(true);
}

void UIStoreProductButton::Refresh() {
    coinProductData = StoreConfig::Get().GetCoinPurchasableProduct(productId);
    // Both price roots are hidden before the lookup is checked, so a product no longer found
    // leaves no earlier price showing.
    SetActive(pricePurchasedRoot, false);
    SetActive(priceCoinsRoot, false);
    if (!coinProductData) {
        engine::Log::Error("Missing product ID '" + productId + "'");
        return;
    }
    SetActive(priceCoinsRoot, true);
    if (const auto days = coinProductData->GetAdFreeDays()) {
        SetText(label, DaysText(days->value));
        SetText(bottomLabel, "Ad free");
    } else {
        SetText(label, coinProductData->id);
    }
    SetText(coinCost, std::to_string(coinProductData->cost));
}

void UIStoreProductButton::OnClick_Purchase() {
    if (!coinProductData || !storeItemHandler) {
        // Only the missing handler is logged here, because Refresh already logs a missing product.
        if (coinProductData) engine::Log::Error("UIStoreProductButton::OnClick_Purchase() has no store item handler");
        Services::Get<ISoundEvents>().Play(SoundscapeEvents::Herring);
        return;
    }
    storeItemHandler->PurchaseWithCoins(*coinProductData, gameObject(), nullptr);
}

}  // namespace zelto::inline ui
