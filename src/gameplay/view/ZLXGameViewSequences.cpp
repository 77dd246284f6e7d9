// The board view's enter sequences and its reactions to the model, in the
// plain form the board needs to be played: the phrase box, clue, header,
// hint and collection animations are added to these routines by the game
// screen's sequences.

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "gameplay/view/TutorialView.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"

engine::Routine ZLXGameView::DoPuzzleInit() {
    allowAddPieces_ = false;
    const ZLXLevelState* level = ZLXModelServices::CurrentLevel();
    isTutorial_ = level && level->packIndex == 0 && level->puzzleIndex == 0;
    if (tutorialView) tutorialView->Hide();
    co_await engine::NextFrame{};
    co_await ResizePlayArea(GameCamera::ResetMode::Immediate);
}

engine::Routine ZLXGameView::DoPhraseInit() {
    isTutorial_ = false;
    allowAddPieces_ = false;
    if (tutorialView) tutorialView->HideDragTarget();
    co_await engine::NextFrame{};
}

engine::Routine ZLXGameView::DoShowClue(RectTransition* enterTransition, bool allowChapterIntro) {
    (void)enterTransition;
    (void)allowChapterIntro;
    co_return;
}

engine::Routine ZLXGameView::DoPuzzleEnter(bool doFooterFade) {
    state_ = GameState::Playing;
    if (tutorialView) {
        if (isTutorial_) {
            tutorialView->Show();
        } else {
            tutorialView->HideDragTarget();
            tutorialView->Hide();
        }
    }
    if (isTutorial_) SetDragTargets("GO", "OD", false, true);
    allowAddPieces_ = true;
    if (doFooterFade) {
        if (footerFadeDelay > 0.0f) co_await engine::WaitSeconds{footerFadeDelay};
        co_await DoFooterFade(true);
    }
    onPuzzleEntered().Raise();
}

engine::Routine ZLXGameView::DoPhraseEnter(RectTransition* transition) {
    (void)transition;
    co_return;
}

engine::Routine ZLXGameView::DoPhraseResize(RectTransition* enterTransition) {
    (void)enterTransition;
    co_return;
}

void ZLXGameView::SkipTransition(RectTransition* transition) {
    (void)transition;
}

void ZLXGameView::gameModel_onMeld(ZLXPieceModel& piece) {
    (void)piece;
}

void ZLXGameView::gameModel_onHerring(const std::vector<ZLXGameModel::HerringResult>& herrings) {
    (void)herrings;
}

namespace {
// Consumes the merged piece of a found word and waits until it has left the board.
engine::Routine ConsumeFoundWord(engine::Weak<ZLXPieceView> view) {
    if (ZLXPieceView* v = view.Get()) v->ConsumePiece();
    while (view && !view->isRemovedFromPlay) co_await engine::NextFrame{};
}
}  // namespace

void ZLXGameView::gameModel_onFindWord(ZLXPieceModel& piece, const ZLXChainResult& chain) {
    (void)chain;
    auto* view = dynamic_cast<ZLXPieceView*>(GetView(&piece));
    if (view) StartRoutine(ConsumeFoundWord(view));
}

void ZLXGameView::gameModel_onSolvePhrase() {
    state_ = GameState::Solving;
}
