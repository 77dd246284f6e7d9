#pragma once
// What the board camera needs to know about the level being played, from the
// game above the core. The game installs its implementation at start-up; the
// neutral default knows no words, no tutorial and allows input.

#include <memory>

namespace Tarnwick::ZeltoCore {

class GameView;

class IGameCameraContext {
public:
    virtual ~IGameCameraContext() = default;
    // The widest word of the current phrase: the column extents of its pieces
    // on the board plus the word padding of the generator settings; 0 when
    // the phrase has no words.
    virtual int GetLongestWordColumns(const GameView& gameView) const {
        (void)gameView;
        return 0;
    }
    // A tutorial or early level fits with the tutorial margins.
    virtual bool IsTutorialOrEarlyLevel() const { return false; }
    // The game's board view is in its playing state.
    virtual bool AllowInput() const { return true; }

    static IGameCameraContext& Current();
    // Installs the game's context; an empty pointer puts the neutral one back.
    static void Install(std::unique_ptr<IGameCameraContext> context);
};

}  // namespace Tarnwick::ZeltoCore
