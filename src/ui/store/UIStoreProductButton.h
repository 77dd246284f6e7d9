#pragma once
// A product tile: shows a coin-priced catalogue item (its days and "Ad free"
// for an ad-free-day item, else its id; the cost in coins) and buys it through
// the nearest store item handler among its parents when clicked. A tile
// whose id the catalogue lacks logs it, shows no price and refuses clicks.

#include <optional>
#include <string>

#include "config/StoreConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"

namespace zelto::inline ui {

class IStoreItemHandler;

class UIStoreProductButton : public engine::Component {
public:
    // Designer-set.
    std::string productId;
    engine::Weak<engine::ui::Label> coinCost;
    engine::Weak<engine::ui::Label> label;
    engine::Weak<engine::ui::Label> bottomLabel;
    engine::Weak<engine::GameObject> priceCoinsRoot;
    engine::Weak<engine::GameObject> pricePurchasedRoot;

    // At run time: the catalogue entry (after Refresh) and the handler.
    std::optional<StoreConfig::CoinPurchasableProductData> coinProductData;
    IStoreItemHandler* storeItemHandler = nullptr;

    // Runs whenever the tile is enabled.
    virtual void Refresh();
    bool CanUseCoins() const { return coinProductData.has_value(); }
    void OnClick_Purchase();

    // "{0} Day" for one day, "{0} Days" otherwise.
    static std::string DaysText(int days);

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
};

}  // namespace zelto::inline ui
