#include "GameComposition.h"

#include "shell/level/GameBoard.h"
#include "shell/startup/StartupScenes.h"

namespace zelto {

void ComposeGame() {
    // The player data, interface and platform services answer their neutral
    // stand-ins until their subsystems install theirs here.
    StartupScenes::Contents contents;
    contents.buildGame = [](GameController& game) { GameBoard::Build(game); };
    StartupScenes::Register(std::move(contents));
}

}  // namespace zelto
