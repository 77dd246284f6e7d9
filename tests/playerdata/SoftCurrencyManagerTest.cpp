/*
 * Runs coin purchases and coin grants against loaded player data and checks the order of their
 * side effects. The recording services write to one shared log, so a single comparison covers
 * sounds, analytics, header, dialogs and flights in sequence. A dialog only stores its callback,
 * and the purchase stays pending until the test calls it; a flight lands inside the call that
 * starts it. Balances and change events are read from the player data itself, and tests clear the
 * log after setting the coins so that it holds only the step under test.
 */
#include <gtest/gtest.h>

#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIGlobal.h"
#include "playerdata/LoadedPlayerData.h"
#include "playerdata/SoftCurrencyManager.h"
#include "playerdata/SynchronisedData.h"
#include "shell/ports/IAnalytics.h"
#include "utility/Services.h"

using namespace zelto;

using engine::LogLevel;
using Log = std::vector<std::string>;

namespace {

// Only the sounds the tests expect have names here. Another sound is logged as its number, so it
// still breaks the comparison instead of passing unseen.
std::string SoundName(SoundscapeEvents e) {
    switch (e) {
        case SoundscapeEvents::Herring:
            return "Herring";
        case SoundscapeEvents::UI1:
            return "UI1";
        case SoundscapeEvents::UI2:
            return "UI2";
        case SoundscapeEvents::PurchaseComplete:
            return "PurchaseComplete";
        default:
            return std::to_string(static_cast<int>(e));
    }
}

// What the economy asks of the sounds, the analytics, the header, the dialogs
// and the flights, in one log; dialogs wait for the test to answer them.
class RecordingSounds : public ISoundEvents {
public:
    explicit RecordingSounds(Log& log) : log_(log) {}
    void Play(SoundscapeEvents e) override { log_.push_back("sound " + SoundName(e)); }

private:
    // The log is borrowed from the fixture. Sharing one list between the recorders is what keeps
    // the order of calls across different services.
    Log& log_;
};

class RecordingAnalytics : public IAnalytics {
public:
    explicit RecordingAnalytics(Log& log) : log_(log) {}
    void PurchaseAdFreeDaysWithCoins(int cost, int quantity, const std::string& productId) override {
        // The balance at the moment of the call goes into the line, so the log shows whether the
        // report was sent before or after the coins were taken.
        log_.push_back("analytics " + std::to_string(cost) + " " + std::to_string(quantity) + " " + productId +
                       " balance " + std::to_string(Services::Get<IPlayerData>().GetCoinBalance()));
    }

private:
    Log& log_;
};

class RecordingHeader : public IUIGlobalHeader {
public:
    explicit RecordingHeader(Log& log) : log_(log) {}
    void PlayCoinsAddedAnimation(int value) override { log_.push_back("coinsAdded " + std::to_string(value)); }
    void ShowNoAds() override { log_.push_back("showNoAds"); }
    void IncrementCoins(int amount) override { log_.push_back("header coins +" + std::to_string(amount)); }
    void IncrementNoAds(int amount) override { log_.push_back("header days +" + std::to_string(amount)); }

private:
    Log& log_;
};

class RecordingUI : public IUIGlobal {
public:
    explicit RecordingUI(Log& log) : log_(log), header_(log) {}
    // The header is a member of this object, so the pointer is good only while this user interface
    // is installed.
    IUIGlobalHeader* Header() override { return &header_; }
    void ShowInfoDialog(const std::string& message, const std::string& header, bool showCoinHeader,
                        const std::string& buttonText, std::function<void()> onClosed) override {
        log_.push_back("info '" + message + "' '" + header + "' " + (showCoinHeader ? "coins" : "-") + " '" +
                       buttonText + "'");
        // The callback is kept, not run, which lets a test look at the state while the note is
        // still open.
        close = std::move(onClosed);
    }
    void ShowAdFreeTimeDialog(const std::string& header, const std::string& message, const std::string& rewardText,
                              std::function<void(DialogResult)> onResult) override {
        log_.push_back("adFree '" + header + "' '" + message + "' '" + rewardText + "'");
        answer = std::move(onResult);
    }
    void Bling(BlingTarget target, int amount, engine::Vector2 origin, std::function<void(int)> onCollect,
               std::function<void()> onComplete) override {
        // Logging the balance at take-off shows whether a reward was already saved when its flight
        // began.
        log_.push_back(std::string("bling ") + (target == BlingTarget::Coins ? "coins " : "days ") +
                       std::to_string(amount) + " from " + std::to_string(static_cast<int>(origin.x)) + "," +
                       std::to_string(static_cast<int>(origin.y)) + " balance " +
                       std::to_string(Services::Get<IPlayerData>().GetCoinBalance()));
        // The whole amount is collected in one go, then the flight completes, both before this
        // method returns. The checks are needed because calling an empty std::function throws.
        if (onCollect) onCollect(amount);
        if (onComplete) onComplete();
    }
    void ForceUpdateCanvases() override { log_.push_back("layout"); }

