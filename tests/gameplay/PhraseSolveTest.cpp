// Solving a phrase: the level's progress, the saved progress by game mode, the
// coin reward and prize pool of a newly completed puzzle, and the token.

#include <gtest/gtest.h>

#include "config/AppConfig.h"
#include "config/DebugFlags.h"
#include "gameplay/GameplayFakes.h"
#include "gameplay/PuzzleDriver.h"
#include "gameplay/ports/IPlayerData.h"
#include "support/GameStandIn.h"

using namespace zelto;

namespace {

using testsupport::PuzzleDriver;
using testsupport::RecordBuilder;
using PrizePool = AppConfig::PrizeSettings::PrizePool;

// Checks what a solved phrase does to the level position, the saved progress, the coins and the
// prize pool. The fixture installs a config and the gameplay fakes, Model() builds a fresh driver
// around a two-phrase record, and the tests call SolvePhrase() directly, without laying a single
// piece. The outcome is read from Result() and from the fakes, which outlive each model, so solves
// within one test build on each other's saved state.
engine::json::OrderedJson TwoPhrases(const std::string& token = "") {
    RecordBuilder b;
    // The second word of this phrase carries the token. With an empty token both strings are empty
    // and RecordBuilder writes neither key, so the phrase has no token at all.
    b.Add({"GOOD LUCK", "GO|OD LU|CK", {}, token, token.empty() ? "" : "LUCK"});
    b.Add({"SEE YOU", "SE|E YO|U", {}, "", ""});
    return b.Build();
}

class PhraseSolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = std::make_unique<AppConfig>();
        config->prizes.chapterCompletePrizePool = PrizePool{{"CHAPTER_A", "CHAPTER_B"}};
        config->prizes.forcedNthChapterCompletePrizePool = PrizePool{{"FIRST_CHAPTER", "SECOND_CHAPTER"}};
        config->prizes.dailyPrizePool = PrizePool{{"DAILY"}};
        config->prizes.forcedNthDailyPuzzlePrizePool = PrizePool{{"D1", "D2", "D3"}};
        config->prizes.specialEventPrizePool = PrizePool{{"SPECIAL"}};
        config->prizes.debugPrizePool = PrizePool{{"DEBUG"}};
        AppConfig::Set(std::move(config));
        fakes = std::make_unique<testsupport::GameplayFakes>();
        // Ten puzzles per chapter make puzzle index 9 the last one: completing it moves the level
        // on to the next pack, while index 3 is no chapter end.
        fakes->level.packSize = 10;
    }
    void TearDown() override {
        driver.reset();
        fakes.reset();
        AppConfig::Unload();
        // The flags are static and would carry over into the tests that run next.
        DebugFlags::ALWAYS_REWARD_PRIZE = false;
        DebugFlags::USE_DEBUG_PRIZE_POOL = false;
    }
    ZLXGameModel& Model(ZLXGameMode mode, int phraseIndex = 0, const std::string& token = "") {
        PuzzleDriver::Options options;
        options.gameMode = mode;
        // The old driver has to go before the new one is built. Its destructor clears the running
        // flag and removes the piece label, so a plain assignment would run it after the new
        // constructor and undo the set-up just made.
        driver.reset();
        driver = std::make_unique<PuzzleDriver>(TwoPhrases(token), phraseIndex, options);
        fakes->level.phraseIndex = phraseIndex;
        return driver->model();
    }
    // Get() hands out a const reference; casting that away is defined here because SetUp created
    // the object non-const.
    AppConfig& Config() { return const_cast<AppConfig&>(AppConfig::Get()); }
    // Refers to the fake level's result, which a solve fills in, so read it only after
    // SolvePhrase() and read it again after the next one.
    const ZLXPhraseResult& Result() { return *fakes->level.result; }

    std::unique_ptr<testsupport::GameplayFakes> fakes;
    std::unique_ptr<PuzzleDriver> driver;
};

