/*
 * Wraps a coin purchase in the busy indicator and finds the point on screen that the purchase is
 * tied to. Run returns without an answer of its own; the result comes through the two callbacks,
 * so whatever they capture must still be valid then.
 */
#include "ui/store/CoinPurchase.h"

#include <utility>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "playerdata/SoftCurrencyManager.h"
#include "ui/kit/UIBlingToken.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Busy.h"

namespace zelto::inline ui {

engine::Vector2 CoinPurchase::ScreenPointOf(engine::GameObject* source) {
    // A source whose transform is not a RectTransform also falls back to the screen centre.
    auto* rect = source ? dynamic_cast<engine::ui::RectTransform*>(source->transform()) : nullptr;
    if (!rect) {
        return engine::Vector2(static_cast<float>(engine::Screen::width()) / 2,
                               static_cast<float>(engine::Screen::height()) / 2);
    }
    const engine::Vector3 point = UIBlingToken::ScreenPointOf(*rect);
    return engine::Vector2(point.x, point.y);
}

void CoinPurchase::Run(const StoreConfig::CoinPurchasableProductData& product, engine::GameObject* source,
                       std::function<void(bool)> callback, std::function<void(bool)> after) {
    // Opened before the purchase starts, so that an answer given at once still finds it open to
    // close.
    if (UIPopup_Busy* busy = UIGlobal::BusyIndicator()) busy->OpenPopup();
    SoftCurrencyManager::PurchaseWithCoins(
        product.id, ScreenPointOf(source), [callback = std::move(callback), after = std::move(after)](bool success) {
            if (callback) callback(success);
            if (UIPopup_Busy* busy = UIGlobal::BusyIndicator(); busy && busy->isOpen()) busy->Close();
            if (after) after(success);
        });
}

}  // namespace zelto::inline ui
