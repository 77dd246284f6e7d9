// Main's level loading over the shipped content: classic, daily and
// special-event levels reach the level context and the board; a level whose
// pack is missing is refused and nothing changes.

#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "config/AppConfig.h"
#include "config/ChapterConfig.h"
#include "config/DebugFlags.h"
#include "engine/core/Application.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IZLXGame.h"
#include "utility/Services.h"

using namespace zelto;

namespace gameflow {
namespace {

// The base fixture has to be set up before Main and the board are started on it. The debug flags
// are static, so both are switched off again here even for tests that never touch them; otherwise
// one test's flag would change how the next one loads.
class LevelLoadingTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        StartMainAndBoard();
    }
    void TearDown() override {
        DebugFlags::INSERT_DAILY_INTO_STREAM = false;
        DebugFlags::ALWAYS_RESTART_DAILY = false;
        GameFlowFixture::TearDown();
    }
};

// The saved position is chapter 1, puzzle 2, phrase 1, with both chapter and puzzle counted from
// 0. All three parts have to arrive in the context unchanged.
TEST_F(LevelLoadingTest, LatestClassicPuzzleLoadsTheSavedProgressWithItsIntro) {
    player->classic = IPlayerData::ClassicMode(1, 2, 1);
    ASSERT_TRUE(Main::LoadLatestClassicPuzzle(false));
    const LevelContext& level = LevelContext::current();
    EXPECT_EQ(level.packId(), "classic_1");
    EXPECT_EQ(level.packIndex, 1);
    EXPECT_EQ(level.puzzleIndex, 2);
    EXPECT_EQ(level.phraseIndex, 1);
    EXPECT_EQ(level.packSize, 11);
    ASSERT_TRUE(level.gameModel);
    EXPECT_EQ(level.gameModel->gameMode, ZLXGameMode::Classic);
    EXPECT_FALSE(level.isDailyPuzzle());
    // Level numbers run on across chapters and count from 1: the 3 puzzles of chapter 0, the 2
    // before this one in chapter 1, and one more make level 6.
    EXPECT_EQ(level.levelNumber(), 3 + 2 + 1);
    // The board shows it, with the chapter intro allowed whatever was asked.
    EXPECT_TRUE(game->isLoaded());
    EXPECT_TRUE(board.active);
    EXPECT_EQ(board.loads, std::vector<bool>{true});
    // The gameplay reaches the same context.
    EXPECT_EQ(Services::Get<IZLXGame>().CurrentLevel(), &LevelContext::current());
}

// With everything complete there is no next puzzle, so the load settles on index 10, the last of
// the chapter's 11, at phrase 0. The board gets false for the intro although true was asked, the
// reverse of the unfinished case above.
TEST_F(LevelLoadingTest, EveryClassicLevelDoneLoadsTheLastPuzzleOfTheLastChapter) {
    player->allComplete = true;
    ASSERT_TRUE(Main::LoadLatestClassicPuzzle(true));
    EXPECT_EQ(LevelContext::current().packId(), "classic_6");
    EXPECT_EQ(LevelContext::current().puzzleIndex, 10);
    EXPECT_EQ(LevelContext::current().phraseIndex, 0);
    EXPECT_EQ(board.loads, std::vector<bool>{false});
}

