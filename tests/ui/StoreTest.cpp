// The coin store: free coins (plain, doubled by a video, VIP twice), the
// free-coin tile's boundary, the three-frame layout, one-time social rewards,
// product tiles and the close callback.

#include <gtest/gtest.h>

#include "config/AppSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/ports/ISharing.h"
#include "platform/clock/DeviceClock.h"
#include "ui/StoreFixture.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "ui/store/UIFreeCoinsButton.h"
#include "ui/store/UIPopup_FreeCoins.h"
#include "ui/store/UIPopup_Store.h"
#include "ui/store/UIStoreProductButton.h"
#include "ui/store/UIStoreSocialButton.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using namespace zelto::ui;
using Result = UIPopup_Dialog::Result;

class CoinStoreTest : public uitest::StoreTest {
protected:
    void SetUp() override {
        uitest::StoreTest::SetUp();
        store = UIGlobal::Store();
        ASSERT_NE(store, nullptr);
    }
    void Open() {
        store->OpenPopup();
        engine.RunFor(0.1f, kStep);
    }
    UIFreeCoinsButton* freeCoinTile() { return store->freeCoinButton->GetComponent<UIFreeCoinsButton>(); }
    bool ShowsCollect() {
        UIFreeCoinsButton* tile = freeCoinTile();
        return tile->collectView->activeSelf() && tile->badge->activeSelf() && !tile->timerView->activeSelf();
    }
    UIStoreSocialButton* Social(const char* name) {
        return store->contentRoot->transform()->Find(name)->gameObject()->GetComponent<UIStoreSocialButton>();
    }

    UIPopup_Store* store = nullptr;
};

