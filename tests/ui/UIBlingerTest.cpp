/*
 * Runs the token flights of the shared blinger on a stepped engine clock and checks what arrives,
 * when it arrives and which sounds it makes. Start wires a Flight's counters into Bling, and the
 * tests then advance the engine until the completion callback has run or a time limit expires.
 * What a flight does follows from two level lists set in SetUp, one for the amount per token and
 * one for the delay between launches, so the expected numbers depend on them. The later tests
 * cover flights that overlap, are cleared, or run on unusable level lists, and the port that picks
 * a header as the target.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "ui/PopupsFixture.h"
#include "ui/kit/UIBlingToken.h"
#include "ui/kit/UIBlinger.h"
#include "ui/kit/UIBlingerTokenTemplate.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobalService.h"

using namespace zelto;

using namespace zelto::ui;

namespace {

class UIBlingerTest : public uitest::PopupsTest {
protected:
    void SetUp() override {
        uitest::PopupsTest::SetUp();
        blinger = UIGlobal::Blinger();
        // Amounts from 0 up travel as tokens of 1, and amounts from 10 up as tokens of 5. So 7
        // makes seven tokens, while 12 makes 5, 5 and a last one of 2.
        blinger->incrementLevels = {{0, 1}, {10, 5}};
        blinger->staggerLevels = {{0, 0.1f}};
        engine::GameObject* screen = PopupParts::Stretch("Screen", nullptr)->gameObject();
        PopupParts::ScreenCanvas(screen, engine::ui::RenderMode::ScreenSpaceOverlay);
        target = PopupParts::Place("Target", screen, {1, 1}, {-40, -40}, {40, 40});
        engine.Step(kStep);
    }

    // Start's callbacks hold a reference to this record, so it has to stay alive until its flight
    // has completed or been cleared. `collected` keeps one entry per landed token, in landing
    // order.
    struct Flight {
        std::vector<int> collected;
        int completed = 0;
    };
    void Start(Flight& f, int count, engine::Weak<engine::GameObject> templates = nullptr) {
        blinger->Bling(
            blinger->tokens.coin, count, {100, 100}, target, [&f](int n) { f.collected.push_back(n); },
            [&f] { ++f.completed; }, templates);
    }
    // Landed tokens stay in the pool with their objects inactive, so counting the active ones
    // gives those in the air, not the pool's size.
    int FlyingTokens() const {
        int n = 0;
        for (const auto& t : blinger->tokenPool()) n += t->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    UIBlinger* blinger = nullptr;
    engine::ui::RectTransform* target = nullptr;
};

// Each case checks the split and the sounds together. For 7 the first landing has its own sound,
// the next five play Coin and the seventh plays CoinFinal. For 12 there are three tokens, which
// leaves one Coin and one CoinFinal. A single token plays TokenSpawnLand instead.
TEST_F(UIBlingerTest, AmountsSplitIntoTokensThatLandOneByOne) {
    struct Case {
        int count;
        std::vector<int> tokens;
        int coin, coinFinal, spawnLand;
    };
    // The first coin of a flight plays its own sound (not among these).
    const std::vector<Case> cases = {
        {7, {1, 1, 1, 1, 1, 1, 1}, 5, 1, 0},
        {12, {5, 5, 2}, 1, 1, 0},
        {1, {1}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The sound log keeps growing over the cases, so without this the counts of the second
        // case would include those of the first.
        sounds.clear();
        Flight f;
        Start(f, c.count);
        EXPECT_TRUE(blinger->isBlinging());
        ASSERT_TRUE(engine.RunUntil([&] { return f.completed > 0; }, 5.0f, kStep));
        EXPECT_EQ(f.collected, c.tokens);
        EXPECT_EQ(f.completed, 1);
        EXPECT_FALSE(blinger->isBlinging());
        EXPECT_EQ(FlyingTokens(), 0);
        EXPECT_EQ(Count(sounds, SoundscapeEvents::Coin), c.coin);
        EXPECT_EQ(Count(sounds, SoundscapeEvents::CoinFinal), c.coinFinal);
        EXPECT_EQ(Count(sounds, SoundscapeEvents::TokenSpawnLand), c.spawnLand);
    }
    // The pool grew only to the most tokens in flight at once, and was reused.
    const std::size_t pool = blinger->tokenPool().size();
    Flight again;
    Start(again, 7);
    ASSERT_TRUE(engine.RunUntil([&] { return again.completed > 0; }, 5.0f, kStep));
    // The largest flight so far was also seven tokens, so a second flight of 7 has to find enough
    // idle ones in the pool.
    EXPECT_EQ(blinger->tokenPool().size(), pool);
}

TEST_F(UIBlingerTest, AFlightOfOneIsNoCoinAndFlashesTheTarget) {
    Flight f;
    Start(f, 1);
    UIBlingToken* token = blinger->tokenPool().front().Get();
    // Half a second in, the token is still under way and its start scale can be read.
    engine.RunFor(0.5f, kStep);
    EXPECT_FLOAT_EQ(token->transform()->localScale().x, 1.0f) << "only coins start at a random size";
    ASSERT_TRUE(engine.RunUntil([&] { return f.completed > 0; }, 3.0f, kStep));
    engine::GameObject* flash = blinger->gameObject()->transform()->Find("CircleFlash")->gameObject();
    ASSERT_NE(flash, nullptr);
    const engine::Vector2 at(flash->transform()->position().x, flash->transform()->position().y);
    // The flash sits under the blinger and the target under another canvas, so the two are
    // compared as screen points, within half a unit.
    const engine::Vector3 expected = UIBlingToken::ScreenPointOf(*target);
    EXPECT_NEAR(at.x, expected.x, 0.5f);
    EXPECT_NEAR(at.y, expected.y, 0.5f);
}

// The completion callback runs inside Bling itself: no engine step comes between the call and the
// checks. The per-token callback is not called, not even with 0.
TEST_F(UIBlingerTest, NothingToFlyCompletesAtOnce) {
    Flight f;
    Start(f, 0);
    EXPECT_EQ(f.completed, 1);
    EXPECT_TRUE(f.collected.empty());
    EXPECT_FALSE(blinger->isBlinging());
}

TEST_F(UIBlingerTest, ManyQuickTokensSoundEveryOtherLanding) {
    // With a single level of 1 the amount equals the number of tokens, which puts 20 and 21 on
    // either side of the limit where landings begin to be skipped.
    blinger->incrementLevels = {{0, 1}};
    for (int count : {20, 21}) {
        SCOPED_TRACE(count);
        sounds.clear();
        Flight f;
        Start(f, count);
        ASSERT_TRUE(engine.RunUntil([&] { return f.completed > 0; }, 8.0f, kStep));
        // The first landing is in neither count. For 20 that leaves 18 Coin and 1 CoinFinal, so
        // 19. For 21 eleven landings sound, and without the first there are 9 Coin and 1
        // CoinFinal, so 10.
        const int landings = Count(sounds, SoundscapeEvents::Coin) + Count(sounds, SoundscapeEvents::CoinFinal);
        // 20 all sound; of 21 only the 1st, 3rd ... 21st (the first with its own sound).
        EXPECT_EQ(landings, count == 20 ? 19 : 10);
        EXPECT_EQ(Count(sounds, SoundscapeEvents::CoinFinal), 1);
    }
}

// Five coins make five tokens of 1. Three of them take the three pictures and launch at once, and
// the other two follow one by one.
TEST_F(UIBlingerTest, TemplatesLaunchTogetherThenTheRestFollowAtTheStagger) {
    engine::GameObject* prize = PopupParts::Stretch("Prize", target->gameObject()->parent())->gameObject();
    for (int i = 0; i < 3; ++i) {
        // The pictures stand 60 units apart, far more than the tolerance of 2 below, so a token
        // that left from the wrong picture would be noticed.
        auto* picture = PopupParts::Place("Picture", prize, {0.5f, 0.5f}, {i * 60.0f, 0}, {88, 88});
        picture->gameObject()->AddComponent<UIBlingerTokenTemplate>();
    }
    Flight f;
    Start(f, 5, prize);
    EXPECT_EQ(FlyingTokens(), 3);
    // Each leaves from its own picture.
    for (int i = 0; i < 3; ++i) {
        // Read before any engine step, while the tokens are still at their starting points. The
        // check relies on the pool's order matching the order of the pictures.
        const engine::Vector3 at = blinger->tokenPool()[static_cast<std::size_t>(i)]->transform()->position();
        const engine::Vector3 picture =
            UIBlingToken::ScreenPointOf(*static_cast<engine::ui::RectTransform*>(prize->GetChild(i)->transform()));
        EXPECT_NEAR(at.x, picture.x, 2.0f) << i;
        EXPECT_NEAR(at.y, picture.y, 2.0f) << i;
    }
    // The delay is 0.08 s, so 0.1 s is past the fourth launch but short of the fifth, which would
    // need 0.16 s.
    engine.RunFor(0.1f, kStep);  // one stagger: 0.1 s x 0.8
    EXPECT_EQ(FlyingTokens(), 4);
    ASSERT_TRUE(engine.RunUntil([&] { return f.completed > 0; }, 5.0f, kStep));
    EXPECT_EQ(std::accumulate(f.collected.begin(), f.collected.end(), 0), 5);
}

// The blinger counts flights, not tokens. The first one has a lead of half a second, so it
// completes while the second still keeps isBlinging true.
TEST_F(UIBlingerTest, TwoFlightsCountUntilBothComplete) {
    Flight a, b;
    Start(a, 2);
    engine.RunFor(0.5f, kStep);
    Start(b, 3);
    EXPECT_EQ(blinger->numActiveBlings(), 2);
    ASSERT_TRUE(engine.RunUntil([&] { return a.completed > 0; }, 3.0f, kStep));
    EXPECT_TRUE(blinger->isBlinging());
    ASSERT_TRUE(engine.RunUntil([&] { return b.completed > 0; }, 3.0f, kStep));
    EXPECT_FALSE(blinger->isBlinging());
}

// A caller's own sequence that waits on a flight, as the results do.
engine::Routine Sequence(UIBlinger* blinger, engine::Weak<engine::ui::RectTransform> to, int* landed, bool* completed,
                         bool* wentOn) {
    // The flag after the wait is separate from the completion callback, so a test can tell a
    // sequence that merely went on from one whose flight really landed.
    co_await blinger->WaitForBling(
        blinger->tokens.coin, 12, {100, 100}, to, [landed](int n) { *landed += n; },
        [completed] { *completed = true; });
    *wentOn = true;
}

TEST_F(UIBlingerTest, ClearEndsEveryFlightWithoutItsCallbacks) {
    Flight own;
    Start(own, 12);
    int landed = 0;
    bool completed = false, wentOn = false;
    engine::GameObject* caller = engine::GameObject::Create("Results");
    auto* runner = caller->AddComponent<UIBlingToken>();  // any live component runs the sequence
    engine::RoutineHandle sequence = runner->StartRoutine(Sequence(blinger, target, &landed, &completed, &wentOn));
    engine.RunFor(0.3f, kStep);
    // A flight started with Bling and one awaited through WaitForBling go into the same count.
    EXPECT_EQ(blinger->numActiveBlings(), 2);
    ASSERT_GT(FlyingTokens(), 0);

    blinger->Clear();
    EXPECT_EQ(FlyingTokens(), 0);
    EXPECT_FALSE(blinger->isBlinging());
    // Long enough for both flights to have landed, so a callback that had survived Clear would
    // show up in the checks below.
    engine.RunFor(3.0f, kStep);
    EXPECT_TRUE(own.collected.empty());
    EXPECT_EQ(own.completed, 0);
    EXPECT_EQ(landed, 0);
    EXPECT_FALSE(completed);
    // The caller's sequence is not left waiting for a flight that is gone.
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(blinger->numActiveBlings(), 0);
}

TEST_F(UIBlingerTest, BrokenLevelsAreMendedWhenLoaded) {
    testsupport::LogCapture log;
    engine::GameObject* go = engine::GameObject::Create<engine::ui::RectTransform>("Other", blinger->gameObject());
    // The lists are filled in before the component loads, because loading is when they are checked
    // and mended.
    auto* other = go->AddComponentWith<UIBlinger>([](UIBlinger& b) {
        b.incrementLevels = {{5, 0}};
        b.staggerLevels = {};
    });
    // One error for each list: the increments start at 5, and the stagger list is empty, so
    // neither has an entry for 0.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "minCount 0"), 2);
    // 3 lies below the only given level, 5, so this answer comes from the entry added by the
    // mending.
    EXPECT_EQ(other->IncrementFor(3).increment, 1);
    EXPECT_EQ(other->IncrementFor(7).increment, 1) << "an increment below 1 counts as 1";
    Flight f;
    other->Bling(
        other->tokens.coin, 7, {0, 0}, target, [&f](int n) { f.collected.push_back(n); }, [&f] { ++f.completed; });
    ASSERT_TRUE(engine.RunUntil([&] { return f.completed > 0; }, 5.0f, kStep));
    // 7 falls on the level whose increment was given as 0. Raised to 1, it still delivers the full
    // amount.
    EXPECT_EQ(std::accumulate(f.collected.begin(), f.collected.end(), 0), 7);
}

}  // namespace

namespace {

// The port the coin economy flies through aims at the active header; with no
// header to aim at, the whole amount lands at once.
TEST_F(UIBlingerTest, ThePortFliesToTheActiveHeaderOrLandsAtOnce) {
    zelto::ui::UIGlobalService port;
    std::vector<int> collected;
    int completed = 0;
    port.Bling(
        BlingTarget::Coins, 12, {100, 100}, [&](int n) { collected.push_back(n); }, [&] { ++completed; });
    // Without a header the amount is not split: 12 arrives in one call instead of as 5, 5 and 2,
    // and both callbacks have run before Bling returns.
    EXPECT_EQ(collected, std::vector<int>{12});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(blinger->isBlinging());

    collected.clear();
    completed = 0;
    UIGlobalHeader* header = UIGlobalHeader::Create(target->gameObject()->parent(), PopupStyle::Light());
    engine.Step(kStep);
    ASSERT_EQ(port.Header(), header);
    port.Bling(
        BlingTarget::NoAds, 3, {100, 100}, [&](int n) { collected.push_back(n); }, [&] { ++completed; });
    EXPECT_TRUE(blinger->isBlinging());
    EXPECT_TRUE(collected.empty());
    ASSERT_TRUE(engine.RunUntil([&] { return completed > 0; }, 5.0f, kStep));
    // With a header the same port goes through the blinger, so 3 is split by the levels from
    // SetUp.
    EXPECT_EQ(collected, (std::vector<int>{1, 1, 1}));
}

}  // namespace
