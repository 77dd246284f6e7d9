// The prize machine: the cap rules of the draw, the opening and collection
// with a stepped clock and injected taps, the back key in each state, and
// bad prize data.

#include <memory>
#include <string>

#include "config/AppConfig.h"
#include "config/DebugFlags.h"
#include "engine/scene/GameObject.h"
#include "support/TestSupport.h"
#include "ui/PopupsFixture.h"
#include "ui/kit/UIBlinger.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/prize/UIPopup_PrizeMachine.h"
#include "ui/prize/UIPrizeItem.h"
#include "ui/prize/UIPrizeRig.h"

using namespace zelto;

namespace {

using zelto::ui::UIPopup_PrizeMachine;
using zelto::ui::UIPrizeRig;
using Settings = AppConfig::PrizeSettings;
using Type = Settings::PrizeType;

// Turns (type, amount) pairs into a prize; the order of the pairs becomes the order of the
// rewards.
Settings::PrizeItem Prize(const std::string& id, std::vector<std::pair<Type, int>> rewards) {
    Settings::PrizeItem prize;
    prize.id = id;
    for (const auto& [type, amount] : rewards) prize.rewards.push_back({type, amount});
    return prize;
}

// Both overrides are coin prizes, which the hint caps don't touch, so a replacement can't itself
// need replacing. With both caps at 5, the cases below can land under, on and over the limit with
// small amounts.
Settings Catalogue() {
    Settings s;
    s.overridePrizeId = "COINS_50";
    s.overrideBigPrizeId = "COINS_100";
    s.hintCap = 5;
    s.powerupCap = 5;
    s.prizes = {Prize("COINS_50", {{Type::Coin, 50}}),
                Prize("COINS_100", {{Type::Coin, 100}}),
                Prize("CLUE_2", {{Type::Clue, 2}}),
                Prize("CLUE_3", {{Type::Clue, 3}}),
                Prize("POWERUP_1", {{Type::Powerup, 1}}),
                Prize("MIXED", {{Type::Clue, 2}, {Type::Powerup, 3}}),
                Prize("COINS_AND_DAYS", {{Type::Coin, 25}, {Type::AdFreeHr, 1}})};
    return s;
}

TEST(PrizeResolveTest, CapsTutorialsAndTheDebugSwitch) {
    using Hints = UIPopup_PrizeMachine::HintState;
    struct Case {
        const char* name;
        const char* drawn;
        Hints hints;
        bool ignore;
        const char* expected;
    };
    // The hint state reads: clue tutorial done, powerup tutorial done, clues held, powerups held.
    // Holding 4 clues, CLUE_2 makes 6 and CLUE_3 makes 7, both over 5; the amount of 2 takes the
    // small override and 3 the big one. For MIXED holding 4 and 4, the powerup amount 3 decides
    // and gives COINS_100. Holding 4 and 0, its powerups fit, so the clue amount 2 decides and
    // gives COINS_50.
    const Case cases[] = {
        {"2 clues holding 4 pass the cap", "CLUE_2", {true, true, 4, 0}, false, "COINS_50"},
        {"3 clues holding 4 take the big override", "CLUE_3", {true, true, 4, 0}, false, "COINS_100"},
        {"2 clues holding 3 reach the cap exactly", "CLUE_2", {true, true, 3, 0}, false, "CLUE_2"},
        {"powerup tutorial pending", "POWERUP_1", {true, false, 0, 0}, false, "COINS_50"},
        {"clue tutorial pending", "CLUE_2", {false, true, 0, 0}, false, "COINS_50"},
        {"both over: the powerup rule wins", "MIXED", {true, true, 4, 4}, false, "COINS_100"},
        {"only the clue rule applies", "MIXED", {true, true, 4, 0}, false, "COINS_50"},
        {"the debug switch gives what was drawn", "MIXED", {false, false, 5, 5}, true, "MIXED"},
        {"a coin prize is never replaced", "COINS_50", {false, false, 9, 9}, false, "COINS_50"},
    };
    const Settings settings = Catalogue();
    for (const Case& c : cases) {
        EXPECT_EQ(UIPopup_PrizeMachine::ResolvePrizeId(settings, c.drawn, c.hints, c.ignore), c.expected) << c.name;
    }
}

class PrizeMachineTest : public uitest::PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        auto config = std::make_unique<AppConfig>();
        config->prizes = Catalogue();
        // The catalogue is installed before the machine is fetched, since the machine's items are
        // matched against the configured prizes.
        AppConfig::Set(std::move(config));
        machine = zelto::ui::UIGlobal::PrizeMachine();
        ASSERT_NE(machine, nullptr);
    }
    void TearDown() override {
        DebugFlags::IGNORE_PRIZE_RESTRICTIONS = false;
        AppConfig::Unload();
        PopupsTest::TearDown();
    }

    // Opens the machine on a pool of the given ids. A pool with a single id makes the draw
    // certain, so tests can expect exact balances. The spot is where the rig starts its glide, and
    // the action passed last is the opener's own continue.
    void Open(std::vector<std::string> ids) {
        Settings::PrizePool pool;
        pool.prizeIds = std::move(ids);
        // The opener's spot, low on the screen.
        auto* spot = zelto::ui::PopupParts::Place("Spot", global->gameObject(), engine::Vector2(0.5f, 0),
                                                  engine::Vector2(0, 200), engine::Vector2(10, 10));
        machine->OpenPopup(pool, spot, [this] { ++openerContinues; });
        engine.Step(kStep);
    }
    void StartCollect() {
        machine->Collect([this] { ++callbacks; });
    }
    // Steps frames until the button is visible with all its parents, for at most 5 seconds of
    // stepped time. The result is false on timeout, so callers assert it.
    bool WaitForCollectButton() {
        return engine.RunUntil(
            [this] {
                auto* b = machine->collectButton.Get();
                return b && b->activeInHierarchy();
            },
            5.0f, kStep);
    }
    // Takes the collect callback as the sign of closing. It returns at once if `callbacks` is
    // already above 0, so a test that collects in several rounds resets the counter first.
    bool RunUntilClosed() {
        return engine.RunUntil([this] { return callbacks > 0; }, 10.0f, kStep);
    }
    // The object that takes the tap is the child named "Button", not the collect button's root.
    engine::GameObject* CollectButton() { return machine->collectButton->transform()->Find("Button")->gameObject(); }

    UIPopup_PrizeMachine* machine = nullptr;
    // Counts how often the action given to Collect ran, while openerContinues counts the one given
    // to OpenPopup. Keeping them apart shows which of the two a key or tap led to.
    int callbacks = 0;
    int openerContinues = 0;
};

