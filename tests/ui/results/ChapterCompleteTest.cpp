// The chapter-progress screen on a stepped clock: the gate between puzzles by
// mode, the chapter sequence's timing, its prize through the machine (the
// back key continues this screen, once), the first chapter's way back to the
// menus, the end-of-content dialog, the next level by mode and the intro.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/URLs.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/PackServerConfig.h"
#include "content/ZLXPackSerializer.h"
#include "engine/core/Log.h"
#include "gameplay/ports/IPlayerData.h"
#include "ui/results/ResultsConfetti.h"
#include "ui/results/ResultsFixture.h"
#include "ui/results/UIChapterComplete.h"
#include "ui/results/UIEndGameDialog.h"
#include "utility/Services.h"

using namespace zelto;

namespace resultstest {
namespace {

using zelto::ui::UIChapterComplete;

class ChapterCompleteTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // The shipped manifest, so that chapters follow one another.
        PackRepository::Reset();
        // The shipped pack server settings, whatever a test before left.
        PackServerConfig::Unload();
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        ASSERT_TRUE(PackRepository::Load());
        log.Clear();
        screen = UIChapterComplete::Create(controller->gameObject(), zelto::ui::ResultsStyle::Light());
        controller->uiChapterComplete = screen;
        controller->uiChapterCompleteObject = screen->gameObject();
        URLs::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        URLs::SetOpener(nullptr);
        PackRepository::Reset();
        PackCache::SetPackSerializer(nullptr);
        ResultsTest::TearDown();
    }
    bool ParticlesOn() const { return screen->completeParticles.Get()->gameObject()->activeSelf(); }
    bool NextChapterShows() const { return screen->chapterNumberEnter.Get()->gameObject()->activeSelf(); }
    bool SequenceDone() {
        return engine.RunUntil([&] { return !screen->isShowingChapterComplete(); }, 5.0f);
    }
    int LastChapter() const { return Services::Get<IPlayerData>().GetChapterCount(false) - 1; }

    UIChapterComplete* screen = nullptr;
    std::vector<std::string> opened;
};

// Between puzzles the gate is asked after the puzzle with the Daily or the
// Classic mode (special events count as classic); daily and event levels then
// go back to the menus, an event starting over at its first puzzle.
TEST_F(ChapterCompleteTest, BetweenPuzzlesTheGateIsAskedByModeAndTheMenusFollow) {
    struct Case {
        ZLXGameMode mode;
        ZLXGameMode gateMode;
    };
    for (const Case c :
         {Case{ZLXGameMode::Daily, ZLXGameMode::Daily}, Case{ZLXGameMode::SpecialEvent, ZLXGameMode::Classic}}) {
        SCOPED_TRACE(ZLXGameModeName(c.mode));
        controller->gameObject()->SetActive(true);
        gate->gate.calls.clear();
        Configure({.mode = c.mode});
        controller->ShowProgress();
        ASSERT_EQ(gate->gate.calls.size(), 1u);
        EXPECT_EQ(gate->gate.calls[0].mode, c.gateMode);
        EXPECT_EQ(gate->gate.calls[0].context, IAdverts::PuzzleContext::AfterPuzzle);
        EXPECT_FALSE(controller->isLoaded()) << "not back at the menus";
        EXPECT_EQ(gameService->chapters, 0);
    }
    EXPECT_EQ(LevelContext::current().puzzleIndex, 0);
}

// An unknown mode is logged by name and goes back to the menus, once per Show.
TEST_F(ChapterCompleteTest, AnUnknownModeIsLoggedAndGoesBackToTheMenusOnce) {
    Configure({.mode = static_cast<ZLXGameMode>(7)});
    controller->ShowProgress();
    screen->LoadNextPuzzle();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown game mode Unknown"), 1);
    EXPECT_FALSE(controller->isLoaded());
}

