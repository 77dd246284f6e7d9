/*
 * Moves play on after a solved phrase. EndOfPhraseStandIn waits a beat, then the level result
 * picks the next phrase or the controller's ShowProgress, which reaches ChapterProgressStandIn
 * through the reference that Install sets. That step loads the next puzzle, behind the
 * interstitial gate unless the chapter is complete.
 */
#include "shell/level/EndOfPhraseStandIn.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/ports/IAdverts.h"
#include "utility/Services.h"

void EndOfPhraseStandIn::Show() {
    // A second Show during the wait restarts it, so play moves on once and not twice.
    StopAllRoutines();
    StartRoutine(Continue());
}

engine::Routine EndOfPhraseStandIn::Continue() {
    co_await engine::WaitSeconds{kBeatSeconds};
    if (!game) co_return;
    // The level is read after the wait, so the choice follows the result as it stands then.
    const LevelContext& level = LevelContext::current();
    if (level.result && level.result->didCompletePuzzle) {
        game->ShowProgress();
    } else {
        game->board().LoadNextPhrase();
    }
}

void ChapterProgressStandIn::Show() {
    const LevelContext& level = LevelContext::current();
    // A completed chapter plays its own sequence there instead of the gate.
    if (level.isChapterComplete()) {
        LoadNext();
        return;
    }
    const ZLXGameMode mode = level.isDailyPuzzle() ? ZLXGameMode::Daily : ZLXGameMode::Classic;
    // The gate may call back after this component is gone; the weak reference then turns the
    // callback into nothing.
    engine::Weak<ChapterProgressStandIn> self(this);
    Services::Get<IAdverts>().Interstitial().DisplayAdvertIfRequired(
        mode, level.packId(), IAdverts::PuzzleContext::AfterPuzzle,
        [self] {
            if (ChapterProgressStandIn* progress = self.Get()) progress->LoadNext();
        },
        level.wasPurchased);
}

void ChapterProgressStandIn::LoadNext() {
    if (!Main::LoadLatestClassicPuzzle(true))
        engine::Log::Error("ChapterProgressStandIn::Show() the next puzzle could not be loaded");
}

void EndOfPhraseStandIn::Install(GameController& game) {
    auto* results = game.gameObject()->AddComponent<EndOfPhraseStandIn>();
    results->game = &game;
    game.uiResults = results;
    game.uiChapterComplete = game.gameObject()->AddComponent<ChapterProgressStandIn>();
}
