// The results panel after a solved phrase, on a stepped clock with injected
// taps: the hand-over happens once per Show whatever the player presses, the
// bridge of a multi-phrase puzzle goes on without a tap, a token waits for its
// "Collect" press, and a cleared coin flight does not hold the sequence.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "ui/kit/UIBlinger.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/UIGlobal.h"
#include "ui/results/ResultsFixture.h"
#include "ui/results/UIPresentation.h"

using namespace zelto;

namespace resultstest {
namespace {

using zelto::ui::UIClassicResults;

TEST(ResultsRules, TheTokenSetHidesAgainOnlyOnClassicLevelsAndAfterAChapterOnlyAfterTheFirst) {
    struct Case {
        ZLXGameMode mode;
        int packIndex;
        bool newPuzzle;
        bool chapterComplete;
        bool hides;
    };
    const Case cases[] = {
        {ZLXGameMode::Classic, 3, true, false, true},   // within a chapter
        {ZLXGameMode::Classic, 0, true, true, true},    // the first chapter just completed
        {ZLXGameMode::Classic, 2, true, true, false},   // a later chapter: the set stays
        {ZLXGameMode::Classic, 0, false, true, false},  // the first chapter replayed
        {ZLXGameMode::Daily, 0, true, false, false},    // daily and event: never
        {ZLXGameMode::SpecialEvent, 0, true, true, false},
    };
    for (const Case& c : cases) {
        ZLXPhraseResult result;
        result.gameMode = c.mode;
        result.packIndex = c.packIndex;
        result.didCompleteNewPuzzle = c.newPuzzle;
        EXPECT_EQ(UIClassicResults::HidesTokenSetAgain(result, c.chapterComplete), c.hides)
            << ZLXGameModeName(c.mode) << " pack " << c.packIndex << " chapter " << c.chapterComplete;
    }
    for (const auto& [mode, padding] : {std::pair{ZLXGameMode::Classic, 45.0f}, std::pair{ZLXGameMode::Daily, 75.0f},
                                        std::pair{ZLXGameMode::SpecialEvent, 75.0f}}) {
        ZLXPhraseResult result;
        result.gameMode = mode;
        EXPECT_FLOAT_EQ(UIClassicResults::ResultsPadding(result), padding) << ZLXGameModeName(mode);
    }
}

// A classic puzzle: the coins fly into the header, which counts up to the
// new balance; a double tap hands over once, and a late call hands over no
// second time.
TEST_F(ResultsTest, TheCoinsCountUpAndADoubleTapHandsOverOnce) {
    Configure({.coins = 25});
    ShowAndWaitForTap();
    zelto::ui::UIGlobalHeader* header = zelto::ui::UIGlobalHeader::active();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->currentCoins(), 125);
    EXPECT_EQ(gameService->puzzles, 1);
    EXPECT_TRUE(results->tapToContinueLabel.Get()->activeSelf());
    EXPECT_EQ(ui.mode.box.resultsLook, (std::vector<bool>{false}));
    EXPECT_EQ(Count(sounds, SoundscapeEvents::ResultsSparkle), 1);

    TapScreen();
    TapScreen();
    EXPECT_EQ(chapter.shown, 1);
    EXPECT_FALSE(results->isShowing());
    results->LoadNextPuzzle();
    EXPECT_EQ(chapter.shown, 1);
    EXPECT_EQ(Count(sounds, SoundscapeEvents::UI3), 1);

    // The next Show starts clean and hands over again.
    Configure({});
    ShowAndWaitForTap();
    TapScreen();
    EXPECT_EQ(chapter.shown, 2);
}

TEST_F(ResultsTest, NoCoinsEarnedMeansNoFlight) {
    Configure({.coins = 0});
    controller->ShowResults();
    bool flew = false;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            flew = flew || zelto::ui::UIGlobal::Blinger()->isBlinging();
            return TapOffered();
        },
        5.0f));
    EXPECT_FALSE(flew);
}

// The blinger cleared mid-flight (a coin header taking over): the sequence
// still reaches its tap.
TEST_F(ResultsTest, AClearedCoinFlightEndsTheSequencesWait) {
    Configure({.coins = 200});
    controller->ShowResults();
    zelto::ui::UIBlinger* blinger = zelto::ui::UIGlobal::Blinger();
    ASSERT_TRUE(engine.RunUntil([&] { return blinger->isBlinging(); }, 5.0f));
    blinger->Clear();
    EXPECT_TRUE(engine.RunUntil([&] { return TapOffered(); }, 5.0f)) << "the sequence waits for a cleared flight";
}