// Each part of a saved position is repaired by its own rule. A negative chapter starts the game
// over, a negative puzzle goes to puzzle 0 and drops the phrase as well (1/-3/2 becomes 1/0/0),
// and a negative phrase costs only the phrase (2/4/-1 becomes 2/4/0).
TEST_F(LevelLoadingTest, ASavedPositionTheContentDoesNotHaveLoadsAPuzzleThatExists) {
    using Position = IPlayerData::ClassicMode;
    // Read from the content so that the last case stays exactly one past the end, whatever size
    // the chapter has.
    const int lastChapterSize = static_cast<int>(PackRepository::GetPack(6)->content.size());
    struct Case {
        Position saved;
        Position played;
    };
    const Case cases[] = {
        {Position(-1, 0, 0), Position(0, 0, 0)},
        {Position(1, -3, 2), Position(1, 0, 0)},
        {Position(2, 4, -1), Position(2, 4, 0)},
        {Position(0, 999, 3), Position(1, 0, 0)},  // a chapter the content made shorter counts as done
        // ... and past the last one, the last puzzle
        {Position(6, lastChapterSize, 0), Position(6, lastChapterSize - 1, 0)},
    };
    for (const Case& c : cases) {
        player->classic = c.saved;
        // A new capture for each case, so a warning logged for an earlier position cannot satisfy
        // the check for this one.
        testsupport::LogCapture log;
        ASSERT_TRUE(Main::LoadLatestClassicPuzzle(false)) << c.saved.chapterIndex << ":" << c.saved.puzzleIndex;
        const LevelContext& level = LevelContext::current();
        EXPECT_EQ(Position(level.packIndex, level.puzzleIndex, level.phraseIndex), c.played)
            << c.saved.chapterIndex << ":" << c.saved.puzzleIndex;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not in the content"));
    }
}

// Three sources can decide which classic puzzle is loaded: the current context, the previous one
// and the saved progress. The progress is kept at 2/4, apart from the puzzles loaded directly, so
// the indices show which source was used.
TEST_F(LevelLoadingTest, ReloadingKeepsThePreviousContextAndClassicFallbacksFollowIt) {
    player->classic = IPlayerData::ClassicMode(2, 4, 0);
    ASSERT_TRUE(Main::LoadPuzzle(0, 1, 0, std::nullopt, nullptr, false, false));
    // The current context is classic, so 0/1 is loaded again and the saved 2/4 is ignored. The
    // reload still makes a new context, which is why the previous one now holds puzzle 1 too.
    ASSERT_TRUE(Main::LoadCurrentClassicPuzzle());
    ASSERT_NE(LevelContext::previous(), nullptr);
    EXPECT_EQ(LevelContext::previous()->puzzleIndex, 1);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 1);

    // After a daily level, the current classic puzzle is the latest one.
    GameTime::SetDate(Day(2024, 3, 5));
    ASSERT_TRUE(Main::LoadCurrentDailyPuzzle());
    ASSERT_TRUE(Main::LoadCurrentClassicPuzzle());
    // A daily context has no classic position to reload, so the saved 2/4 is used.
    EXPECT_EQ(LevelContext::current().packIndex, 2);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 4);
    EXPECT_EQ(board.loads.back(), true);

    // Resuming with a daily context as the previous one falls back too.
    ASSERT_TRUE(Main::LoadCurrentDailyPuzzle());
    ASSERT_TRUE(Main::ResumeClassicPuzzle());
    EXPECT_EQ(LevelContext::current().packIndex, 2);
    // ... and with a classic previous one it resumes that puzzle.
    ASSERT_TRUE(Main::LoadCurrentDailyPuzzle());
    LevelContext::Create();  // the daily context becomes previous, an empty one current
    ASSERT_TRUE(Main::LoadPuzzle(0, 2, 0, std::nullopt, nullptr, false, false));
    ASSERT_TRUE(Main::LoadCurrentDailyPuzzle());
    ASSERT_TRUE(Main::ResumeClassicPuzzle());
    // The saved progress is still 2/4, so 0/2 can only have come from the classic context that the
    // daily load moved to previous.
    EXPECT_EQ(LevelContext::current().packIndex, 0);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 2);
}

// The month picks the pack and the day picks the puzzle, counted from 0: 5 March gives the pack
// ending in 03 and index 4. Dates are compared through GameTime::Date, so the time of day plays no
// part.
TEST_F(LevelLoadingTest, TheDailyPuzzleOfADayIsItsMonthsPackAtItsDay) {
    GameTime::SetDate(Day(2024, 3, 5));
    ASSERT_TRUE(Main::LoadCurrentDailyPuzzle());
    const LevelContext& level = LevelContext::current();
    EXPECT_EQ(level.packId(), "daily_01_03");
    EXPECT_EQ(level.puzzleIndex, 4);
    EXPECT_EQ(level.phraseIndex, 0);
    ASSERT_TRUE(level.dailyPuzzleDate);
    EXPECT_EQ(GameTime::Date(*level.dailyPuzzleDate), GameTime::Date(Day(2024, 3, 5)));
    ASSERT_TRUE(level.gameModel);
    EXPECT_EQ(level.gameModel->gameMode, ZLXGameMode::Daily);
    EXPECT_EQ(board.loads, std::vector<bool>{false});
    // The viewed date is recorded.
    ASSERT_TRUE(player->lastDaily);
    EXPECT_EQ(GameTime::Date(*player->lastDaily), GameTime::Date(Day(2024, 3, 5)));
}