// Every way through the free-coin dialog: what is granted and whether the
// free coins stay ready.
TEST_F(CoinStoreTest, FreeCoinDialogGrantsPlainDoubledOrNothing) {
    struct Case {
        const char* name;
        Result answer;
        std::optional<bool> videoRewards;  // the video's answer after Confirm
        int granted;
    };
    const Case cases[] = {
        {"collect", Result::Alternative, std::nullopt, 30},
        {"video watched", Result::Confirm, true, 60},
        {"video not rewarded", Result::Confirm, false, 0},
        {"dismissed", Result::Dismissed, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LastCollected(Interval() + 60.0);
        Open();
        const int before = data->GetCoinBalance();
        const int bonuses = record.freeBonuses;
        store->OnClick_FreeCoins();
        UIPopup_Dialog* dialog = UIGlobal::FreeCoinDialog();
        ASSERT_TRUE(dialog->isOpen());
        EXPECT_EQ(dialog->coinRewardText->text(), "30 coins");
        if (c.answer == Result::Alternative) dialog->OnClick_Alternative();
        if (c.answer == Result::Confirm) dialog->OnClick_Confirm();
        if (c.answer == Result::Dismissed) dialog->OnClick_Cancel();
        if (c.videoRewards) {
            ASSERT_TRUE(record.video);
            auto answer = std::move(record.video);
            record.video = nullptr;
            answer(*c.videoRewards);
        } else {
            EXPECT_FALSE(record.video);
        }
        LandFlights();
        EXPECT_EQ(data->GetCoinBalance(), before + c.granted);
        const bool collected = c.granted > 0;
        EXPECT_EQ(record.freeBonuses, bonuses + (collected ? 1 : 0));
        EXPECT_EQ(timers().NextFreeCoins() > TimeSpan::zero(), collected);
        EXPECT_EQ(ShowsCollect(), !collected);
        store->Close();
        engine.Step(kStep);
    }
    EXPECT_EQ(record.items.front(), "freeCoins/-");
}

TEST_F(CoinStoreTest, FreeCoinsBeforeTheirTimeOnlyPlayHerring) {
    LastCollected(60.0);
    Open();
    const int before = data->GetCoinBalance();
    sounds.clear();
    store->OnClick_FreeCoins();
    EXPECT_EQ(sounds, std::vector<SoundscapeEvents>{SoundscapeEvents::Herring});
    EXPECT_FALSE(UIGlobal::FreeCoinDialog()->isOpen());
    EXPECT_EQ(data->GetCoinBalance(), before);
    EXPECT_TRUE(record.items.empty());
}

// A VIP player gets 30 coins at once and 30 more through the VIP dialog,
// opened by the first flight's landing or by the hurry button, never both.
TEST_F(CoinStoreTest, VipGetsTwoGrantsWhicheverWayTheSecondIsTaken) {
    data->AddAdFreeDays(3, true);
    ASSERT_TRUE(data->IsVIP());
    UIPopup_Dialog* vip = UIGlobal::FreeCoinVIPDialog();
    for (const bool tapHurry : {false, true}) {
        SCOPED_TRACE(tapHurry ? "hurry button" : "landing");
        LastCollected(Interval() + 60.0);
        Open();
        EXPECT_FALSE(store->vipRewardHurry->activeSelf());
        const int before = data->GetCoinBalance();
        store->OnClick_FreeCoins();
        EXPECT_FALSE(UIGlobal::FreeCoinDialog()->isOpen());
        EXPECT_EQ(data->GetCoinBalance(), before + 30);
        EXPECT_GT(timers().NextFreeCoins(), TimeSpan::zero());
        EXPECT_TRUE(store->vipRewardHurry->activeSelf());
        if (tapHurry) {
            store->OnClick_CompleteRewardVIPCoins();
            EXPECT_TRUE(vip->isOpen());
        }
        LandFlights();
        ASSERT_TRUE(vip->isOpen());
        EXPECT_FALSE(store->vipRewardHurry->activeSelf());
        EXPECT_EQ(vip->coinRewardText->text(), "30 coins");
        vip->OnClick_Cancel();  // any answer grants
        LandFlights();
        EXPECT_FALSE(vip->isOpen());
        EXPECT_EQ(data->GetCoinBalance(), before + 60);
        store->Close();
        engine.Step(kStep);
    }
    EXPECT_EQ(record.freeBonuses, 2);
}

// At the exact instant of the next collection the tile still shows its timer
// (strictly before now), while a tap is already accepted (no time remains).
TEST_F(CoinStoreTest, FreeCoinTileAtTheInstantShowsTimerButTheTapIsAccepted) {
    platform::DeviceClock::SetFake(platform::DeviceClock::UtcNow());
    LastCollected(Interval());
    Open();
    EXPECT_EQ(timers().NextFreeCoinCollectionDate(), GameTime::Now());
    EXPECT_FALSE(ShowsCollect());
    store->OnClick_FreeCoins();
    EXPECT_TRUE(UIGlobal::FreeCoinDialog()->isOpen());
    UIGlobal::FreeCoinDialog()->OnClick_Cancel();
    // One tick later the tile turns within its 0.3 s poll.
    platform::DeviceClock::AdvanceFake(std::chrono::milliseconds(1));
    engine.RunFor(UIFreeCoinsButton::kPollSeconds + 0.05f, kStep);
    EXPECT_TRUE(ShowsCollect());
    platform::DeviceClock::UseDevice();
}

// The tile and the header's free-coin dot follow a collection at once.
TEST_F(CoinStoreTest, ACollectionTurnsTheTileAndTheHeaderDotAtOnce) {
    LastCollected(Interval() + 60.0);
    Open();
    UIGlobalHeader* header = UIGlobal::Header();
    ASSERT_NE(header, nullptr);
    UIGlobalHeader::SetAllowFreeCoinNotification(true);
    engine.RunFor(UIGlobalHeader::kDotPollSeconds + 0.1f, kStep);
    ASSERT_TRUE(ShowsCollect());
    ASSERT_TRUE(header->coinNotification->activeSelf());
    store->OnClick_FreeCoins();
    UIGlobal::FreeCoinDialog()->OnClick_Alternative();
    EXPECT_FALSE(ShowsCollect());
    EXPECT_FALSE(header->coinNotification->activeSelf());
    UIGlobalHeader::SetAllowFreeCoinNotification(false);
}

// The list fades in on the third frame after showing, laid out anew, and the
// show scrolls to the top and asks for an advert preload.
TEST_F(CoinStoreTest, ShowingLaysTheListOutOverThreeFrames) {
    engine::ui::CanvasGroup* group = store->contentRootCanvasGroup.Get();
    store->OpenPopup();
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(record.preloads, 1);
    EXPECT_EQ(store->scrollRect->verticalNormalizedPosition(), 1.0f);
    engine.Step(kStep);
    EXPECT_EQ(group->alpha(), 0.0f);
    engine.Step(kStep);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(store->contentRoot->activeSelf());
}

TEST_F(CoinStoreTest, PromoTilesFollowTheWelcomePeriod) {
    Open();
    ASSERT_GT(timers().ExpiryOfWelcomeBundle(), TimeSpan::zero());
    EXPECT_TRUE(store->promoWelcome->activeSelf());
    EXPECT_FALSE(store->promoValue->activeSelf());
    EXPECT_EQ(store->promoCoins->activeSelf(), timers().IsCoinPromoDay());
    store->Close();
    GameTime::AddOffset(std::chrono::hours(24 * 4));
    Open();
    EXPECT_FALSE(store->promoWelcome->activeSelf());
    EXPECT_TRUE(store->promoValue->activeSelf());
    for (const auto& tile : store->adStoreButtons) EXPECT_TRUE(tile->activeSelf());
}

// The mailing-list reward: link, coins at once, bit 2 of the mask, the tile
// hidden now and on every later showing; a restart grants nothing again.
TEST_F(CoinStoreTest, SocialRewardIsClaimedOnceAndStaysHidden) {
    Open();
    UIStoreSocialButton* mailing = Social("MailingList");
    ASSERT_TRUE(mailing->gameObject()->activeSelf());
    EXPECT_EQ(mailing->bottomLabel->text(), "50 coins");
    const int before = data->GetCoinBalance();
    mailing->OnClick_Claim();
    EXPECT_EQ(record.links, std::vector<std::string>{URLs::MAILING_LIST()});
    EXPECT_EQ(record.items, std::vector<std::string>{"share/mailingList"});
    EXPECT_EQ(data->GetCoinBalance(), before + 50);
    EXPECT_EQ(data->GetSocialRewardClaimedMask(), 2);
    EXPECT_FALSE(mailing->gameObject()->activeSelf());
    // A second claim (a double tap) pays nothing.
    mailing->OnClick_Claim();
    EXPECT_EQ(data->GetCoinBalance(), before + 50);
    store->Close();
    Open();
    EXPECT_FALSE(Social("MailingList")->gameObject()->activeSelf());
    EXPECT_TRUE(Social("Facebook")->gameObject()->activeSelf());

    // Free coins collected too; loaded again from the save, the balance, the
    // claim and the collection are unchanged.
    LastCollected(Interval() + 60.0);
    store->OnClick_FreeCoins();
    UIGlobal::FreeCoinDialog()->OnClick_Alternative();
    LandFlights();
    ASSERT_EQ(data->GetCoinBalance(), before + 80);
    store->Close();
    data = &PlayerData::Install();
    bool loaded = false;
    data->Load([&loaded] { loaded = true; });
    ASSERT_TRUE(engine.RunUntil([&] { return loaded; }, 30.0f, 0.05f));
    EXPECT_EQ(data->GetCoinBalance(), before + 80);
    Open();
    EXPECT_FALSE(Social("MailingList")->gameObject()->activeSelf());
    EXPECT_FALSE(ShowsCollect());
    store->OnClick_FreeCoins();
    EXPECT_FALSE(UIGlobal::FreeCoinDialog()->isOpen());
    EXPECT_EQ(data->GetCoinBalance(), before + 80);
}

// A share sheet that answers as told and counts what it was asked to show.
class ScriptedSharing : public ISharing {
public:
    void ShowShareSheet(const std::string& /*text*/, const std::string& image,
                        std::function<void(bool)> callback) override {
        images.push_back(image);
        if (callback) callback(answer);
    }
    bool answer = false;
    std::vector<std::string> images;
};

// The share tile pays once, after a share the sheet closed; a cancelled or
// failed share pays nothing and leaves the tile.
TEST_F(CoinStoreTest, OnlyACompletedSharePaysTheShareReward) {
    ScriptedSharing sheet;
    Services::Lend<ISharing>(&sheet);
    Open();
    UIStoreSocialButton* share = Social("Share");
    ASSERT_NE(share, nullptr);
    const int before = data->GetCoinBalance();
    share->OnClick_Claim();
    EXPECT_EQ(data->GetCoinBalance(), before);
    EXPECT_EQ(data->GetSocialRewardClaimedMask(), 0);
    EXPECT_TRUE(record.shares.empty());
    EXPECT_TRUE(share->gameObject()->activeSelf());

    sheet.answer = true;
    share->OnClick_Claim();
    EXPECT_EQ(data->GetCoinBalance(), before + 25);
    EXPECT_NE(data->GetSocialRewardClaimedMask(), 0);
    EXPECT_EQ(record.shares, std::vector<std::string>{"store"});
    EXPECT_FALSE(share->gameObject()->activeSelf());
    EXPECT_EQ(sheet.images, (std::vector<std::string>{"ShareImage", "ShareImage"}));
    EXPECT_EQ(record.items, (std::vector<std::string>{"share/share", "share/share"}));
    // Claimed: a reopened store hides the tile and a stray claim pays nothing.
    share->OnClick_Claim();
    EXPECT_EQ(data->GetCoinBalance(), before + 25);
    Services::Return<ISharing>(&sheet);
}

TEST_F(CoinStoreTest, UnknownRewardAndProductIdsAreLoggedAndRefused) {
    engine::GameObject* social = engine::GameObject::Create("Bad", store->contentRoot.Get());
    social->AddComponentWith<UIStoreSocialButton>([](UIStoreSocialButton& s) { s.rewardId = "NO_SUCH_REWARD"; });
    engine::GameObject* product = engine::GameObject::Create("BadProduct", store->contentRoot.Get());
    auto* tile = product->AddComponentWith<UIStoreProductButton>([](UIStoreProductButton& p) { p.productId = "NOPE"; });
    Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not find reward with id 'NO_SUCH_REWARD'"));
    EXPECT_FALSE(social->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing product ID 'NOPE'"));
    EXPECT_FALSE(tile->CanUseCoins());
    sounds.clear();
    tile->OnClick_Purchase();
    EXPECT_EQ(sounds, std::vector<SoundscapeEvents>{SoundscapeEvents::Herring});
    EXPECT_FALSE(UIGlobal::BusyIndicator()->isOpen());
}

TEST_F(CoinStoreTest, ProductTilesShowDaysAndCost) {
    Open();
    auto* week =
        store->contentRoot->transform()->Find("AdFree/AdsOff7")->gameObject()->GetComponent<UIStoreProductButton>();
    EXPECT_EQ(week->label->text(), "7 Days");
    EXPECT_EQ(week->bottomLabel->text(), "Ad free");
    EXPECT_EQ(week->coinCost->text(), "2000");
    EXPECT_TRUE(week->priceCoinsRoot->activeSelf());
    EXPECT_FALSE(week->pricePurchasedRoot->activeSelf());
    EXPECT_EQ(UIStoreProductButton::DaysText(1), "1 Day");
}

// A store purchase: the event, the busy indicator while the coin economy
// asks, the callback before the indicator closes.
TEST_F(CoinStoreTest, PurchaseThroughTheStoreAnswersItsCallbackOnce) {
    SetCoins(2500);
    Open();
    auto* week =
        store->contentRoot->transform()->Find("AdFree/AdsOff7")->gameObject()->GetComponent<UIStoreProductButton>();
    std::vector<bool> answers;
    store->PurchaseWithCoins(*week->coinProductData, week->gameObject(), [&](bool ok) {
        answers.push_back(ok);
        EXPECT_TRUE(UIGlobal::BusyIndicator()->isOpen());
    });
    EXPECT_EQ(record.items, std::vector<std::string>{"purchaseWithCoins/AD_FREE_DAYS_7"});
    ASSERT_TRUE(UIGlobal::AdFreeTimeDialog()->isOpen());
    UIGlobal::AdFreeTimeDialog()->OnClick_Confirm();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(UIGlobal::BusyIndicator()->isOpen());
    EXPECT_EQ(data->GetCoinBalance(), 500);
    EXPECT_TRUE(data->IsVIP());
}

// A tap on a tile reaches its own popup's purchase: the store's event, the
// busy indicator and the coin economy's question.
TEST_F(CoinStoreTest, TappingATileBuysThroughItsPopup) {
    SetCoins(500);
    Open();
    engine.RunFor(0.5f, kStep);
    Tap(store->contentRoot->transform()->Find("AdFree/AdsOff1")->gameObject());
    EXPECT_EQ(record.items, std::vector<std::string>{"purchaseWithCoins/AD_FREE_DAYS_1"});
    EXPECT_TRUE(UIGlobal::BusyIndicator()->isOpen());
    ASSERT_TRUE(UIGlobal::AdFreeTimeDialog()->isOpen());
    UIGlobal::AdFreeTimeDialog()->OnClick_Confirm();
    EXPECT_FALSE(UIGlobal::BusyIndicator()->isOpen());
    EXPECT_EQ(data->GetCoinBalance(), 100);
}

TEST_F(CoinStoreTest, OneCloseCallbackAtATime) {
    std::vector<std::string> calls;
    store->SetCloseCallback([&] { calls.push_back("first"); });
    store->SetCloseCallback([&] { calls.push_back("second"); });
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "A close callback has already been set in the store screen"));
    Open();
    sounds.clear();
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(store->isOpen());
    EXPECT_EQ(sounds.front(), SoundscapeEvents::UI1);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    Open();
    store->Close();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CoinStoreTest, DebugCoinsShowOnlyInAdminMode) {
    Open();
    EXPECT_FALSE(store->debugCoinsButton->activeSelf());
    store->Close();
    AppSettings::EnableAdminMode(true);
    Open();
    EXPECT_TRUE(store->debugCoinsButton->activeSelf());
    const int before = data->GetCoinBalance();
    const DateTime next = timers().NextFreeCoinCollectionDate();
    store->OnClick_FreeCoinsDebug();
    LandFlights();
    EXPECT_EQ(data->GetCoinBalance(), before + 500);
    EXPECT_EQ(timers().NextFreeCoinCollectionDate(), next);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Debug Free Coins Collected"));
    AppSettings::EnableAdminMode(false);
}

// The dialog's video button follows whether a video is loaded.
TEST_F(CoinStoreTest, VideoButtonFollowsTheLoadedVideo) {
    UIPopup_Dialog* dialog = UIGlobal::FreeCoinDialog();
    auto* state = dialog->GetComponent<UIPopup_FreeCoins>();
    ASSERT_NE(state, nullptr);
    engine::ui::CanvasGroup* button = state->videoRewardButton.Get();
    dialog->Confirm(nullptr);
    EXPECT_EQ(button->alpha(), 0.5f);
    EXPECT_FALSE(button->interactable());
    record.videoLoaded = true;
    engine.RunFor(UIPopup_FreeCoins::kPollSeconds + 0.05f, kStep);
    EXPECT_EQ(button->alpha(), 1.0f);
    EXPECT_TRUE(button->interactable());
}

}  // namespace
