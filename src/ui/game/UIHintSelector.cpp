/*
 * Dims the board so that the player can pick the phrase word a hint goes to, and runs an idle
 * timer that suggests moves or teaches the hint buttons. Show raises the chosen button above the
 * dimming and marks the open words; a tap on a marker leads to Select, which closes the overlay
 * and asks the board view for the hint. Update compares the clock with state.showTime, which Hide,
 * a found word and an entered puzzle all set anew. The timer does nothing until RunTutorial has
 * been called, and OnDisable ends it and clears its state.
 */
#include "ui/game/UIHintSelector.h"

#include <algorithm>
#include <string>

#include "config/AppConfig.h"
#include "config/DebugFlags.h"
#include "content/Translation.h"
#include "content/TranslationKeys.h"
#include "core/screens/UIScreenController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/view/ZLXGameView.h"
#include "playerdata/PlayerData.h"
#include "shell/level/GameController.h"
#include "shell/level/Main.h"
#include "ui/game/UIGame.h"
#include "ui/kit/UIToolTip.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// The camera comes from the root canvas, so an object in a nested canvas gets the camera of the
// canvas at the top. The result is null when there is no canvas above the object.
engine::Camera* CameraOf(const GameObject* go) {
    const auto* canvas = go ? go->GetComponentInParent<engine::ui::Canvas>(true) : nullptr;
    return canvas && canvas->rootCanvas() ? canvas->rootCanvas()->drawCamera() : nullptr;
}

// Puts `marker` (a child of `root`) over `slot` with `padding` around it,
// through screen points, so the two may sit in different canvases.
void PlaceOver(RectTransform& marker, RectTransform& root, RectTransform& slot, float padding) {
    const auto corners = slot.GetWorldCorners();
    const engine::Camera* slotCamera = CameraOf(slot.gameObject());
    const engine::Camera* rootCamera = CameraOf(root.gameObject());
    Vector2 lo;
    Vector2 hi;
    // Corners 0 and 2 lie diagonally opposite, which is enough to span an upright rectangle.
    const Vector2 a = engine::ui::RectTransformUtility::WorldToScreenPoint(slotCamera, corners[0]);
    const Vector2 b = engine::ui::RectTransformUtility::WorldToScreenPoint(slotCamera, corners[2]);
    // If either point cannot be mapped onto the root, the marker keeps its earlier size and place.
    if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(root, a, rootCamera, lo) ||
        !engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(root, b, rootCamera, hi)) {
        return;
    }
    // The marker is anchored to the root's minimum corner, while lo and hi are measured from the
    // root's pivot, so r.x and r.y are subtracted. With lo (-50, -20), hi (50, 20), a root rect
    // starting at (-200, -100) and padding 10, the marker is 120 by 60 and sits at (200, 100).
    const engine::Rect r = root.rect();
    marker.SetAnchors(Vector2(0, 0), Vector2(0, 0));
    marker.SetPivot(Vector2(0.5f, 0.5f));
    marker.SetSizeDelta(Vector2(std::abs(hi.x - lo.x) + 2 * padding, std::abs(hi.y - lo.y) + 2 * padding));
    marker.SetAnchoredPosition(Vector2((lo.x + hi.x) / 2 - r.x, (lo.y + hi.y) / 2 - r.y));
}

