/*
 * Runs the coin store: builds its scrolling list, decides which rows show and hands out free
 * coins. Each showing starts the layout routine, and RefreshLayout starts the same routine by
 * itself. A tap on the free-coin tile must first pass the timer; then a VIP is paid at once, while
 * other players choose in a dialog. Both ways go through RecordCollection, which moves the
 * collection date, and pay through SoftCurrencyManager. Dialog, video and coin callbacks hold the
 * store weakly, and the grant itself is static, so it can be paid after the store is gone.
 */
#include "ui/store/UIPopup_Store.h"

#include <utility>

#include "config/AppSettings.h"
#include "config/BusinessModelConfig.h"
#include "config/DebugFlags.h"
#include "engine/core/Log.h"
#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/AppTimers.h"
#include "playerdata/PlayerData.h"
#include "playerdata/SoftCurrencyManager.h"
#include "shell/ports/IAdverts.h"
#include "shell/ports/IAnalytics.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "ui/store/CoinPurchase.h"
#include "ui/store/UIStoreSocialButton.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

void Play(SoundscapeEvents e) {
    Services::Get<ISoundEvents>().Play(e);
}

void SetActive(const engine::Weak<engine::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}

bool IsActive(const engine::Weak<engine::GameObject>& go) {
    const auto* g = go.Get();
    return g && g->activeSelf();
}

// Null without player data, so callers test the result before using it.
AppTimers* Timers() {
    PlayerData* data = PlayerData::Current();
    return data ? data->appTimers() : nullptr;
}

int FreeCoinsAmount() {
    return BusinessModelConfig::Get().FreeCoinsCollectAmmount;
}

}  // namespace

void UIPopup_Store::SetCloseCallback(std::function<void()> callback) {
    // The remove-ads offer settles the same clash the other way round: there the older callback
    // runs first and the new one is kept.
    if (closeCallback_) {
        engine::Log::Error("A close callback has already been set in the store screen");
        if (callback) callback();
        return;
    }
    closeCallback_ = std::move(callback);
}

void UIPopup_Store::Back() {
    Play(SoundscapeEvents::UI1);
    Close();
}

void UIPopup_Store::OnClick_Close() {
    Back();
}

void UIPopup_Store::OnShow() {
    UIPopup::OnShow();
    // Set on each showing, so a change of admin mode takes effect the next time the store opens.
    SetActive(debugCoinsButton, AppSettings::isAdminMode());
    StartRoutine(ShowRoutine());
}

void UIPopup_Store::OnHide() {
    // Moved out and cleared before the call, so that the callback sees no pending one and can set
    // another for the next opening.
    std::function<void()> callback = std::move(closeCallback_);
    closeCallback_ = nullptr;
    if (callback) callback();
}

engine::Routine UIPopup_Store::ShowRoutine() {
    // The row also serves as the mark that a VIP's second grant is open. Hiding it here means that
    // a coin flight still under way from an earlier showing won't open the VIP dialog when it
    // ends.
    SetActive(vipRewardHurry, false);
    if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    // The free-coin dialog's video button works only when a reward video is loaded, so loading is
    // asked for as soon as the store shows.
    Services::Get<IAdverts>().Preload();
    co_await LayoutRoutine();
}

void UIPopup_Store::RefreshLayout() {
    StartRoutine(LayoutRoutine());
}

