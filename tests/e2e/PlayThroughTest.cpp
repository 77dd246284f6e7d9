// The running game played by a test player from the first start: the
// three scenes, the tutorial, and the classic puzzles after it, with drags
// injected as touches and pictures of the way in the build folder.

#include <gtest/gtest.h>

#include "e2e/GameFixture.h"
#include "engine/scene/Scene.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/services/Services.h"
#include "shell/startup/GameScenes.h"

namespace e2e {
namespace {

using Strings = std::vector<std::string>;

class PlayThroughTest : public GameFixture {};

TEST_F(PlayThroughTest, TheFirstStartEndsOnTheTutorialWhichThePlayerSolvesByDragging) {
    StartUp();
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(GameScenes::Main).IsValid());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(GameScenes::Game).IsValid());
    ASSERT_TRUE(Main::hasInstance());
    EXPECT_TRUE(Main::Instance()->isPlayerDataReady());
    const LevelContext& level = LevelContext::current();
    EXPECT_EQ(level.packId(), "classic_0");
    EXPECT_EQ(level.puzzleIndex, 0);
    ASSERT_TRUE(player.view());
    EXPECT_TRUE(player.view()->isTutorial());
    Picture("tutorial_start");

    ZLXGameModel* tutorial = player.model();
    ASSERT_TRUE(player.PlayPhrase());
    EXPECT_EQ(player.foundWords, (Strings{"GOOD", "LUCK"}));
    EXPECT_TRUE(player.herrings.empty());
    EXPECT_EQ(player.solvedPhrases, (std::vector<int>{0}));
    EXPECT_TRUE(tutorial->isComplete());
    // The found words' pieces have left the board.
    for (auto* p : tutorial->tileGraph()->pieces()) EXPECT_TRUE(p->isConsumed()) << p->ToString();
    Picture("tutorial_solved");
}

}  // namespace
}  // namespace e2e