void SetActive(const engine::Weak<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

// --- the overlay --------------------------------------------------------------------------------------------------

void UIHintSelector::Show(HintType hintType, bool isTutorial) {
    isShowing_ = true;
    isShowingTutorial_ = isTutorial;
    state.currentHintType = hintType;
    if (auto* blur = blurTween.Get()) blur->Show();

    if (RectTransform* b = body.Get()) {
        b->gameObject()->SetActive(true);
        const float height = (safeZone.Get() ? safeZone.Get()->rect().height : b->rect().height) + kBodyExtraHeight;
        b->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
        // The dimming covers what the body covers.
        if (auto* dim = blurTween.Get() ? dynamic_cast<RectTransform*>(blurTween.Get()->transform()) : nullptr)
            dim->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height + kDimBleed);
    }

    // The chosen button returns to its normal order, while the other goes one step below the
    // dimming: with the dimming at 10 it gets 9 and is darkened with the board. Hide gives both
    // their normal order back.
    engine::ui::Canvas* chosen = hintType == HintType::Clue ? clueButtonCanvas.Get() : powerupButtonCanvas.Get();
    engine::ui::Canvas* other = hintType == HintType::Clue ? powerupButtonCanvas.Get() : clueButtonCanvas.Get();
    const int blurOrder = blurCanvas.Get() ? blurCanvas.Get()->sortingOrder() : 0;
    if (chosen) chosen->SetSortingOrder(buttonSortOrder);
    if (other) other->SetSortingOrder(blurOrder - 1);

    UIGame* ui = game.Get();
    // The tutorial only points at the button. It returns before the close button, the sound and
    // the markers, so no word can be picked by marker until the selector is shown again with
    // isTutorial false.
    if (isTutorial) {
        // The container may still be hidden when its hint is being taught, so it is switched on
        // before the button bounces.
        if (GameObject* container = ButtonContainer(hintType)) container->SetActive(true);
        if (ui) (hintType == HintType::Clue ? ui->hintClue() : ui->hintPowerup()).Attract();
        const char* key =
            hintType == HintType::Clue ? TranslationKeys::HINT_TUTORIAL_CLUE : TranslationKeys::HINT_TUTORIAL_POWERUP;
        if (UIToolTip* tip = TutorialToolTip(hintType)) tip->Show(true, Translation::Get(key), false, false);
        return;
    }
    if (UIToolTip* tip = TutorialToolTip(hintType)) tip->Hide(false);
    ShowHintCloseButton(hintType, true);
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::Hint0);
    const char* key =
        hintType == HintType::Clue ? TranslationKeys::HINT_ACTION_CLUE : TranslationKeys::HINT_ACTION_POWERUP;
    if (UIToolTip* tip = selectorToolTip.Get()) tip->Show(false, Translation::Get(key), false, false);
    ShowMarkers(hintType);
}

void UIHintSelector::Hide() {
    // The flags drop before the bubbles are closed, so that the nested call already sees the
    // overlay as not showing.
    isShowing_ = false;
    isShowingTutorial_ = false;
    if (RectTransform* b = body.Get()) b->gameObject()->SetActive(false);
    // A shown bubble raises its closed event, which (while the timer runs) comes
    // back here and finds nothing left to do.
    for (const engine::Weak<UIToolTip>* tip : {&tutorialToolTipClue, &tutorialToolTipPowerup, &selectorToolTip}) {
        if (UIToolTip* t = tip->Get()) t->Hide(true);
    }
    if (auto* blur = blurTween.Get()) blur->Hide();
    // Closing the overlay starts a full new wait, so the next suggestion does not follow at once.
    ResetTutorialTimer();
    ResetEffects();
    if (engine::ui::Canvas* c = clueButtonCanvas.Get()) c->SetSortingOrder(buttonSortOrder);
    if (engine::ui::Canvas* c = powerupButtonCanvas.Get()) c->SetSortingOrder(buttonSortOrder);
    // currentHintType still holds the type given to the last Show, so this turns back the same
    // pair of buttons that Show switched.
    ShowHintCloseButton(state.currentHintType, false);
    HideMarkers();
}

void UIHintSelector::Select(IUIClassicPhraseWord& word) {
    // Without this check a late second call would give another hint, since the first call has
    // already closed the overlay.
    if (!isShowing_) return;
    const HintType type = state.currentHintType;
    Hide();
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::Hint1);
    ZLXGameView* view = gameView.Get();
    // A hint that the board cannot give is refused aloud, so a tap is never lost silently.
    if (!view || !view->ShowHint(word, type)) Services::Get<ISoundEvents>().Play(SoundscapeEvents::Herring);
}

