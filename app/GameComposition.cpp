#include "GameComposition.h"

#include <memory>

#include "content/TokenRepository.h"
#include "content/TokenSheets.h"
#include "content/Translation.h"
#include "core/screens/UIScreenController.h"
#include "engine/scene/GameObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "gameplay/ports/IUIGlobal.h"
#include "gameplay/view/ZLXGameView.h"
#include "playerdata/PlayerData.h"
#include "services/ads/Adverts.h"
#include "services/ads/AdvertsService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/gameservice/GameServiceService.h"
#include "services/notifications/NotificationsService.h"
#include "services/sharing/ShareImageGenerator.h"
#include "services/sharing/SharingService.h"
#include "services/sharing/StoreRating.h"
#include "shell/level/GameBoard.h"
#include "shell/level/GameController.h"
#include "shell/startup/StartupScenes.h"
#include "ui/admin/UIAdmin.h"
#include "ui/admin/UIAdminNavBar.h"
#include "ui/game/UIClassicMode.h"
#include "ui/game/UIClassicPhrase.h"
#include "ui/game/UICollectablePools.h"
#include "ui/game/UIGame.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/ThemeManager.h"
#include "ui/landings/UIDailyPuzzleLanding.h"
#include "ui/landings/UISpecialEventLanding.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIGlobalService.h"
#include "ui/results/IStoreReview.h"
#include "ui/results/ResultsStyle.h"
#include "ui/results/UIChapterComplete.h"
#include "ui/results/UIClassicResults.h"
#include "ui/screens/MenuScene.h"
#include "ui/screens/MenuStyle.h"
#include "ui/screens/TitleUI.h"
#include "utility/Services.h"

using namespace zelto;

namespace zelto {

namespace {

// The results panel's question before the next puzzle: the puzzle's review
// tags decide; the request itself goes on at once until the platform's
// review flow is connected here.
class StoreReviewLink : public ui::IStoreReview {
public:
    bool ShouldRequestReview() override { return StoreRating::ShouldRequestReview(); }
    // The platform's review flow on the results panel; it always ends in `onComplete`.
    void RequestStoreReview(engine::Component* host, std::function<void()> onComplete) override {
        if (!host) {
            if (onComplete) onComplete();
            return;
        }
        host->StartRoutine(Services::Get<ISharing>().RequestStoreReview(std::move(onComplete)));
    }
};

// The end-of-puzzle screens of the game scene: the results panel and the
// chapter-progress screen, set as the game root's views.
void BuildResultsScreens(GameController& game) {
    const ui::ResultsStyle style = ui::ResultsStyle::Light();
    ui::UIClassicResults* results = ui::UIClassicResults::Create(game.gameObject(), style);
    results->game = &game;
    game.uiResults = results;
    game.uiResultsObject = results->gameObject();
    ui::UIChapterComplete* chapter = ui::UIChapterComplete::Create(game.gameObject(), style);
    game.uiChapterComplete = chapter;
    game.uiChapterCompleteObject = chapter->gameObject();
}

// The phrase box and its collectables in the HUD's phrase box host, over the board; the box shrinks the board's
// safe zone as it grows, and its slots' markers hand the chosen slot to the hint selector.
void HostPhraseBox(ui::UIGame& hud, const GameBoard::Parts& board) {
    ui::UIClassicMode* classic = hud.uiClassic.Get();
    if (!classic || !classic->phraseRoot.Get()) return;
    ui::UIClassicPhrase* box = ui::UIClassicPhrase::Build(classic->phraseRoot.Get()->gameObject(), {});
    ui::UICollectablePools* pools = ui::UICollectablePools::Build(classic->gameObject());
    engine::ui::RectTransform* safeZone = board.view->playZoneSize.safeZone;
    if (auto* zoneCanvas = safeZone ? safeZone->gameObject()->GetComponentInParent<engine::ui::Canvas>(true) : nullptr)
        pools->boardCamera = zoneCanvas->rootCanvas()->worldCamera;
    box->puzzleSafezone = safeZone;
    box->boardView = board.view;
    box->collectables = pools;
    classic->HostPhrase(*box, *box);
    classic->HostCollectables(*pools);
}

constexpr int kAdminOverlayOrder = 50;

// The administration bar over the board, on its own canvas above the
// in-game interface; it shows in admin mode only.
void BuildAdminOverlay(GameController& game) {
    engine::GameObject* overlay = ui::PopupParts::PopupRoot("AdminOverlay", game.gameObject());
    if (auto* canvas = overlay->GetComponent<engine::ui::Canvas>()) {
        canvas->SetSortingLayerName(ui::SpriteLayers::UI);
        canvas->SetSortingOrder(kAdminOverlayOrder);
    }
    ui::UIAdminNavBar::Create(overlay, ui::PopupStyle::Light());
}

}  // namespace

void ComposeGame() {
    // The player data, the themes, the analytics events, the game services,
    // the ads, the reminder notifications, the sharing services, the global popups and the menus are the real ones;
    // the rest of the interface and the other platform services answer their neutral stand-ins until their
    // subsystems install theirs here.
    ui::SpriteLayers::Apply();
    PlayerData::Install();
    ui::ThemeManager::Install();
    InstallAnalytics();
    InstallGameService();
    InstallAdverts();
    services::InstallNotifications();
    services::InstallSharing();
    Services::Install<IUIGlobal>(std::make_unique<ui::UIGlobalService>());
    Services::Install<ui::IStoreReview>(std::make_unique<StoreReviewLink>());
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
        // The administration window opens over the menus and the board alike.
        ui::UIAdmin::Create(nullptr, ui::PopupStyle::Light());
        // The ad service and its two flows live for the whole run from here.
        engine::GameObject::Create("Adverts")->AddComponent<Adverts>();
    };
    // The menus: the title, the welcome screen and the screens they open.
    ui::TitleUI::Install();
    contents.buildMenus = [](engine::GameObject& menuRoot) { ui::MenuScene::Build(&menuRoot, ui::MenuStyle::Light()); };
    contents.buildGame = [](GameController& game) {
        const GameBoard::Parts board = GameBoard::Build(game);
        // The in-game interface over the board; each level's theme switches on the board's background.
        ui::UIGame* hud = ui::UIGame::Attach(game, board.view, board.background);
        HostPhraseBox(*hud, board);
        // The daily puzzle and special event landings over the empty board.
        game.uiDailyPuzzleLanding = ui::UIDailyPuzzleLanding::Build(game.gameObject(), ui::ListStyle::Light());
        game.uiSpecialEventLanding = ui::UISpecialEventLanding::Build(game.gameObject(), ui::ListStyle::Light());
        BuildResultsScreens(game);
        BuildAdminOverlay(game);
    };
    StartupScenes::Register(std::move(contents));
}

}  // namespace zelto