    // Both callbacks are empty until the matching dialog has been shown, and a later dialog of the
    // same kind replaces the stored one.
    std::function<void()> close;
    std::function<void(DialogResult)> answer;

private:
    Log& log_;
    RecordingHeader header_;
};

StoreConfig::CurrencyData Row(const std::string& id, int value) {
    StoreConfig::CurrencyData row;
    row.id = id;
    row.value = value;
    return row;
}

StoreConfig::CoinPurchasableProductData Item(const std::string& id, int cost) {
    StoreConfig::CoinPurchasableProductData item;
    item.id = id;
    item.cost = cost;
    return item;
}

// Sets up a small store and the recorders on top of the loaded player data, and counts the change
// events that a purchase raises.
class SoftCurrencyManagerTest : public testsupport::PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        auto store = std::make_unique<StoreConfig>();
        // The rows are uneven on purpose of the cases below: THEME_PACK has a price but no reward
        // row, and SOCIAL_FACEBOOK has a reward but no price. The ad-free ids have their reward in
        // adFreeDays, which is what sends them through the dialog.
        store->coinPurchasableProducts = {Item("AD_FREE_DAYS_1", 100), Item("AD_FREE_DAYS_7", 500),
                                          Item("COIN_BUNDLE", 50), Item("THEME_PACK", 80)};
        store->currency = {Row("COIN_BUNDLE", 120), Row("SOCIAL_FACEBOOK", 40)};
        store->adFreeDays = {Row("AD_FREE_DAYS_1", 1), Row("AD_FREE_DAYS_7", 7)};
        StoreConfig::Set(std::move(store));

        auto ui = std::make_unique<RecordingUI>(log);
        // The pointer has to be taken before the move, as the service registry owns the object
        // afterwards. The tests use it to answer dialogs.
        this->ui = ui.get();
        Services::Install<IUIGlobal>(std::move(ui));
        Services::Install<ISoundEvents>(std::make_unique<RecordingSounds>(log));
        Services::Install<IAnalytics>(std::make_unique<RecordingAnalytics>(log));
        spent = data->onSpendCoin.Subscribe([this] { ++spendEvents; });
        // The flag of each grant is stored, not just a count, so a test can tell a silent grant
        // from an announced one.
        earned = data->onEarnCoin.Subscribe([this](bool silent) { earnEvents.push_back(silent); });
        noAds = data->onNoAdsChanged.Subscribe([this] { ++noAdsEvents; });
    }

    // Buys `id` from the point (10, 20); the answers the callback received.
    std::vector<bool>& Buy(const std::string& id) {
        // Answers are appended, so a callback that runs twice shows as two entries and one that
        // never runs as an empty list.
        SoftCurrencyManager::PurchaseWithCoins(id, {10.0f, 20.0f}, [this](bool ok) { answers.push_back(ok); });
        return answers;
    }

    Log log;
    RecordingUI* ui = nullptr;
    std::vector<bool> answers;
    int spendEvents = 0;
    int noAdsEvents = 0;
    std::vector<bool> earnEvents;
    engine::Subscription spent, earned, noAds;
};