// What counts is the calendar day, not the hours passed. A puzzle seen at 8:00 and loaded at 18:00
// the same day resumes at phrase 1, while one seen at 23:00 the evening before starts at phrase 0.
// The restart flag overrides a match on the day.
TEST_F(LevelLoadingTest, ADailyPuzzleResumesAtItsSavedPhraseOnlyOnTheSameDay) {
    struct Case {
        DateTime lastSeen;
        bool restart;
        int phrase;
    };
    const Case cases[] = {
        {Day(2024, 3, 5, 8), false, 1},
        {Day(2024, 3, 4, 23), false, 0},
        {Day(2024, 3, 5, 8), true, 0},
    };
    for (const Case& c : cases) {
        // Set again for each case because loading a daily puzzle records the viewed date, which
        // would otherwise carry over into the next case.
        player->lastDaily = c.lastSeen;
        player->lastDailyPhrase = 1;
        DebugFlags::ALWAYS_RESTART_DAILY = c.restart;
        ASSERT_TRUE(Main::LoadDailyPuzzle(Day(2024, 3, 5, 18), false));
        EXPECT_EQ(LevelContext::current().phraseIndex, c.phrase) << GameTime::ToString(c.lastSeen);
    }
}

TEST_F(LevelLoadingTest, ASpecialEventLoadsPuzzleZeroOfItsPackAtThePhraseAsked) {
    const auto events = SpecialEventsManager::GetEvents();
    // Has to be an ASSERT: calling front() on an empty list is undefined behaviour.
    ASSERT_FALSE(events.empty());
    const auto event = events.front();
    ASSERT_TRUE(Main::LoadSpecialEventPuzzle(event, 1));
    const LevelContext& level = LevelContext::current();
    EXPECT_EQ(level.packId(), event->packEntry->id);
    EXPECT_EQ(level.puzzleIndex, 0);
    EXPECT_EQ(level.phraseIndex, 1);
    // Compares pointers, so the context must hold the very event that was passed in, not an equal
    // copy.
    EXPECT_EQ(level.specialEvent, event);
    EXPECT_EQ(level.specialEventPackId, event->packEntry->id);
    ASSERT_TRUE(level.gameModel);
    EXPECT_EQ(level.gameModel->gameMode, ZLXGameMode::SpecialEvent);
    EXPECT_EQ(board.loads, std::vector<bool>{false});
}

// A good level is loaded first so that there is a state to lose. Each refused call must then fail
// before it creates a context, touches the progress or reaches the board.
TEST_F(LevelLoadingTest, ALevelWithoutALoadedPackIsRefusedAndNothingChanges) {
    ASSERT_TRUE(Main::LoadPuzzle(0, 1, 0, std::nullopt, nullptr, false, false));
    // The addresses are kept, not just the values: a refused load that made a new context would
    // show up as a different object even if its fields matched.
    LevelContext* before = &LevelContext::current();
    LevelContext* previousBefore = LevelContext::previous();
    const IPlayerData::ClassicMode progress = player->classic;
    testsupport::LogCapture log;

    EXPECT_FALSE(Main::LoadPuzzle(99, 0, 0, std::nullopt, nullptr, true, false));
    EXPECT_FALSE(Main::LoadPuzzle(-1, 0, 0, std::nullopt, nullptr, true, false));
    EXPECT_FALSE(Main::LoadPuzzle(0, 50, 0, std::nullopt, nullptr, true, false));  // no such puzzle
    EXPECT_FALSE(Main::SkipToLevel(10000, true));
    auto orphan = std::make_shared<SpecialEventData>();
    // The event gets an id but no pack entry, so there is no pack to load from. The null event
    // after it must be refused in the same way.
    orphan->id = "orphan";
    EXPECT_FALSE(Main::LoadSpecialEventPuzzle(orphan, 0));
    EXPECT_FALSE(Main::LoadSpecialEventPuzzle(nullptr, 0));

    EXPECT_EQ(&LevelContext::current(), before);
    EXPECT_EQ(LevelContext::previous(), previousBefore);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 1);
    EXPECT_EQ(player->classic, progress);
    // The one recorded load is the good one at the start of the test.
    EXPECT_EQ(board.loads.size(), 1u);
    // Six calls were refused above, and there must be at least one error for each.
    EXPECT_GE(log.Errors(), 6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Main::ConfigurePuzzle()"));
}

