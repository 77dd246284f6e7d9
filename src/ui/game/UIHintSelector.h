#pragma once
// The hint selector: the overlay in which the player picks the word a hint
// goes to, and the idle timer that nudges a player who has found nothing for
// a while (an early-game word suggestion, a one-time hint tutorial with one
// free hint, an attract animation on a hint button).
//
// Opening it dims the screen, lifts the chosen hint button above the dimming
// (its canvas keeps buttonSortOrder, the other goes beneath the dimming) and
// puts a selection marker over every slot of the phrase box that can take
// the hint; a tapped marker selects its slot (Select) and the board view
// gives the hint. In tutorial mode it shows the tutorial bubble and the
// hint's button container instead, without markers.
//
// The board view holds it as its hintSelector; UIGame::Build makes it.

#include <vector>

#include "config/HintType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/IUIHintSelector.h"
#include "utility/tween/TweenBehaviour.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline gameplay {
class IUIClassicPhraseWord;
class ZLXGameView;
}  // namespace zelto::inline gameplay

namespace zelto::inline ui {}  // namespace zelto::inline ui

namespace zelto::inline ui {

class UIGame;
class UIToolTip;

class UIHintSelector : public engine::Component, public IUIHintSelector {
public:
    struct TutorialState {
        float showTime = 0.0f;
        bool executeTutorialStep = false;
        bool hasShownAutohint = false;
        bool hasShownHintTutorial = false;
        bool isTutorialTimerRunning = false;
        bool isRunningHintTutorial = false;
        bool hasFreeTutorialHint = false;
        HintType currentHintType = HintType::Clue;
        HintType tutorialHintType = HintType::Clue;
    };

    // The body is this much taller than the safe zone; the dimming reaches this far past the screen's edges.
    static constexpr float kBodyExtraHeight = 110.0f;
    static constexpr float kDimBleed = 200.0f;

    // Designer-set references.
    engine::Weak<CorvitLib::Tween::TweenGroup> blurTween;
    engine::Weak<engine::ui::Canvas> blurCanvas;
    engine::Weak<engine::ui::RectTransform> body;
    engine::Weak<engine::ui::RectTransform> safeZone;
    engine::Weak<UIToolTip> selectorToolTip;
    engine::Weak<UIToolTip> tutorialToolTipClue;
    engine::Weak<UIToolTip> tutorialToolTipPowerup;
    engine::Weak<engine::ui::Canvas> clueButtonCanvas;
    engine::Weak<engine::ui::Canvas> powerupButtonCanvas;
    engine::Weak<engine::GameObject> clueOpenButton;
    engine::Weak<engine::GameObject> clueCloseButton;
    engine::Weak<engine::GameObject> powerupOpenButton;
    engine::Weak<engine::GameObject> powerupCloseButton;
    engine::Weak<CorvitLib::Tween::TweenBehaviour> cluePulse;
    engine::Weak<CorvitLib::Tween::TweenBehaviour> powerupPulse;
    // The in-game root: its HUD's phrase box and containers, its hint buttons.
    engine::Weak<UIGame> game;
    // Where the selection markers go (inside the body), and how a marker looks.
    engine::Weak<engine::ui::RectTransform> markerRoot;
    engine::Rgba8 markerColour{246, 190, 48};
    float markerPadding = 10.0f;
    float markerRing = 5.0f;

    // Taken when enabled.
    engine::Weak<ZLXGameView> gameView;
    int buttonSortOrder = 0;

    TutorialState state;

    bool isShowing() const { return isShowing_; }
    bool isShowingTutorial() const { return isShowingTutorial_; }

    void Show(HintType hintType, bool isTutorial);
    void Hide() override;
    // A slot's marker was tapped: gives the hint to that slot while the overlay shows.
    void Select(IUIClassicPhraseWord& word);
    void ShowHintCloseButton(HintType hintType, bool isShown);
    void OnClick_Close() { Hide(); }
    void OnClick_Background() {}
    void ResetEffects() override;
    void RunTutorial() override;
    void StopTutorial();
    bool HasTutorialHint(HintType hintType) const override;
    void UseTutorialHint(HintType hintType) override;
    void ResetTutorialTimer();
    // One frame of the idle timer (the component's update while the timer runs).
    void UpdateTutorial();

    // The selection markers shown now, one per slot (for tests and the tree dump).
    std::vector<engine::GameObject*> shownMarkers() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::GameObject* ButtonContainer(HintType hintType) const;
    UIToolTip* TutorialToolTip(HintType hintType) const;
    void ShowMarkers(HintType hintType);
    void HideMarkers();
    engine::GameObject* Marker(std::size_t index);

    bool isShowing_ = false;
    bool isShowingTutorial_ = false;
    std::vector<engine::Weak<engine::GameObject>> markers_;
    std::vector<IUIClassicPhraseWord*> markedWords_;
    engine::SubscriptionBag timerSubscriptions_;
};

}  // namespace zelto::inline ui
