#pragma once
// The game scene's board: the board camera over a soft background, the board
// view with its piece and tile templates, and the link through which
// GameController drives it. The board shows the current level's game model.

#include "gameplay/view/IZLXBoardHost.h"

namespace zelto::inline gameplay {
class ZLXGameView;
}

namespace zelto::inline shell {

class GameController;

}  // namespace zelto::inline shell
namespace engine {
class SpriteRenderer;
}

namespace zelto::inline shell {

// The board view's answers from the current level context: its game model, its
// theme (the special event's, else its pack's) and the screen's layout.
class LevelBoardHost : public IZLXBoardHost {
public:
    ZLXGameModel* LevelGameModel() override;
    const ThemeData* LevelTheme() override;
    bool IsPhoneLayout() const override;
};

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

}  // namespace zelto::inline shell