// SkipToLevel takes a level number that counts from 1. Chapter 0 holds levels 1 to 3, so level 4
// is 1/0 and level 5 is 1/1. That is older than the saved 3/5, so the level loads but the progress
// stays.
TEST_F(LevelLoadingTest, SkippingBackLoadsTheLevelButKeepsTheNewerProgress) {
    player->classic = IPlayerData::ClassicMode(3, 5, 0);
    ASSERT_TRUE(Main::SkipToLevel(5, false));  // classic_1, puzzle 1
    EXPECT_EQ(LevelContext::current().packIndex, 1);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 1);
    EXPECT_EQ(player->classic, IPlayerData::ClassicMode(3, 5, 0));
    // The 3 levels of chapter 0 and 11 in each of chapters 1 to 4 make 47, so level 48 opens
    // chapter 5. This is newer than 3/5, so the progress moves forward with it.
    ASSERT_TRUE(Main::SkipToLevel(3 + 11 * 4 + 1, true));  // classic_5, puzzle 0
    EXPECT_EQ(player->classic, IPlayerData::ClassicMode(5, 0, 0));
    EXPECT_EQ(board.loads.back(), true);
}

TEST_F(LevelLoadingTest, AChapterUnlockSpendsItsCostOnlyWhenTheChapterIsLockedAndAffordable) {
    // Edits a copy of the current config and installs the copy, leaving the other settings as they
    // were.
    auto chapters = std::make_unique<ChapterConfig>(ChapterConfig::Get());
    chapters->firstLockedChapterIndex = 2;
    // Must be read before the config is moved into Set, which leaves this pointer null.
    const int cost = chapters->chapterUnlockCost;
    ChapterConfig::Set(std::move(chapters));
    // Chapter 0 is never locked: nothing is spent.
    player->coins = 0;
    EXPECT_TRUE(Main::PurchaseChapterUnlock(0));
    EXPECT_EQ(player->spent, 0);

    const int locked = 6;
    // Makes sure chapter 6 really is locked. If it were open, the purchase would succeed without
    // spending, as it does for chapter 0, and the coin checks below would prove nothing.
    ASSERT_NE(std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(locked))->GetThrottleState(),
              ZLXPackEntryData::ThrottleState::Unlocked);
    // One coin short: the purchase must fail without taking a part payment or recording the
    // chapter.
    player->coins = cost - 1;
    EXPECT_FALSE(Main::PurchaseChapterUnlock(locked));
    EXPECT_EQ(player->spent, 0);
    EXPECT_TRUE(player->purchased.empty());

    // Exactly the cost is enough and leaves a balance of 0. The purchase also moves the classic
    // progress to the first puzzle of the unlocked chapter.
    player->coins = cost;
    EXPECT_TRUE(Main::PurchaseChapterUnlock(locked));
    EXPECT_EQ(player->GetCoinBalance(), 0);
    EXPECT_EQ(player->purchased, std::vector<std::string>{"classic_6"});
    EXPECT_EQ(player->classic, IPlayerData::ClassicMode(locked, 0, 0));
    EXPECT_FALSE(Main::PurchaseChapterUnlock(99));
    ChapterConfig::Unload();
}