TEST_F(PrizeMachineTest, ItemsAreBuiltOnePerPrizeAndNamedByItsId) {
    Open({"COINS_50"});
    // The pool holds one id, yet all seven catalogue prizes have an item: items follow the
    // configuration, not the pool.
    EXPECT_EQ(machine->prizeItemLookup.size(), 7u);
    ASSERT_TRUE(machine->prizeItemLookup.count("MIXED"));
    EXPECT_EQ(machine->prizeItemLookup["MIXED"]->gameObject()->name(), "MIXED");
    EXPECT_EQ(machine->prizeItemLookup["MIXED"]->prizeData.rewards.size(), 2u);
}

TEST_F(PrizeMachineTest, GlideOpenCollectGrantsBeforeTheTokensFlyAndCallsBackOnce) {
    SetCoins(10);
    Open({"COINS_AND_DAYS"});
    UIPrizeRig* rig = machine->prizeRig.Get();
    EXPECT_EQ(rig->currentState(), UIPrizeRig::STATE_ATTRACT);
    // Kept from before the glide. Being near the target afterwards would prove nothing if the rig
    // had started there, so the position is also compared with this one.
    const engine::Vector3 start = machine->prizeRigRoot->position();
    StartCollect();
    // The glide takes its duration in frame time; then the capsule opens.
    engine.RunFor(machine->prizeTransitionDuration + 2 * kStep, kStep);
    EXPECT_NEAR(machine->prizeRigRoot->position().y, machine->prizePresentationTarget->position().y, 0.5f);
    EXPECT_NE(machine->prizeRigRoot->position().y, start.y);
    EXPECT_NEAR(machine->prizeRigRoot->localScale().x, 1.0f, 1e-4f);
    ASSERT_TRUE(WaitForCollectButton());
    EXPECT_FALSE(rig->GetIsInInitialState());
    EXPECT_TRUE(machine->prizeItemLookup["COINS_AND_DAYS"]->gameObject()->activeSelf());
    // Shown but not collected: nothing granted yet.
    EXPECT_EQ(data->GetCoinBalance(), 10);
    EXPECT_EQ(data->GetAdFreeDays(), 0);

    Tap(CollectButton());
    zelto::ui::UIBlinger* blinger = zelto::ui::UIGlobal::Blinger();
    // Stops as soon as the tokens start to fly. The balance is already 10 + 25 = 35 there, so the
    // grant doesn't wait for them to land; the same check after closing shows that landing adds
    // nothing more.
    ASSERT_TRUE(engine.RunUntil([&] { return blinger->isBlinging(); }, 1.0f, kStep));
    EXPECT_EQ(data->GetCoinBalance(), 35);
    EXPECT_EQ(data->GetAdFreeDays(), 1);
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(machine->isOpen());
    EXPECT_EQ(data->GetCoinBalance(), 35);
    EXPECT_EQ(openerContinues, 0);
}

