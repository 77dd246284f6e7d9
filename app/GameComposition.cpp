#include "GameComposition.h"

#include <memory>

#include "content/TokenRepository.h"
#include "content/TokenSheets.h"
#include "content/Translation.h"
#include "core/screens/UIScreenController.h"
#include "engine/scene/GameObject.h"
#include "engine/text/FontLibrary.h"
#include "gameplay/ports/IUIGlobal.h"
#include "playerdata/PlayerData.h"
#include "services/ads/Adverts.h"
#include "services/ads/AdvertsService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/gameservice/GameServiceService.h"
#include "services/notifications/NotificationsService.h"
#include "services/sharing/ShareImageGenerator.h"
#include "services/sharing/SharingService.h"
#include "shell/level/GameBoard.h"
#include "shell/startup/StartupScenes.h"
#include "ui/kit/BoardTheme.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/ThemeManager.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIGlobalService.h"
#include "utility/Services.h"

namespace zelto {

void ComposeGame() {
    // The player data, the themes, the analytics events, the game services,
    // the ads, the reminder notifications, the sharing services and the global popups are the real ones; the rest of
    // the interface and the other platform services answer their neutral stand-ins until their subsystems install
    // theirs here.
    ui::SpriteLayers::Apply();
    PlayerData::Install();
    ui::ThemeManager::Install();
    InstallAnalytics();
    InstallGameService();
    InstallAdverts();
    services::InstallNotifications();
    services::InstallSharing();
    Services::Install<IUIGlobal>(std::make_unique<ui::UIGlobalService>());
    // The token pictures are the sheets of the built-in resources; the tokens
    // look their sheets up there when they load.
    TokenRepository::SetSpriteSheetSource(TokenSheets::FromResources);
    // Languages drawn with an operating-system font pick it from the fonts
    // fontconfig knows.
    Translation::SetInstalledFontLister(&engine::FontLibrary::InstalledFontNames);
    StartupScenes::Contents contents;
    contents.buildGlobal = [] {
        engine::GameObject::Create("ScreenController")->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
        ui::UIGlobal* global = ui::UIGlobal::Create(nullptr, ui::PopupStyle::Light());
        // The share cards are rendered under the global popups.
        global->shareImageGenerator =
            services::ShareImageGenerator::Build(global->gameObject(), services::ShareCardStyle{});
        // The ad service and its two flows live for the whole run from here.
        engine::GameObject::Create("Adverts")->AddComponent<Adverts>();
    };
    contents.buildGame = [](GameController& game) {
        const GameBoard::Parts board = GameBoard::Build(game);
        // Each level's theme switches on the board's background.
        ui::BoardTheme::Attach(game, board.view, board.background);
    };
    StartupScenes::Register(std::move(contents));
}

}  // namespace zelto
