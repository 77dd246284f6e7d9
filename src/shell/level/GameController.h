#pragma once
// The root of the game scene: the board and the in-game interface. It hides
// itself while the menus show, passes the interstitial gate and loads the
// current level into the board view, opens the daily and special-event
// landings, and after each solved phrase shows the results and then the
// chapter-progress screen.
//
// Its views are designer-set references (set by whoever builds the scene);
// a reference left empty answers the neutral stand-in, so a board runs
// without a user interface.

#include <optional>

#include "config/GameTime.h"
#include "content/SpecialEventsManager.h"
#include "engine/scene/Routine.h"
#include "gameplay/ports/IUIGame.h"
#include "gameplay/ports/IUIScreens.h"
#include "utility/SingletonBehaviour.h"

namespace Tarnwick::ZeltoCore {
class GameView;
}

namespace engine {
class GameObject;
}

namespace zelto::inline shell {

// The special-event landing with its show operation (the cycle it shows).
class IUISpecialEventLandingView : public IUISpecialEventLanding {
public:
    // Stores the context, activates the landing and starts its show sequence;
    // without a context logs "No active special event".
    virtual void Show(const std::optional<SpecialEventsManager::SpecialEventContext>& context) = 0;
};

// The board view of the game screen as the level loading drives it.
class IGameBoardView {
public:
    virtual ~IGameBoardView() = default;
    // Switches the board view's object on or off (off unloads the puzzle shown).
    virtual void SetActive(bool /*active*/) {}
    // Loads the current level's puzzle with its clue, entering through the
    // phrase box's clue transition.
    virtual void LoadPuzzle(bool /*allowChapterIntro*/) {}
    // Brings the next phrase of the puzzle shown onto the board.
    virtual void LoadNextPhrase() {}
    // Fades the footer in or out; ends when the fade is done.
    virtual engine::Routine DoFooterFade(bool isShown);
    // Closes the board's hint selector.
    virtual void HideHintSelector() {}
    // The board's piece views (for widgets placed above the pieces); none
    // while there is no board.
    virtual Tarnwick::ZeltoCore::GameView* GetView() { return nullptr; }
};

class GameController : public SingletonBehaviour<GameController> {
public:
    static constexpr float SPECIAL_EVENT_AREA_OFFSET = -55.0f;
    static constexpr float DAILY_PUZZLE_PLAY_AREA_OFFSET = -45.0f;

    // Designer-set references; none answers the neutral stand-in (the
    // landings: nothing shows).
    IUIClassicResults* uiResults = nullptr;
    IUIChapterComplete* uiChapterComplete = nullptr;
    IUISpecialEventLandingView* uiSpecialEventLanding = nullptr;
    IUIDailyPuzzleLanding* uiDailyPuzzleLanding = nullptr;
    IUIGame* uiGame = nullptr;
    engine::GameObject* uiAdmin = nullptr;
    // The objects the references above live on, switched off while hidden.
    engine::GameObject* uiResultsObject = nullptr;
    engine::GameObject* uiChapterCompleteObject = nullptr;
    engine::GameObject* uiGameObject = nullptr;
    IGameBoardView* gameView = nullptr;

    IUIClassicResults& results();
    IUIChapterComplete& chapterComplete();
    // The landings; none while the scene has no interface (logged when one
    // is asked to show).
    IUISpecialEventLandingView* specialEventLanding() { return uiSpecialEventLanding; }
    IUIDailyPuzzleLanding* dailyPuzzleLanding() { return uiDailyPuzzleLanding; }
    IUIGame& game();
    IGameBoardView& board();

    // Hides the board and hands the current level to the board view behind
    // the before-puzzle interstitial gate.
    void LoadPuzzle(bool allowChapterIntro);
    // The landings: an empty phrase box and the landing over the board.
    void LoadDailyPuzzle(DateTime date);
    void LoadSpecialEvent(const SpecialEventsManager::SpecialEventContext& context);
    // Deactivates the board's root object.
    void Unload();
    // After a phrase is solved: the footer fades out after a complete puzzle,
    // then the results panel shows.
    void ShowResults();
    // After the results: the in-game interface hides and the chapter progress shows.
    void ShowProgress();

    // Deactivates both landings.
    void HideLandings();

    // The root is active (a level or a landing shows).
    bool isLoaded() const;

protected:
    void SingletonAwake() override;
    void OnEnable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void DoLoadPuzzle(bool allowChapterIntro);
    void PrepareLanding(float playAreaOffset, bool isDaily);
};

}  // namespace zelto::inline shell