// A later chapter with a prize: particles at 0.5 s, the prize machine 1.5 s
// later; taps meanwhile do nothing. The back key on the capsule is this
// screen's continue: it collects once and then moves into the next chapter,
// without playing the chapter sequence again.
TEST_F(ChapterCompleteTest, TheChapterPrizeIsCollectedOnceAndTheNextChapterFollows) {
    zelto::ui::UIPopup_PrizeMachine* machine = Machine();
    SetCoins(0);
    Configure({.packIndex = 1, .puzzleIndex = 10, .chapterComplete = true, .prize = true});
    ASSERT_LT(LevelContext::current().packIndex, LastChapter() + 1) << "the test needs a chapter after the next";
    const float shown = engine::Time::time();
    controller->ShowProgress();
    EXPECT_TRUE(gate->gate.calls.empty());
    EXPECT_TRUE(screen->isShowingChapterComplete());
    engine.RunFor(0.45f);
    EXPECT_FALSE(ParticlesOn());
    engine.RunFor(0.1f);
    EXPECT_TRUE(ParticlesOn());
    TapScreen();
    EXPECT_FALSE(machine->isOpen());
    ASSERT_TRUE(SequenceDone());
    EXPECT_NEAR(engine::Time::time() - shown, 2.0f, 0.05f);
    EXPECT_TRUE(machine->isOpen());
    EXPECT_EQ(machine->prizeSourceTransform.Get(), screen->giftSourcePosition.Get());
    EXPECT_EQ(gameService->chapters, 1);
    EXPECT_EQ(analytics->chapters, 1);

    // The back key on the closed capsule continues this screen; pressed
    // again during the opening, and a tap, change nothing.
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(machine->isOpeningGift());
    PressKey(engine::KeyCode::Escape);
    screen->OnClick_CompleteContinue();
    ASSERT_TRUE(CollectPrize());
    EXPECT_EQ(data->GetCoinBalance(), 25);
    ASSERT_TRUE(engine.RunUntil([&] { return NextChapterShows(); }, 3.0f)) << "no next-chapter transition";
    EXPECT_EQ(gameService->chapters, 1);
    EXPECT_EQ(analytics->chapters, 1);
    EXPECT_FALSE(machine->isOpen());
}

// The first chapter: the capsule starts at the tutorial spot, and after the
// prize the game goes back to the menus.
TEST_F(ChapterCompleteTest, TheFirstChapterGoesBackToTheMenusAfterItsPrize) {
    zelto::ui::UIPopup_PrizeMachine* machine = Machine();
    Configure({.packIndex = 0, .puzzleIndex = 2, .chapterComplete = true, .prize = true});
    controller->ShowProgress();
    ASSERT_TRUE(SequenceDone());
    ASSERT_TRUE(machine->isOpen());
    EXPECT_EQ(machine->prizeSourceTransform.Get(), screen->giftTutorialSourcePosition.Get());
    TapScreen();
    ASSERT_TRUE(CollectPrize());
    EXPECT_FALSE(controller->isLoaded());
    EXPECT_FALSE(NextChapterShows());
}

// Without a prize, a completed set or the first chapter there is nothing to
// tap for: the transition starts at once.
TEST_F(ChapterCompleteTest, WithNothingToCollectTheTransitionStartsByItself) {
    Configure({.packIndex = 1, .chapterComplete = true});
    controller->ShowProgress();
    ASSERT_TRUE(SequenceDone());
    EXPECT_TRUE(engine.RunUntil([&] { return NextChapterShows(); }, 2.0f));
    EXPECT_FALSE(screen->continueNextChapter.Get()->activeSelf());
}

// After the last available chapter the tap shows the end-of-content panel;
// its buttons continue the screen to the menus, and only "Stay updated"
// opens the mailing-list page.
TEST_F(ChapterCompleteTest, TheEndOfContentDialogLeadsToTheMenus) {
    struct Case {
        const char* button;
        bool mailingList;
    };
    for (const Case c : {Case{"StayUpdated", true}, Case{"Close", false}}) {
        SCOPED_TRACE(c.button);
        opened.clear();
        controller->gameObject()->SetActive(true);
        Configure({.packIndex = LastChapter(), .chapterComplete = true, .prize = true});
        ASSERT_TRUE(LevelContext::current().isLastClassicPuzzle());
        controller->ShowProgress();
        ASSERT_TRUE(SequenceDone());
        // The chapter's prize first, then the end-of-content panel.
        TapScreen();
        ASSERT_TRUE(CollectPrize());
        engine.RunFor(0.5f);
        ASSERT_TRUE(screen->classicCompleteEnter.Get()->gameObject()->activeSelf());
        engine::Transform* button =
            screen->endGameDialog.Get()->transform()->Find(std::string(c.button) + "Row/" + c.button);
        ASSERT_TRUE(button);
        Tap(button->gameObject());
        EXPECT_FALSE(controller->isLoaded());
        const bool subscribed = !opened.empty() && opened.back().find("/subscribe") != std::string::npos;
        EXPECT_EQ(subscribed, c.mailingList);
    }
}

// The chapter intro shows the chapter's title and switches the screen off
// when it is done.
TEST_F(ChapterCompleteTest, TheIntroShowsTheTitleAndEnds) {
    Configure({.packIndex = 2, .puzzleIndex = 0});
    engine::RoutineHandle intro = controller->StartRoutine(screen->DoShowChapterIntro(2));
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    engine.RunFor(0.5f);
    EXPECT_TRUE(NextChapterShows());
    EXPECT_TRUE(screen->nextChapterNumber.Get()->sprite);
    ASSERT_TRUE(engine.RunUntil([&] { return !intro.IsRunning(); }, 3.0f));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

}  // namespace
}  // namespace resultstest
