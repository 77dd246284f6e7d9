#pragma once
// The results panel of the game scene, shown by the game root after every
// solved phrase. A phrase that leaves the puzzle unfinished only bridges to
// the next phrase (collecting its token on the way when one was unlocked).
// A completed puzzle plays the completion: the fanfare with its banner and
// confetti, the phrase box settling into its results layout, the coin reward
// flying into the coin header, the share button, the prize machine for daily
// and event puzzles, then "Tap to continue": the tap collects a new classic
// token, may ask for a store review, and hands over to the chapter-progress
// step, once per Show.
//
// The rewards are recorded at the solve; the panel only shows them (a prize
// is granted by the prize machine when collected). Its routines run on the
// panel and end when it is switched off.

#include <functional>
#include <memory>

#include "content/TokenModel.h"
#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/IUIScreens.h"
#include "ui/collection/UITokenSet.h"
#include "ui/results/ResultsStyle.h"

namespace zelto::inline shell {
class GameController;
}
namespace zelto::inline gameplay {
class IUIGame;
struct ZLXPhraseResult;
}  // namespace zelto::inline gameplay

namespace zelto::inline ui {}  // namespace zelto::inline ui

namespace zelto::inline ui {

class ResultsConfetti;
class TokenSpawner;
class UIPresentation;

class UIClassicResults : public engine::Component, public IUIClassicResults {
public:
    static constexpr const char* kTapToContinueKey = "results_tap_to_continue";
    static constexpr const char* kCollectKey = "results_collect";

    // Designer values.
    float bridgeDelay = 1.0f;        // before a multi-phrase bridge goes on
    float dailyFanfareDelay = 1.0f;  // before a daily or event fanfare
    float titleSeconds = 0.35f;      // the results title's entry
    float tooltipWait = 2.0f;
    float phraseBoxTransitionDuration = 0.5f;
    engine::AnimationCurve phraseBoxTranslationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve phraseBoxScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float presentationScale = 3.0f;
    float tokenSetFadeSeconds = 0.3f;

    // Designer-set references; the panel owns none of what they point to.
    GameController* game = nullptr;  // none: the game root's instance
    engine::Weak<engine::ui::CanvasGroup> titleTween;
    engine::Weak<engine::ui::CanvasGroup> tokenSetRoot;
    engine::Weak<engine::GameObject> tapToContinueTrigger;
    engine::Weak<engine::ui::RectTransform> giftSourcePosition;
    engine::Weak<engine::ui::CanvasGroup> tapToContinueTween;
    engine::Weak<engine::GameObject> tapToContinueLabel;
    engine::Weak<engine::GameObject> shareRoot;
    engine::Weak<engine::GameObject> continueRoot;
    engine::Weak<engine::GameObject> headerRoot;
    engine::Weak<UITokenSet> tokenSet;
    engine::Weak<engine::GameObject> tokenRoot;
    engine::Weak<TokenSpawner> tokenSpawner;
    engine::Weak<UIPresentation> presentation;
    engine::Weak<ResultsConfetti> resultsConfetti;
    engine::Weak<engine::GameObject> puzzleCompleteImageZelto;
    engine::Weak<engine::GameObject> puzzleCompleteImageComplete;
    engine::Weak<engine::ui::RectTransform> phraseTargetLayout;
    engine::Weak<engine::ui::RectTransform> tokenSetRig;
    engine::Weak<engine::Transform> tokenSetTarget;
    bool isExiting = false;

    // The panel under `parent` on a canvas of its own, switched off.
    static UIClassicResults* Create(engine::GameObject* parent, const ResultsStyle& style);

    bool isShowing() const override;
    void Show() override;
    void Hide();
    void OnClick_Continue();
    engine::Routine ShowTokenCollect(std::function<void()> onComplete);
    void CheckReviewBeforeNextPuzzle();
    void LoadNextPuzzle();
    void LoadNextPhrase();

    // Whether the token set hides again after a collection: on classic
    // levels yes, except right after a chapter, where only after the first
    // one; never on daily and event levels.
    static bool HidesTokenSetAgain(const ZLXPhraseResult& result, bool isChapterComplete);
    // The phrase box's results padding for the level's mode.
    static float ResultsPadding(const ZLXPhraseResult& result);
    // A token collection started by the continue tap runs.
    bool isCollecting() const { return collecting_; }

private:
    GameController* Game() const;
    IUIGame& Ui() const;
    void Init();
    void PlayCompletionFanfare();
    engine::Routine DoShowPuzzleComplete();
    engine::Routine DoMultiPhraseTransition();
    engine::Routine AnimatePhrasebox();
    engine::Routine TokenSetEnter();
    engine::Routine CoinFlight(int startCoins, int coinsEarned, bool showTooltip);
    engine::Routine CollectThenReview();
    engine::Routine DoTokenCollect(std::function<void()> onComplete);
    engine::Routine PulsePrompt();
    void OnClick_Share();

    std::shared_ptr<TokenModel> token_;  // of the solved phrase, when known
    engine::Weak<engine::Transform> dropTarget_;
    bool continuePressed_ = false;
    bool collecting_ = false;
    engine::RoutineHandle titleRoutine_;
};

}  // namespace zelto::inline ui