engine::Routine UIPopup_Store::LayoutRoutine() {
    for (UIStoreSocialButton* social : gameObject()->GetComponentsInChildren<UIStoreSocialButton>(true)) {
        // Written both ways on each pass, so a tile claimed since the last layout disappears
        // without any other call.
        social->gameObject()->SetActive(!social->isClaimed());
    }
    for (const auto& button : adStoreButtons) SetActive(button, true);
    const AppTimers* timers = Timers();
    // Runs while time is left; at exactly zero the welcome bundle is over. Without timers it
    // counts as over too, so the value bundle shows in its place.
    const bool welcomeRuns = timers && timers->ExpiryOfWelcomeBundle() > TimeSpan::zero();
    // The value and welcome rows exclude each other, unless the debug flag keeps the value row on
    // beside the welcome one.
    SetActive(promoValue, !welcomeRuns || DebugFlags::ALWAYS_SHOW_VALUE_BUNDLE);
    SetActive(promoWelcome, welcomeRuns);
    SetActive(promoCoins, (timers && timers->IsCoinPromoDay()) || DebugFlags::ALWAYS_SHOW_COIN_PROMO);
    // The list has to be active to be laid out, so it is hidden by alpha instead. This keeps the
    // half-arranged rows out of sight until the last line of the routine.
    if (auto* group = contentRootCanvasGroup.Get()) group->SetAlpha(0.0f);
    SetActive(contentRoot, true);
    co_await engine::NextFrame{};
    // Switched off and on again, the list lays itself out anew.
    SetActive(contentRoot, false);
    SetActive(contentRoot, true);
    // The rebuilt list gets a frame to settle before it is made visible; without this wait rows
    // could be seen jumping into place.
    co_await engine::NextFrame{};
    if (auto* group = contentRootCanvasGroup.Get()) group->SetAlpha(1.0f);
}

void UIPopup_Store::PurchaseWithCoins(const StoreConfig::CoinPurchasableProductData& productData,
                                      engine::GameObject* source, std::function<void(bool)> callback) {
    Services::Get<IAnalytics>().StoreItem("purchaseWithCoins", productData.id);
    // The store passes no follow-up of its own and stays open after a purchase, where the bundle
    // and remove-ads popups use theirs to close.
    CoinPurchase::Run(productData, source, std::move(callback), nullptr);
}

engine::Vector2 UIPopup_Store::FreeCoinOrigin(const engine::Weak<UIPopup_Store>& store) {
    const UIPopup_Store* s = store.Get();
    // A store whose tile is gone gives the same null as no store at all, so the coins start from
    // the same point in both cases.
    return CoinPurchase::ScreenPointOf(s ? s->freeCoinButton.Get() : nullptr);
}

void UIPopup_Store::RecordCollection() {
    // The date moves before the event is raised. UIFreeCoinsButton looks again at every
    // collection, and with the old date still in place it would find the coins due and keep the
    // collect view up.
    if (AppTimers* timers = Timers()) timers->SetLastFreeCoinCollectionDate(GameTime::Now());
    Services::Get<IGameService>().FreeBonusCollected();
    onFreeCoinsCollected.Raise();
}

void UIPopup_Store::CollectFreeCoins(engine::Weak<UIPopup_Store> store, int amount) {
    // Recorded before the coins fly, so that the new wait already holds during the flight and a
    // second tap is turned away by OnClick_FreeCoins.
    RecordCollection();
    Play(SoundscapeEvents::PurchaseComplete);
    SoftCurrencyManager::EarnCoins(amount, FreeCoinOrigin(store), [] {});
}

