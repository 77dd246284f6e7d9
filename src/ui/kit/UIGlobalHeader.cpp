/*
 * Builds the bar with the coin and ad-free counters and keeps enabled headers in a shared stack,
 * whose last live entry is the active one. Enabling subscribes to the player data, pushes the
 * header and activates it, at once or when the data and the global UI exist; disabling takes it
 * off and activates the header then on top. Refreshing copies the player data into the counters,
 * while incrementing changes only the numbers shown, so the next refresh replaces them.
 */
#include "ui/kit/UIGlobalHeader.h"

#include <algorithm>
#include <string>

#include "config/DebugFlags.h"
#include "content/CompositeFormat.h"
#include "core/screens/UIScreenController.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/PlayerData.h"
#include "shell/ports/ITitleUI.h"
#include "ui/admin/UIDebugAdTimer.h"
#include "ui/kit/UIBlinger.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup.h"
#include "ui/store/UIPopup_Store.h"
#include "utility/Services.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline ui {

using Tarnwick::ZeltoCore::UIScreenController;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// If the format cannot be applied, the number is still shown: 7 days become "7D".
std::string NoAdsText(int days) {
    return CompositeFormat::Format(UIGlobalHeader::NO_ADS_FORMAT, {days}).value_or(std::to_string(days) + "D");
}

void SetText(const engine::Weak<engine::ui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

}  // namespace

// Dead entries are removed before the last one is read; otherwise a destroyed header on top would
// give null while a live one waits below it.
UIGlobalHeader* UIGlobalHeader::active() {
    std::erase_if(activeStack_, [](const engine::Weak<UIGlobalHeader>& h) { return !h.IsAlive(); });
    return activeStack_.empty() ? nullptr : activeStack_.back().Get();
}

// Returns a separate list, oldest first, so a caller's loop does not walk the shared stack itself.
// The pointers are plain and should not be kept beyond the call at hand.
std::vector<UIGlobalHeader*> UIGlobalHeader::activeStack() {
    std::vector<UIGlobalHeader*> live;
    for (const auto& h : activeStack_) {
        if (auto* header = h.Get()) live.push_back(header);
    }
    return live;
}

// The flag is stored even when nothing is ready yet, and a later activation reads it. When ready,
// every live header is refreshed, which also sets its coin number back to the balance.
void UIGlobalHeader::SetAllowFreeCoinNotification(bool allow) {
    if (allow == allowFreeCoinNotification_) return;
    allowFreeCoinNotification_ = allow;
    if (!Ready()) return;
    for (UIGlobalHeader* header : activeStack()) header->RefreshCoins();
}

// Requires loaded player data as well as the global UI. FreeCoinsReady relies on this check before
// it uses PlayerData::Current() without testing it again.
bool UIGlobalHeader::Ready() {
    const PlayerData* data = PlayerData::Current();
    return data && data->isInitialised() && UIGlobal::hasInstance();
}

bool UIGlobalHeader::FreeCoinsReady() {
    if (!Ready() || !allowFreeCoinNotification_) return false;
    const AppTimers* timers = PlayerData::Current()->appTimers();
    // A wait of zero or less means the coins are due; missing timers count as not due.
    return timers && timers->NextFreeCoins() <= TimeSpan::zero();
}

// Negative numbers bring their own sign, so only the others get one: 25 gives "+25", 0 gives "+0",
// -5 gives "-5".
std::string UIGlobalHeader::CoinsAddedText(int value) {
    return value < 0 ? std::to_string(value) : "+" + std::to_string(value);
}

void UIGlobalHeader::OnEnable() {
    IPlayerData& data = Services::Get<IPlayerData>();
    // A silent earning leaves the shown number behind the balance until an increment or the next
    // refresh brings it up.
    subscriptions_ += data.onEarnCoin.Subscribe([this](bool isSilent) {
        if (!isSilent) RefreshCoins();
    });
    subscriptions_ += data.onSpendCoin.Subscribe([this] { RefreshCoins(); });
    subscriptions_ += data.onNoAdsChanged.Subscribe([this] { RefreshNoAds(); });
    subscriptions_ += UIPopup_Store::onFreeCoinsCollected.Subscribe([this] {
        if (auto* dot = coinNotification.Get()) dot->SetActive(FreeCoinsReady());
    });
    if (auto* tooltip = coinTooltip.Get()) tooltip->HideImmediate();
    // The push comes before Activate, which looks up the top of the stack and must find this
    // header there.
    activeStack_.emplace_back(this);
    // The coins stay hidden until Activate has decided whether they may be seen.
    HideCoins();
    if (auto* timer = debugAdTimer.Get()) timer->SetActive(DebugFlags::SHOW_DEBUG_AD_TIMER);
    // Free coins fall due merely by time passing, which none of the subscriptions above reports,
    // so the dot is polled.
    StartRoutine(PollDot());
    if (Ready()) {
        Activate();
    } else {
        StartRoutine(ActivateWhenReady());
    }
}

