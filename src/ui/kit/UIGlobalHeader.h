#pragma once
// The coin header: the coin balance with the free-coin dot, the ad-free days
// ("3D"), the "+25" note of coins just added, the coin tooltip and the store
// button. Several screens carry one; the most recently enabled header that
// is still enabled is the active one, which the reward flights aim at and
// the coin economy talks to (UIGlobal::Header()).
//
// While a flight counts up, the shown counts run behind the saved balances:
// a silent coin grant changes nothing here, and each landed token adds its
// share with IncrementCoins or IncrementNoAds.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/IUIGlobal.h"
#include "ui/popups/PopupStyle.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class UIGlobalHeader : public engine::Component, public IUIGlobalHeader {
public:
    static constexpr const char* NO_ADS_FORMAT = "{0}D";
    static constexpr const char* kAddedState = "AddedCoinsText_Appear";
    // Seconds between two looks at whether free coins are ready.
    static constexpr float kDotPollSeconds = 1.0f;

    engine::Weak<engine::GameObject> coins;
    engine::Weak<engine::ui::Label> coinValue;
    engine::Weak<engine::ui::Label> coinsAddedValue;
    engine::Weak<engine::Animator> coinsAddedAnimator;
    engine::Weak<engine::ui::RectTransform> coinBlingTarget;
    engine::Weak<engine::GameObject> coinNotification;
    engine::Weak<CorvitLib::Tween::TweenGroup> coinTooltip;
    engine::Weak<engine::GameObject> noAds;
    engine::Weak<engine::ui::Label> noAdsValue;
    engine::Weak<engine::ui::RectTransform> noAdsBlingTarget;
    engine::Weak<engine::GameObject> debugAdTimer;

    // The bar in the safe area at the top of `parent`: the coin disc and
    // balance with its dot, store button and "+25" note, the ad-free badge
    // with its days. The store button runs `onStore`, or OnClick_Store.
    static UIGlobalHeader* Create(engine::GameObject* parent, const PopupStyle& style,
                                  std::function<void()> onStore = nullptr);

    std::int32_t currentCoins() const { return currentCoins_; }
    std::int32_t currentNoAds() const { return currentNoAds_; }

    // The last enabled header still enabled; none when no header is enabled.
    static UIGlobalHeader* active();
    // The enabled headers in the order they were enabled.
    static std::vector<UIGlobalHeader*> activeStack();
    // Whether the free-coin dot may show at all; a change refreshes every
    // enabled header's coins.
    static bool AllowFreeCoinNotification() { return allowFreeCoinNotification_; }
    static void SetAllowFreeCoinNotification(bool allow);

    void ShowCoins(std::optional<std::int32_t> overrideValue = std::nullopt);
    void HideCoins();
    bool isShowingCoins() const;
    void ShowNoAds() override;
    void IncrementCoins(int value) override;
    void IncrementNoAds(int value) override;
    void PlayCoinsAddedAnimation(int value) override;
    void ShowCoinTooltip(bool isShown);
    bool isShowingCoinTooltip() const;
    void OnClick_Store();

    // The coins-added text for a value: "+25", "-40", "+0".
    static std::string CoinsAddedText(int value);
    // The free-coin dot's rule.
    static bool FreeCoinsReady();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool Ready();
    void Activate();
    void RefreshCoins();
    void RefreshNoAds();
    engine::Routine PollDot();
    engine::Routine ActivateWhenReady();

    static inline std::vector<engine::Weak<UIGlobalHeader>> activeStack_;
    static inline bool allowFreeCoinNotification_ = false;

    std::int32_t currentCoins_ = 0;
    std::int32_t currentNoAds_ = 0;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace zelto::inline ui