// The open and close buttons of a type are switched as a pair, so exactly one of the two is set
// active. The other type's pair is left alone.
void UIHintSelector::ShowHintCloseButton(HintType hintType, bool isShown) {
    const bool clue = hintType == HintType::Clue;
    SetActive(clue ? clueCloseButton : powerupCloseButton, isShown);
    SetActive(clue ? clueOpenButton : powerupOpenButton, !isShown);
}

void UIHintSelector::ResetEffects() {
    for (const auto* pulse : {&cluePulse, &powerupPulse}) {
        if (CorvitLib::Tween::TweenBehaviour* p = pulse->Get()) {
            p->Stop();
            p->Reset(false);
        }
    }
}

GameObject* UIHintSelector::ButtonContainer(HintType hintType) const {
    UIGame* ui = game.Get();
    if (!ui) return nullptr;
    return hintType == HintType::Clue ? ui->classic().clueButtonContainer() : ui->classic().powerupButtonContainer();
}

UIToolTip* UIHintSelector::TutorialToolTip(HintType hintType) const {
    return hintType == HintType::Clue ? tutorialToolTipClue.Get() : tutorialToolTipPowerup.Get();
}

// --- markers ------------------------------------------------------------------------------------------------------

GameObject* UIHintSelector::Marker(std::size_t index) {
    // Markers are built on first use and kept for later showings. An entry can be empty, because
    // its object is gone or its word had no rectangle, and is then built anew under the same
    // index.
    if (index < markers_.size()) {
        if (GameObject* kept = markers_[index].Get()) return kept;
    }
    RectTransform* root = markerRoot.Get();
    if (!root) return nullptr;
    RectTransform* rt = PopupParts::Rect("Marker_" + std::to_string(index), root->gameObject());
    GameObject* go = rt->gameObject();
    // A soft glow inside a ring in the marker colour; the whole marker takes the tap.
    engine::Rgba8 glow = markerColour;
    // An alpha of 36 out of 255 is about 14 percent, so the word stays readable under the glow.
    glow.a = 36;
    auto* ring = PopupParts::RoundedFill(go, 20.0f, glow, markerRing, markerColour);
    ring->raycastTarget = true;
    auto* button = go->AddComponent<engine::ui::Button>();
    button->targetGraphic = ring;
    // The handler stays with the marker's button, so it holds the selector weakly and does nothing
    // once the selector is gone.
    engine::Weak<UIHintSelector> self(this);
    button->onClick.Add([self, index] {
        // The handler captures the index, not the word, because a kept marker stands for a
        // different word at each showing. The word is looked up at the time of the tap.
        UIHintSelector* selector = self.Get();
        if (!selector || index >= selector->markedWords_.size() || !selector->game.Get()) return;
        IUIClassicPhraseWord* word = selector->markedWords_[index];
        // The slot must still be one of the phrase box's (lines are rebuilt between phrases).
        const auto words = selector->game.Get()->classic().phrase().phraseWords();
        // The stored pointer is only compared until it is found in the current phrase, since the
        // word behind it may no longer exist. It is a local copy because Select calls Hide, which
        // empties markedWords_.
        if (std::find(words.begin(), words.end(), word) == words.end()) return;
        selector->Select(*word);
    });
    // Indexes can be skipped: if the first word has no rectangle, the first marker built is number
    // 1, and entry 0 is left empty.
    if (markers_.size() <= index) markers_.resize(index + 1);
    markers_[index] = go;
    return go;
}