// The callbacks capture this header, so they are dropped first. Its own entry must leave the stack
// before active() is asked, or the header would activate itself again. The top header is activated
// anew even if the one being disabled was further down.
void UIGlobalHeader::OnDisable() {
    subscriptions_.Clear();
    std::erase_if(activeStack_,
                  [this](const engine::Weak<UIGlobalHeader>& h) { return !h.IsAlive() || h.Get() == this; });
    if (UIGlobalHeader* next = active()) next->Activate();
}

// The wait comes first because activation has its own refresh of the dot.
engine::Routine UIGlobalHeader::PollDot() {
    while (true) {
        co_await engine::WaitSeconds{kDotPollSeconds};
        if (auto* dot = coinNotification.Get()) dot->SetActive(FreeCoinsReady());
    }
}

engine::Routine UIGlobalHeader::ActivateWhenReady() {
    // The player data is looked up again on each check, since the object itself may not exist when
    // the wait begins.
    co_await engine::WaitUntil{[] {
        const PlayerData* data = PlayerData::Current();
        return data && data->isInitialised();
    }};
    co_await engine::WaitUntil{[] { return UIGlobal::hasInstance(); }};
    Activate();
}

// Returns without any change when not ready, so it may be called early, as OnDisable can do for
// the next header.
void UIGlobalHeader::Activate() {
    if (!Ready()) return;
    if (UIBlinger* blinger = UIGlobal::Blinger()) blinger->Clear();
    // On a direct call from OnEnable or OnDisable the top of the stack is the header being
    // activated, so its own coins are hidden and come back only if the next test passes.
    if (UIGlobalHeader* current = active()) current->HideCoins();
    if (PlayerData::Current()->ShouldShowCoins() || Services::Get<ITitleUI>().IsTitleOpenWithoutWelcome()) ShowCoins();
    // This fills in the number and the dot even while the coins are hidden, so they are current
    // whenever the counter is shown.
    RefreshCoins();
    RefreshNoAds();
}

// The balance replaces the running number instead of adding to it, so earlier increments are not
// counted twice: 100 shown, raised by 25 to 125, stays 125 when the balance is 125.
void UIGlobalHeader::RefreshCoins() {
    currentCoins_ = Services::Get<IPlayerData>().GetCoinBalance();
    SetText(coinValue, std::to_string(currentCoins_));
    if (auto* dot = coinNotification.Get()) dot->SetActive(FreeCoinsReady());
}

// Whether the counter shows depends on HasAdFreeDaysRemaining and not on the number of days. When
// it is hidden its text is left as it was, though the running number is updated.
void UIGlobalHeader::RefreshNoAds() {
    const PlayerData* data = PlayerData::Current();
    currentNoAds_ = data ? data->GetAdFreeDays() : 0;
    const bool any = data && data->HasAdFreeDaysRemaining();
    if (auto* counter = noAds.Get()) counter->SetActive(any);
    if (any) SetText(noAdsValue, NoAdsText(currentNoAds_));
}

void UIGlobalHeader::ShowCoins(std::optional<std::int32_t> overrideValue) {
    if (auto* counter = coins.Get()) counter->SetActive(true);
    // An override of 0 is honoured, because the test is for presence and not for value. A caller
    // can start below the balance and count up: ShowCoins(100) followed by IncrementCoins(25) ends
    // at 125.
    currentCoins_ = overrideValue ? *overrideValue : Services::Get<IPlayerData>().GetCoinBalance();
    SetText(coinValue, std::to_string(currentCoins_));
}

void UIGlobalHeader::HideCoins() {
    if (auto* counter = coins.Get()) counter->SetActive(false);
}

bool UIGlobalHeader::isShowingCoins() const {
    const auto* counter = coins.Get();
    return counter && counter->activeSelf();
}

