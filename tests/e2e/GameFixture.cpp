/*
 * Brings the composed game up headless for a test, carries it from the splash to a board that
 * takes moves, and takes it down again. StartUp builds on ReachMenus and then presses what a
 * player would press on whichever menu came up. Storage path, preferences and game state are
 * shared by the whole process, so TearDown resets them for the next test. The waits step the
 * fixture's engine under a time limit, so a stalled game ends in a failed assertion or a false
 * result instead of a hang.
 */
#include "e2e/GameFixture.h"

#include "GameComposition.h"
#include "config/AppConfig.h"
#include "config/ChapterConfig.h"
#include "config/GameTime.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/Translation.h"
#include "core/screens/UIScreenController.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "shell/level/GameContext.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/startup/GameScenes.h"
#include "shell/startup/StartupScenes.h"
#include "ui/results/UIClassicResults.h"
#include "ui/screens/UIScreen_Title.h"
#include "ui/screens/UIScreen_Welcome.h"

using namespace zelto;

namespace e2e {

void GameFixture::SetUp() {
    // Path first, then reload: the preferences are to come from this test's folder, not from an
    // earlier test.
    platform::Storage::SetDataPath(data.Path());
    platform::Preferences::Reload();
    engine::RendererSettings settings;
    settings.headless = true;
    renderer = engine::SdlRenderer::Create(settings);
    // A fatal failure here skips the test body but still runs TearDown, which copes with a null
    // renderer.
    ASSERT_TRUE(renderer);
    engine::Screen::SetSize(renderer->OutputWidth(), renderer->OutputHeight());
    zelto::ComposeGame();
}

void GameFixture::TearDown() {
    // The engine shuts down while the renderer, the game state and the test's data path are still
    // in place.
    engine.Shutdown();
    renderer.reset();
    StartupScenes::ResetGameState();
    platform::Storage::ResetToDefaults();
    platform::Preferences::Reload();
}

void GameFixture::StartUp() {
    engine::SceneManager::LoadScene(GameScenes::Preload);
    // A fatal assertion in ReachMenus leaves just that function; without this wrapper StartUp
    // would go on to use a screen that may not be there.
    ASSERT_NO_FATAL_FAILURE(ReachMenus());
    // Play starts as a player starts it: the welcome's button on a first run,
    // else the title's chapter button once its bundle offer is dismissed.
    using Tarnwick::ZeltoCore::UIScreenController;
    if (auto* welcome = UIScreenController::GetScreen<zelto::ui::UIScreen_Welcome>(); welcome && welcome->isOpen()) {
        welcome->OnClick_StartGame();
    } else {
        engine.RunFor(0.5f);
        // At most five popups are backed out of, half a second each, so one that ignores the back
        // key cannot keep the loop going for good.
        for (int i = 0; i < 5 && UIScreenController::isPopupOpen(); ++i) {
            UIScreenController::Instance()->GetFocusedScreen()->Back();
            engine.RunFor(0.5f);
        }
        UIScreenController::GetScreen<zelto::ui::UIScreen_Title>()->OnClick_Chapter();
    }
    ASSERT_TRUE(engine.RunUntil(
        [] {
            return LevelContext::hasGameModel() && !engine::SceneManager::GetSceneByName(GameScenes::Preload).IsValid();
        },
        15.0f))
        << "the start-up did not reach a board";
    ASSERT_TRUE(player.WaitForPlay()) << "the first board never took moves";
}

bool GameFixture::ContinueOffered() {
    auto* results = GameController::hasInstance()
                        ? dynamic_cast<zelto::ui::UIClassicResults*>(GameController::Instance()->uiResults)
                        : nullptr;
    engine::GameObject* trigger = results ? results->tapToContinueTrigger.Get() : nullptr;
    return trigger && trigger->activeInHierarchy();
}

void GameFixture::TapTheScreen() {
    const engine::Vector2 middle(static_cast<float>(engine::Screen::width()) / 2,
                                 static_cast<float>(engine::Screen::height()) / 2);
    // Press and release fall in separate frames; on a 540 x 960 screen both land at (270, 480).
    engine::Input::InjectMouseDown(0, middle);
    engine.Step();
    engine::Input::InjectMouseUp(0, middle);
    engine.Step();
}

bool GameFixture::TapToContinue(float limitSeconds) {
    if (!engine.RunUntil([] { return ContinueOffered(); }, limitSeconds)) return false;
    TapTheScreen();
    return true;
}

void GameFixture::ReachMenus() {
    using Tarnwick::ZeltoCore::UIScreenController;
    ASSERT_TRUE(engine.RunUntil(
        [] {
            // Instance is tested first because the stepping may begin before the controller
            // exists.
            return UIScreenController::Instance() &&
                   (UIScreenController::IsOpen<zelto::ui::UIScreen_Welcome>() ||
                    UIScreenController::IsOpen<zelto::ui::UIScreen_Title>()) &&
                   !engine::SceneManager::GetSceneByName(GameScenes::Preload).IsValid();
        },
        15.0f))
        << "the start-up did not reach the menus";
}

void GameFixture::Picture(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(ZELTO_BINARY_DIR) / "e2e" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(engine::Screenshot::Capture(*renderer, file)) << file;
}

}  // namespace e2e
