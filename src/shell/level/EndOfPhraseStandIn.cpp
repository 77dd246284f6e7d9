#include "shell/level/EndOfPhraseStandIn.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"

void EndOfPhraseStandIn::Show() {
    StopAllRoutines();
    StartRoutine(Continue());
}

engine::Routine EndOfPhraseStandIn::Continue() {
    co_await engine::WaitSeconds{kBeatSeconds};
    if (!game) co_return;
    const LevelContext& level = LevelContext::current();
    if (level.result && level.result->didCompletePuzzle) {
        game->ShowProgress();
    } else {
        game->board().LoadNextPhrase();
    }
}

void ChapterProgressStandIn::Show() {
    if (!Main::LoadLatestClassicPuzzle(true))
        engine::Log::Error("ChapterProgressStandIn::Show() the next puzzle could not be loaded");
}

void EndOfPhraseStandIn::Install(GameController& game) {
    auto* results = game.gameObject()->AddComponent<EndOfPhraseStandIn>();
    results->game = &game;
    game.uiResults = results;
    game.uiChapterComplete = game.gameObject()->AddComponent<ChapterProgressStandIn>();
}
