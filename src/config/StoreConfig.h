#pragma once
// The catalogue of coin-priced items and their rewards (Config/StoreConfig.json).
// An item and its reward share the id: an item grants the `currency` row
// (coins) or the `adFreeDays` row (days) of its own id. The code gives no rows.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "utility/SingletonResource.h"

namespace zelto::inline config {

class ConfigReader;

struct StoreConfig : CorvitLib::SingletonResource<StoreConfig> {
    static constexpr const char* kTypeName = "StoreConfig";

    struct CurrencyData {
        std::string id;
        int value = 0;  // coins, or days for an ad-free-day row
        void Read(const ConfigReader& r);
    };

    struct CoinPurchasableProductData {
        std::string id;
        int cost = 0;
        // The ad-free-day and the coin reward rows of this item's id in the
        // loaded catalogue.
        std::optional<CurrencyData> GetAdFreeDays() const;
        std::optional<CurrencyData> GetCurrency() const;
        void Read(const ConfigReader& r);
    };

    std::vector<CoinPurchasableProductData> coinPurchasableProducts;
    std::vector<CurrencyData> currency;
    std::vector<CurrencyData> adFreeDays;

    // The first row whose id equals the given id exactly.
    std::optional<CoinPurchasableProductData> GetCoinPurchasableProduct(const std::string& productId) const;
    std::optional<CurrencyData> GetCurrency(const std::string& rewardId) const;
    std::optional<CurrencyData> GetAdFreeDays(const std::string& rewardId) const;

    void Read(const engine::json::Json& j);
};

}  // namespace zelto::inline config
