/*
 * Drives the game screen by switching its root object off and on and handing each step to the
 * board, interface, results and landing views. A level goes from LoadPuzzle through the
 * interstitial gate to DoLoadPuzzle, where activating the root leads to OnEnable, which resets the
 * interface before the puzzle loads. The landings use the same off-and-on step without the gate
 * and then hide the board again. After a solved phrase ShowResults and ShowProgress take over.
 */
#include "shell/level/GameController.h"

#include "config/AppConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/ports/IAdverts.h"
#include "shell/startup/MainController.h"
#include "utility/Services.h"

namespace zelto::inline shell {

namespace {

// Lets optional scene objects be passed without a check at the call; null does nothing.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

engine::Routine IGameBoardView::DoFooterFade(bool /*isShown*/) {
    co_return;
}

// An unset reference is replaced by one shared object of the port's base class, so callers can
// chain calls without null checks. The three accessors below work the same way.
IUIClassicResults& GameController::results() {
    static IUIClassicResults neutral;
    return uiResults ? *uiResults : neutral;
}

IUIChapterComplete& GameController::chapterComplete() {
    static IUIChapterComplete neutral;
    return uiChapterComplete ? *uiChapterComplete : neutral;
}

IUIGame& GameController::game() {
    static IUIGame neutral;
    return uiGame ? *uiGame : neutral;
}

IGameBoardView& GameController::board() {
    static IGameBoardView neutral;
    return gameView ? *gameView : neutral;
}

void GameController::HideLandings() {
    if (uiDailyPuzzleLanding) uiDailyPuzzleLanding->Hide();
    if (uiSpecialEventLanding) uiSpecialEventLanding->Hide();
}

bool GameController::isLoaded() const {
    return gameObject() && gameObject()->activeSelf();
}

void GameController::SingletonAwake() {
    // The board stays hidden until a level loads; a game scene opened by
    // itself brings the main scene, which loads it again alongside.
    if (Main::hasInstance()) {
        gameObject()->SetActive(false);
    } else {
        Main::LaunchFromEditorScene();
    }
}

// Puts the screen into its plain playing state, with board and interface on and landings, results
// and headers off. Whoever activates the root and wants something else must set it afterwards, as
// PrepareLanding does when it hides the board.
void GameController::OnEnable() {
    board().SetActive(true);
    IUIGame& ui = game();
    ui.ShowFooter(true);
    SetActive(uiGameObject, true);
    HideLandings();
    SetActive(uiResultsObject, false);
    SetActive(uiChapterCompleteObject, false);
    SetActive(uiAdmin, false);
    SetActive(ui.dailyPuzzleHeaderRoot(), false);
    SetActive(ui.specialEventHeaderRoot(), false);
    ui.classic().header().Hide();
    board().HideHintSelector();
}

void GameController::LoadPuzzle(bool allowChapterIntro) {
    // Switching off first hides the old level while the gate runs, and makes the activation in
    // DoLoadPuzzle a real change, so that OnEnable runs even if a level was showing.
    gameObject()->SetActive(false);
    const LevelContext& level = LevelContext::current();
    // The gate tells only daily puzzles apart; a special event passes it as Classic.
    const ZLXGameMode mode = level.isDailyPuzzle() ? ZLXGameMode::Daily : ZLXGameMode::Classic;
    engine::Weak<GameController> self(this);
    Services::Get<IAdverts>().Interstitial().DisplayAdvertIfRequired(
        mode, level.packId(), IAdverts::PuzzleContext::BeforePuzzle,
        [self, allowChapterIntro] {
            if (GameController* game = self.Get()) game->DoLoadPuzzle(allowChapterIntro);
        },
        false);
}

void GameController::DoLoadPuzzle(bool allowChapterIntro) {
    // Comes first because it leads to OnEnable, whose reset would otherwise run over the settings
    // below.
    gameObject()->SetActive(true);
    IUIGame& ui = game();
    ui.classic().phrase().EnterWithFade();
    const bool daily = LevelContext::current().isDailyPuzzle();
    // The 0 is set explicitly, since an earlier daily puzzle or event landing may have left -45 or
    // -55.
    ui.SetPlayAreaOffset(daily ? DAILY_PUZZLE_PLAY_AREA_OFFSET : 0.0f);
    if (daily) SetActive(ui.dailyPuzzleHeader(), true);
    board().SetActive(true);
    board().LoadPuzzle(allowChapterIntro);
}

// The common part of both landings. It needs the root activated beforehand, as OnEnable switches
// the board on and would undo the hiding here.
void GameController::PrepareLanding(float playAreaOffset, bool isDaily) {
    IUIGame& ui = game();
    if (isDaily) SetActive(ui.dailyPuzzleHeader(), true);
    board().SetActive(false);
    SetActive(ui.classic().clueButtonContainer(), false);
    SetActive(ui.classic().powerupButtonContainer(), false);
    ui.SetFooterVisible();
    ui.SetPlayAreaOffset(playAreaOffset);
    ui.classic().phrase().EnterWithFade();
    ui.classic().phrase().LoadEmpty();
}

void GameController::LoadDailyPuzzle(DateTime date) {
    // Off and on again forces the OnEnable reset even when the root is already active.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    game().LoadTheme(AppConfig::Get().theme.defaultTheme.get());
    PrepareLanding(DAILY_PUZZLE_PLAY_AREA_OFFSET, true);
    if (uiDailyPuzzleLanding)
        uiDailyPuzzleLanding->Show(date);
    else
        engine::Log::Error("GameController::LoadDailyPuzzle() the scene has no daily puzzle landing");
}

void GameController::LoadSpecialEvent(const SpecialEventsManager::SpecialEventContext& context) {
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    const AppConfig::ThemeConfig& themes = AppConfig::Get().theme;
    // Missing event data and a missing theme id are treated alike: both ask GetTheme for the empty
    // id.
    const std::string themeId = context.data && context.data->themeId ? *context.data->themeId : std::string();
    game().LoadTheme(themes.GetTheme(themeId));
    PrepareLanding(SPECIAL_EVENT_AREA_OFFSET, false);
    if (uiSpecialEventLanding)
        uiSpecialEventLanding->Show(context);
    else
        engine::Log::Error("GameController::LoadSpecialEvent() the scene has no special event landing");
}

void GameController::Unload() {
    gameObject()->SetActive(false);
}

void GameController::ShowResults() {
    const LevelContext& level = LevelContext::current();
    // The fade runs as its own routine, and the results do not wait for its end. After a phrase
    // that leaves the puzzle incomplete the footer stays.
    if (level.result && level.result->didCompletePuzzle) StartRoutine(board().DoFooterFade(false));
    results().Show();
}

void GameController::ShowProgress() {
    game().Hide();
    if (uiSpecialEventLanding) uiSpecialEventLanding->Hide();
    chapterComplete().Show();
}

void GameController::OnApplicationFocus(bool focused) {
    // Focus and pause changes are passed on only while this controller is active, so a hidden game
    // screen does not react to them.
    if (isActiveAndEnabled()) ApplicationFocus::OnFocus(focused);
}

void GameController::OnApplicationPause(bool paused) {
    if (isActiveAndEnabled()) ApplicationFocus::OnPause(paused);
}

}  // namespace zelto::inline shell
