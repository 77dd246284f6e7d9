// The start-up through its three scenes, headless with a stepped clock: the
// splash holds the main scene back for its designer-set waits, the main scene
// loads the content and the player data, the game scene takes the board, the
// menus come up, and play begins on the first unfinished classic puzzle when
// the menus start it (here, as the title's button would).

#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "config/AppSettings.h"
#include "core/screens/UIScreen.h"
#include "core/screens/UIScreenController.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameBoard.h"
#include "shell/startup/GameScenes.h"
#include "shell/startup/MainController.h"
#include "shell/startup/PreloadManager.h"
#include "shell/startup/StartupScenes.h"

using namespace zelto;

namespace gameflow {
namespace {

class StartupTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        engine::Screen::SetSize(540, 960);
        StartupScenes::Register({});
    }

    // Steps until the start-up has ended and the splash let go.
    static bool StartupEnded() {
        return !PreloadManager::isShowing() && Main::Instance() && Main::Instance()->isStartupComplete() &&
               Main::Instance()->isPlayerDataReady() && GameController::Instance();
    }

    // Runs the start-up, then starts play as the title does; the simulated
    // seconds it took.
    float StartUp() {
        engine::SceneManager::LoadScene(GameScenes::Preload);
        const double start = engine::Time::timeAsDouble();
        EXPECT_TRUE(engine.RunUntil([] { return StartupEnded(); }, 10.0f)) << "the start-up did not end";
        Main::LoadLatestClassicPuzzle(true);
        const bool done = engine.RunUntil(
            [] {
                return LevelContext::hasGameModel() &&
                       !engine::SceneManager::GetSceneByName(GameScenes::Preload).IsValid();
            },
            10.0f);
        EXPECT_TRUE(done) << "the start-up did not reach a board";
        return static_cast<float>(engine::Time::timeAsDouble() - start);
    }
};

TEST_F(StartupTest, TheSplashHoldsTheMainSceneForItsWaitsThenTheMenusStartTheFirstUnfinishedPuzzle) {
    player->classic = IPlayerData::ClassicMode(0, 1, 0);
    engine::SceneManager::LoadScene(GameScenes::Preload);
    engine.Step();
    EXPECT_TRUE(PreloadManager::isShowing());
    EXPECT_TRUE(AppSettings::HasSeenSplash());  // recorded on the first launch at once
    // The fade-in, the minimum load time and the delay after it: the main
    // scene stays held back until they have passed.
    const float waits = 1.0f + 0.3f;
    engine.RunFor(waits - 0.1f);
    EXPECT_TRUE(PreloadManager::isShowing());
    EXPECT_FALSE(Main::hasInstance());
    auto* loader = engine::GameObject::Find("Preload/Logos/Loader");
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->activeSelf());  // loading finished early: the busy indicator shows

    ASSERT_TRUE(engine.RunUntil([] { return !PreloadManager::isShowing(); }, 1.0f));
    // The menus come up; nothing plays until they start it.
    ASSERT_TRUE(engine.RunUntil([] { return StartupEnded(); }, 5.0f));
    EXPECT_TRUE(MainController::isLoaded());
    engine.RunFor(0.5f);
    EXPECT_FALSE(LevelContext::hasGameModel());
    ASSERT_TRUE(Main::LoadLatestClassicPuzzle(true));
    EXPECT_TRUE(engine.RunUntil([] { return LevelContext::hasGameModel(); }, 5.0f));
    EXPECT_TRUE(
        engine.RunUntil([] { return !engine::SceneManager::GetSceneByName(GameScenes::Preload).IsValid(); }, 5.0f));

    // Main, the menus' root and the board's root remain; the menus are hidden.
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(GameScenes::Main).IsValid());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(GameScenes::Game).IsValid());
    ASSERT_TRUE(Main::hasInstance());
    EXPECT_TRUE(Main::Instance()->isStartupComplete());
    EXPECT_EQ(player->loads, 1);
    EXPECT_FALSE(MainController::isLoaded());
    ASSERT_TRUE(GameController::Instance());
    EXPECT_TRUE(GameController::Instance()->isLoaded());

    const LevelContext& level = LevelContext::current();
    EXPECT_EQ(level.packId(), "classic_0");
    EXPECT_EQ(level.puzzleIndex, 1);
    EXPECT_EQ(level.phraseIndex, 0);
    ASSERT_TRUE(level.gameModel);
    EXPECT_EQ(level.gameModel->gameMode, ZLXGameMode::Classic);
}

// The load bar closes on the load's progress by time: at a slow frame rate
// it is as far along when the splash's waits end as at a fast one.
TEST_F(StartupTest, TheLoadBarIsNearlyFullWhenTheWaitsEndAtAnyFrameRate) {
    engine::SceneManager::LoadScene(GameScenes::Preload);
    engine.Step(1.0f / 20.0f);
    const auto* preload = engine::FindObjectOfType<PreloadManager>();
    ASSERT_NE(preload, nullptr);
    for (int frame = 0; frame < 200 && PreloadManager::isShowing(); ++frame) engine.Step(1.0f / 20.0f);
    ASSERT_FALSE(PreloadManager::isShowing());
    // The scene load stands at 0.9 until it may activate.
    EXPECT_GT(preload->currentLoad, 0.8f);
    EXPECT_LE(preload->currentLoad, 0.9f + 1e-4f);
}

