#include "GameComposition.h"

#include "content/TokenRepository.h"
#include "content/TokenSheets.h"
#include "playerdata/PlayerData.h"
#include "services/analytics/AnalyticsService.h"
#include "services/gameservice/GameServiceService.h"
#include "shell/level/GameBoard.h"
#include "shell/startup/StartupScenes.h"

namespace zelto {

void ComposeGame() {
    // The player data, the analytics events and the game services are the real
    // ones; the interface and the other platform services answer their neutral
    // stand-ins until their subsystems install theirs here.
    PlayerData::Install();
    InstallAnalytics();
    InstallGameService();
    // The token pictures are the sheets of the built-in resources; the tokens
    // look their sheets up there when they load.
    TokenRepository::SetSpriteSheetSource(TokenSheets::FromResources);
    StartupScenes::Contents contents;
    contents.buildGame = [](GameController& game) { GameBoard::Build(game); };
    StartupScenes::Register(std::move(contents));
}

}  // namespace zelto