TEST_F(PrizeMachineTest, ASecondCollectWhileOpeningDrawsAndGrantsOnce) {
    SetCoins(0);
    Open({"COINS_50"});
    StartCollect();
    engine.RunFor(0.1f, kStep);
    // Collect is repeated during the opening and again while the button waits, and the last repeat
    // is followed by the real collect click. One callback and 50 coins mean the repeats were
    // ignored.
    StartCollect();
    ASSERT_TRUE(WaitForCollectButton());
    StartCollect();
    machine->OnClick_Collect();
    ASSERT_TRUE(RunUntilClosed());
    // Runs on after closing, so that a late second grant or callback would still be counted.
    engine.RunFor(2.0f, kStep);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(data->GetCoinBalance(), 50);
}

TEST_F(PrizeMachineTest, BackKeyInEachState) {
    SetCoins(0);
    Open({"COINS_50"});
    // A capsule not opened yet: the opener's own continue action.
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(openerContinues, 1);
    EXPECT_TRUE(machine->isOpen());
    // During the glide: nothing.
    StartCollect();
    engine.Step(kStep);
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(openerContinues, 1);
    EXPECT_TRUE(machine->isOpeningGift());
    EXPECT_FALSE(machine->isWaitingForCollect);
    // Waiting for the collect button: it collects.
    ASSERT_TRUE(WaitForCollectButton());
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(machine->isWaitingForCollect);
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(data->GetCoinBalance(), 50);
    EXPECT_EQ(openerContinues, 1);
}

TEST_F(PrizeMachineTest, LeavingBeforeCollectingGrantsNothing) {
    SetCoins(5);
    Open({"COINS_100"});
    StartCollect();
    ASSERT_TRUE(WaitForCollectButton());
    // Destroys the popup with its prize shown but not collected. `machine` dangles from here on,
    // so the rest of the test looks just at the balance and the counter.
    engine::DestroyImmediate(machine->gameObject());
    engine.RunFor(3.0f, kStep);
    EXPECT_EQ(data->GetCoinBalance(), 5);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(PrizeMachineTest, BadPrizeDataGrantsNothingClosesAndCallsBack) {
    // An empty pool has nothing to draw, and an unknown id is drawn but has no prize behind it.
    // Both have to end like a normal collect, with the popup closed and the callback run, so that
    // the caller isn't left waiting.
    const std::vector<std::pair<std::vector<std::string>, const char*>> pools = {
        {{}, "the prize pool is empty"},
        {{"NO_SUCH_PRIZE"}, "no prize NO_SUCH_PRIZE"},
    };
    for (const auto& [ids, message] : pools) {
        SetCoins(0);
        callbacks = 0;
        // Created before Open and anew in each round, so the message may come from opening or
        // collecting but not from the round before.
        testsupport::LogCapture log;
        Open(ids);
        StartCollect();
        ASSERT_TRUE(RunUntilClosed()) << message;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message)) << message;
        EXPECT_FALSE(machine->isOpen()) << message;
        EXPECT_EQ(data->GetCoinBalance(), 0) << message;
        EXPECT_EQ(callbacks, 1) << message;
    }
}

TEST_F(PrizeMachineTest, AnItemWithoutAPrizeIsLoggedAndLeftOut) {
    testsupport::LogCapture log;
    auto* stray = zelto::ui::UIPopup_PrizeMachine::Create(nullptr, zelto::ui::PopupStyle::Light());
    // The item is put under the reward root before the popup is activated, so it is already there
    // when the items are matched with the prizes.
    zelto::ui::UIPrizeItem::Build(stray->rewardRoot.Get(), zelto::ui::PopupStyle::Light(), "RETIRED");
    stray->gameObject()->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing prize item data for RETIRED"));
    EXPECT_EQ(stray->prizeItemLookup.count("RETIRED"), 0u);
    // Seven is the number of catalogue prizes: the unmatched item is dropped without costing a
    // valid one its place.
    EXPECT_EQ(stray->prizeItemLookup.size(), 7u);
}

}  // namespace
