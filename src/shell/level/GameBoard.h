#pragma once
// The game scene's board: the board camera over a soft background, the board
// view with its piece and tile templates, and the link through which
// GameController drives it. The board shows the current level's game model.

class GameController;
class ZLXGameView;
namespace engine {
class SpriteRenderer;
}

class GameBoard {
public:
    // What the game screen's theme switch works on.
    struct Parts {
        ZLXGameView* view = nullptr;
        engine::SpriteRenderer* background = nullptr;  // the gradient behind the board
    };
    // Builds the board under the game root and sets the controller's gameView.
    static Parts Build(GameController& game);
};
