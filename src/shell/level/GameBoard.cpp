/*
 * Builds the board under the game root and connects the board view with GameController in both
 * directions. The controller's calls go through ZLXGameViewLink to the view, and the view's events
 * come back through the link to analytics and to ShowResults. The link is also the view's host: it
 * answers questions about the level from LevelContext at the time of the call, so no level data is
 * stored here. It holds the view weakly, and calls made after the view is gone do nothing.
 */
#include "shell/level/GameBoard.h"

#include <algorithm>
#include <memory>

#include "config/AppConfig.h"
#include "config/BusinessModelConfig.h"
#include "core/camera/GameCamera.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "gameplay/ports/IUIGlobal.h"
#include "gameplay/ports/IUIHintSelector.h"
#include "gameplay/view/ZLXBoardBuilder.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/ports/IAnalytics.h"
#include "utility/Services.h"

namespace zelto::inline shell {

namespace {

// GameController's view of the board view, while it lives; what the board view
// asks of the game scene, and where its news goes.
class ZLXGameViewLink : public engine::Component, public IGameBoardView, public LevelBoardHost {
public:
    engine::Weak<ZLXGameView> view;
    GameController* game = nullptr;

    // Meant to be called once for a view, as Build does: a second call would add the handlers
    // again, and one hint would be reported twice.
    void Listen(ZLXGameView& v) {
        view = &v;
        subscriptions_.Add(v.onLevelStart.Subscribe([](ZLXGameView::LoadType type) { OnLevelStart(type); }));
        subscriptions_.Add(v.onHintUsed.Subscribe(
            [](const std::string& type) { Services::Get<IAnalytics>().UseHint(LevelContext::current(), type); }));
        subscriptions_.Add(v.onHerring.Subscribe([] { Services::Get<IAnalytics>().Herring(LevelContext::current()); }));
        subscriptions_.Add(v.onShowResults.Subscribe([this] {
            if (game) game->ShowResults();
        }));
    }

    // IGameBoardView
    void SetActive(bool active) override {
        if (ZLXGameView* v = view.Get()) v->gameObject()->SetActive(active);
    }
    void LoadPuzzle(bool allowChapterIntro) override {
        if (ZLXGameView* v = view.Get()) v->LoadPuzzle(ZLXGameView::LoadType::Clue, allowChapterIntro, nullptr);
    }
    void LoadNextPhrase() override {
        // The NextPhrase type sets this load apart from a level's first one, and no chapter intro
        // is allowed in the middle of a puzzle.
        if (ZLXGameView* v = view.Get()) v->LoadPuzzle(ZLXGameView::LoadType::NextPhrase, false, nullptr);
    }
    engine::Routine DoFooterFade(bool isShown) override { return Fade(view, isShown); }
    Tarnwick::ZeltoCore::GameView* GetView() override { return view.Get(); }
    void HideHintSelector() override {
        if (ZLXGameView* v = view.Get(); v && v->hintSelector) v->hintSelector->Hide();
    }

    // IZLXBoardHost
    IUIChapterComplete* ChapterScreen() override { return game ? &game->chapterComplete() : nullptr; }
    bool IsPhoneLayout() const override { return Main::isPhoneLayout(); }

private:
    // The level start goes to analytics; a past daily puzzle bought with coins shows them spent as it opens.
    static void OnLevelStart(ZLXGameView::LoadType type) {
        const LevelContext& level = LevelContext::current();
        Services::Get<IAnalytics>().StartLevel(level);
        // The cost belongs to the Clue load alone, so a start reported for a later phrase does not
        // show it again. The amount is negated because coins leave: a cost of 50 is passed as -50.
        if (type == ZLXGameView::LoadType::Clue && level.wasPurchased) {
            if (IUIGlobalHeader* header = Services::Get<IUIGlobal>().Header())
                header->PlayCoinsAddedAnimation(-BusinessModelConfig::Get().PlayRecentDailyCost);
        }
    }

    // Takes the weak reference by value, so the coroutine has its own copy and does not use the
    // link while it is suspended. Without a view it ends at once.
    static engine::Routine Fade(engine::Weak<ZLXGameView> view, bool isShown) {
        if (ZLXGameView* v = view.Get()) co_await v->DoFooterFade(isShown);
    }

    engine::SubscriptionBag subscriptions_;
};

}  // namespace

ZLXGameModel* LevelBoardHost::LevelGameModel() {
    // The level context keeps ownership; the caller gets a plain pointer, or null while there is
    // no game model.
    return LevelContext::hasGameModel() ? LevelContext::current().gameModel.get() : nullptr;
}

const ThemeData* LevelBoardHost::LevelTheme() {
    const LevelContext& level = LevelContext::current();
    const AppConfig::ThemeConfig& themes = AppConfig::Get().theme;
    // A special event takes precedence over the pack. An event without a theme id asks for the
    // empty id and leaves the answer to GetTheme.
    if (level.specialEvent) return themes.GetTheme(level.specialEvent->themeId.value_or(std::string()));
    // Without a game model the pack's theme is looked up as Classic.
    const ZLXGameMode mode = level.gameModel ? level.gameModel->gameMode : ZLXGameMode::Classic;
    return themes.GetPackTheme(mode, level.packIndex);
}

bool LevelBoardHost::IsPhoneLayout() const {
    return Main::isPhoneLayout();
}

GameBoard::Parts GameBoard::Build(GameController& game) {
    engine::GameObject* root = game.gameObject();
    auto* link = root->AddComponent<ZLXGameViewLink>();
    link->game = &game;
    const ZLXBoardBuilder::Board board = ZLXBoardBuilder::Build(root, [&](ZLXGameView& v) { v.host = link; });
    // The board starts hidden and appears when the controller calls SetActive through the link.
    board.view->gameObject()->SetActive(false);
    link->Listen(*board.view);
    game.gameView = link;
    return Parts{board.view, board.camera.background};
}

}  // namespace zelto::inline shell