void UIHintSelector::ShowMarkers(HintType hintType) {
    // Clearing first makes the indexes start at 0 again and removes the marks of an earlier
    // showing.
    HideMarkers();
    UIGame* ui = game.Get();
    RectTransform* root = markerRoot.Get();
    if (!ui || !root) return;
    for (IUIClassicPhraseWord* word : ui->classic().phrase().phraseWords()) {
        // Claimed words are passed over for both hint types. A word whose hint is complete is
        // passed over for a clue only, so a powerup can still be used on it.
        if (!word || word->isClaimed() || (hintType == HintType::Clue && word->hintComplete())) continue;
        word->ShowHintSelector(true);
        // The index counts marked words, not phrase words, and ties markers_ to markedWords_. If
        // the first of three words is claimed, the second gets Marker_0 and the third Marker_1.
        // The word is stored before its rectangle is checked, so a word without one still takes up
        // an index.
        const std::size_t index = markedWords_.size();
        markedWords_.push_back(word);
        // A slot without a rectangle of its own to mark shows (and reports) its own marker.
        RectTransform* slot = word->slotRect();
        GameObject* marker = slot ? Marker(index) : nullptr;
        if (!marker) continue;
        marker->SetActive(true);
        PlaceOver(*static_cast<RectTransform*>(marker->transform()), *root, *slot, markerPadding);
    }
}

void UIHintSelector::HideMarkers() {
    if (UIGame* ui = game.Get()) {
        // This goes through the current phrase instead of markedWords_, whose pointers may belong
        // to lines that have since been rebuilt.
        for (IUIClassicPhraseWord* word : ui->classic().phrase().phraseWords()) {
            if (word) word->ShowHintSelector(false);
        }
    }
    markedWords_.clear();
    // Markers are switched off, not destroyed, so that Marker can hand them out again.
    for (auto& marker : markers_) SetActive(marker, false);
}

std::vector<GameObject*> UIHintSelector::shownMarkers() const {
    std::vector<GameObject*> shown;
    for (const auto& marker : markers_) {
        if (GameObject* m = marker.Get(); m && m->activeSelf()) shown.push_back(m);
    }
    return shown;
}

// --- the idle timer -----------------------------------------------------------------------------------------------

void UIHintSelector::RunTutorial() {
    // A second call while the timer runs would subscribe everything twice, so it is ignored.
    if (state.isTutorialTimerRunning) return;
    state.isTutorialTimerRunning = true;
    ZLXGameView* view = gameView.Get();
    if (ZLXGameModel* model = view ? view->model() : nullptr) {
        timerSubscriptions_.Add(
            model->onFindWord.Subscribe([this](ZLXPieceModel&, const ZLXChainResult&) { ResetTutorialTimer(); }));
    }
    for (UIToolTip* tip : {tutorialToolTipClue.Get(), tutorialToolTipPowerup.Get()}) {
        if (tip) timerSubscriptions_.Add(tip->onClosed.Subscribe([this] { Hide(); }));
    }
    timerSubscriptions_.Add(ZLXGameView::onPuzzleEntered().Subscribe([this] { ResetTutorialTimer(); }));

    IPlayerData& player = Services::Get<IPlayerData>();
    const bool clueDone = player.HasCompletedHintTutorial(HintType::Clue);
    const bool powerupDone = player.HasCompletedHintTutorial(HintType::Powerup);
    // The clue is taught first. The powerup follows only when the clue is done and the early game
    // is over; a player still in the early game with the clue done gets no tutorial.
    if (!clueDone || (!powerupDone && !Main::isEarlyGame())) {
        state.isRunningHintTutorial = true;
        state.hasFreeTutorialHint = true;
        state.tutorialHintType = clueDone ? HintType::Powerup : HintType::Clue;
    }
    state.executeTutorialStep = true;
    // The flags above must be set by now, because they decide which wait is chosen.
    ResetTutorialTimer();
}

// Only the running flag and the subscriptions go. What has already been shown is remembered, so
// RunTutorial can resume without repeating the automatic hint or the tutorial.
void UIHintSelector::StopTutorial() {
    if (!state.isTutorialTimerRunning) return;
    state.isTutorialTimerRunning = false;
    timerSubscriptions_.Clear();
}

bool UIHintSelector::HasTutorialHint(HintType hintType) const {
    return state.isRunningHintTutorial && state.hasFreeTutorialHint && state.tutorialHintType == hintType;
}

