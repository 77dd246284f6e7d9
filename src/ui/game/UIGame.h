#pragma once
// The root of the in-game interface over the board: the HUD (UIClassicMode:
// header, phrase box, tutorial overlay, hint containers), the footer with
// the back button, the token-collection button and the two hint buttons, and
// the hint selector. The footer's canvas group alpha doubles as the entry
// state: the board view fades it in as a puzzle enters, and taps on the
// footer's buttons wait until it is exactly 1.
//
// Build makes the whole interface in code under the game root; Attach also
// makes it the game controller's and the board view's interface:
//
//   UIGame* ui = UIGame::Attach(game, boardView, boardBackground);
//
// Tree (stable names): "GameUI/Classic/Header", "GameUI/Classic/PhraseBox"
// (where the phrase box is hosted), "GameUI/Classic/Tutorial",
// "GameUI/Footer/Back", "GameUI/Footer/Collection",
// "GameUI/Footer/Hints/ClueButtonContainer/ClueButton",
// "GameUI/Footer/Hints/PowerupButtonContainer/PowerupButton",
// "GameUI/HintSelector/Body/Markers/Marker_<n>".

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "gameplay/ports/IUIGame.h"
#include "ui/game/UIGameStyle.h"

namespace zelto::inline shell {
class GameController;
}
namespace zelto::inline gameplay {
class ZLXGameView;
}

namespace zelto::inline ui {}  // namespace zelto::inline ui
namespace engine {
class SpriteRenderer;
}

namespace zelto::inline ui {

class BoardTheme;
class UIClassicMode;
class UICollectionButton;
class UIHintButton;
class UIHintCost;
class UIHintSelector;

class UIGame : public engine::Component, public IUIGame {
public:
    engine::Weak<UIClassicMode> uiClassic;
    engine::Weak<engine::GameObject> footer;
    engine::Weak<engine::ui::CanvasGroup> uiFooterCanvas;
    engine::Weak<engine::GameObject> backButton;
    engine::Weak<UICollectionButton> collectableButton;
    engine::Weak<UIHintButton> uiHintClue;
    engine::Weak<UIHintButton> uiHintPowerup;
    engine::Weak<UIHintCost> clueCost;
    engine::Weak<UIHintCost> powerupCost;
    engine::Weak<UIHintSelector> hintSelector;
    // The theme's background and effects (the board's background sprite).
    engine::Weak<BoardTheme> background;

    bool isShowingFooter() const;
    bool isEntering() const;
    bool GetCanClickBack() const;
    void OnClick_Back();
    void OnClick_Collection();
    void RefreshCollectionButton();

    // IUIGame
    IUIClassicMode& classic() override;
    IUIHintButton& hintClue() override;
    IUIHintButton& hintPowerup() override;
    engine::GameObject* dailyPuzzleHeader() override;
    engine::GameObject* dailyPuzzleHeaderRoot() override;
    engine::GameObject* specialEventHeaderRoot() override;
    engine::GameObject* clueButtonContainer() override;
    engine::GameObject* powerupButtonContainer() override;
    void ShowFooter(bool isShown) override;
    engine::ui::CanvasGroup* footerCanvas() override { return uiFooterCanvas.Get(); }
    void LoadTheme(const ThemeData* theme) override;
    void Hide() override;
    void SetFooterVisible() override;
    void SetPlayAreaOffset(float heightChange) override;

    // The interface under `root` (the game root), its canvas placed for the
    // main camera on the UI layer.
    static UIGame* Build(engine::GameObject* root, const UIGameStyle& style);
    // Build, then the theme switch on the board's background, and the
    // controller's and the board view's references (uiGame, uiGameObject,
    // uiGame, hintSelector).
    static UIGame* Attach(GameController& game, ZLXGameView* view, engine::SpriteRenderer* background);

protected:
    void OnEnable() override;

private:
    void Restyle(const UIGameStyle& style);
    float phraseRootY_ = 0.0f;
};

}  // namespace zelto::inline ui