TEST_F(StartupTest, ABadContentFileIsLoggedAndTheStartUpStillEndsOnABoard) {
    // The writable root is read first: a broken token file and a broken
    // special-event file there replace the shipped ones.
    testsupport::WriteFile(data_ / "remote" / "tokens" / "tokens.json", "{ not json");
    testsupport::WriteFile(data_ / "remote" / "specialEvents" / "specialEvents.json", "[{\"id\": 5}]");
    testsupport::LogCapture log;
    StartUp();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TokenRepository::Load()"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SpecialEventRepository::Load()"));
    ASSERT_TRUE(LevelContext::hasGameModel());
    EXPECT_EQ(LevelContext::current().packId(), "classic_0");
    EXPECT_EQ(LevelContext::current().puzzleIndex, 0);
}

TEST_F(StartupTest, WithoutAnyPackTheStartUpEndsAndRefusesTheLevel) {
    // A manifest that does not parse leaves no packs: the start-up still lets
    // go of the splash and ends, with no level and an error for it.
    testsupport::TempDir content;
    std::filesystem::create_directories(content / "streaming" / "embedded" / "manifests");
    testsupport::WriteFile(content / "streaming" / "embedded" / "manifests" / "manifest_en.json", "{");
    platform::Storage::SetContentPath(content.Path());
    testsupport::LogCapture log;
    engine::SceneManager::LoadScene(GameScenes::Preload);
    ASSERT_TRUE(engine.RunUntil([] { return Main::Instance() && Main::Instance()->isStartupComplete(); }, 5.0f));
    engine.RunFor(1.0f);
    EXPECT_FALSE(PreloadManager::isShowing());
    EXPECT_FALSE(Main::LoadLatestClassicPuzzle(true));
    EXPECT_FALSE(LevelContext::hasGameModel());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Main::ConfigurePuzzle()"));
}

TEST_F(StartupTest, FocusAndPauseBeforeThePlayerDataReachOnlyTheServicesThatExist) {
    StartUp();
    testsupport::LogCapture log;
    engine::Application::SetPause(true);
    engine::Application::SetPause(false);
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    engine.Step();
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(StartupTest, TheComposedGameScenePutsTheFirstPuzzlesPiecesOnTheBoard) {
    StartupScenes::Contents contents;
    contents.buildGame = [](GameController& game) { GameBoard::Build(game); };
    StartupScenes::Register(std::move(contents));
    StartUp();
    auto* view = engine::FindObjectOfType<ZLXGameView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model(), LevelContext::current().gameModel.get());
    ASSERT_TRUE(engine.RunUntil(
        [&] { return view->model()->tileGraph() && !view->model()->tileGraph()->pieces().empty(); }, 5.0f));
}

TEST(PreloadLayoutTest, TheScreenRatioPicksTheLogoLayout) {
    const std::pair<float, const char*> cases[] = {
        {0.5f, "19.5x9 Portrait"}, {0.46f, "19.5x9 Portrait"},  {0.45f, "16x9 Landscape"}, {0.5625f, "16x9 Portrait"},
        {0.6f, "16x9 Landscape"},  {0.65f, "16x9 Landscape"},   {0.75f, "4x3 Portrait"},   {0.76f, "16x9 Landscape"},
        {1.6f, "16x10 Landscape"}, {1.7778f, "16x9 Landscape"},
    };
    for (const auto& [ratio, layout] : cases)
        EXPECT_EQ(PreloadManager::ScreenLayouts::GetLayout(ratio), layout) << ratio;
    testsupport::LogCapture log;
    EXPECT_EQ(PreloadManager::ScreenLayouts::GetAppleArcadeVideoPath("16x9 Portrait", 1080, 1920),
              "Images/AppleArcadeSplash/H265/16x9/1920_1366_1334_1136/16x9_Portrait_1920");
    EXPECT_EQ(PreloadManager::ScreenLayouts::GetAppleArcadeVideoPath("16x10 Landscape", 2560, 1600),
              "Images/AppleArcadeSplash/H265/16x10/2880_2560_2304/16x10_Landscape_2880");
    EXPECT_EQ(PreloadManager::ScreenLayouts::GetAppleArcadeVideoPath("3x2 Portrait", 100, 100), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not find splash video for resolution 3x2 Portrait"));
}

}  // namespace
}  // namespace gameflow

namespace gameflow {
namespace {

class MenuScreen : public Tarnwick::ZeltoCore::UIScreen {};

class MenusTest : public testsupport::EngineFixture {};

TEST_F(MenusTest, HidingTheMenusClosesTheCurrentScreenAndShowingThemBringsTheRootBack) {
    using Tarnwick::ZeltoCore::UIScreenController;
    engine::GameObject::Create("ScreenController")->AddComponent<UIScreenController>();
    engine::GameObject* menus = engine::GameObject::Create<engine::ui::RectTransform>("MainController");
    menus->AddComponent<MainController>();
    menus->AddComponent<engine::ui::Canvas>();
    auto* screen = engine::GameObject::Create<engine::ui::RectTransform>("Title", menus)->AddComponent<MenuScreen>();
    engine.Step();
    UIScreenController::Instance()->OpenScreen(screen);
    engine.Step();
    ASSERT_TRUE(screen->isOpen());
    ASSERT_TRUE(MainController::isLoaded());

    MainController::Unload();
    EXPECT_FALSE(screen->isOpen());
    EXPECT_EQ(UIScreenController::Instance()->currentScreen(), nullptr);
    EXPECT_FALSE(MainController::isLoaded());
    MainController::Load();
    EXPECT_TRUE(MainController::isLoaded());
}

}  // namespace
}  // namespace gameflow
