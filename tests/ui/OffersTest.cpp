// The remove-ads offer and the bundle offers, and the shipped catalogue
// against every product and reward tile the registry builds.

#include <gtest/gtest.h>

#include <memory>

#include "ui/StoreFixture.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/store/UIPopup_Bundle.h"
#include "ui/store/UIPopup_RemoveAds.h"
#include "ui/store/UIStoreProductButton.h"
#include "ui/store/UIStoreSocialButton.h"

using namespace zelto;

namespace {

using namespace zelto::ui;

class OffersTest : public uitest::StoreTest {
protected:
    void SetUp() override {
        uitest::StoreTest::SetUp();
        offer = UIGlobal::RemoveAds();
        ASSERT_NE(offer, nullptr);
    }
    // A catalogue of 1 day for 100 coins and 7 days for 500; the 30-day item
    // costs more than any balance below tried.
    static void SmallCatalogue() {
        auto store = std::make_unique<StoreConfig>();
        store->coinPurchasableProducts = {{"AD_FREE_DAYS_1", 100}, {"AD_FREE_DAYS_7", 500}, {"AD_FREE_DAYS_30", 5000}};
        store->adFreeDays = {{"AD_FREE_DAYS_1", 1}, {"AD_FREE_DAYS_7", 7}, {"AD_FREE_DAYS_30", 30}};
        StoreConfig::Set(std::move(store));
    }
    static bool Shown(const engine::Weak<UIStoreProductButton>& tile) { return tile->gameObject()->activeSelf(); }