void UIPopup_Store::OnClick_FreeCoins() {
    const AppTimers* timers = Timers();
    // The whole tile takes taps, even while its countdown shows, so the wait is enforced here.
    // With time left, or without timers, the tap only plays a sound; exactly zero left lets it
    // through.
    if (!timers || timers->NextFreeCoins() > TimeSpan::zero()) {
        Play(SoundscapeEvents::Herring);
        return;
    }
    Services::Get<IAnalytics>().StoreItem("freeCoins", std::nullopt);
    // Read once and captured below, so the amount shown in the dialog and the amount paid agree
    // however long the dialog stays open.
    const int amount = FreeCoinsAmount();
    const std::string rewardText = std::to_string(amount) + " coins";
    UIPopup_Dialog* dialog = UIGlobal::FreeCoinDialog();
    if (dialog && dialog->coinRewardText.Get()) dialog->coinRewardText->SetText(rewardText);
    // The VIP dialog gets its text here because OnClick_CompleteRewardVIPCoins, which opens it
    // later, doesn't set one.
    if (UIPopup_Dialog* vip = UIGlobal::FreeCoinVIPDialog(); vip && vip->coinRewardText.Get()) {
        vip->coinRewardText->SetText(rewardText);
    }
    const engine::Weak<UIPopup_Store> self = this;
    const PlayerData* data = PlayerData::Current();
    // With an amount of 50, say, a VIP gets 50 now and 50 more through the VIP dialog, 100 in all.
    // Other players reach the same 100 only by way of the video.
    if (data && data->IsVIP()) {
        Play(SoundscapeEvents::PurchaseComplete);
        RecordCollection();
        // Switched on before EarnCoins is called, because the callback given to it tests this row;
        // the other order could skip the second grant if the callback came at once.
        SetActive(vipRewardHurry, true);
        SoftCurrencyManager::EarnCoins(amount, FreeCoinOrigin(self), [self] {
            // Unless the player took the second grant meanwhile.
            UIPopup_Store* store = self.Get();
            // OnClick_CompleteRewardVIPCoins hides the row as it starts. A tap on the row during
            // the flight therefore makes this test fail, and the dialog isn't opened a second
            // time.
            if (store && IsActive(store->vipRewardHurry)) store->OnClick_CompleteRewardVIPCoins();
        });
        return;
    }
    Play(SoundscapeEvents::UI2);
    // Tested only after the VIP branch, which doesn't need this dialog.
    if (!dialog) {
        engine::Log::Error("UIPopup_Store::OnClick_FreeCoins() has no free-coin dialog");
        return;
    }
    dialog->Confirm([self, amount](UIPopup_Dialog::Result result) {
        switch (result) {
            case UIPopup_Dialog::Result::Dismissed:
                // Nothing has been recorded yet, so the coins stay due and the player can tap the
                // tile again.
                break;
            case UIPopup_Dialog::Result::Alternative:
                CollectFreeCoins(self, amount);
                break;
            case UIPopup_Dialog::Result::Confirm:
                // The video's routine runs on the store, so it can't start without one. The
                // callback inside needs no live store, since CollectFreeCoins accepts an empty
                // handle.
                if (UIPopup_Store* store = self.Get()) {
                    store->StartRoutine(Services::Get<IAdverts>().Rewarded().Show([self, amount](bool rewarded) {
                        // The collection is recorded only once the video has paid out; a video
                        // without a reward leaves the free coins due. An amount of 50 is paid as
                        // 100.
                        if (rewarded) CollectFreeCoins(self, amount * 2);
                    }));
                }
                break;
        }
    });
}

void UIPopup_Store::OnClick_CompleteRewardVIPCoins() {
    Services::Get<IAnalytics>().StoreItem("vipCoins", std::nullopt);
    Play(SoundscapeEvents::UI2);
    // Hidden before the dialog opens, which closes the second grant to both the row's button and
    // the callback of the first coin flight.
    SetActive(vipRewardHurry, false);
    UIPopup_Dialog* dialog = UIGlobal::FreeCoinVIPDialog();
    if (!dialog) {
        engine::Log::Error("UIPopup_Store::OnClick_CompleteRewardVIPCoins() has no VIP dialog");
        return;
    }
    const engine::Weak<UIPopup_Store> self = this;
    // The result is ignored, so any answer the dialog reports pays the second grant. It isn't
    // recorded as a collection: the first grant did that, and recording again would restart the
    // wait.
    dialog->Confirm([self](UIPopup_Dialog::Result) {
        Play(SoundscapeEvents::PurchaseComplete);
        SoftCurrencyManager::EarnCoins(FreeCoinsAmount(), FreeCoinOrigin(self), nullptr);
    });
}

void UIPopup_Store::OnClick_FreeCoinsDebug() {
    Play(SoundscapeEvents::UI2);
    // RecordCollection isn't called, so debug coins leave the free-coin wait as it was.
    SoftCurrencyManager::EarnCoins(BusinessModelConfig::Get().DebugCoinsCollectAmmount, FreeCoinOrigin(this),
                                   [] { engine::Log::Info("Debug Free Coins Collected"); });
}

}  // namespace zelto::inline ui