// With force index 3 and frequency 2 the daily puzzle is due at level indices 3, 5 and 7, and not
// at 4.
TEST_F(LevelLoadingTest, TheDailyPuzzleJoinsTheClassicStreamAtTheForcedLevels) {
    GameTime::SetDate(Day(2024, 3, 5));
    auto config = std::make_unique<AppConfig>(AppConfig::Get());
    config->dailyPuzzleForceIndex = 3;
    config->dailyPuzzleForceFrequency = 2;
    AppConfig::Set(std::move(config));
    // Places the current context directly instead of loading a level. With 3 puzzles in chapter 0,
    // index 2 is 0/2, index 3 is 1/0 and index 5 is 1/2.
    auto at = [](int n) {
        // n is the 0-based level index of the current classic puzzle.
        LevelContext::current().packIndex = n < 3 ? 0 : 1;
        LevelContext::current().puzzleIndex = n < 3 ? n : n - 3;
        return Main::ShouldPlayDailyPuzzle();
    };
    EXPECT_FALSE(at(3));  // the switch is off
    DebugFlags::INSERT_DAILY_INTO_STREAM = true;
    EXPECT_FALSE(at(2));
    EXPECT_TRUE(at(3));
    EXPECT_FALSE(at(4));
    EXPECT_TRUE(at(5));
    EXPECT_TRUE(at(7));
    // Frequency 0: only at the force index; -1: at every level from there on.
    auto once = std::make_unique<AppConfig>(AppConfig::Get());
    once->dailyPuzzleForceFrequency = 0;
    AppConfig::Set(std::move(once));
    EXPECT_TRUE(at(3));
    EXPECT_FALSE(at(5));
    auto always = std::make_unique<AppConfig>(AppConfig::Get());
    always->dailyPuzzleForceFrequency = -1;
    AppConfig::Set(std::move(always));
    // Even at frequency -1 the force index remains the lower bound, so level 2 gets no daily
    // puzzle.
    EXPECT_FALSE(at(2));
    EXPECT_TRUE(at(4));
    EXPECT_TRUE(at(8));
}

// A level, a navigation value and the static flag are all moved off their defaults first, so that
// each check after the reset sees a real change. The player data must be reset exactly once.
TEST_F(LevelLoadingTest, ResetClearsTheContextsAndReloadsTheMainScene) {
    ASSERT_TRUE(Main::LoadPuzzle(0, 1, 0, std::nullopt, nullptr, false, false));
    GameContext::current().SetNavigation(NavigationContext::LevelSelect);
    Main::easyDailyPuzzleGenerated = true;
    testsupport::LogCapture log;
    Main::ResetGame(false);
    EXPECT_FALSE(LevelContext::hasGameModel());
    EXPECT_EQ(LevelContext::previous(), nullptr);
    EXPECT_EQ(GameContext::current().navigationContext, NavigationContext::ChapterPlay);
    EXPECT_FALSE(Main::easyDailyPuzzleGenerated);
    EXPECT_EQ(player->resets, 1);
}

// Each part is added after multiplying the total so far by 100: 1.2.3 becomes (1 * 100 + 2) * 100
// + 3 = 10203. Missing parts are not filled in, so 2.10 gives 210 and numbers compare only between
// versions with the same count of parts.
TEST(ApplicationVersionTest, TheVersionTextBecomesOneNumber) {
    const std::pair<const char*, int> cases[] = {
        {"1.2.3", 10203}, {"2.10", 210}, {"1.0.0", 10000}, {"12", 12},         {"", 0},
        {"1.x", 0},       {"1..2", 0},   {"-1.2", 0},      {"99999.99999", 0},
    };
    testsupport::LogCapture log;
    for (const auto& [text, value] : cases) EXPECT_EQ(Main::VersionNumber(text), value) << text;
    // Five of the inputs give 0, the empty text among them, and the total comes to one error for
    // each.
    EXPECT_EQ(log.Errors(), 5);
}

}  // namespace
}  // namespace gameflow
