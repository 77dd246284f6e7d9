
namespace zelto::inline ui {
class ThemeData;
}
#pragma once
// The game screen's widget root and its classic-mode block as the board view
// and the level loading drive them. The bases are neutral stand-ins whose
// parts are neutral too, so a board runs without a user interface.

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace zelto::inline gameplay {

class IUIClassicPhrase;
class IUIClassicTutorial;
class IUIHintButton;
class IUIWordCollectable;

// The in-game header.
class IUIClassicHeader {
public:
    virtual ~IUIClassicHeader() = default;
    // Fills the header for the current level.
    virtual void Load() {}
    virtual void Show() {}
    virtual void Hide() {}
    // Marks the daily puzzle's day complete in the header.
    virtual void CompleteDailyPuzzle() {}
};

class IUIClassicMode {
public:
    virtual ~IUIClassicMode() = default;
    virtual IUIClassicHeader& header();
    virtual IUIClassicPhrase& phrase();
    virtual IUIClassicTutorial& tutorial();
    // Objects switched on and off; none in the stand-in.
    virtual engine::GameObject* clueButtonContainer() { return nullptr; }
    virtual engine::GameObject* powerupButtonContainer() { return nullptr; }
    // A word collectable from the block's pool; none in the stand-in.
    virtual IUIWordCollectable* GetWordCollectable() { return nullptr; }
};

class IUIGame {
public:
    virtual ~IUIGame() = default;
    virtual IUIClassicMode& classic();
    virtual IUIHintButton& hintClue();
    virtual IUIHintButton& hintPowerup();
    // Objects switched on and off; none in the stand-in.
    virtual engine::GameObject* dailyPuzzleHeader() { return nullptr; }
    virtual engine::GameObject* dailyPuzzleHeaderRoot() { return nullptr; }
    virtual engine::GameObject* specialEventHeaderRoot() { return nullptr; }
    virtual engine::GameObject* clueButtonContainer() { return nullptr; }
    virtual engine::GameObject* powerupButtonContainer() { return nullptr; }
    // Switches the footer on or off; when on, refreshes the collection button
    // and resets the hint selector's effects.
    virtual void ShowFooter(bool /*isShown*/) {}
    // The footer's group (opacity and input); none in the stand-in.
    virtual engine::ui::CanvasGroup* footerCanvas() { return nullptr; }
    // Makes the theme active, sets the board's background and its effects.
    virtual void LoadTheme(const ThemeData* /*theme*/) {}
    virtual void Hide() {}
    // The footer fully opaque and interactable (footerCanvas).
    virtual void SetFooterVisible() {}
    // The height change of the play area's offset element (playAreaOffset),
    // in canvas units: 0, or negative to shorten the play area.
    virtual void SetPlayAreaOffset(float /*heightChange*/) {}
    // The footer shows (UIGame::isShowingFooter).
    virtual bool isShowingFooter() const { return false; }
    // The HUD's completion tween of a daily puzzle (dailyPuzzleCompleteTween)
    // or of a special event (specialEventCompleteTween).
    virtual void PlayCompleteTween(bool /*isDaily*/) {}
    // The collection button's collectButtonTween shown or hidden.
    virtual void ShowCollectButton(bool /*isShown*/) {}
};

}  // namespace zelto::inline gameplay
