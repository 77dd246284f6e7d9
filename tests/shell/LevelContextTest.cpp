// The level context: one current at a time, the previous kept until the next
// configuration, and the questions the board and the screens ask of it.

#include <gtest/gtest.h>

#include "shell/level/GameContext.h"
#include "shell/level/LevelContext.h"

using namespace zelto;

namespace {

// The level and game contexts are static state shared by the whole test program, so both are reset
// after each test. The first test depends on this: it expects no previous context before it has
// made one.
class LevelContextTest : public ::testing::Test {
protected:
    void TearDown() override {
        LevelContext::Reset();
        GameContext::Reset();
    }
};

// Nothing is created before current() is written to, so current() has to supply a context on
// demand. Create then moves that object back whole: the 3 is read from previous() while the new
// current one starts again at 0.
TEST_F(LevelContextTest, CreateMovesTheCurrentContextToPreviousAndStartsAFreshOne) {
    EXPECT_EQ(LevelContext::previous(), nullptr);
    EXPECT_FALSE(LevelContext::hasGameModel());
    LevelContext::current().puzzleIndex = 3;
    LevelContext::Create();
    ASSERT_NE(LevelContext::previous(), nullptr);
    EXPECT_EQ(LevelContext::previous()->puzzleIndex, 3);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 0);
    // Without any context, Create still leaves an (empty) previous one.
    LevelContext::Reset();
    LevelContext::Create();
    EXPECT_NE(LevelContext::previous(), nullptr);
    LevelContext::Reset();
    EXPECT_EQ(LevelContext::previous(), nullptr);
}

// Each row gives a position and the five expected answers. The rows sit on the edges: in pack 0 a
// level is early at puzzle 4 but not at 5, and drop guides show at 1 and 10 but not at 0 or 11.
// Pack 1 repeats puzzles 0 and 1 to show that the pack counts too.
TEST_F(LevelContextTest, EarlyLevelQuestionsFollowPackAndPuzzle) {
    struct Case {
        int pack, puzzle;
        bool tutorial, tutorialPack, level2, early, guides;
    };
    const Case cases[] = {
        {0, 0, true, true, false, true, false},    {0, 1, false, true, true, true, true},
        {0, 4, false, true, false, true, true},    {0, 5, false, true, false, false, true},
        {0, 10, false, true, false, false, true},  {0, 11, false, true, false, false, false},
        {1, 0, false, false, false, false, false}, {1, 1, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        LevelContext level;
        level.packIndex = c.pack;
        level.puzzleIndex = c.puzzle;
        SCOPED_TRACE(testing::Message() << c.pack << "/" << c.puzzle);
        EXPECT_EQ(level.isTutorialLevel(), c.tutorial);
        EXPECT_EQ(level.isTutorialPack(), c.tutorialPack);
        EXPECT_EQ(level.isLevel2(), c.level2);
        EXPECT_EQ(level.isEarlyLevel(), c.early);
        EXPECT_EQ(level.showDropGuides(), c.guides);
    }
}

// The position stays at pack 2, puzzle 0 throughout, so only the model can change the answer. A
// null model must give false rather than be dereferenced, and a daily model at the same position
// completes neither a chapter nor an event.
TEST_F(LevelContextTest, ChapterQuestionsNeedAClassicModel) {
    LevelContext level;
    level.packIndex = 2;
    level.puzzleIndex = 0;
    EXPECT_FALSE(level.isChapterComplete());  // no model
    level.gameModel = std::make_unique<ZLXGameModel>();
    level.gameModel->gameMode = ZLXGameMode::Classic;
    EXPECT_TRUE(level.isChapterComplete());
    level.gameModel->gameMode = ZLXGameMode::Daily;
    EXPECT_FALSE(level.isChapterComplete());
    EXPECT_FALSE(level.isEventComplete());
}

TEST_F(LevelContextTest, NavigationStartsAtChapterPlayAndForgetsOnReset) {
    EXPECT_EQ(GameContext::current().navigationContext, NavigationContext::ChapterPlay);
    GameContext::current().SetNavigation(NavigationContext::DailyPuzzle);
    EXPECT_EQ(GameContext::current().navigationContext, NavigationContext::DailyPuzzle);
    GameContext::Reset();
    EXPECT_EQ(GameContext::current().navigationContext, NavigationContext::ChapterPlay);
}

}  // namespace
