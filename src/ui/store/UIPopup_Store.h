#pragma once
// The coin store: a card of scrolling tiles under the coin header. Free coins
// every few hours (a VIP player gets them at once and a second time through
// the VIP dialog; everyone else chooses in the free-coin dialog between the
// plain amount and a reward video for double), coin-priced ad-free days, the
// bundle offers of the moment, one-time social rewards and, in admin mode, a
// debug-coins button. Every grant flies coins from the free-coin tile to the
// header.
//
// Each showing (and each purchase or claim) redoes the layout over three
// frames: tiles chosen and the list faded out, then the list rebuilt, then
// shown. The store holds at most one close callback.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/IScrollHeaderController.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIPopup.h"
#include "ui/store/IStoreItemHandler.h"

namespace zelto::inline ui {

class UIPopup_Store : public UIPopup, public IStoreItemHandler, public IScrollHeaderController {
public:
    // Raised after every free-coin collection.
    static inline engine::Event<> onFreeCoinsCollected;

    engine::Weak<engine::ui::ScrollRect> scrollRect;
    engine::Weak<engine::GameObject> contentRoot;
    engine::Weak<engine::ui::CanvasGroup> contentRootCanvasGroup;
    std::vector<engine::Weak<engine::GameObject>> adStoreButtons;
    engine::Weak<engine::GameObject> freeCoinButton;
    engine::Weak<engine::GameObject> vipRewardHurry;
    engine::Weak<engine::GameObject> promoWelcome;
    engine::Weak<engine::GameObject> promoValue;
    engine::Weak<engine::GameObject> promoCoins;
    engine::Weak<engine::ui::RectTransform> firstElement;
    // Shown only in admin mode.
    engine::Weak<engine::GameObject> debugCoinsButton;

    // The store's scene under `parent`, hidden.
    static UIPopup_Store* Create(engine::GameObject* parent, const PopupStyle& style);

    // Keeps `callback` to run when the store closes; while one is pending the
    // new one runs at once instead (and the error is logged).
    void SetCloseCallback(std::function<void()> callback);
    bool hasCloseCallback() const { return static_cast<bool>(closeCallback_); }

    void RefreshLayout() override;
    void PurchaseWithCoins(const StoreConfig::CoinPurchasableProductData& productData, engine::GameObject* source,
                           std::function<void(bool)> callback) override;
    engine::ui::RectTransform* GetHeaderObject() override { return firstElement.Get(); }

    void Back() override;
    void OnShow() override;
    void OnHide() override;

    // Scene-bound handlers.
    void OnClick_FreeCoins();
    void OnClick_CompleteRewardVIPCoins();
    void OnClick_FreeCoinsDebug();
    void OnClick_Close();

private:
    engine::Routine ShowRoutine();
    engine::Routine LayoutRoutine();
    // The last collection date moves to now; the game services and the
    // event hear of it.
    static void RecordCollection();
    // Records the collection and flies `amount` coins from the free-coin tile.
    static void CollectFreeCoins(engine::Weak<UIPopup_Store> store, int amount);
    // The free-coin tile's screen point (the screen centre without a store).
    static engine::Vector2 FreeCoinOrigin(const engine::Weak<UIPopup_Store>& store);

    std::function<void()> closeCallback_;
};

}  // namespace zelto::inline ui
