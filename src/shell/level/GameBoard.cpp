#include "shell/level/GameBoard.h"

#include <algorithm>
#include <memory>

#include "core/camera/GameCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/view/ZLXBoardTemplates.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/config/AppConfig.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/services/Services.h"

namespace {

// GameController's view of the board view, while it lives.
class ZLXGameViewLink : public engine::Component, public IGameBoardView {
public:
    engine::Weak<ZLXGameView> view;

    void SetActive(bool active) override {
        if (ZLXGameView* v = view.Get()) v->gameObject()->SetActive(active);
    }
    void LoadPuzzle(bool allowChapterIntro) override {
        if (ZLXGameView* v = view.Get()) v->LoadPuzzle(ZLXGameView::LoadType::Clue, allowChapterIntro, nullptr);
    }
    engine::Routine DoFooterFade(bool isShown) override { return Fade(view, isShown); }

private:
    static engine::Routine Fade(engine::Weak<ZLXGameView> view, bool isShown) {
        if (ZLXGameView* v = view.Get()) co_await v->DoFooterFade(isShown);
    }
};

}  // namespace

void GameBoard::Build(GameController& game) {
    using Tarnwick::ZeltoCore::GameCamera;
    engine::GameObject* root = game.gameObject();
    engine::SortingLayers::SetOrder({"Default", "PiecePlaced", "PiecePlacing", "PieceActive", "PieceFX"});
    const ZLXBoardStyle style;

    const ZLXBoardTemplates::BoardCamera boardCamera = ZLXBoardTemplates::BuildBoardCamera(root);
    boardCamera.camera->depth = 1.0f;
    // Presses on the board find the pieces through the board camera.
    boardCamera.offset->AddComponent<engine::ui::Physics2DRaycaster>();
    GameCamera* gameCamera = boardCamera.gameCamera;

    const float aspect = engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) /
                                                            static_cast<float>(engine::Screen::height())
                                                      : 0.5625f;
    // The board's screen area: the lower part of the view, under the phrase box.
    auto* zoneObject = engine::GameObject::Create<engine::ui::RectTransform>("Safe zone", root);
    auto* safeZone = static_cast<engine::ui::RectTransform*>(zoneObject->transform());
    safeZone->SetSizeDelta({60.0f * aspect - 4.0f, 44.0f});
    safeZone->SetAnchoredPosition({0.0f, -6.0f});

    auto* board = engine::GameObject::Create("Board", root);
    ZLXGameView* view = board->AddComponentWith<ZLXGameView>([&](ZLXGameView& v) {
        v.tileViewTemplate = ZLXBoardTemplates::TileTemplate(style);
        v.pieceViewTemplate = ZLXBoardTemplates::PieceTemplate(style);
        v.playZoneSize.playArea.size = {60.0f * aspect - 4.0f, 44.0f};
        v.playZoneSize.safeZone = safeZone;
        v.safeZoneSource = safeZone;
        v.boardCamera = gameCamera;
        v.isPhoneLayout = [] { return Main::isPhoneLayout(); };
        v.levelGameModel = [] {
            return LevelContext::hasGameModel() ? LevelContext::current().gameModel.get() : nullptr;
        };
        v.levelTheme = [] {
            const LevelContext& level = LevelContext::current();
            const AppConfig::ThemeConfig& themes = AppConfig::Get().theme;
            if (level.specialEvent) return themes.GetTheme(level.specialEvent->themeId.value_or(std::string()));
            const ZLXGameMode mode = level.gameModel ? level.gameModel->gameMode : ZLXGameMode::Classic;
            return themes.GetPackTheme(mode, level.packIndex);
        };
        v.reportHintUsed = [](const std::string& type) {
            Services::Analytics().UseHint(LevelContext::current(), type);
        };
        v.reportHerring = [] { Services::Analytics().Herring(LevelContext::current()); };
        v.showResults = [&game] { game.ShowResults(); };
        v.chapterScreen = [&game] { return &game.chapterComplete(); };
    });
    board->SetActive(false);
    auto* link = root->AddComponent<ZLXGameViewLink>();
    link->view = view;
    game.gameView = link;
}
