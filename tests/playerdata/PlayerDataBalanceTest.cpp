// Balances, hints, ad-free days and the change events of the player data
// facade, special-event progress and the facade as the installed service.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerDataTestSupport.h"
#include "gameplay/ports/IPlayerData.h"
#include "utility/Services.h"

using namespace zelto;

using namespace savetest;

namespace {

// Every change event of a facade, in the order raised.
struct EventLog {
    // Each callback captures `this`, so a log must stay where it was built while it is subscribed.
    // The number in a hint entry is the HintType value: "earnHint 0 loud" is a clue, earned with
    // silent false.
    explicit EventLog(IPlayerData& data) {
        subs +=
            data.onEarnCoin.Subscribe([this](bool silent) { events.push_back(std::string("earnCoin ") + B(silent)); });
        subs += data.onSpendCoin.Subscribe([this] { events.push_back("spendCoin"); });
        subs += data.onEarnHint.Subscribe([this](HintType t, bool silent) {
            events.push_back("earnHint " + std::to_string(static_cast<int>(t)) + " " + B(silent));
        });
        subs += data.onSpendHint.Subscribe(
            [this](HintType t) { events.push_back("spendHint " + std::to_string(static_cast<int>(t))); });
        subs += data.onNoAdsChanged.Subscribe([this] { events.push_back("noAds"); });
    }
    static const char* B(bool b) { return b ? "silent" : "loud"; }
    std::vector<std::string> events;
    // Declared last, so it is destroyed before the vector the callbacks write to.
    engine::SubscriptionBag subs;
};

class PlayerDataBalance : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        // Every test here starts from a loaded first run: no coins, one clue and one powerup.
        Load();
    }
};

TEST_F(PlayerDataBalance, BalancesAreEarnedMinusSpentAndEachChangeRaisesItsEvent) {
    EventLog log(*data);
    data->EarnCoins(50, true);
    data->EarnCoins(5, false);
    data->SpendCoin(20);
    EXPECT_TRUE(data->EarnClues(2, false));
    EXPECT_TRUE(data->EarnPowerups(3, true));
    data->SpendHintBalance(HintType::Clue, 1);
    data->SpendHintBalance(HintType::Powerup, 2);
    // A hint type that is neither clue nor powerup is ignored: no event is raised, and its balance
    // and spend read 0 below.
    data->SpendHintBalance(static_cast<HintType>(7), 1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"earnCoin silent", "earnCoin loud", "spendCoin", "earnHint 0 loud",
                                                    "earnHint 1 silent", "spendHint 0", "spendHint 1"}));
    EXPECT_EQ(data->GetCoinBalance(), 35);
    // The leading 1 in this sum and the next is the start grant, which counts as earned.
    EXPECT_EQ(data->GetClueBalance(), 1 + 2 - 1);
    EXPECT_EQ(data->GetPowerupBalance(), 1 + 3 - 2);
    EXPECT_EQ(data->GetHintBalance(HintType::Clue), 2);
    EXPECT_EQ(data->GetHintSpend(HintType::Powerup), 2);
    EXPECT_EQ(data->GetHintBalance(static_cast<HintType>(7)), 0);
    EXPECT_EQ(data->GetHintSpend(static_cast<HintType>(7)), 0);
    // The save already holds every change.
    const Dict currency = SavedFile()["CURRENCY"];
    // Earned and spent coins are stored as two growing totals, and the balance of 35 is worked out
    // as 55 - 20.
    EXPECT_EQ(currency["coe"], 55);
    EXPECT_EQ(currency["cos"], 20);
    EXPECT_EQ(currency["cps"], 2);
}

TEST_F(PlayerDataBalance, AChangeThatCouldNotBeStoredRaisesNothingAndReportsFailure) {
    Dict& currency = *Store().currency.mutableValues();
    // Text in place of a number makes this counter unreadable. An earn must leave it as it is,
    // since starting again from 0 would destroy what was stored.
    currency["coe"] = "lots";
    currency["cls"] = 1e12;  // beyond a 32-bit count
    Dict& purchases = *Store().purchases.mutableValues();
    purchases["aft"] = "soon";
    EventLog log(*data);
    testsupport::LogCapture errors;

    data->EarnCoins(10, false);
    EXPECT_FALSE(data->SpendClue(1));
    EXPECT_FALSE(data->AddAdFreeDays(1, false));
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(errors.Count(engine::LogLevel::Error, "CurrencyDataValue::EarnCoins()"), 1);
    EXPECT_EQ(Store().currency.values()->at("coe"), "lots");
    // The other counters still work.
    data->SpendCoin(1);
    // Spending adds to its own total, "cos", so the unreadable "coe" does not stop it, and this is
    // the first event the log receives.
    EXPECT_EQ(log.events, std::vector<std::string>{"spendCoin"});
}

