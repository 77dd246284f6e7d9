// The landings in the whole game: Main's landing loads show the daily puzzle
// and special event landings over the empty board of the game scene, and
// their Play, tapped on screen, starts that day's puzzle or that week's event
// on the board.

#include <gtest/gtest.h>

#include <chrono>

#include "content/DailyPuzzleRepository.h"
#include "content/PackRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/ZLXPackData.h"
#include "e2e/GameFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/startup/GameScenes.h"
#include "shell/startup/MainController.h"
#include "ui/landings/UIDailyPuzzleLanding.h"
#include "ui/landings/UISpecialEventLanding.h"
#include "ui/landings/UISpecialEventTimer.h"

using namespace zelto;

namespace e2e {
namespace {

using namespace std::chrono;

// Starts the game without a puzzle of its own and taps through injected mouse input, so a
// landing's Play is reached by the same route as a player's press instead of by calling its
// handler.
class LandingsInGame : public GameFixture {
protected:
    // The start-up up to the point where the menus could show a landing.
    void StartGame() {
        // Three things must hold before a landing can be asked for: Main has finished its
        // start-up, a GameController exists, and the preload scene is gone. The predicate also
        // runs while Main is still missing, hence the null check.
        engine::SceneManager::LoadScene(GameScenes::Preload);
        ASSERT_TRUE(engine.RunUntil(
            [] {
                const Main* main = Main::Instance();
                return main && main->isStartupComplete() && GameController::Instance() &&
                       !engine::SceneManager::GetSceneByName(GameScenes::Preload).IsValid();
            },
            15.0f));
        engine.RunFor(1.0f);
    }
    // Presses and releases at the centre of a UI object, which must have a RectTransform and sit
    // under a Canvas.
    void TapOn(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        // Layout is brought up to date first, since corners read from a stale layout would put the
        // tap in the wrong place.
        engine::ui::Canvas::ForceUpdateCanvases();
        auto* rect = static_cast<engine::ui::RectTransform*>(go->transform());
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre: (100, 200) and
        // (300, 260) would give (200, 230). The canvas then turns that world point into screen
        // coordinates.
        const engine::Vector3 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0);
        const engine::Vector2 at = go->GetComponentInParent<engine::ui::Canvas>()->WorldToScreenPoint(centre);
        // A step after the press and another after the release put the two in separate frames, so
        // the interface sees a button go down and then come up.
        engine::Input::InjectMouseDown(0, at);
        engine.Step();
        engine::Input::InjectMouseUp(0, at);
        engine.Step();
    }
};

TEST_F(LandingsInGame, TheDailyLandingShowsTheDayAndItsPlayStartsThatPuzzle) {
    const DateTime day = DateTime{local_days{year{2027} / 3 / 14}} + hours(12);
    // Set before the start-up, so that everything reading the game clock from then on sees 14
    // March 2027.
    GameTime::SetDate(day);
    StartGame();
    Main::LoadDailyPuzzleLanding(GameTime::Now());
    auto* landing = dynamic_cast<zelto::ui::UIDailyPuzzleLanding*>(GameController::Instance()->dailyPuzzleLanding());
    ASSERT_NE(landing, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return landing->playRecentRoot.Get()->activeInHierarchy(); }, 3.0f));
    // Showing the landing must not load a board; that is left to Play.
    EXPECT_FALSE(MainController::isLoaded());
    // Both are filled in by GetDailyPuzzleEntry. They give the expected clue here and, after the
    // tap, the pack and puzzle the level context must hold.
    int pack = -1, puzzle = 0;
    ASSERT_TRUE(DailyPuzzleRepository::GetDailyPuzzleEntry(day, pack, puzzle));
    const auto data = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack(pack));
    ASSERT_TRUE(data);
    // A puzzle without a prefix is expected to show an empty clue.
    EXPECT_EQ(landing->clueText.Get()->text(), data->GetPuzzlePrefix(puzzle).value_or(""));
    Picture("lists_daily_landing_in_game");

    TapOn(landing->playButton.Get());
    ASSERT_TRUE(player.WaitForPlay()) << "the day's board never took moves";
    ASSERT_TRUE(LevelContext::hasGameModel());
    EXPECT_EQ(LevelContext::current().packIndex, pack);
    EXPECT_EQ(LevelContext::current().puzzleIndex, puzzle);
    EXPECT_TRUE(LevelContext::current().isDailyPuzzle());
    // The landing may still be active when the board starts taking moves, so its going away is
    // waited for separately.
    ASSERT_TRUE(engine.RunUntil([&] { return !landing->gameObject()->activeSelf(); }, 3.0f));
}

TEST_F(LandingsInGame, TheEventLandingShowsTheWeeksEventAndItsPlayStartsIt) {
    GameTime::SetDate(DateTime{local_days{year{2027} / 1 / 12}} + hours(12));
    StartGame();
    // The event is looked up from the same clock and handed to the landing, then serves as the
    // expected value for both the title and the started level. It is tested before being
    // dereferenced.
    const auto context = SpecialEventsManager::GetEvent(GameTime::Now());
    ASSERT_TRUE(context);
    Main::LoadSpecialEventLanding(*context);
    auto* landing = dynamic_cast<zelto::ui::UISpecialEventLanding*>(GameController::Instance()->specialEventLanding());
    ASSERT_NE(landing, nullptr);
    engine.RunFor(0.5f);
    EXPECT_TRUE(landing->gameObject()->activeInHierarchy());
    EXPECT_EQ(landing->eventTitle.Get()->text(), context->data->GetTitleText());
    EXPECT_TRUE(landing->activeTimer.Get()->gameObject()->activeInHierarchy());

    TapOn(landing->playNextButton.Get());
    ASSERT_TRUE(player.WaitForPlay()) << "the event's board never took moves";
    EXPECT_EQ(LevelContext::current().specialEvent, context->data);
    // The board must open at the phrase the landing holds as current, not merely somewhere in the
    // right event.
    EXPECT_EQ(LevelContext::current().phraseIndex, landing->currentPhraseIndex);
}

}  // namespace
}  // namespace e2e