TEST_F(PhraseSolveTest, ANotLastPhraseMovesOnAndSavesNewerProgressOnly) {
    ZLXGameModel& model = Model(ZLXGameMode::Classic);
    fakes->level.packIndex = 2;
    fakes->level.puzzleIndex = 4;
    int solved = 0;
    auto sub = model.onSolvePhrase.Subscribe([&] { ++solved; });
    model.SolvePhrase();
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(fakes->level.phraseIndex, 1);
    EXPECT_EQ(model.puzzleModel->phraseIndex, 1);
    EXPECT_EQ(Result().phrase, model.puzzleModel->phrases[0].get());
    EXPECT_FALSE(Result().didCompletePuzzle);
    EXPECT_FALSE(Result().didCompleteNewPuzzle);
    // Progress is saved as the phrase to play next: pack 2, puzzle 4, phrase 1.
    EXPECT_EQ(fakes->player->classic, IPlayerData::ClassicMode(2, 4, 1));
    EXPECT_TRUE(fakes->player->earned.empty());
    EXPECT_FALSE(model.isComplete());
}

TEST_F(PhraseSolveTest, TheLastPuzzleOfAChapterMovesTheLevelToTheNextChapter) {
    struct Case {
        const char* name;
        IPlayerData::ClassicMode saved;
        int levelNumber;
        bool isNew;
        int coins;
        std::optional<PrizePool> prize;
    };
    // All three solve the last phrase of pack 2, puzzle 9. Saved progress {2, 9, 1} is not beyond
    // that point, so the completion is new; {5, 0, 0} is, so it earns neither coins nor a prize.
    // Level 1 lies below the reward start of 2, which withholds the coins but not the prize pool.
    const std::vector<Case> cases = {
        {"first completion", {2, 9, 1}, 30, true, 5, PrizePool{{"CHAPTER_A", "CHAPTER_B"}}},  // chapter 3 > forced list
        {"replay of an old puzzle", {5, 0, 0}, 30, false, 0, std::nullopt},
        {"level before the reward start", {2, 9, 1}, 1, true, 0, PrizePool{{"CHAPTER_A", "CHAPTER_B"}}},
    };
    for (const Case& c : cases) {
        Config().rewards.rewardStartLevel = 2;
        ZLXGameModel& model = Model(ZLXGameMode::Classic, 1);
        fakes->player->classic = c.saved;
        fakes->player->levelNumber = c.levelNumber;
        fakes->player->earned.clear();
        fakes->player->coins = 20;
        // Set again for each case, since the previous solve left the level at pack 3, puzzle 0.
        fakes->level.packIndex = 2;
        fakes->level.puzzleIndex = 9;
        int completed = 0;
        auto sub = model.onComplete.Subscribe([&] { ++completed; });
        model.SolvePhrase();

        EXPECT_EQ(fakes->level.packIndex, 3) << c.name;
        EXPECT_EQ(fakes->level.puzzleIndex, 0) << c.name;
        EXPECT_EQ(fakes->level.phraseIndex, 0) << c.name;
        EXPECT_EQ(model.puzzleModel->phraseIndex, 1) << c.name;  // stays on the last phrase
        EXPECT_TRUE(Result().didCompletePuzzle) << c.name;
        EXPECT_EQ(Result().packIndex, 2) << c.name;
        EXPECT_EQ(Result().puzzleIndex, 9) << c.name;
        EXPECT_EQ(Result().didCompleteNewPuzzle, c.isNew) << c.name;
        EXPECT_EQ(Result().startCoins, 20) << c.name;
        EXPECT_EQ(Result().endCoins, 20 + c.coins) << c.name;
        EXPECT_EQ(fakes->player->earned.size(), c.coins > 0 ? 1u : 0u) << c.name;
        EXPECT_EQ(Result().prizePool, c.prize) << c.name;
        EXPECT_EQ(completed, 1) << c.name;
        model.SolvePhrase();  // a later solve cannot complete the model again
        EXPECT_EQ(completed, 1) << c.name;
    }
}

