#pragma once
// The purchase step the store and the offers share: the busy indicator over
// the screen while the coin economy buys an item (with its questions and its
// reward flight from `source`), then the caller's callback with the answer,
// then the indicator closed, then `after` with the answer (may be empty).

#include <functional>

#include "config/StoreConfig.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace zelto::inline ui {

class CoinPurchase {
public:
    static void Run(const StoreConfig::CoinPurchasableProductData& product, engine::GameObject* source,
                    std::function<void(bool)> callback, std::function<void(bool)> after);
    // The screen point of `source`'s rectangle centre; the screen centre when
    // there is none.
    static engine::Vector2 ScreenPointOf(engine::GameObject* source);
};

}  // namespace zelto::inline ui
