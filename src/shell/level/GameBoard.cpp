#include "shell/level/GameBoard.h"

#include <algorithm>
#include <memory>

#include "config/AppConfig.h"
#include "core/camera/GameCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/view/ZLXBoardTemplates.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/EndOfPhraseStandIn.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/ports/IAnalytics.h"
#include "utility/Services.h"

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
    void LoadNextPhrase() override {
        if (ZLXGameView* v = view.Get()) v->LoadPuzzle(ZLXGameView::LoadType::NextPhrase, false, nullptr);
    }
    engine::Routine DoFooterFade(bool isShown) override { return Fade(view, isShown); }
    Tarnwick::ZeltoCore::GameView* GetView() override { return view.Get(); }

private:
    static engine::Routine Fade(engine::Weak<ZLXGameView> view, bool isShown) {
        if (ZLXGameView* v = view.Get()) co_await v->DoFooterFade(isShown);
    }
};

}  // namespace

GameBoard::Parts GameBoard::Build(GameController& game) {
    using Tarnwick::ZeltoCore::GameCamera;
    engine::GameObject* root = game.gameObject();
    const ZLXBoardStyle style;

    const ZLXBoardTemplates::BoardCamera boardCamera = ZLXBoardTemplates::BuildBoardCamera(root);
    boardCamera.camera->depth = 1.0f;
    // Presses on the board find the pieces through the board camera.
    boardCamera.offset->AddComponent<engine::ui::Physics2DRaycaster>();
    GameCamera* gameCamera = boardCamera.gameCamera;

    engine::ui::RectTransform* safeZone = ZLXBoardTemplates::SafeZone(root, *boardCamera.camera);

    auto* board = engine::GameObject::Create("Board", root);
    ZLXGameView* view = board->AddComponentWith<ZLXGameView>([&](ZLXGameView& v) {
        v.tileViewTemplate = ZLXBoardTemplates::TileTemplate(style);
        v.pieceViewTemplate = ZLXBoardTemplates::PieceTemplate(style);
        v.playZoneSize.playArea.size = safeZone->rect().size();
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
            Services::Get<IAnalytics>().UseHint(LevelContext::current(), type);
        };
        v.reportHerring = [] { Services::Get<IAnalytics>().Herring(LevelContext::current()); };
        v.showResults = [&game] { game.ShowResults(); };
        v.chapterScreen = [&game] { return &game.chapterComplete(); };
    });
    board->SetActive(false);
    auto* link = root->AddComponent<ZLXGameViewLink>();
    link->view = view;
    game.gameView = link;
    EndOfPhraseStandIn::Install(game);
    return Parts{view, boardCamera.background};
}
