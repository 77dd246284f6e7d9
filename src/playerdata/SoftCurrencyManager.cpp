/*
 * Sells store items for coins and grants coin and ad-free rewards, updating the player data before
 * the matching header animation starts. PurchaseWithCoins() looks the product up, checks the
 * balance and asks for confirmation when the item grants ad-free days; MakePurchaseWithCoins()
 * then checks again, spends and grants. CompletePurchase() grants a reward by id without charging
 * for it. Callbacks may be empty and receive true only after the coins were spent. Services are
 * looked up at the time of use, also inside the delayed animation callbacks.
 */
#include "playerdata/SoftCurrencyManager.h"

#include <utility>

#include "content/CompositeFormat.h"
#include "engine/core/Log.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIGlobal.h"
#include "playerdata/PlayerData.h"
#include "shell/ports/IAnalytics.h"
#include "utility/Services.h"

namespace zelto::inline playerdata {

namespace {

void Play(SoundscapeEvents e) {
    Services::Get<ISoundEvents>().Play(e);
}

bool StartsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

bool HasRewardRow(const std::string& id) {
    const auto& store = StoreConfig::Get();
    return store.GetCurrency(id).has_value() || store.GetAdFreeDays(id).has_value();
}

void Answer(const std::function<void(bool)>& callback, bool value) {
    if (callback) callback(value);
}

// Adds ad-free days silently; false, with a logged error, when the save could
// not take them (its stored end time unreadable, or no player data).
bool StoreNoAds(int dayCount) {
    auto* data = PlayerData::Current();
    if (data != nullptr && data->AddAdFreeDays(dayCount, true)) return true;
    engine::Log::Error("SoftCurrencyManager: " + std::to_string(dayCount) + " ad-free days could not be stored");
    return false;
}

// Flies days already stored to the header.
void ShowNoAds(int dayCount, engine::Vector2 screenOrigin, std::function<void()> onBlingComplete) {
    // Display only: the days must already be stored by StoreNoAds(), or the header would count up
    // days the save does not hold.
    auto& ui = Services::Get<IUIGlobal>();
    if (auto* header = ui.Header()) header->ShowNoAds();
    ui.ForceUpdateCanvases();
    ui.Bling(
        BlingTarget::NoAds, dayCount, screenOrigin,
        [](int increment) {
            // The header is fetched anew for each increment and may be null by then, in which case
            // the step is skipped.
            if (auto* header = Services::Get<IUIGlobal>().Header()) header->IncrementNoAds(increment);
        },
        std::move(onBlingComplete));
}

}  // namespace

std::string SoftCurrencyManager::AdFreeMessage(int days, int cost) {
    return "Get " + std::to_string(days) + " days ad free for " + std::to_string(cost) + " coins?";
}

std::string SoftCurrencyManager::AdFreeRewardText(int days) {
    const std::string plural = days == 1 ? "" : "S";
    // One day gives "1 DAY" and three give "3 DAYS". The concatenation builds the same text when
    // formatting yields nothing.
    return CompositeFormat::Format("{0} DAY{1}", {days, plural}).value_or(std::to_string(days) + " DAY" + plural);
}

void SoftCurrencyManager::PurchaseWithCoins(const std::string& productId, engine::Vector2 screenOrigin,
                                            std::function<void(bool)> callback) {
    const auto product = StoreConfig::Get().GetCoinPurchasableProduct(productId);
    if (!product) {
        engine::Log::Error("No product found for id: " + productId);
        Answer(callback, false);
        return;
    }
    auto& ui = Services::Get<IUIGlobal>();
    if (Services::Get<IPlayerData>().GetCoinBalance() < product->cost) {
        Play(SoundscapeEvents::Herring);
        // The caller gets its answer when this dialog calls back, not when PurchaseWithCoins()
        // returns.
        ui.ShowInfoDialog("Not enough coins.", "", true, "Ok",
                          [callback = std::move(callback)] { Answer(callback, false); });
        return;
    }
    const auto days = StoreConfig::Get().GetAdFreeDays(product->id);
    // Items without ad-free days are bought at once, with no confirmation.
    if (!days) {
        MakePurchaseWithCoins(*product, screenOrigin, std::move(callback));
        return;
    }
    Play(SoundscapeEvents::UI2);
    ui.ShowAdFreeTimeDialog("Go ad free", AdFreeMessage(days->value, product->cost), AdFreeRewardText(days->value),
                            [product = *product, screenOrigin, callback = std::move(callback)](DialogResult answer) {
                                if (answer == DialogResult::Dismissed) {
                                    Play(SoundscapeEvents::UI1);
                                    Answer(callback, false);
                                    return;
                                }
                                Play(SoundscapeEvents::PurchaseComplete);
                                MakePurchaseWithCoins(product, screenOrigin, callback);
                            });
}

void SoftCurrencyManager::MakePurchaseWithCoins(const StoreConfig::CoinPurchasableProductData& product,
                                                engine::Vector2 screenOrigin, std::function<void(bool)> result) {
    auto& data = Services::Get<IPlayerData>();
    // Checked again because the balance may have changed while the confirmation dialog was open.
    if (data.GetCoinBalance() < product.cost) {
        Play(SoundscapeEvents::Herring);
        Answer(result, false);
        return;
    }
    // An item that grants nothing takes nothing.
    if (!HasRewardRow(product.id)) {
        engine::Log::Error("SoftCurrencyManager::MakePurchaseWithCoins(): No reward found for id: " + product.id);
        Play(SoundscapeEvents::Herring);
        Answer(result, false);
        return;
    }
    // Ad-free days are stored before the coins are taken, so that days the
    // save cannot take cost nothing.
    const auto& store = StoreConfig::Get();
    // A currency row takes precedence over an ad-free row, the same order as in
    // CompletePurchase(). `days` is therefore set only for items granted as ad-free time.
    const auto days = store.GetCurrency(product.id) ? std::nullopt : store.GetAdFreeDays(product.id);
    if (days && !StoreNoAds(days->value)) {
        engine::Log::Error("SoftCurrencyManager::MakePurchaseWithCoins(): nothing is spent on " + product.id);
        Play(SoundscapeEvents::Herring);
        Answer(result, false);
        return;
    }
    if (days && StartsWith(product.id, AD_FREE_DAYS_PREFIX)) {
        // Sent before the spend: its coin total is the balance before the purchase.
        Services::Get<IAnalytics>().PurchaseAdFreeDaysWithCoins(product.cost, days->value, product.id);
    }
    data.SpendCoin(product.cost);
    // The header gets the cost as a negative change: an item costing 50 is passed as -50.
    PlayCoinsAdded(-product.cost);
    if (days) {
        // The days are already stored, so they are only shown here; going through
        // CompletePurchase() would add them a second time.
        Play(SoundscapeEvents::PurchaseComplete);
        ShowNoAds(days->value, screenOrigin, nullptr);
    } else {
        // Only items with a currency row get here, because HasRewardRow() has ruled out ids with
        // neither row.
        CompletePurchase(product.id, screenOrigin);
    }
    Answer(result, true);
}

// False means that the id has no reward row or that its ad-free days could not be stored. The
// completion sound plays in either case, since it comes before the lookup.
bool SoftCurrencyManager::CompletePurchase(const std::string& rewardId, engine::Vector2 screenOrigin) {
    Play(SoundscapeEvents::PurchaseComplete);
    const auto& store = StoreConfig::Get();
    if (const auto coins = store.GetCurrency(rewardId)) {
        EarnCoins(coins->value, screenOrigin, nullptr);
        return true;
    }
    if (const auto days = store.GetAdFreeDays(rewardId)) return EarnNoAds(days->value, screenOrigin, nullptr);
    return false;
}

void SoftCurrencyManager::EarnCoins(int coinCount, engine::Vector2 screenOrigin,
                                    std::function<void()> onBlingComplete) {
    // The full amount is credited before the animation starts, so the balance does not depend on
    // the animation finishing; the increments below only move the header's display.
    Services::Get<IPlayerData>().EarnCoins(coinCount, true);
    // The caller's completion runs before the header's coins-added animation. The count is
    // captured by value because this runs after EarnCoins() may have returned.
    auto complete = [coinCount, onBlingComplete = std::move(onBlingComplete)] {
        if (onBlingComplete) onBlingComplete();
        PlayCoinsAdded(coinCount);
    };
    Services::Get<IUIGlobal>().Bling(
        BlingTarget::Coins, coinCount, screenOrigin,
        [](int increment) {
            if (auto* header = Services::Get<IUIGlobal>().Header()) header->IncrementCoins(increment);
        },
        std::move(complete));
}

bool SoftCurrencyManager::EarnNoAds(int dayCount, engine::Vector2 screenOrigin, std::function<void()> onBlingComplete) {
    // Nothing is animated when storing fails, and `onBlingComplete` is then not called.
    if (!StoreNoAds(dayCount)) return false;
    ShowNoAds(dayCount, screenOrigin, std::move(onBlingComplete));
    return true;
}

void SoftCurrencyManager::PlayCoinsAdded(int coinValue) {
    if (auto* header = Services::Get<IUIGlobal>().Header()) header->PlayCoinsAddedAnimation(coinValue);
}

}  // namespace zelto::inline playerdata