// Follows a purchase through both halves: the question, then the payment. Between them neither the
// coins nor the answer list may change.
TEST_F(SoftCurrencyManagerTest, AnAdFreeItemAsksFirstAndAConfirmedDialogPaysAndGrantsTheDays) {
    SetCoins(100);  // exactly the price
    log.clear();
    Buy("AD_FREE_DAYS_1");
    EXPECT_EQ(log, (Log{"sound UI2", "adFree 'Go ad free' 'Get 1 days ad free for 100 coins?' '1 DAY'"}));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(data->GetCoinBalance(), 100) << "nothing is spent before the answer";

    log.clear();
    ui->answer(DialogResult::Confirm);
    // The balances fix the order: analytics still sees 100, the flight starts at 100 - 100 = 0.
    // The header counts the day only when the flight lands, after the layout was brought up to
    // date for it.
    EXPECT_EQ(log, (Log{"sound PurchaseComplete", "analytics 100 1 AD_FREE_DAYS_1 balance 100", "coinsAdded -100",
                        "sound PurchaseComplete", "showNoAds", "layout", "bling days 1 from 10,20 balance 0",
                        "header days +1"}));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(data->GetCoinBalance(), 0);
    EXPECT_EQ(spendEvents, 1);
    EXPECT_EQ(noAdsEvents, 0) << "the days are added silently";
    EXPECT_TRUE(data->HasAdFreeDaysRemaining());
}

