/*
 * Runs an offer that shows one of three ad-free tiles and tells its opener when it hides.
 * OpenPopup keeps the opener's callback, OnShow picks the tile from the coin balance, and OnHide
 * takes the callback out and runs it. A successful coin purchase starts a routine that puts up the
 * tap cover and waits for the flying rewards to land before it closes the offer.
 */
#include "ui/store/UIPopup_RemoveAds.h"

#include <utility>

#include "config/StoreConfig.h"
#include "engine/core/Log.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/PlayerData.h"
#include "shell/ports/IAnalytics.h"
#include "ui/kit/UIBlinger.h"
#include "ui/popups/UIGlobal.h"
#include "ui/store/CoinPurchase.h"
#include "ui/store/UIStoreProductButton.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

void ShowTile(const engine::Weak<UIStoreProductButton>& tile, bool shown) {
    if (UIStoreProductButton* t = tile.Get()) t->gameObject()->SetActive(shown);
}

// The catalogue cost of a tile's product; none without tile or product.
std::optional<int> CostOf(const engine::Weak<UIStoreProductButton>& tile) {
    const UIStoreProductButton* t = tile.Get();
    if (!t) return std::nullopt;
    const auto product = StoreConfig::Get().GetCoinPurchasableProduct(t->productId);
    if (!product) return std::nullopt;
    return product->cost;
}

}  // namespace

void UIPopup_RemoveAds::OpenPopup(std::function<void()> onClose) {
    if (onHideCallback_) {
        engine::Log::Warning("UIPopup_RemoveAds::OpenPopup - onHideCallback is not null!");
        std::function<void()> pending = std::move(onHideCallback_);
        // A moved-from std::function is in an unspecified state, so it is emptied by hand; the
        // test above and hasHideCallback() rely on that.
        onHideCallback_ = nullptr;
        pending();
    }
    onHideCallback_ = std::move(onClose);
    UIPopup::OpenPopup();
}

void UIPopup_RemoveAds::OnClick_Close() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
    Close();
}

void UIPopup_RemoveAds::OnShow() {
    UIPopup::OnShow();
    // CloseAfterFlights leaves the cover on when it closes the offer, so the next showing has to
    // take it off.
    if (auto* area = closeArea.Get()) area->SetActive(false);
    if (auto* b = blur.Get()) b->ShowImmediate();
    ChooseTile();
}

void UIPopup_RemoveAds::ChooseTile() {
    // All three go off first, because the tile from the last showing may still be on and the
    // balance may have changed since.
    ShowTile(btnAdsOff1, false);
    ShowTile(btnAdsOff7, false);
    ShowTile(btnAdsOff30, false);
    const PlayerData* data = PlayerData::Current();
    const int balance = data ? data->GetCoinBalance() : 0;
    // A tile whose product is missing costs nothing to compare with, so a
    // broken 1-day item never hides the cheaper offers behind the 30-day one.
    const int cost1 = CostOf(btnAdsOff1).value_or(0);
    const int cost7 = CostOf(btnAdsOff7).value_or(0);
    // With costs of 100 and 500, say, a balance of 99 shows the 30-day tile, 100 to 499 the 1-day
    // tile, and 500 or more the 7-day tile. Without player data the balance is 0, which gives the
    // 30-day tile here.
    if (balance < cost1) {
        ShowTile(btnAdsOff30, true);
    } else if (balance < cost7) {
        ShowTile(btnAdsOff1, true);
    } else {
        ShowTile(btnAdsOff7, true);
    }
}

void UIPopup_RemoveAds::OnHide() {
    if (auto* b = blur.Get()) b->HideImmediate();
    // Taken out before it runs, so the callback finds the member empty and can open the offer
    // again with a new one.
    std::function<void()> callback = std::move(onHideCallback_);
    onHideCallback_ = nullptr;
    if (callback) callback();
}

void UIPopup_RemoveAds::PurchaseWithCoins(const StoreConfig::CoinPurchasableProductData& productData,
                                          engine::GameObject* source, std::function<void(bool)> callback) {
    Services::Get<IAnalytics>().StoreItem("purchaseWithCoins", productData.id);
    const engine::Weak<UIPopup_RemoveAds> self = this;
    CoinPurchase::Run(productData, source, std::move(callback), [self](bool success) {
        UIPopup_RemoveAds* offer = self.Get();
        // The routine runs on the offer itself, so it is started only if the offer still exists
        // and is open.
        if (success && offer && offer->isOpen()) offer->StartRoutine(offer->CloseAfterFlights());
    });
}

engine::Routine UIPopup_RemoveAds::CloseAfterFlights() {
    if (auto* area = closeArea.Get()) area->SetActive(true);
    // The count is read before the first wait and then once a frame. With nothing in flight, or no
    // blinger, the loop ends at once.
    while (true) {
        const UIBlinger* blinger = UIGlobal::Blinger();
        if (!blinger || blinger->numActiveBlings() <= 0) break;
        co_await engine::NextFrame{};
    }
    Close();
}

}  // namespace zelto::inline ui

#include "engine/ui/LayoutElement.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/PopupParts.h"
#include "ui/store/StoreParts.h"

namespace zelto::inline ui {

namespace {

constexpr float kOfferTileSize = 200.0f;

}  // namespace

UIPopup_RemoveAds* UIPopup_RemoveAds::Create(engine::GameObject* parent, const PopupStyle& style) {
    using engine::Vector2;
    engine::GameObject* root = PopupParts::PopupRoot("RemoveAds", parent);
    root->SetActive(false);
    auto* offer = root->AddComponent<UIPopup_RemoveAds>();
    const engine::Weak<UIPopup_RemoveAds> self = offer;
    offer->blur = PopupParts::Backdrop(root, style);
    UIGlobalHeader::Create(root, style);

    engine::GameObject* card = StoreParts::OfferCard(root, style, "Go ad free", "Play every puzzle without adverts.");
    engine::GameObject* tiles = PopupParts::Row("Tile", card, kOfferTileSize);
    const std::pair<const char*, const char*> products[] = {
        {"AdsOff1", "AD_FREE_DAYS_1"}, {"AdsOff7", "AD_FREE_DAYS_7"}, {"AdsOff30", "AD_FREE_DAYS_30"}};
    // Both arrays are walked with one index, so their order must match. A swapped pair would put a
    // product in the wrong slot, and ChooseTile would compare the wrong cost.
    engine::Weak<UIStoreProductButton>* slots[] = {&offer->btnAdsOff1, &offer->btnAdsOff7, &offer->btnAdsOff30};
    for (int i = 0; i < 3; ++i) {
        UIStoreProductButton* tile = StoreParts::ProductTile(tiles, style, products[i].first, products[i].second,
                                                             Vector2(kOfferTileSize, kOfferTileSize));
        // The tiles share one centre spot, which works because ChooseTile shows one at a time.
        StoreParts::Pin(tile, Vector2(0.5f, 0.5f), Vector2(0, 0));
        *slots[i] = tile;
    }
    StoreParts::DeclineRow(card, style, "Close", [self] {
        if (UIPopup_RemoveAds* o = self.Get()) o->OnClick_Close();
    });

    // Over everything while the days fly: no tap reaches the offer.
    engine::ui::RectTransform* area = PopupParts::Stretch("CloseArea", root);
    area->SetSizeDelta(Vector2(400, 400));
    PopupParts::Fill(area->gameObject(), engine::Rgba8(0, 0, 0, 0), true);
    area->gameObject()->SetActive(false);
    offer->closeArea = area->gameObject();
    return offer;
}

}  // namespace zelto::inline ui