// Unlike RefreshNoAds, this shows the counter even with no days left or without player data, when
// the number is 0.
void UIGlobalHeader::ShowNoAds() {
    if (auto* counter = noAds.Get()) counter->SetActive(true);
    const PlayerData* data = PlayerData::Current();
    currentNoAds_ = data ? data->GetAdFreeDays() : 0;
    SetText(noAdsValue, NoAdsText(currentNoAds_));
}

// Starts from the number last shown or refreshed and leaves the player's balance untouched. A
// negative value counts down, and a hidden counter stays hidden.
void UIGlobalHeader::IncrementCoins(int value) {
    currentCoins_ += value;
    SetText(coinValue, std::to_string(currentCoins_));
}

// Changes only the displayed days, not the player's; the next RefreshNoAds or ShowNoAds reads the
// real number again.
void UIGlobalHeader::IncrementNoAds(int value) {
    currentNoAds_ += value;
    SetText(noAdsValue, NoAdsText(currentNoAds_));
}

// The text is written even if there is no animator to play. The first layer that has the state
// plays it from its beginning, so a second call during the animation starts it over.
void UIGlobalHeader::PlayCoinsAddedAnimation(int value) {
    SetText(coinsAddedValue, CoinsAddedText(value));
    engine::Animator* animator = coinsAddedAnimator.Get();
    if (!animator) return;
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        if (animator->HasState(layer, kAddedState)) {
            animator->Play(kAddedState, layer, 0.0f);
            return;
        }
    }
    engine::Log::Error(std::string("UIGlobalHeader::PlayCoinsAddedAnimation() has no state ") + kAddedState);
}

void UIGlobalHeader::ShowCoinTooltip(bool isShown) {
    if (auto* tooltip = coinTooltip.Get()) tooltip->Show(isShown, nullptr);
}

bool UIGlobalHeader::isShowingCoinTooltip() const {
    const auto* tooltip = coinTooltip.Get();
    return tooltip && tooltip->isShown();
}

void UIGlobalHeader::OnClick_Store() {
    UIPopup* store = UIGlobal::Store();
    if (!store) {
        engine::Log::Error("UIGlobalHeader::OnClick_Store() has no store to open");
        return;
    }
    // An open store ends the click here, before the sound, so the sound is heard only when the
    // popup is about to open.
    if (store->isOpen()) return;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
    store->OpenPopup();
}

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

using engine::GameObject;
using engine::Vector2;

// The "+25" note: it rises a little while it fades in and out.
std::shared_ptr<const engine::AnimatorController> AddedCoinsController(float startY) {
    // Between plays the note rests at alpha 0, so its last text is not seen.
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 0.0f);
    idle->Track("", engine::AnimatedProperty::Alpha, engine::AnimationCurve::Constant(0, 1, 0));
    auto appear = std::make_shared<engine::AnimationClip>(UIGlobalHeader::kAddedState, 1.2f);
    // The note is fully visible after 0.15 seconds, holds until 0.8 and is gone at 1.2, when the
    // rise ends too. From a startY of -48 it climbs to -20.
    appear->Track("", engine::AnimatedProperty::Alpha,
                  engine::AnimationCurve({{0.0f, 0.0f}, {0.15f, 1.0f}, {0.8f, 1.0f}, {1.2f, 0.0f}}));
    appear->Track("", engine::AnimatedProperty::AnchoredPositionY,
                  engine::AnimationCurve::EaseInOut(0.0f, startY, 1.2f, startY + 28.0f));
    auto controller = std::make_shared<engine::AnimatorController>("CoinsAdded");
    auto& base = controller->AddLayer("Base");
    base.AddState("Idle", idle);
    base.AddState(UIGlobalHeader::kAddedState, appear);
    // Leaves only once the whole clip has played, so the fade-out is not cut short.
    base.AddTransition(UIGlobalHeader::kAddedState, "Idle").ExitTime(1.0f);
    return controller;
}

// A gold coin: a darker rim around a lighter face.
engine::ui::Image* CoinDisc(GameObject* go, const PopupStyle& style) {
    // The returned image is the rim. The face is a stretched child 8 units smaller in width and
    // height, which leaves the rim visible around it.
    auto* image = PopupParts::Circle(go, 96, style.goldDark);
    GameObject* face = PopupParts::Stretch("Face", go)->gameObject();
    static_cast<engine::ui::RectTransform*>(face->transform())->SetSizeDelta(Vector2(-8, -8));
    PopupParts::Circle(face, 96, style.gold);
    return image;
}

