#pragma once
// The running game, as the phrase models and the board ask it. The neutral
// base is a tool that loads the models outside the game: no level being
// played, version 0, and the generator configuration's defaults.

#include "core/model/Coord.h"

namespace zelto::inline gameplay {

class ZLXLevelState;

class IZLXGame {
public:
    virtual ~IZLXGame() = default;
    // The game itself is running, rather than a tool that loads the models:
    // pieces then take their widths from the piece label, and phrase tokens are
    // checked against the token repository.
    virtual bool isGameRunning() const { return false; }
    // The level being played; with none the game model keeps a level state of
    // its own.
    virtual ZLXLevelState* CurrentLevel() { return nullptr; }
    // The running application's version as one integer.
    virtual int ApplicationVersion() const { return 0; }
    // The sparsity of scattered new pieces on the board (the generator
    // configuration's platform spawn sparsity).
    virtual Tarnwick::ZeltoCore::Coord SpawnSparsity() const { return Tarnwick::ZeltoCore::Coord::zero; }
    // The generator configuration's small-phrase length.
    virtual int SmallPhraseLength() const { return 20; }
};

}  // namespace zelto::inline gameplay
