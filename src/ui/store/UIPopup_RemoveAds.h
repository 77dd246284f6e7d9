#pragma once
// The remove-ads offer: one card with one ad-free-day tile, chosen by the
// coin balance against the 1-day and 7-day costs (below the 1-day cost the
// 30-day tile, below the 7-day cost the 1-day tile, else the 7-day tile).
// After a purchase the offer stays open until the bought days have landed on
// the header; a refused purchase leaves it open. The interstitial pacing
// opens it with a callback that runs once when it hides.

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIPopup.h"
#include "ui/store/IStoreItemHandler.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class UIStoreProductButton;

class UIPopup_RemoveAds : public UIPopup, public IStoreItemHandler {
public:
    engine::Weak<CorvitLib::Tween::TweenGroup> blur;
    // Shown while the bought days fly to the header.
    engine::Weak<engine::GameObject> closeArea;
    engine::Weak<UIStoreProductButton> btnAdsOff1;
    engine::Weak<UIStoreProductButton> btnAdsOff7;
    engine::Weak<UIStoreProductButton> btnAdsOff30;

    // The offer's scene under `parent`, hidden.
    static UIPopup_RemoveAds* Create(engine::GameObject* parent, const PopupStyle& style);

    using UIPopup::OpenPopup;
    // Opens the offer; `onClose` (may be empty) runs once when it hides. A
    // callback still pending from an earlier opening runs first.
    virtual void OpenPopup(std::function<void()> onClose);
    bool hasHideCallback() const { return static_cast<bool>(onHideCallback_); }

    void OnClick_Close();
    void RefreshLayout() override {}
    void PurchaseWithCoins(const StoreConfig::CoinPurchasableProductData& productData, engine::GameObject* source,
                           std::function<void(bool)> callback) override;

    void OnFocusChanged() override {}
    void OnShow() override;
    void OnHide() override;

private:
    void ChooseTile();
    engine::Routine CloseAfterFlights();

    std::function<void()> onHideCallback_;
};

}  // namespace zelto::inline ui