// A daily puzzle with a prize: the machine opens from the gift spot instead
// of the prompt; the tap collects, and the back key on the capsule after it
// (or a second tap) hands over no second time.
TEST_F(ResultsTest, ADailyPrizeIsCollectedByTheTapAndTheBackKeyAfterItChangesNothing) {
    zelto::ui::UIPopup_PrizeMachine* machine = Machine();
    SetCoins(0);
    Configure({.mode = ZLXGameMode::Daily, .prize = true});
    ShowAndWaitForTap();
    EXPECT_TRUE(machine->isOpen());
    EXPECT_EQ(machine->prizeSourceTransform.Get(), results->giftSourcePosition.Get());
    EXPECT_FALSE(results->tapToContinueLabel.Get()->activeSelf());
    EXPECT_EQ(ui.mode.box.resultsLook, (std::vector<bool>{true}));

    results->OnClick_Continue();
    EXPECT_TRUE(machine->isOpeningGift());
    machine->Back();  // during the glide: nothing
    results->OnClick_Continue();
    ASSERT_TRUE(CollectPrize());
    EXPECT_EQ(chapter.shown, 1);
    EXPECT_EQ(data->GetCoinBalance(), 25);
    results->OnClick_Continue();
    EXPECT_EQ(chapter.shown, 1);
}

// The back key on the capsule before any tap is the panel's continue.
TEST_F(ResultsTest, TheBackKeyOnTheCapsuleIsTheContinue) {
    zelto::ui::UIPopup_PrizeMachine* machine = Machine();
    SetCoins(0);
    Configure({.mode = ZLXGameMode::SpecialEvent, .prize = true});
    ShowAndWaitForTap();
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(machine->isOpeningGift());
    TapScreen();
    ASSERT_TRUE(CollectPrize());
    EXPECT_EQ(chapter.shown, 1);
    EXPECT_EQ(data->GetCoinBalance(), 25);
}

// A phrase that leaves the puzzle unfinished: its token is presented a
// second after the panel shows and waits for "Collect" with no time-out;
// then the token drops and the next phrase loads without a tap.
TEST_F(ResultsTest, TheBridgeCollectsTheTokenThenLoadsTheNextPhraseWithoutATap) {
    Configure({.completesPuzzle = false, .token = "critters_03"});
    controller->ShowResults();
    zelto::ui::UIPresentation* presentation = results->presentation.Get();
    engine.RunFor(0.9f);
    EXPECT_FALSE(presentation->gameObject()->activeSelf());
    ASSERT_TRUE(engine.RunUntil([&] { return presentation->actionButton.Get()->activeInHierarchy(); }, 3.0f));
    EXPECT_EQ(presentation->actionLabel.Get()->mainText()->text(), "Collect");
    EXPECT_TRUE(ui.mode.box.word.collected);
    engine.RunFor(30.0f);
    EXPECT_TRUE(presentation->isWaitingForAction);
    EXPECT_EQ(board.nextPhrases, 0);

    Tap(presentation->actionButton.Get());
    ASSERT_TRUE(engine.RunUntil([&] { return board.nextPhrases == 1; }, 5.0f));
    EXPECT_FALSE(results->isShowing());
    EXPECT_EQ(ui.collectButton, (std::vector<bool>{true, false}));
    EXPECT_EQ(chapter.shown, 0);
    // Within a chapter the set hides again after the drop.
    EXPECT_FLOAT_EQ(results->tokenSetRoot.Get()->alpha(), 0.0f);
}

// A token id the catalogue does not know counts as no token: one error,
// and the bridge goes on.
TEST_F(ResultsTest, AnUnknownTokenIsLoggedOnceAndTheBridgeGoesOn) {
    Configure({.completesPuzzle = false, .token = "no_such_token"});
    controller->ShowResults();
    ASSERT_TRUE(engine.RunUntil([&] { return board.nextPhrases == 1; }, 5.0f));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "'no_such_token' is not in the token catalogue"), 1);
    EXPECT_FALSE(results->presentation.Get()->gameObject()->activeSelf());
}

// A classic token is presented only after the tap; taps during the
// presentation do nothing, and the store review is asked before the hand-over.
TEST_F(ResultsTest, AClassicTokenWaitsForTheTapThenTheReviewPrecedesTheHandOver) {
    review->ask = true;
    Configure({.token = "critters_03"});
    ShowAndWaitForTap();
    zelto::ui::UIPresentation* presentation = results->presentation.Get();
    EXPECT_FALSE(presentation->gameObject()->activeSelf());
    EXPECT_FALSE(results->tapToContinueLabel.Get()->activeSelf());  // the token word pulses instead
    TapScreen();
    ASSERT_TRUE(engine.RunUntil([&] { return presentation->actionButton.Get()->activeInHierarchy(); }, 3.0f));
    TapScreen();
    results->OnClick_Continue();
    EXPECT_TRUE(results->isCollecting());
    Tap(presentation->actionButton.Get());
    ASSERT_TRUE(engine.RunUntil([&] { return chapter.shown > 0; }, 5.0f));
    EXPECT_EQ(chapter.shown, 1);
    EXPECT_EQ(review->requests, 1);
    EXPECT_EQ(Count(sounds, SoundscapeEvents::TokenSpawnLand), 1);
}

TEST_F(ResultsTest, WithoutAResultThePanelGoesBackToTheMenus) {
    LevelContext::Reset();
    results->Show();
    EXPECT_FALSE(results->isShowing());
    EXPECT_FALSE(controller->isLoaded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no result"));
    EXPECT_EQ(chapter.shown, 0);
}

}  // namespace
}  // namespace resultstest
