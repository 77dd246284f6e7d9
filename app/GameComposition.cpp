#include "GameComposition.h"

#include "content/TokenRepository.h"
#include "content/TokenSheets.h"
#include "playerdata/PlayerData.h"
#include "services/analytics/AnalyticsService.h"
#include "services/gameservice/GameServiceService.h"
#include "shell/level/GameBoard.h"
#include "shell/startup/StartupScenes.h"
#include "ui/kit/BoardTheme.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/ThemeManager.h"

namespace zelto {

void ComposeGame() {
    // The player data, the themes, the analytics events and the game services
    // are the real ones; the rest of the interface and the other platform
    // services answer their neutral stand-ins until their subsystems install
    // theirs here.
    ui::SpriteLayers::Apply();
    PlayerData::Install();
    ui::ThemeManager::Install();
    InstallAnalytics();
    InstallGameService();
    // The token pictures are the sheets of the built-in resources; the tokens
    // look their sheets up there when they load.
    TokenRepository::SetSpriteSheetSource(TokenSheets::FromResources);
    StartupScenes::Contents contents;
    contents.buildGame = [](GameController& game) {
        const GameBoard::Parts board = GameBoard::Build(game);
        // Each level's theme switches on the board's background.
        ui::BoardTheme::Attach(game, board.view, board.background);
    };
    StartupScenes::Register(std::move(contents));
}

}  // namespace zelto