// A counter of the bar: a pill from `anchorX` with its icon on the left and
// its number beside it.
struct Counter {
    engine::ui::RectTransform* pill;
    engine::ui::RectTransform* icon;
    engine::ui::Label* value;
};

// anchorX serves as both anchor and pivot, so 0 sets the pill flush with the bar's left end and 1
// flush with its right end, whatever its width.
Counter MakeCounter(const char* name, const char* iconName, const char* valueName, GameObject* root, float anchorX,
                    float width, float valueWidth, const PopupStyle& style) {
    // The extra 12 leaves 6 above and below the icon, matching its 6 from the left. With a
    // coinSize of 40 the pill is 52 high, the icon spans 6 to 46 and the number starts at 54.
    const float height = style.coinSize + 12;
    Counter c{};
    c.pill = PopupParts::Place(name, root, Vector2(anchorX, 0.5f), Vector2(0, 0), Vector2(width, height));
    c.pill->SetPivot(Vector2(anchorX, 0.5f));
    PopupParts::RoundedFill(c.pill->gameObject(), height / 2, style.headerBar, 2.0f, style.cardBorder);
    c.icon = PopupParts::Place(iconName, c.pill->gameObject(), Vector2(0, 0.5f), Vector2(6, 0),
                               Vector2(style.coinSize, style.coinSize));
    c.icon->SetPivot(Vector2(0, 0.5f));
    engine::ui::RectTransform* value = PopupParts::Place(valueName, c.pill->gameObject(), Vector2(0, 0.5f),
                                                         Vector2(style.coinSize + 14, 0), Vector2(valueWidth, height));
    value->SetPivot(Vector2(0, 0.5f));
    c.value = PopupParts::Text("Text", value->gameObject(), "", style.body, true, style.ink);
    c.value->alignment = engine::TextAlign::Left;
    c.value->enableWordWrapping = false;
    return c;
}

}  // namespace

