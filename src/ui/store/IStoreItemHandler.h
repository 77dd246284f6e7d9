#pragma once
// A popup that buys for the product tiles inside it (the coin store and the
// offers): a tile's click comes back to the nearest handler among its
// parents, which buys through the coin economy.

#include <functional>

#include "config/StoreConfig.h"

namespace engine {
class GameObject;
}

namespace zelto::inline ui {

class IStoreItemHandler {
public:
    virtual ~IStoreItemHandler() = default;
    // Redoes the popup's layout after something was bought or claimed.
    virtual void RefreshLayout() = 0;
    // Buys `productData`; the reward flies from `source`'s screen point;
    // `callback` (may be empty) receives once whether the item was paid for.
    virtual void PurchaseWithCoins(const StoreConfig::CoinPurchasableProductData& productData,
                                   engine::GameObject* source, std::function<void(bool)> callback) = 0;
};

}  // namespace zelto::inline ui
