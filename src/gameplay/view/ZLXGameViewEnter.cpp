// The board view's enter sequences: they prepare the board and the phrase box,
// reveal the clue, play the phrase box's enter transition, fit the play area
// and open the board for play.

#include <algorithm>

#include "config/AppConfig.h"
#include "config/AppSettings.h"
#include "core/screens/RectTransition.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/ports/IUIClassicTutorial.h"
#include "gameplay/ports/IUIGame.h"
#include "gameplay/ports/IUIHintSelector.h"
#include "gameplay/ports/IUIScreens.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "gameplay/view/TutorialView.h"
#include "gameplay/view/ZLXGameView.h"
#include "utility/Services.h"

namespace zelto::inline gameplay {

namespace {

// The phrase box leaves room for the progress row when the puzzle has more than one phrase.
bool FooterPadding(const ZLXGameModel* model) {
    // A missing model or puzzle counts as a single phrase, so callers can pass model() without
    // checking it first.
    return model && model->puzzleModel && !model->puzzleModel->isSinglePhrase();
}

// Classic is the fallback without a model, so InitHeader still shows the header and the theme
// lookup still gets a mode.
ZLXGameMode ModeOf(const ZLXGameModel* model) {
    return model ? model->gameMode : ZLXGameMode::Classic;
}

// Advances a playing transition by the frame time, frame by frame, until it ends.
engine::Routine PlayOut(ZLXGameView::RectTransition* transition) {
    // A null or stopped transition ends the routine at once, so Play has to be called first. The
    // plain pointer is read again after each frame, which means the transition must outlive this
    // routine.
    while (transition && transition->isPlaying()) {
        transition->Update(engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
}

}  // namespace

void ZLXGameView::InitHeader() {
    if (ModeOf(model()) != ZLXGameMode::SpecialEvent) ui().classic().header().Show();
}

engine::Routine ZLXGameView::DoPuzzleInit() {
    InitHeader();
    // Pieces stay held back from here until DoPuzzleEnter allows them again, so none is added
    // while the phrase box and the play area are still being laid out.
    allowAddPieces_ = false;
    const ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel();
    // Only the very first puzzle is the tutorial: pack 0, puzzle 0. Pack 0, puzzle 1 gives false
    // here, although DoPuzzleEnter still shows a tutorial text for it. Without a level the flag is
    // false.
    isTutorial_ = level && level->packIndex == 0 && level->puzzleIndex == 0;

    // The host's theme for the level wins. Otherwise the configured theme for the mode and pack is
    // taken, with pack 0 standing in when there is no level.
    const ThemeData* theme = boardHost().LevelTheme();
    if (!theme) theme = AppConfig::Get().theme.GetPackTheme(ModeOf(model()), level ? level->packIndex : 0);
    // The footer starts invisible and is faded in by DoPuzzleEnter, but only when that is called
    // with doFooterFade set.
    if (engine::ui::CanvasGroup* footer = ui().footerCanvas()) footer->SetAlpha(0.0f);
    ui().LoadTheme(theme);
    IUIClassicPhrase& phrase = ui().classic().phrase();
    ui().classic().header().Load();
    if (tutorialView) tutorialView->Hide();
    phrase.Load(true);
    co_await phrase.GenerateLines();
    phrase.ShowLines(true, false);
    co_await engine::NextFrame{};

    const AppConfig::PhraseConfig& settings = AppConfig::Get().phrase;
    const float padding = phrase.hasClue() ? settings.defaultPadding : settings.tutorialPadding;
    phrase.RefreshLayout(padding, FooterPadding(model()), false, true);
    co_await ResizePlayArea(GameCamera::ResetMode::Immediate);
}

engine::Routine ZLXGameView::DoPhraseInit() {
    // Clearing the flag here sends a following DoPuzzleEnter into its normal branch, with the
    // tutorial hidden and the hint buttons considered.
    isTutorial_ = false;
    allowAddPieces_ = false;
    if (tutorialView) tutorialView->Hide();
    co_await engine::NextFrame{};
}

engine::Routine ZLXGameView::DoShowClue(RectTransition* enterTransition, bool allowChapterIntro) {
    const ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel();
    const ZLXGameMode mode = ModeOf(model());
    const bool footerPadding = FooterPadding(model());
    const AppConfig::PhraseConfig& settings = AppConfig::Get().phrase;
    IUIClassicPhrase& phrase = ui().classic().phrase();

    IUIChapterComplete* chapter = boardHost().ChapterScreen();
    // The intro plays before the first puzzle of every Classic chapter but the first: pack 2,
    // puzzle 0 shows it, while pack 0, puzzle 0 and pack 2, puzzle 1 do not. It is awaited, so the
    // clue is not laid out until the intro has ended.
    if (allowChapterIntro && chapter && level && mode == ZLXGameMode::Classic && level->packIndex > 0 &&
        level->puzzleIndex == 0) {
        co_await chapter->DoShowChapterIntro(level->packIndex);
    }

    phrase.ShowLines(false, false);
    phrase.RefreshLayout(settings.cluePadding, footerPadding, false, false);
    // The enter height is measured with the same clue padding the layout was just given, so the
    // two have to be changed together.
    phrase.SetClueEnterHeight(phrase.GetSizeWithPadding(settings.cluePadding, false));
    co_await engine::NextFrame{};

    // Rewinding holds the transition at its start while the clue is read; it is played only after
    // clueShowDuration.
    if (enterTransition) enterTransition->SetTime(0.0f);
    if (mode == ZLXGameMode::Daily) {
        phrase.ShowDailyClueEnter();
        co_await engine::WaitSeconds{0.2f};
    }
    phrase.AnimateEnter();
    co_await engine::WaitSeconds{settings.clueShowDuration};

    // Without a transition the duration is 0, so the padding change and the line delay take no
    // time and PlayOut returns immediately.
    const float duration = enterTransition ? enterTransition->duration : 0.0f;
    const engine::AnimationCurve scaleCurve =
        enterTransition ? enterTransition->scaleCurve : engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    phrase.ShowLines(true, false);
    phrase.AnimatePadding(settings.defaultPadding, footerPadding, false, duration, scaleCurve);
    // The lines start halfway through the transition: a duration of 0.6 s gives a delay of 0.3 s.
    phrase.SetLineEnterDelay(duration * 0.5f);
    phrase.PlayLineEnter(true);
    if (enterTransition) enterTransition->Play();
    if (footerPadding) phrase.progress().Show();
    if (mode == ZLXGameMode::Daily) phrase.PlayDailyPuzzleEnter();
    co_await PlayOut(enterTransition);
}

engine::Routine ZLXGameView::DoPuzzleEnter(bool doFooterFade) {
    const ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel();
    IUIClassicTutorial& tutorial = ui().classic().tutorial();
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::StartPuzzle);
    if (FooterPadding(model())) ui().classic().phrase().progress().Show();
    // The board counts as playing before the first wait, so isPlaying() is already true during the
    // footer fade.
    state_ = GameState::Playing;

    const int puzzleIndex = level ? level->puzzleIndex : 0;
    if (isTutorial_) {
        tutorial.Show(puzzleIndex);
        if (engine::GameObject* c = ui().clueButtonContainer()) c->SetActive(false);
        if (engine::GameObject* c = ui().powerupButtonContainer()) c->SetActive(false);
        if (tutorialView) tutorialView->Show();
    } else {
        if (tutorialView) tutorialView->Hide();
        tutorial.Hide();
        ui().classic().phrase().AnimateEnter();
        const bool hintsEnabled = AppSettings::GetHintsEnabled();
        IPlayerData& player = Services::Get<IPlayerData>();
        // A hint button needs both the player's setting and the finished tutorial of its own hint
        // type, so one button can be visible without the other.
        if (engine::GameObject* c = ui().clueButtonContainer()) {
            c->SetActive(hintsEnabled && player.HasCompletedHintTutorial(HintType::Clue));
        }
        if (engine::GameObject* c = ui().powerupButtonContainer()) {
            c->SetActive(hintsEnabled && player.HasCompletedHintTutorial(HintType::Powerup));
        }
        selector().ResetEffects();
        if (hintsEnabled) selector().RunTutorial();
        if (level && level->packIndex == 0 && level->puzzleIndex == 1) tutorial.Show(puzzleIndex);
    }
    if (isTutorial_) SetDragTargets("GO", "OD", false, true);
    // Set after the tutorial state and the drag targets, but before the footer fade, so pieces
    // need not wait for the fade to end.
    allowAddPieces_ = true;
    if (doFooterFade) {
        if (footerFadeDelay > 0.0f) co_await engine::WaitSeconds{footerFadeDelay};
        co_await DoFooterFade(true);
    }
    // Raised last: listeners hear of the entered puzzle only after the footer has finished fading,
    // if it fades at all.
    onPuzzleEntered().Raise();
}

engine::Routine ZLXGameView::DoPhraseEnter(RectTransition* transition) {
    const bool footerPadding = FooterPadding(model());
    const AppConfig::PhraseConfig& settings = AppConfig::Get().phrase;
    IUIClassicPhrase& phrase = ui().classic().phrase();

    ui().classic().header().Load();
    phrase.Load(false);
    phrase.ShowLines(true, false);
    phrase.StopLineEnter();
    co_await phrase.GenerateLines();

    phrase.ShowLines(true, false);
    phrase.StopLineEnter();
    // Without a transition the default padding is applied directly and gets a frame to settle.
    // With one, AnimatePadding below leads to the same padding over the transition's duration.
    if (!transition) {
        phrase.RefreshLayout(settings.defaultPadding, footerPadding, false, true);
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    co_await RefreshPhraseView();
    if (footerPadding) phrase.progress().Show();
    if (!transition) co_return;

    phrase.SetLineEnterDelay(transition->duration * 0.5f);
    phrase.PlayLineEnter(false);
    if (footerPadding) phrase.progress().Show();
    phrase.AnimatePadding(settings.defaultPadding, footerPadding, false, transition->duration, transition->scaleCurve);
    transition->Play();
    co_await PlayOut(transition);
}

engine::Routine ZLXGameView::DoPhraseResize(RectTransition* enterTransition) {
    if (!enterTransition) co_return;
    engine::ui::RectTransform* target = enterTransition->target.Get();
    engine::ui::RectTransform* to = enterTransition->to.Get();
    if (!target || !to) co_return;
    const float duration = enterTransition->duration;
    const float oldHeight = target->rect().height;
    const float newHeight = to->rect().height;
    const engine::Vector2 start = target->anchoredPosition();
    IUIClassicPhrase& phrase = ui().classic().phrase();
    phrase.SetLineEnterDelay(duration * 0.5f);
    phrase.PlayLineEnter(false);

    // The rect may be destroyed between two frames, so it is looked up again in each pass and the
    // routine ends quietly when it is gone.
    engine::Weak<engine::ui::RectTransform> watch(target);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        engine::ui::RectTransform* rect = watch.Get();
        if (!rect) co_return;
        elapsed += engine::Time::deltaTime();
        // The last frame usually overshoots the duration; the clamp makes it read the curve
        // exactly at its end. With a duration of 0 the loop is never entered, so nothing is
        // divided by zero.
        const float a = enterTransition->translationCurve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f));
        rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical,
                                        oldHeight + std::clamp(a, 0.0f, 1.0f) * (newHeight - oldHeight));
        // Moving by half the growth keeps the top edge still for a centred pivot. Growing from 200
        // to 300 with a = 0.5 gives a height of 250 and a shift of 100 x 0.5 x 0.5 = 25 downwards.
        rect->SetAnchoredPosition({start.x, start.y - (newHeight - oldHeight) * 0.5f * a});
        co_await engine::NextFrame{};
    }
}

engine::Routine ZLXGameView::RefreshPhraseView() {
    ui().classic().phrase().ResizeRect(AppConfig::Get().phrase.defaultPadding, FooterPadding(model()), false);
    co_await engine::NextFrame{};
}

void ZLXGameView::SkipTransition(RectTransition* transition) {
    if (transition) transition->SetTime(transition->duration);
}

}  // namespace zelto::inline gameplay