TEST_F(PlayerDataBalance, AdFreeDaysRunFromNowOrFromTheStoredEnd) {
    EventLog log(*data);
    // The end lies 500 seconds in the past, so the new day is counted from now. Counting from the
    // old end would give a result 500 seconds short of the one expected below.
    Store().purchases.SetAdFreeTimestamp(1700000000.0 - 500.0);  // ended already
    EXPECT_FALSE(data->IsVIP());
    EXPECT_TRUE(data->AddAdFreeDays(1, false));
    EXPECT_DOUBLE_EQ(Store().purchases.GetAdFreeTimestamp(), 1700000000.0 + 86400.0);
    EXPECT_EQ(log.events, std::vector<std::string>{"noAds"});
    EXPECT_TRUE(data->IsVIP());
    EXPECT_EQ(data->GetAdFreeDays(), 1);
    // A started day counts as a whole one: with one second left the answer is still 1, and it
    // drops to 0 exactly at the end.
    SetClock(1700000000.0 + 86399.0);
    EXPECT_EQ(data->GetAdFreeDays(), 1);
    SetClock(1700000000.0 + 86400.0);
    EXPECT_EQ(data->GetAdFreeDays(), 0);
    EXPECT_FALSE(data->HasAdFreeDaysRemaining());

    // The clock now stands at 1700086400, so 2.5 days remain. Added days run from that stored end,
    // which keeps the remainder: 2.5 + 7 = 9.5.
    Store().purchases.SetAdFreeTimestamp(1700086400.0 + 2.5 * 86400.0);
    EXPECT_TRUE(data->AddAdFreeDays(7, true));
    EXPECT_EQ(data->GetAdFreeDays(), 10);  // 9.5 days, rounded up
    EXPECT_EQ(log.events.size(), 1u);      // silent
}

TEST_F(PlayerDataBalance, TheGuardedRulesAnswerNoBeforeTheLoadHasFinished) {
    // These steps bring about a state in which each rule answers yes. The refusals after NewRun()
    // can then only come from the missing load.
    data->AddAdFreeDays(3, true);
    data->EarnCoins(1000, true);
    auto store = std::make_unique<StoreConfig>();
    store->coinPurchasableProducts.push_back({"AD_FREE_DAYS_1", 100});
    StoreConfig::Set(std::move(store));
    EXPECT_TRUE(data->IsVIP());
    EXPECT_TRUE(data->CanAffordAdFreeDay());
    EXPECT_TRUE(data->HasWelcomeBundleAvailable());

    NewRun();  // a new facade, not loaded yet
    EXPECT_FALSE(data->IsVIP());
    EXPECT_FALSE(data->HasAdFreeDaysRemaining());
    EXPECT_EQ(data->GetAdFreeDays(), 0);
    EXPECT_FALSE(data->HasWelcomeBundleAvailable());
    EXPECT_FALSE(data->CanAffordAdFreeDay());
    EXPECT_EQ(data->GetCoinBalance(), 0);
    data->EarnCoins(5, false);  // no store yet: nothing happens
    Load();
    // The 5 coins earned before the load were dropped, not queued, so the balance is still the
    // 1000 from the earlier run.
    EXPECT_EQ(data->GetCoinBalance(), 1000);
    EXPECT_TRUE(data->IsVIP());
}

TEST_F(PlayerDataBalance, AnAdFreeDayIsAffordableOnlyWhenTheCatalogueKnowsIt) {
    data->EarnCoins(120, true);
    {
        testsupport::LogCapture log;
        // With no catalogue entry there is no price to compare with, so the answer is no, however
        // many coins are held, and an error is logged.
        EXPECT_FALSE(data->CanAffordAdFreeDay());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "CanAffordAdFreeDay: No product data found for AD_FREE_DAYS_1"),
                  1);
    }
    auto store = std::make_unique<StoreConfig>();
    store->coinPurchasableProducts.push_back({"AD_FREE_DAYS_1", 120});
    StoreConfig::Set(std::move(store));
    EXPECT_TRUE(data->CanAffordAdFreeDay());
    // The price is inclusive: 120 coins buy a day costing 120, and 119 do not.
    data->SpendCoin(1);
    EXPECT_FALSE(data->CanAffordAdFreeDay());
}

