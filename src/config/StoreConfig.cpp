/*
 * Fills the store catalogue from JSON and answers lookups by id, each a linear scan of one list
 * that returns a copy of the matching row or nothing. An item holds no link to its reward: its
 * getters go back through the singleton and search the reward lists with the item's own id.
 */
#include "config/StoreConfig.h"

#include "config/ConfigReader.h"

namespace zelto::inline config {

namespace {

template <typename Row>
std::optional<Row> FindRow(const std::vector<Row>& rows, const std::string& id) {
    for (const auto& row : rows) {
        if (row.id == id) return row;
    }
    return std::nullopt;
}

}  // namespace

void StoreConfig::CurrencyData::Read(const ConfigReader& r) {
    r.Read("id", id);
    r.Read("value", value);
}

void StoreConfig::CoinPurchasableProductData::Read(const ConfigReader& r) {
    r.Read("id", id);
    r.Read("cost", cost);
}

std::optional<StoreConfig::CurrencyData> StoreConfig::CoinPurchasableProductData::GetAdFreeDays() const {
    // Searches the shared loaded catalogue, so an item read into a separate StoreConfig still gets
    // its reward from the singleton. An item with no such row gets nullopt.
    return StoreConfig::Get().GetAdFreeDays(id);
}

std::optional<StoreConfig::CurrencyData> StoreConfig::CoinPurchasableProductData::GetCurrency() const {
    return StoreConfig::Get().GetCurrency(id);
}

std::optional<StoreConfig::CoinPurchasableProductData> StoreConfig::GetCoinPurchasableProduct(
    const std::string& productId) const {
    return FindRow(coinPurchasableProducts, productId);
}

std::optional<StoreConfig::CurrencyData> StoreConfig::GetCurrency(const std::string& rewardId) const {
    return FindRow(currency, rewardId);
}

std::optional<StoreConfig::CurrencyData> StoreConfig::GetAdFreeDays(const std::string& rewardId) const {
    return FindRow(adFreeDays, rewardId);
}

void StoreConfig::Read(const engine::json::Json& j) {
    ConfigReader r(j, kTypeName);
    r.ReadList("coinPurchasableProducts", coinPurchasableProducts);
    r.ReadList("currency", currency);
    r.ReadList("adFreeDays", adFreeDays);
}

}  // namespace zelto::inline config
