#pragma once
// What the game does after a solved phrase until the user interface has its
// results and chapter-progress screens: after a short beat the next phrase of
// the puzzle enters the board, and after the last phrase the chapter-progress
// step loads the next puzzle, so a player goes from phrase to phrase and from
// puzzle to puzzle without a screen in between.

#include "engine/scene/Component.h"
#include "gameplay/ports/IUIScreens.h"

class GameController;

class EndOfPhraseStandIn : public engine::Component, public IUIClassicResults {
public:
    // Seconds on the game clock between the solved phrase leaving the board
    // and what comes next.
    static constexpr float kBeatSeconds = 0.8f;

    GameController* game = nullptr;

    // The next phrase, or after the puzzle's last one the chapter-progress step.
    void Show() override;

    // Puts the stand-ins on the game root as its results and chapter-progress views.
    static void Install(GameController& game);

private:
    engine::Routine Continue();
};

// The chapter-progress step without its screen: the next puzzle of the
// classic stream loads (a solved daily or event puzzle goes back to it too).
class ChapterProgressStandIn : public engine::Component, public IUIChapterComplete {
public:
    void Show() override;
};