// Builds the parts first and the header component last, on the same object as the bar. A given
// onStore takes the place of OnClick_Store entirely, including its sound and its check for an open
// popup.
UIGlobalHeader* UIGlobalHeader::Create(GameObject* parent, const PopupStyle& style, std::function<void()> onStore) {
    using engine::ui::RectTransform;
    RectTransform* bar = PopupParts::Rect("Header", parent);
    bar->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    bar->SetPivot(Vector2(0.5f, 1));
    // The bar is anchored to both top corners, so its width is the parent's less one margin per
    // side: 960 with a margin of 20 gives 920.
    bar->SetSizeDelta(Vector2(-2 * style.margin, style.headerHeight));
    bar->SetAnchoredPosition(Vector2(0, -style.spacing));
    GameObject* root = bar->gameObject();
    // The header is added once its parts exist: enabling it shows them.
    const engine::Weak<GameObject> self = root;
    // Coins: a pill with the disc, the balance and the store button.
    const Counter coinCounter = MakeCounter("Coins", "Coin", "CoinValue", root, 0, 200, 90, style);
    RectTransform* coinsRect = coinCounter.pill;
    RectTransform* disc = coinCounter.icon;
    CoinDisc(disc->gameObject(), style);
    engine::ui::Label* coinText = coinCounter.value;
    coinText->SetText("0");
    RectTransform* dot = PopupParts::Place("Notification", coinsRect->gameObject(), Vector2(0, 1),
                                           Vector2(style.coinSize - 6, 2), Vector2(16, 16));
    PopupParts::Circle(dot->gameObject(), 32, style.notification);
    dot->gameObject()->SetActive(false);
    RectTransform* storeRect = PopupParts::Place("Store", coinsRect->gameObject(), Vector2(1, 0.5f), Vector2(-8, 0),
                                                 Vector2(style.coinSize, style.coinSize));
    storeRect->SetPivot(Vector2(1, 0.5f));
    // The disc must take raycasts, as it is the surface on which the button is pressed.
    PopupParts::Circle(storeRect->gameObject(), 96, style.primary)->raycastTarget = true;
    PopupParts::Text("Plus", storeRect->gameObject(), "+", style.body + 4, true, style.onPrimary)->enableWordWrapping =
        false;
    auto* store = storeRect->gameObject()->AddComponent<engine::ui::Button>();
    // The header component does not exist yet when the button is wired, so the click looks it up
    // through the bar. The weak reference turns a click after the bar is gone into nothing.
    store->onClick.Add([self, onStore] {
        if (onStore) {
            onStore();
        } else if (GameObject* go = self.Get()) {
            if (auto* h = go->GetComponent<UIGlobalHeader>()) h->OnClick_Store();
        }
    });

    // The note of coins just added, under the coins.
    RectTransform* added =
        PopupParts::Place("CoinsAdded", root, Vector2(0, 0.5f), Vector2(style.coinSize + 14, -48), Vector2(120, 36));
    added->SetPivot(Vector2(0, 0.5f));
    // Keeps the note invisible until the animator first sets its alpha.
    added->gameObject()->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.0f);
    engine::ui::Label* addedText = PopupParts::Text("Text", added->gameObject(), "", style.body, true, style.goldDark);
    addedText->alignment = engine::TextAlign::Left;
    addedText->enableWordWrapping = false;
    auto* animator = added->gameObject()->AddComponent<engine::Animator>();
    // Must equal the y the note was placed at above, because the clip writes the position itself
    // and the note would otherwise jump when it plays.
    animator->controller = AddedCoinsController(-48);

    // The coin tooltip, under the coins.
    RectTransform* tip =
        PopupParts::Place("CoinTooltip", root, Vector2(0, 0), Vector2(0, -style.spacing), Vector2(280, 64));
    tip->SetPivot(Vector2(0, 1));
    PopupParts::RoundedFill(tip->gameObject(), 16, style.card, 2.0f, style.cardBorder);
    PopupParts::Text("Text", tip->gameObject(), "Coins buy clues and powerups.", style.small, false, style.ink);
    tip->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* tipFade = tip->gameObject()->AddComponent<CorvitLib::Tween::UI::TweenUIGroupAlpha>();
    tipFade->GetTween().from = 0.0f;
    tipFade->GetTween().to = 1.0f;
    tipFade->duration = style.enterSeconds;
    auto* tipGroup = tip->gameObject()->AddComponent<CorvitLib::Tween::TweenGroup>();

    // Ad-free days: the crossed "AD" badge and the days.
    const Counter noAdsCounter = MakeCounter("NoAds", "Badge", "NoAdsValue", root, 1, 130, 66, style);
    RectTransform* noAdsRect = noAdsCounter.pill;
    RectTransform* badge = noAdsCounter.icon;
    PopupParts::Circle(badge->gameObject(), 96, style.primary);
    PopupParts::Text("AD", badge->gameObject(), "AD", style.small - 2, true, style.onPrimary)->enableWordWrapping =
        false;
    RectTransform* cross = PopupParts::Place("Cross", badge->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, 0),
                                             Vector2(style.coinSize + 2, 5));
    cross->SetPivot(Vector2(0.5f, 0.5f));
    cross->SetLocalEulerAngles(engine::Vector3(0, 0, -40));
    PopupParts::RoundedFill(cross->gameObject(), 2.5f, style.notification);
    engine::ui::Label* daysText = noAdsCounter.value;
    // Hidden until RefreshNoAds finds ad-free days or ShowNoAds is called.
    noAdsRect->gameObject()->SetActive(false);

    RectTransform* debug = PopupParts::Place("DebugAdTimer", root, Vector2(0.5f, 0), Vector2(0, -24), Vector2(200, 24));
    engine::ui::Label* debugText = PopupParts::Text("Text", debug->gameObject(), "", style.small, false, style.muted);
    debugText->gameObject()->AddComponentWith<UIDebugAdTimer>([&](UIDebugAdTimer& t) { t.timerText = debugText; });
    // Only the outer object is switched off; OnEnable sets it by the debug flag, and the timer on
    // its text child follows.
    debug->gameObject()->SetActive(false);

    // The references are filled in by the callback and not after the call, because OnEnable
    // already uses the tooltip, the coins and the debug timer.
    return root->AddComponentWith<UIGlobalHeader>([&](UIGlobalHeader& header) {
        header.coins = coinsRect->gameObject();
        header.coinValue = coinText;
        header.coinsAddedValue = addedText;
        header.coinsAddedAnimator = animator;
        header.coinBlingTarget = disc;
        header.coinNotification = dot->gameObject();
        header.coinTooltip = tipGroup;
        header.noAds = noAdsRect->gameObject();
        header.noAdsValue = daysText;
        header.noAdsBlingTarget = badge;
        header.debugAdTimer = debug->gameObject();
    });
}

}  // namespace zelto::inline ui
