#include "GameComposition.h"

#include "playerdata/PlayerData.h"
#include "shell/level/GameBoard.h"
#include "shell/startup/StartupScenes.h"

namespace zelto {

void ComposeGame() {
    // The player data is the real one; the interface and platform services
    // answer their neutral stand-ins until their subsystems install theirs here.
    PlayerData::Install();
    StartupScenes::Contents contents;
    contents.buildGame = [](GameController& game) { GameBoard::Build(game); };
    StartupScenes::Register(std::move(contents));
}

}  // namespace zelto