TEST_F(PlayerDataBalance, AHintTutorialCountsAsDoneWhileAHintIsHeld) {
    // The start grant leaves one clue and one powerup.
    EXPECT_TRUE(data->HasCompletedHintTutorial(HintType::Clue));
    EXPECT_TRUE(Store().hints.HasCompletedClueTutorial());  // now stored

    // This spends the only powerup. No tutorial flag has been stored for powerups yet, so nothing
    // is left to count as done.
    data->SpendPowerup(1);
    EXPECT_FALSE(data->HasCompletedHintTutorial(HintType::Powerup));
    platform::Preferences::SetInt("HINT_TUTORIAL_COMPLETE", 1 << 1);  // the legacy bit of powerups
    // Asking is not a pure read: a yes found through the old preference is stored as a flag, so
    // the key can be deleted afterwards.
    EXPECT_TRUE(data->HasCompletedHintTutorial(HintType::Powerup));
    platform::Preferences::DeleteKey("HINT_TUTORIAL_COMPLETE");
    EXPECT_TRUE(data->HasCompletedHintTutorial(HintType::Powerup));  // the flag stays

    // Uses are counted per hint type and apart from the balances, so marking a hint used does not
    // need one to be held.
    data->SetHintUsed(HintType::Clue);
    data->SetHintUsed(HintType::Clue);
    data->SetHintUsed(HintType::Powerup);
    EXPECT_EQ(data->GetHintsUsed(HintType::Clue), 2);
    EXPECT_EQ(data->GetHintsUsed(HintType::Powerup), 1);
}

TEST_F(PlayerDataBalance, CoinsShowOnceEarnedOrPastTheRewardStartLevel) {
    UseManifest({{"classic_1", 3}, {"classic_2", 3}});
    EXPECT_FALSE(data->ShouldShowCoins());  // level 1
    data->SetClassicData({0, 1, 0});
    EXPECT_TRUE(data->ShouldShowCoins());  // level 2
    // The reset takes the player back to level 1, which leaves the earned coin as the only reason
    // to show coins.
    ASSERT_TRUE(data->Reset(false));
    data->EarnCoins(1, true);
    EXPECT_TRUE(data->ShouldShowCoins());
}

TEST_F(PlayerDataBalance, SpecialEventProgressNeverGoesDown) {
    data->SetSpecialEventProgress("special_spring", 5);
    // A lower value is ignored, not stored, so replaying an early phrase cannot undo progress: 5
    // stays 5 after a 3, and only the 6 replaces it.
    data->SetSpecialEventProgress("special_spring", 3);
    EXPECT_EQ(data->GetSpecialEventProgress("special_spring"), 5);
    data->SetSpecialEventProgress("special_spring", 6);
    EXPECT_EQ(data->GetSpecialEventProgress("special_spring"), 6);
    EXPECT_EQ(data->GetSpecialEventProgress("special_other"), 0);
}

TEST_F(PlayerDataBalance, AnEventIsCompleteOnceItsPhrasesAreSolved) {
    UseTestContent();  // two events share a pack of three phrases; one has no pack
    EXPECT_EQ(data->GetSpecialEventCompleteCount(), 0);
    data->SetSpecialEventProgress("special_spring", 2);
    EXPECT_EQ(data->GetSpecialEventCompleteCount(), 0);
    data->SetSpecialEventProgress("special_spring", 3);
    // Progress on the shared pack counts for both of its events, so one value of 3 completes two.
    // The event without a pack is not counted.
    EXPECT_EQ(data->GetSpecialEventCompleteCount(), 2);
}

class PlayerDataService : public PlayerDataFixture {};

TEST_F(PlayerDataService, TheInstalledFacadeAnswersForTheLowerSubsystems) {
    PlayerData& installed = PlayerData::Install();
    EXPECT_EQ(PlayerData::Current(), &installed);
    EXPECT_EQ(&Services::Get<IPlayerData>(), &installed);
    bool loaded = false;
    Services::Get<IPlayerData>().Load([&loaded] { loaded = true; });
    ASSERT_TRUE(engine->RunUntil([&] { return loaded; }, 30.0f, 0.05f));
    // Earned through the interface and read back from the concrete object, which shows that both
    // are the same facade.
    Services::Get<IPlayerData>().EarnCoins(40, false);
    EXPECT_EQ(installed.GetCoinBalance(), 40);
    ASSERT_NE(Services::Get<IPlayerData>().appTimers(), nullptr);
    Services::Reset();
    // Current() follows the installed service, so it becomes null here and does not keep pointing
    // at the removed facade.
    EXPECT_EQ(PlayerData::Current(), nullptr);
}

}  // namespace
