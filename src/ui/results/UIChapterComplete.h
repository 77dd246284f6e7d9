#pragma once
// The chapter-progress screen of the game scene, shown by the game root once
// the results have handed over. Between puzzles it only passes the
// interstitial gate and loads the next puzzle. After a classic chapter it
// plays the chapter completion: the chapter's title picture, particles, the
// completed token set, the chapter prize through the prize machine, the
// end-of-content panel after the last available chapter, then the
// transition into the next chapter with its theme and title, and the choice
// of the next puzzle. The same screen plays the short chapter intro before
// the first puzzle of a chapter.
//
// At this point the classic level context has already moved on: after a
// chapter's last puzzle its pack index is the next chapter's (puzzle 0),
// while the result's pack index (and the context's loaded pack) still name
// the completed one.

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/IUIScreens.h"
#include "ui/collection/UITokenSet.h"
#include "ui/results/ResultsStyle.h"

namespace zelto::inline ui {

class ResultsConfetti;
class UIEndGameDialog;

class UIChapterComplete : public engine::Component, public IUIChapterComplete {
public:
    // Designer values.
    float particleWaitDuration = 0.5f;
    float chapterCompleteShowDuration = 1.5f;
    float enterSeconds = 0.35f;          // the content's and the chapter number's entries and exits
    float backgroundFadeSeconds = 0.6f;  // the next chapter's theme fading in
    float tokenTransitionDelay = 0.3f;
    float tokenTransitionDuration = 0.5f;
    engine::AnimationCurve tokenTransitionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // Designer-set references.
    engine::Weak<engine::ui::Image> backgroundImage;
    engine::Weak<engine::GameObject> headerChapterComplete;
    engine::Weak<engine::GameObject> headerEventComplete;
    engine::Weak<engine::GameObject> rootTokenSet;
    engine::Weak<engine::GameObject> rootContinue;
    engine::Weak<UITokenSet> tokenSet;
    engine::Weak<engine::GameObject> continueNextChapter;
    engine::Weak<engine::GameObject> contineContentComplete;
    engine::Weak<engine::GameObject> continueTapToContinue;
    engine::Weak<engine::ui::CanvasGroup> chapterCompleteEnter;
    engine::Weak<engine::ui::CanvasGroup> chapterNumberEnter;
    engine::Weak<engine::ui::Image> nextChapterNumber;
    engine::Weak<UITokenSet> nextChapterTokenSet;
    engine::Weak<engine::GameObject> nextChapterTokenSetRoot;
    engine::Weak<engine::ui::Image> classicChapterNumber;
    engine::Weak<engine::ui::CanvasGroup> classicCompleteEnter;
    engine::Weak<UIEndGameDialog> endGameDialog;
    engine::Weak<engine::ui::RectTransform> giftSourcePosition;
    engine::Weak<engine::ui::RectTransform> giftTutorialSourcePosition;
    engine::Weak<engine::ui::CanvasGroup> nextBackgroundTween;
    engine::Weak<engine::ui::RectTransform> tokenSetRig;
    engine::Weak<engine::Transform> tokenSetTarget;
    engine::Weak<ResultsConfetti> completeParticles;
    bool isExiting = false;

    // The screen under `parent` on a canvas of its own, switched off.
    static UIChapterComplete* Create(engine::GameObject* parent, const ResultsStyle& style);

    void Show() override;
    void OnClick_CompleteContinue();
    void ShowChapterComplete();
    engine::Routine DoShowChapterIntro(int chapterIndex) override;

    // The chapter-complete sequence runs (taps are ignored meanwhile).
    bool isShowingChapterComplete() const { return sequenceRunning_; }
    // The continuation of the gate and of the transition: the next level by
    // the solved level's mode, once per Show.
    void LoadNextPuzzle();

private:
    void HideContinuePrompt();
    void RefreshContinuePrompt();
    void ProcessNextStage();
    void ExitScreen();
    void OpenComingSoon();
    void ChooseNextPuzzle();
    engine::Routine DoShowChapterComplete();
    engine::Routine TokenSetEnter();
    engine::Routine DoNextChapterTransition();
    engine::Routine ShowChapterNumber();
    bool isEndOfContentShown() const;

    engine::Weak<engine::ui::Image> cover_;
    engine::Weak<engine::ui::Image> endCover_;
    bool sequenceRunning_ = false;
    bool loadingNext_ = false;
    bool collectingPrize_ = false;
};

}  // namespace zelto::inline ui