// The grant has to succeed before the coins go. With an ad-free time that cannot be read, the
// purchase answers false and the balance stays at 600 although the price is only 500.
TEST_F(SoftCurrencyManagerTest, AdFreeDaysTheSaveCannotTakeCostNothing) {
    SetCoins(600);
    auto& purchases = data->synchronisedData()->purchases;
    // Reading once loads the section, so the text put in below is what the purchase meets.
    purchases.GetAdFreeTimestamp();  // loaded
    (*purchases.mutableValues())[PurchasesDataValue::KEY_AD_FREE_TIMESTAMP] = "not a time";
    testsupport::LogCapture errors;
    log.clear();
    // Starts as the opposite of the expected answer, so a callback that is never run fails the
    // check.
    bool result = true;
    SoftCurrencyManager::MakePurchaseWithCoins(Item("AD_FREE_DAYS_7", 500), {}, [&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(data->GetCoinBalance(), 600);
    EXPECT_EQ(spendEvents, 0);
    EXPECT_EQ(log, Log{"sound Herring"}) << "no spend, no analytics, no days flown";
    EXPECT_TRUE(errors.Contains(LogLevel::Error, "nothing is spent on AD_FREE_DAYS_7"));
}

// Confirm and Alternative both buy, and only Dismissed refuses. The coins are set again in each
// round because a purchase leaves 600 - 500 = 100, too few for the next one.
TEST_F(SoftCurrencyManagerTest, TheAdFreeDialogsAnswers) {
    struct Case {
        DialogResult answer;
        bool bought;
        const char* sound;
    };
    for (const Case& c : {Case{DialogResult::Confirm, true, "sound PurchaseComplete"},
                          Case{DialogResult::Alternative, true, "sound PurchaseComplete"},
                          Case{DialogResult::Dismissed, false, "sound UI1"}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        SetCoins(600);
        answers.clear();
        Buy("AD_FREE_DAYS_7");
        // The log still holds lines from before the purchase, so only the last one is compared.
        // The reward text has a plural, "7 DAYS" against "1 DAY", while the message says "days"
        // for both.
        EXPECT_EQ(log.back(), "adFree 'Go ad free' 'Get 7 days ad free for 500 coins?' '7 DAYS'");
        log.clear();
        ui->answer(c.answer);
        // Stops the test here if nothing was logged, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), c.sound);
        EXPECT_EQ(answers, std::vector<bool>{c.bought});
        EXPECT_EQ(data->GetCoinBalance(), c.bought ? 100 : 600);
    }
}

// 99 is one coin short of 100. The refusal is answered only when the note closes, so a caller
// waiting for the callback does not carry on underneath it.
TEST_F(SoftCurrencyManagerTest, AShortBalanceOpensTheNoteAndAnswersFalseWhenItCloses) {
    SetCoins(99);
    log.clear();
    Buy("AD_FREE_DAYS_1");
    EXPECT_EQ(log, (Log{"sound Herring", "info 'Not enough coins.' '' coins 'Ok'"}));
    EXPECT_TRUE(answers.empty());
    ui->close();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(data->GetCoinBalance(), 99);

    // Without the question the refusal is the sound alone.
    log.clear();
    bool result = true;
    // The item is passed in directly with a price of 100, not the catalogue's 50, which again
    // makes 99 coins one too few. This call skips the note and answers before it returns.
    SoftCurrencyManager::MakePurchaseWithCoins(Item("COIN_BUNDLE", 100), {}, [&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(log, Log{"sound Herring"});
    EXPECT_EQ(spendEvents, 0);
}

// Two different lookups can fail: the product by id, then its reward. 200 coins would cover the 80
// for THEME_PACK, so the refusal comes from the missing reward and has to happen before anything
// is spent.
TEST_F(SoftCurrencyManagerTest, UnknownItemsAndItemsThatGrantNothingTakeNoCoins) {
    SetCoins(200);
    testsupport::LogCapture errors;
    Buy("NO_SUCH_ITEM");
    EXPECT_TRUE(errors.Contains(LogLevel::Error, "No product found for id: NO_SUCH_ITEM"));
    EXPECT_EQ(answers, std::vector<bool>{false});

    answers.clear();
    Buy("THEME_PACK");  // in the catalogue, but without a reward row
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(errors.Contains(LogLevel::Error, "No reward found for id: THEME_PACK"));
    EXPECT_EQ(data->GetCoinBalance(), 200);
    EXPECT_EQ(spendEvents, 0);
}

TEST_F(SoftCurrencyManagerTest, ACoinItemIsBoughtAtOnceAndItsCoinsAreSavedBeforeTheyFly) {
    SetCoins(200);
    // Cleared after the coins were set, so that only the grant of the purchase is counted.
    earnEvents.clear();
    log.clear();
    Buy("COIN_BUNDLE");
    // The flight starts with 270 = 200 - 50 + 120, so price and reward are both booked by then and
    // the animation only shows them. A flight that is cut short could not lose the coins.
    EXPECT_EQ(log, (Log{"coinsAdded -50", "sound PurchaseComplete", "bling coins 120 from 10,20 balance 270",
                        "header coins +120", "coinsAdded 120"}));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(spendEvents, 1);
    EXPECT_EQ(earnEvents, std::vector<bool>{true}) << "a silent grant";
}

// The completion runs between the landing and the final animation. CompletePurchase grants a
// reward by id without charging for it, 30 + 40 = 70, and returns false when the id has no reward.
TEST_F(SoftCurrencyManagerTest, EarnCoinsRunsItsCompletionBeforeTheCoinsAddedAnimation) {
    log.clear();
    SoftCurrencyManager::EarnCoins(30, {1.0f, 2.0f}, [this] { log.push_back("done"); });
    EXPECT_EQ(log, (Log{"bling coins 30 from 1,2 balance 30", "header coins +30", "done", "coinsAdded 30"}));
    EXPECT_TRUE(SoftCurrencyManager::CompletePurchase("SOCIAL_FACEBOOK", {}));
    EXPECT_EQ(data->GetCoinBalance(), 70);
    EXPECT_FALSE(SoftCurrencyManager::CompletePurchase("NOTHING", {}));
}

// Code that waits for an answer must not hang when there is no interface. The ad-free item is
// refused although 100 coins would pay for it, while the bundle needs no question and goes
// through: 100 - 50 + 120 = 170.
TEST_F(SoftCurrencyManagerTest, WithoutAUserInterfaceEveryPurchaseStillAnswers) {
    Services::Install<IUIGlobal>(nullptr);  // the neutral root: no dialogs, flights land at once
    SetCoins(100);
    Buy("AD_FREE_DAYS_1");
    EXPECT_EQ(answers, std::vector<bool>{false}) << "an unanswerable question counts as dismissed";
    Buy("COIN_BUNDLE");
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(data->GetCoinBalance(), 170);
}

}  // namespace