#include "engine/ui/LayoutElement.h"
#include "ui/kit/UIFreeCoinTimer.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/PopupParts.h"
#include "ui/store/StoreParts.h"
#include "ui/store/UIFreeCoinsButton.h"
#include "ui/store/UIStoreProductButton.h"

namespace zelto::inline ui {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr float kCardWidth = 476.0f;
constexpr float kTitleHeight = 64.0f;
constexpr float kAdFreeTileWidth = 128.0f;
constexpr float kAdFreeTileHeight = 180.0f;
// The step leaves 14 units between tiles 128 wide. Three tiles span 128 + 2 * 142 = 412, the width
// of the captions and promo tiles, so a change to one of these numbers affects the others.
constexpr float kAdFreeTileStep = 142.0f;
constexpr float kPromoHeight = 220.0f;
// Leaves 220 - 172 = 48 units above the tile, which hold the caption's 40 and a gap of 8.
// AdFreeRow adds the same 48 to its tile height.
constexpr float kPromoTileHeight = 172.0f;

GameObject* FixedRow(const std::string& name, GameObject* parent, float height) {
    return PopupParts::Row(name, parent, height);
}

RectTransform* RightArea(GameObject* tile, const std::string& name, float width) {
    RectTransform* area = PopupParts::Place(name, tile, Vector2(1, 0.5f), Vector2(-16, 0), Vector2(width, 64));
    return area;
}

void FreeCoinTile(UIPopup_Store& store, GameObject* content, const PopupStyle& style) {
    const engine::Weak<UIPopup_Store> self = &store;
    engine::ui::Label* bottom = nullptr;
    GameObject* tile = StoreParts::WideTile(
        content, style, "FreeCoins", "Free coins", style.gold,
        [self] {
            if (UIPopup_Store* s = self.Get()) s->OnClick_FreeCoins();
        },
        &bottom);
    RectTransform* collect = RightArea(tile, "Collect", 150);
    PopupParts::RoundedFill(collect->gameObject(), 32, style.primary);
    PopupParts::Text("Text", collect->gameObject(), "Collect", style.body, true, style.onPrimary);
    RectTransform* badge = PopupParts::Place("Badge", tile, Vector2(1, 1), Vector2(-6, -6), Vector2(36, 36));
    PopupParts::Circle(badge->gameObject(), 72, style.notification);
    PopupParts::Text("Text", badge->gameObject(), "!", style.small, true, style.onPrimary);
    // Lies on the same spot as the collect area, with the same width; UIFreeCoinsButton shows one
    // or the other.
    RectTransform* timerArea = RightArea(tile, "Timer", 150);
    UICountdownTimerStyle timerStyle;
    timerStyle.ink = style.ink;
    timerStyle.fontSize = style.body;
    timerStyle.width = 150;
    timerStyle.height = 64;
    UICountdownTimer::Build<UIFreeCoinTimer>(timerArea->gameObject(), "Text", timerStyle);
    tile->AddComponentWith<UIFreeCoinsButton>([&](UIFreeCoinsButton& b) {
        b.collectView = collect->gameObject();
        b.badge = badge->gameObject();
        b.timerView = timerArea->gameObject();
        b.bottomLabel = bottom;
    });
    // FreeCoinOrigin reads this tile to find where the coins start their flight.
    store.freeCoinButton = tile;
}

GameObject* AdFreeRow(GameObject* content, const PopupStyle& style) {
    GameObject* row = FixedRow("AdFree", content, 48 + kAdFreeTileHeight);
    RectTransform* caption = PopupParts::Place("Caption", row, Vector2(0.5f, 1), Vector2(0, 0), Vector2(412, 40));
    PopupParts::Text("Text", caption->gameObject(), "Go ad free", style.body, true, style.ink);
    const std::pair<const char*, const char*> tiles[] = {
        {"AdsOff1", "AD_FREE_DAYS_1"}, {"AdsOff7", "AD_FREE_DAYS_7"}, {"AdsOff30", "AD_FREE_DAYS_30"}};
    // x takes the values -142, 0 and 142, so the middle tile sits on the row's centre line.
    float x = -kAdFreeTileStep;
    for (const auto& [name, product] : tiles) {
        StoreParts::Pin(
            StoreParts::ProductTile(row, style, name, product, Vector2(kAdFreeTileWidth, kAdFreeTileHeight)),
            Vector2(0.5f, 0), Vector2(x, 0));
        x += kAdFreeTileStep;
    }
    return row;
}

GameObject* PromoRow(GameObject* content, const PopupStyle& style, const std::string& name, const std::string& title,
                     const std::string& productId) {
    GameObject* row = FixedRow(name, content, kPromoHeight);
    RectTransform* caption = PopupParts::Place("Caption", row, Vector2(0.5f, 1), Vector2(0, 0), Vector2(412, 40));
    PopupParts::Text("Text", caption->gameObject(), title, style.body, true, style.ink);
    StoreParts::Pin(StoreParts::ProductTile(row, style, "Product", productId, Vector2(412, kPromoTileHeight)),
                    Vector2(0.5f, 0), Vector2(0, 0));
    return row;
}

void SocialTile(GameObject* content, const PopupStyle& style, const std::string& name, const std::string& title,
                const std::string& rewardId, UIStoreSocialButton::SocialPlatform platform) {
    engine::ui::Label* bottom = nullptr;
    // No tap handler is passed, because the tap must reach the social component, which can be
    // added only once the tile exists. The button is added at the end instead.
    GameObject* tile = StoreParts::WideTile(content, style, name, title, style.primary, nullptr, &bottom);
    RectTransform* claim = RightArea(tile, "Claim", 130);
    PopupParts::RoundedFill(claim->gameObject(), 32, style.primary);
    PopupParts::Text("Text", claim->gameObject(), "Claim", style.body, true, style.onPrimary);
    auto* social = tile->AddComponentWith<UIStoreSocialButton>([&](UIStoreSocialButton& s) {
        s.rewardId = rewardId;
        s.bottomLabel = bottom;
        s.socialPlatform = platform;
    });
    const engine::Weak<UIStoreSocialButton> self = social;
    tile->AddComponent<engine::ui::Button>()->onClick.Add([self] {
        if (UIStoreSocialButton* s = self.Get()) s->OnClick_Claim();
    });
}

}  // namespace

