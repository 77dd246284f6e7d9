#pragma once
// A bundle offer (welcome, coin promotion, value): one card selling one
// catalogue item. It closes after the purchase's answer, whatever it was.

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIPopup.h"
#include "ui/store/IStoreItemHandler.h"

namespace zelto::inline ui {

class UIPopup_Bundle : public UIPopup, public IStoreItemHandler {
public:
    // What a bundle's scene lays out.
    struct Layout {
        std::string name;
        std::string header;
        std::string message;
        std::string productId;
    };
    // The bundle's scene under `parent`, hidden.
    static UIPopup_Bundle* Create(engine::GameObject* parent, const PopupStyle& style, const Layout& layout);

    void OnClick_Cancel();
    // Closes the bundle.
    void RefreshLayout() override;
    void PurchaseWithCoins(const StoreConfig::CoinPurchasableProductData& productData, engine::GameObject* source,
                           std::function<void(bool)> callback) override;
};

}  // namespace zelto::inline ui