    UIPopup_RemoveAds* offer = nullptr;
};

TEST_F(OffersTest, TileChoiceReadsOnlyTheOneAndSevenDayCosts) {
    SmallCatalogue();
    struct Case {
        int balance;
        const char* shown;
    };
    const Case cases[] = {{0, "30"}, {99, "30"}, {100, "1"}, {499, "1"}, {500, "7"}, {100000, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        SetCoins(c.balance);
        offer->OpenPopup(nullptr);
        engine.Step(kStep);
        EXPECT_EQ(Shown(offer->btnAdsOff1), std::string(c.shown) == "1");
        EXPECT_EQ(Shown(offer->btnAdsOff7), std::string(c.shown) == "7");
        EXPECT_EQ(Shown(offer->btnAdsOff30), std::string(c.shown) == "30");
        EXPECT_FALSE(offer->closeArea->activeSelf());
        offer->Close();
        engine.Step(kStep);
    }
}

// After a purchase the offer waits, close area shown, for the last ad-free
// token to land on the header; then it closes and calls back once.
TEST_F(OffersTest, SuccessfulPurchaseClosesAfterTheLastTokenLands) {
    SmallCatalogue();
    SetCoins(600);
    int hidden = 0;
    offer->OpenPopup([&] { ++hidden; });
    engine.Step(kStep);
    ASSERT_TRUE(Shown(offer->btnAdsOff7));
    std::vector<bool> answers;
    offer->PurchaseWithCoins(*offer->btnAdsOff7->coinProductData, offer->btnAdsOff7->gameObject(),
                             [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(record.items, std::vector<std::string>{"purchaseWithCoins/AD_FREE_DAYS_7"});
    UIGlobal::AdFreeTimeDialog()->OnClick_Confirm();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(UIGlobal::BusyIndicator()->isOpen());
    ASSERT_GT(UIGlobal::Blinger()->numActiveBlings(), 0);
    EXPECT_TRUE(offer->isOpen());
    EXPECT_TRUE(offer->closeArea->activeSelf());
    // It stays open while a token flies, and closes the frame the last lands.
    while (UIGlobal::Blinger()->numActiveBlings() > 0) {
        EXPECT_TRUE(offer->isOpen());
        EXPECT_EQ(hidden, 0);
        engine.Step(kStep);
    }
    engine.Step(kStep);
    EXPECT_FALSE(offer->isOpen());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(data->GetCoinBalance(), 100);
    EXPECT_TRUE(data->IsVIP());
    engine.RunFor(1.0f, kStep);
    EXPECT_EQ(hidden, 1);
}

TEST_F(OffersTest, DeclinedOrShortPurchaseLeavesTheOfferOpen) {
    SmallCatalogue();
    SetCoins(150);
    offer->OpenPopup(nullptr);
    engine.Step(kStep);
    // The "Go ad free" question declined.
    offer->PurchaseWithCoins(*offer->btnAdsOff1->coinProductData, offer->btnAdsOff1->gameObject(), nullptr);
    UIGlobal::AdFreeTimeDialog()->OnClick_Cancel();
    engine.RunFor(0.5f, kStep);
    EXPECT_TRUE(offer->isOpen());
    // Too few coins for the 30-day item.
    offer->PurchaseWithCoins({"AD_FREE_DAYS_30", 5000}, offer->btnAdsOff30->gameObject(), nullptr);
    ASSERT_TRUE(UIGlobal::Dialog()->isOpen());
    PressKey(engine::KeyCode::Escape);
    engine.RunFor(0.5f, kStep);
    EXPECT_TRUE(offer->isOpen());
    EXPECT_FALSE(offer->closeArea->activeSelf());
    EXPECT_FALSE(UIGlobal::BusyIndicator()->isOpen());
    EXPECT_EQ(data->GetCoinBalance(), 150);
}

TEST_F(OffersTest, HideCallbackRunsOnceAndAPendingOneRunsBeforeANewOpening) {
    std::vector<std::string> calls;
    offer->OpenPopup([&] { calls.push_back("first"); });
    engine.Step(kStep);
    sounds.clear();
    PressKey(engine::KeyCode::Escape);  // the close button
    EXPECT_FALSE(offer->isOpen());
    EXPECT_EQ(sounds.front(), SoundscapeEvents::UI1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});

    // An opening while the offer is open and its callback pending.
    offer->OpenPopup([&] { calls.push_back("second"); });
    offer->OpenPopup([&] { calls.push_back("third"); });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "UIPopup_RemoveAds::OpenPopup - onHideCallback is not null!"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    offer->OnClick_Close();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(offer->hasHideCallback());
}

// A bundle closes after the purchase's answer, whatever it was.
TEST_F(OffersTest, BundleClosesWhateverTheAnswer) {
    UIPopup_Bundle* bundle = UIGlobal::BundleWelcome();
    auto* tile = bundle->GetComponentInChildren<UIStoreProductButton>(true);
    const auto product = StoreConfig::Get().GetCoinPurchasableProduct(tile->productId);
    ASSERT_TRUE(product);
    struct Case {
        const char* name;
        int coins;
        bool confirm;
        bool expected;
    };
    const Case cases[] = {
        {"too few coins", product->cost - 1, false, false},
        {"question declined", product->cost, false, false},
        {"bought", product->cost, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCoins(c.coins);
        bundle->OpenPopup();
        engine.Step(kStep);
        std::vector<bool> answers;
        bundle->PurchaseWithCoins(*product, tile->gameObject(), [&](bool ok) { answers.push_back(ok); });
        if (c.coins < product->cost) {
            ASSERT_TRUE(UIGlobal::Dialog()->isOpen());
            PressKey(engine::KeyCode::Escape);
        } else if (c.confirm) {
            UIGlobal::AdFreeTimeDialog()->OnClick_Confirm();
        } else {
            UIGlobal::AdFreeTimeDialog()->OnClick_Cancel();
        }
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
        EXPECT_FALSE(bundle->isOpen());
        EXPECT_FALSE(UIGlobal::BusyIndicator()->isOpen());
        EXPECT_EQ(data->GetCoinBalance(), c.expected ? 0 : c.coins);
        LandFlights();
    }
    EXPECT_TRUE(record.items.empty());
}

// The shipped catalogue: every product tile of the registry's popups names an
// item with a reward row, and every one-time reward tile a coin reward.
TEST_F(OffersTest, EveryTileOfTheShippedPopupsResolves) {
    engine::GameObject* root = UIGlobal::Instance()->gameObject();
    const auto products = root->GetComponentsInChildren<UIStoreProductButton>(true);
    ASSERT_GE(products.size(), 9u);  // store: 3 ad-free, 3 promos; offer: 3; bundles: 3
    const StoreConfig& store = StoreConfig::Get();
    for (const UIStoreProductButton* tile : products) {
        SCOPED_TRACE(tile->productId);
        const auto product = store.GetCoinPurchasableProduct(tile->productId);
        ASSERT_TRUE(product);
        EXPECT_GT(product->cost, 0);
        EXPECT_TRUE(store.GetAdFreeDays(product->id) || store.GetCurrency(product->id));
    }
    for (const UIStoreSocialButton* social : root->GetComponentsInChildren<UIStoreSocialButton>(true)) {
        SCOPED_TRACE(social->rewardId);
        EXPECT_TRUE(store.GetCurrency(social->rewardId));
    }
    // The offer's tiles are the 1-, 7- and 30-day items its choice relies on.
    EXPECT_EQ(store.GetAdFreeDays(offer->btnAdsOff1->productId)->value, 1);
    EXPECT_EQ(store.GetAdFreeDays(offer->btnAdsOff7->productId)->value, 7);
    EXPECT_EQ(store.GetAdFreeDays(offer->btnAdsOff30->productId)->value, 30);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "StoreConfig"));
}

}  // namespace