void UIHintSelector::UseTutorialHint(HintType hintType) {
    // The tutorial's hint is free once: after this HasTutorialHint answers false, although
    // isRunningHintTutorial stays true.
    if (HasTutorialHint(hintType)) state.hasFreeTutorialHint = false;
}

void UIHintSelector::ResetTutorialTimer() {
    const AppConfig::TutorialSettings& settings = AppConfig::Get().tutorial;
    float wait = settings.tutorialWaitPeriod;
    // The cases follow the order of the branches in UpdateTutorial, so that each step gets the
    // wait meant for it: first the early game's automatic hint, then the plain suggestion with a
    // random wait, and otherwise the hint tutorial. Change both places together.
    if (Main::isEarlyGame() && !state.hasShownAutohint) {
        wait = settings.autohintWaitPeriod;
    } else if (!state.isRunningHintTutorial || state.hasShownHintTutorial) {
        wait = engine::Random::Shared().Range(settings.wiggleWaitPeriodMin, settings.wiggleWaitPeriodMax);
    }
    // A wait of 30 seconds becomes 3 under this flag.
    if (DebugFlags::SHORT_HINT_TUTORIAL_TIMES) wait /= 10.0f;
    state.showTime = engine::Time::time() + wait;
}

void UIHintSelector::UpdateTutorial() {
    if (!state.executeTutorialStep) return;
    ZLXGameView* view = gameView.Get();
    // The deadline is not moved here, so if it passes while a piece is active, the step runs on
    // the first frame that is free again, unless something has reset the timer.
    if (isShowing_ || !view || view->hasActivePiece() || !view->isPlaying()) return;
    if (const auto* navigator = Tarnwick::ZeltoCore::UIScreenController::Instance();
        navigator && navigator->isShowingPopup()) {
        // Pushing the deadline back by the frame's time freezes the wait behind a popup: with 4
        // seconds left when it opens, 4 are left when it closes.
        state.showTime += engine::Time::deltaTime();
        return;
    }
    if (engine::Time::time() < state.showTime) return;
    // The flag is cleared first so that a step runs once and not on every frame after the
    // deadline. Only the automatic hint sets it again, to let the next kind of step follow.
    state.executeTutorialStep = false;
    if (Main::isEarlyGame() && !state.hasShownAutohint) {
        // The automatic hint counts as shown even when the board has no valid suggestion, so the
        // timer moves on instead of trying again.
        state.hasShownAutohint = true;
        if (view->isSuggestValid()) view->SuggestWord();
        state.executeTutorialStep = true;
        ResetTutorialTimer();
    } else if (!state.isRunningHintTutorial || state.hasShownHintTutorial) {
        view->SuggestHint();
    } else {
        // Set before the overlay opens, so that the wait started by the matching Hide is already
        // the random one and the tutorial is not shown again.
        state.hasShownHintTutorial = true;
        if (PlayerData* player = PlayerData::Current()) player->SetHintTutorialShown(state.tutorialHintType);
        ResetEffects();
        Show(state.tutorialHintType, true);
    }
}

void UIHintSelector::Update() {
    if (state.isTutorialTimerRunning) UpdateTutorial();
}

void UIHintSelector::OnEnable() {
    if (GameController::hasInstance())
        gameView = dynamic_cast<ZLXGameView*>(GameController::Instance()->board().GetView());
    // The clue canvas's order is used for both buttons, so the two canvases are expected to start
    // out with the same one.
    if (engine::ui::Canvas* c = clueButtonCanvas.Get()) buttonSortOrder = c->sortingOrder();
    ResetEffects();
}

void UIHintSelector::OnDisable() {
    // The timer must stop before the state is replaced: StopTutorial returns early when the
    // running flag is false, and the subscriptions, which hold a plain this, would then stay in
    // place.
    StopTutorial();
    state = TutorialState{};
}

}  // namespace zelto::inline ui
