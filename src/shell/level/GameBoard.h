#pragma once
// The game scene's board: the board camera over a soft background, the board
// view with its piece and tile templates, and the link through which
// GameController drives it. The board shows the current level's game model.

class GameController;

class GameBoard {
public:
    // Builds the board under the game root and sets the controller's gameView.
    static void Build(GameController& game);
};