TEST_F(PhraseSolveTest, TheForcedPoolNamesThePrizeOfTheFirstCompletionsOnly) {
    struct Case {
        int completedBefore;
        std::optional<PrizePool> prize;
    };
    // The nth completion of a daily puzzle draws the nth forced prize.
    const std::vector<Case> cases = {{0, PrizePool{{"D1"}}}, {1, PrizePool{{"D2"}}}, {3, PrizePool{{"DAILY"}}}};
    // Three forced prizes are configured: 0 earlier completions give D1, 1 gives D2, and 3 make
    // this the fourth, past the end of the list, so the base pool applies.
    for (const Case& c : cases) {
        ZLXGameModel& model = Model(ZLXGameMode::Daily, 1);
        fakes->player->dailyCompleteCount = c.completedBefore;
        // Without this the day would still count as completed from the case before, and the solve
        // would be a replay without a prize.
        fakes->player->dailyComplete.clear();
        fakes->level.dailyPuzzleDate = DateTime(TimeSpan(638'400'000'000'000'000));
        model.SolvePhrase();
        EXPECT_EQ(Result().prizePool, c.prize) << c.completedBefore;
        EXPECT_EQ(Result().endCoins - Result().startCoins, 10) << c.completedBefore;
    }
    Config().prizes.dailyPrizePool.reset();  // no base pool: no prize, forced or not
    // Makes the completion new again, so that the missing prize cannot be put down to a replay.
    fakes->player->dailyComplete.clear();
    Model(ZLXGameMode::Daily, 1).SolvePhrase();
    EXPECT_TRUE(Result().didCompleteNewPuzzle);
    EXPECT_FALSE(Result().prizePool);
}

TEST_F(PhraseSolveTest, ADailyPuzzleCountsAsNewOnlyOncePerDay) {
    const DateTime day(TimeSpan(638'400'000'000'000'000));
    fakes->level.dailyPuzzleDate = day;
    Model(ZLXGameMode::Daily, 0).SolvePhrase();
    EXPECT_FALSE(Result().didCompleteNewPuzzle);
    ASSERT_EQ(fakes->player->dailyPhrases.size(), 1u);
    EXPECT_EQ(fakes->player->dailyPhrases[0].second, 1);
    EXPECT_EQ(fakes->player->dailyPhraseResets, 0);

    Model(ZLXGameMode::Daily, 1).SolvePhrase();
    EXPECT_TRUE(Result().didCompleteNewPuzzle);
    EXPECT_EQ(fakes->player->dailyCompleteCount, 1);
    EXPECT_EQ(fakes->player->dailyPhraseResets, 1);

    const int coins = fakes->player->coins;
    Model(ZLXGameMode::Daily, 1).SolvePhrase();
    EXPECT_FALSE(Result().didCompleteNewPuzzle);
    EXPECT_EQ(fakes->player->coins, coins);
    // A replay still clears the day's phrase progress; the coins and the prize are what depend on
    // the puzzle being new.
    EXPECT_EQ(fakes->player->dailyPhraseResets, 2);
    EXPECT_FALSE(Result().prizePool);
}

TEST_F(PhraseSolveTest, ASpecialEventCountsEveryPhraseUntilItIsComplete) {
    fakes->level.specialEventPackId = "special_spring";
    fakes->player->specialCompleteCount = 4;
    Model(ZLXGameMode::SpecialEvent, 0).SolvePhrase();
    // For an event, new means new progress: phrase 0 alone counts, although the puzzle is not
    // complete yet.
    EXPECT_TRUE(Result().didCompleteNewPuzzle);
    EXPECT_EQ(fakes->player->specialProgress["special_spring"], 1);
    EXPECT_FALSE(Result().prizePool);  // no reward before the puzzle is complete

    Model(ZLXGameMode::SpecialEvent, 1).SolvePhrase();
    EXPECT_TRUE(Result().didCompletePuzzle);
    EXPECT_EQ(fakes->player->specialProgress["special_spring"], 2);
    EXPECT_EQ(Result().endCoins, Result().startCoins);  // 0 coins by default: nothing earned
    EXPECT_TRUE(fakes->player->earned.empty());
    EXPECT_EQ(Result().prizePool, (PrizePool{{"SPECIAL"}}));

    fakes->level.eventComplete = true;
    // Emptied so that the check below would see any progress the third solve saved.
    fakes->player->specialProgress.clear();
    Model(ZLXGameMode::SpecialEvent, 1).SolvePhrase();
    EXPECT_FALSE(Result().didCompleteNewPuzzle);
    EXPECT_TRUE(fakes->player->specialProgress.empty());
    EXPECT_FALSE(Result().prizePool);
}

TEST_F(PhraseSolveTest, DebugSwitchesRewardEveryCompletionAndReplaceAChosenPool) {
    fakes->player->classic = IPlayerData::ClassicMode(9, 0, 0);  // a replay
    // Makes the replay pay its 5 coins and lets a chapter end choose a prize pool; the second flag
    // then swaps a chosen pool for DEBUG.
    DebugFlags::ALWAYS_REWARD_PRIZE = true;
    DebugFlags::USE_DEBUG_PRIZE_POOL = true;
    fakes->level.packIndex = 0;
    fakes->level.puzzleIndex = 3;
    Model(ZLXGameMode::Classic, 1).SolvePhrase();
    EXPECT_FALSE(Result().didCompleteNewPuzzle);
    EXPECT_EQ(Result().endCoins - Result().startCoins, 5);
    EXPECT_FALSE(Result().prizePool);  // not a chapter end: no pool to replace

    fakes->level.packIndex = 1;
    fakes->level.puzzleIndex = 9;
    Model(ZLXGameMode::Classic, 1).SolvePhrase();
    EXPECT_EQ(Result().prizePool, (PrizePool{{"DEBUG"}}));
}

TEST_F(PhraseSolveTest, OnlyAKnownLockedTokenIsUnlocked) {
    fakes->tokens->known = {"bird_1"};
    Model(ZLXGameMode::Classic, 0, "bird_1").SolvePhrase();
    EXPECT_TRUE(Result().didUnlockToken);
    EXPECT_EQ(fakes->tokens->unlockCalls, (std::vector<std::string>{"bird_1"}));

    Model(ZLXGameMode::Classic, 0, "bird_1").SolvePhrase();  // now unlocked
    EXPECT_FALSE(Result().didUnlockToken);
    EXPECT_EQ(fakes->tokens->unlockCalls.size(), 1u);

    // An id the repository does not know is nothing to unlock, in the game or in a tool.
    ZLXGameModel& model = Model(ZLXGameMode::Classic, 0, "no_such_token");
    EXPECT_FALSE(model.puzzleModel->phrases[0]->hasTokenToUnlock());
    for (const auto& piece : model.puzzleModel->phrases[0]->pieces->pieces) EXPECT_FALSE(piece->isTokenPiece);
    model.SolvePhrase();
    EXPECT_FALSE(Result().didUnlockToken);
    // Destroys the object that `model` refers to, so the lines below go through the driver.
    Model(ZLXGameMode::Classic, 0, "no_such_token");
    // Has to come after Model(), whose driver turns the flag on. The answer changes although the
    // phrase was parsed with the game running, so hasTokenToUnlock() looks at the state when it is
    // called.
    testsupport::GameStandIn().running = false;
    EXPECT_TRUE(driver->model().puzzleModel->phrases[0]->hasTokenToUnlock());  // a tool marks every token word
    driver->model().SolvePhrase();
    EXPECT_FALSE(Result().didUnlockToken);
    EXPECT_EQ(fakes->tokens->unlockCalls.size(), 1u);
}

}  // namespace