UIPopup_Store* UIPopup_Store::Create(GameObject* parent, const PopupStyle& style) {
    using Kind = PopupParts::ButtonKind;
    GameObject* root = PopupParts::PopupRoot("Store", parent);
    // Built hidden: the tiles wake on the first showing, under their store.
    root->SetActive(false);
    auto* store = root->AddComponent<UIPopup_Store>();
    const engine::Weak<UIPopup_Store> self = store;
    PopupParts::Backdrop(root, style)->ShowImmediate();
    UIGlobalHeader::Create(root, style);

    GameObject* card = PopupParts::Card(root, style, Vector2(kCardWidth, 0));
    auto* cardRect = static_cast<RectTransform*>(card->transform());
    const float top = style.headerHeight + style.margin;
    const float bottom = style.margin;
    // The card stretches with its parent's height, so the size delta is what to take off and the
    // position shifts the centre. With top 100 and bottom 20 in a parent 1000 high, the card is
    // 880 high and its centre moves down by 40, leaving just those two gaps.
    cardRect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 1));
    cardRect->SetSizeDelta(Vector2(kCardWidth, -(top + bottom)));
    cardRect->SetAnchoredPosition(Vector2(0, (bottom - top) / 2));
    PopupParts::EnterTween(card, style);

    RectTransform* title =
        PopupParts::Place("Title", card, Vector2(0.5f, 1), Vector2(0, -style.margin / 2), Vector2(412, kTitleHeight));
    PopupParts::Text("Text", title->gameObject(), "Coin store", style.heading, true, style.ink);
    // GetHeaderObject returns this title to callers of the scroll header interface.
    store->firstElement = title;
    RectTransform* close = PopupParts::Place("Close", card, Vector2(1, 1), Vector2(-12, -12), Vector2(72, 72));
    // The circle has to be a raycast target, or the close button would have no surface to tap.
    PopupParts::Circle(close->gameObject(), 144, StoreParts::TileFill(style, style.ink))->raycastTarget = true;
    PopupParts::Text("Text", close->gameObject(), "X", style.body, true, style.ink);
    close->gameObject()->AddComponent<engine::ui::Button>()->onClick.Add([self] {
        if (UIPopup_Store* s = self.Get()) s->OnClick_Close();
    });

    RectTransform* scroll = PopupParts::Stretch("Scroll", card);
    // The space kept free for the title. With a margin of 20 and spacing of 10 it is 10 + 64 + 10
    // = 84; the scroll area then loses 84 + 20 = 104 in height and moves down by 32, which leaves
    // 84 above and 20 below.
    const float scrollTop = style.margin / 2 + kTitleHeight + style.spacing;
    scroll->SetSizeDelta(Vector2(-2 * style.margin, -(scrollTop + style.margin)));
    scroll->SetAnchoredPosition(Vector2(0, -(scrollTop - style.margin) / 2));
    engine::ui::ScrollRect* scrollRect = PopupParts::VerticalScroll(scroll->gameObject(), style.spacing);
    RectTransform* content = scrollRect->content.Get();
    auto* group = content->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    store->scrollRect = scrollRect;
    store->contentRoot = content->gameObject();
    store->contentRootCanvasGroup = group;

    GameObject* list = content->gameObject();
    FreeCoinTile(*store, list, style);
    GameObject* hurryRow = FixedRow("VIPHurry", list, style.buttonHeight);
    PopupParts::PillButton("Button", hurryRow, style, Kind::Primary, "Collect your VIP bonus", 412, [self] {
        if (UIPopup_Store* s = self.Get()) s->OnClick_CompleteRewardVIPCoins();
    });
    // Still switched on at this point; ShowRoutine hides it at the start of each showing.
    store->vipRewardHurry = hurryRow;
    store->adStoreButtons.emplace_back(AdFreeRow(list, style));
    // All three bundle rows are built whatever the date or player; LayoutRoutine picks the ones to
    // show each time it runs.
    store->promoWelcome = PromoRow(list, style, "PromoWelcome", "Welcome bundle", "AD_FREE_DAYS_BUNDLE_WELCOME");
    store->promoValue = PromoRow(list, style, "PromoValue", "Value bundle", "AD_FREE_DAYS_BUNDLE_VALUE");
    store->promoCoins = PromoRow(list, style, "PromoCoins", "Coin day bundle", "AD_FREE_DAYS_BUNDLE_COIN_PROMO");
    using Platform = UIStoreSocialButton::SocialPlatform;
    SocialTile(list, style, "MailingList", "Mailing list", "SOCIAL_MAILING_LIST", Platform::MailingList);
    SocialTile(list, style, "Facebook", "Like our page", "SOCIAL_FACEBOOK", Platform::Facebook);
    SocialTile(list, style, "Twitter", "Follow us", "SOCIAL_TWITTER", Platform::Twitter);
    SocialTile(list, style, "Share", "Share the game", "SOCIAL_SHARE", Platform::Share);
    GameObject* debugRow = FixedRow("DebugCoins", list, style.buttonHeight);
    PopupParts::PillButton("Button", debugRow, style, Kind::Secondary, "Debug coins", 412, [self] {
        if (UIPopup_Store* s = self.Get()) s->OnClick_FreeCoinsDebug();
    });
    store->debugCoinsButton = debugRow;
    return store;
}

}  // namespace zelto::inline ui
