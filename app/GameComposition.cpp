#include "GameComposition.h"

#include "shell/startup/StartupScenes.h"

namespace zelto {

void ComposeGame() {
    // The player data, interface and platform services answer their neutral
    // stand-ins until their subsystems install theirs here.
    StartupScenes::Contents contents;
    StartupScenes::Register(std::move(contents));
}

}  // namespace zelto
