/*
 * Carries the player from a finished puzzle to whatever comes next, as a small state machine over
 * four bool guards and the on/off state of the end-of-content panel. Show resets that state, then
 * either hands over to LoadNextPuzzle through the advert gate or starts DoShowChapterComplete,
 * which ends in a prompt or straight in ExitScreen. After that a tap or the prize machine's
 * callback enters ProcessNextStage, which plays one stage per call until it leaves. ExitScreen
 * picks the menu or DoNextChapterTransition, and that transition ends in LoadNextPuzzle. The
 * stages share data through LevelContext::current() and the weak widget references that Create
 * fills in.
 */
#include "ui/results/UIChapterComplete.h"

#include <memory>
#include <utility>

#include "config/AppConfig.h"
#include "config/DebugFlags.h"
#include "config/URLs.h"
#include "content/PackRepository.h"
#include "content/TokenRepository.h"
#include "content/ZLXPackEntryData.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/INotifications.h"
#include "gameplay/ports/ISoundEvents.h"
#include "shell/level/GameContext.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/ports/IAdverts.h"
#include "shell/ports/IAnalytics.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/ThemeData.h"
#include "ui/kit/ThemeManager.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup.h"
#include "ui/prize/UIPopup_PrizeMachine.h"
#include "ui/results/ResultsConfetti.h"
#include "ui/results/ResultsParts.h"
#include "ui/results/UIEndGameDialog.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

// Overload resolution prefers this plain function to the template below when a Weak<GameObject>
// comes in, so a game object is switched directly and a component through the object it sits on.
void SetActive(const engine::Weak<engine::GameObject>& go, bool active) {
    ResultsParts::SetActive(go, active);
}

template <class T>
void SetActive(const engine::Weak<T>& component, bool active) {
    // A reference that is unset or whose component is gone is passed over, so callers can switch
    // widgets without testing each one first.
    if (T* c = component.Get()) c->gameObject()->SetActive(active);
}

// Shows a title picture, or hides its image when there is none.
void ShowPicture(const engine::Weak<engine::ui::Image>& image, std::shared_ptr<engine::Sprite> picture) {
    // The sprite is assigned even when it is null, so a picture from an earlier chapter does not
    // linger on the hidden image.
    engine::ui::Image* i = image.Get();
    if (!i) return;
    i->sprite = picture;
    i->gameObject()->SetActive(picture != nullptr);
}

// The cast gives null when the repository's entry is of another type, so callers must be ready for
// a null entry.
std::shared_ptr<ZLXPackEntryData> EntryAt(int packIndex) {
    return std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(packIndex));
}

// A missing entry counts as not locked, and any throttle state other than Unlocked counts as
// locked. A chapter without an entry is therefore not held back here.
bool IsTimeLocked(const std::shared_ptr<ZLXPackEntryData>& entry) {
    return entry && entry->GetThrottleState() != ZLXPackEntryData::ThrottleState::Unlocked;
}

void BackToMenu() {
    Main::LoadMain(ITitleUI::EnterMode::Half);
}

// Without a prize machine this is false, which lets ProcessNextStage go on to the stages after the
// prize.
bool IsPrizeMachineOpen() {
    UIPopup_PrizeMachine* machine = UIGlobal::PrizeMachine();
    return machine && machine->isOpen();
}

}  // namespace

void UIChapterComplete::Show() {
    // These three guards are raised on the way out or during a prize. Show is where isExiting and
    // loadingNext_ come down again, so the screen can hand over once per Show.
    isExiting = false;
    loadingNext_ = false;
    collectingPrize_ = false;
    SetActive(rootTokenSet, false);
    SetActive(nextChapterTokenSetRoot, false);
    SetActive(completeParticles, false);
    SetActive(classicCompleteEnter, false);
    SetActive(chapterNumberEnter, false);
    SetActive(chapterCompleteEnter, false);
    SetActive(backgroundImage, false);
    // The dialog itself is switched on here, but its panel, classicCompleteEnter, has just been
    // switched off. It comes into view when ProcessNextStage opens that panel.
    if (UIEndGameDialog* dialog = endGameDialog.Get()) dialog->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
    // Ends the sequences of an earlier Show, which could otherwise wake from a wait and leave the
    // screen or load a puzzle in the middle of this one.
    StopAllRoutines();
    // A stopped sequence never reaches the line that clears this flag. Without the reset here,
    // taps would stay blocked for good.
    sequenceRunning_ = false;
    HideContinuePrompt();
    ResultsParts::ApplyTheme({continueNextChapter, contineContentComplete, continueTapToContinue}, cover_);
    ResultsParts::ApplyTheme({}, endCover_);
    const LevelContext& level = LevelContext::current();
    // This test must come before both branches: DoShowChapterComplete dereferences the result
    // without asking again.
    if (!level.result) {
        engine::Log::Error("UIChapterComplete::Show() there is no result; back to the menu");
        BackToMenu();
        return;
    }
    // Between two puzzles nothing is celebrated: the callback after the gate loads the next
    // puzzle.
    if (!level.isChapterComplete()) {
        const ZLXGameMode mode = level.isDailyPuzzle() ? ZLXGameMode::Daily : ZLXGameMode::Classic;
        // The callback may run after the screen is gone, so it holds a weak reference and does
        // nothing in that case.
        engine::Weak<UIChapterComplete> self(this);
        Services::Get<IAdverts>().Interstitial().DisplayAdvertIfRequired(
            mode, level.packId(), IAdverts::PuzzleContext::AfterPuzzle,
            [self] {
                if (UIChapterComplete* screen = self.Get()) screen->LoadNextPuzzle();
            },
            level.wasPurchased);
        return;
    }
    ShowChapterComplete();
}

// Needs a result in the current level context, which Show has checked. The flag goes up before the
// routine starts and comes down after its last wait; in between ProcessNextStage turns taps away.
void UIChapterComplete::ShowChapterComplete() {
    sequenceRunning_ = true;
    StartRoutine(DoShowChapterComplete());
}

void UIChapterComplete::HideContinuePrompt() {
    SetActive(continueNextChapter, false);
    SetActive(contineContentComplete, false);
    SetActive(continueTapToContinue, false);
}

// The panel's own switch doubles as the record that this stage has been reached; there is no
// separate flag. ProcessNextStage and RefreshContinuePrompt both branch on it, so switching the
// panel elsewhere would change the flow.
bool UIChapterComplete::isEndOfContentShown() const {
    engine::ui::CanvasGroup* panel = classicCompleteEnter.Get();
    return panel && panel->gameObject()->activeSelf();
}

// Does its switching and reporting before the first wait, then lets the animations run side by
// side while it counts the time. With the default values taps are accepted after about 0.5 + 1.5 =
// 2 seconds.
engine::Routine UIChapterComplete::DoShowChapterComplete() {
    const LevelContext& level = LevelContext::current();
    // Copied, not referenced, because the routine reads it again after the waits, when the
    // context's result may have changed.
    const ZLXPhraseResult result = *level.result;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::CompleteChapter);
    const std::shared_ptr<TokenModel> token =
        ResultsParts::PhraseToken(result.phrase, "UIChapterComplete::DoShowChapterComplete()");
    // This is logged and nothing more: with no token there is no set, showSet becomes false and
    // the sequence plays on without the card.
    if (result.didUnlockToken && !token) {
        engine::Log::Error("Puzzle set '" + level.packId() +
                           "' does not have a token puzzle as the last puzzle in the set");
    }
    // The token holds its set weakly, so the lock can come back null as well; showSet covers both
    // cases.
    const std::shared_ptr<TokenSetModel> set = token ? token->set.lock() : nullptr;
    // The card appears for a token that completes its set. If the chapter's token leaves the set
    // with a gap, the card stays off and the screen may leave without a prompt.
    const bool showSet = result.didUnlockToken && set && TokenRepository::IsSetComplete(*set);

    ShowPicture(classicChapterNumber, ResultsParts::ChapterTitle(result.packIndex));
    // At most one header shows. A mode that is neither Classic nor SpecialEvent leaves the ribbon
    // without a title.
    SetActive(headerChapterComplete, result.gameMode == ZLXGameMode::Classic);
    SetActive(headerEventComplete, result.gameMode == ZLXGameMode::SpecialEvent);
    SetActive(rootTokenSet, showSet);
    // Switched on again here because the transition and the chapter intro both switch the prompts'
    // root off on this same screen.
    SetActive(rootContinue, true);

    if (engine::ui::CanvasGroup* content = chapterCompleteEnter.Get()) {
        // The alpha drops to zero before the object is switched on, so the content does not flash
        // at full strength before the fade starts.
        content->SetAlpha(0.0f);
        content->gameObject()->SetActive(true);
        StartRoutine(ResultsParts::Fade(chapterCompleteEnter, 1.0f, enterSeconds));
    }
    // The completion is reported before the first wait. A routine stopped halfway through its
    // animation has then already passed the result on.
    Services::Get<IGameService>().CompleteChapter(result);
    Services::Get<IAnalytics>().CompleteChapter(result);
    if (showSet) {
        if (UITokenSet* display = tokenSet.Get())
            display->Load(set, level.specialEvent, UITokenSet::LoadMode::Unlocked, result.packIndex == 0);
        // Started without being awaited, so it runs alongside the waits below. With the defaults
        // it takes 0.3 + 0.5 = 0.8 seconds and is done before the prompt appears at 2 seconds.
        StartRoutine(TokenSetEnter());
    }

    co_await engine::WaitSeconds{particleWaitDuration};
    if (ResultsConfetti* particles = completeParticles.Get()) particles->Play();
    co_await engine::WaitSeconds{chapterCompleteShowDuration};

    // Must be cleared before the prompt is offered: RefreshContinuePrompt can open the prize
    // machine, whose callback ends in ProcessNextStage, and that returns at once while the flag is
    // up.
    sequenceRunning_ = false;
    // The screen waits for a tap when there is something to look at or collect. With no card, no
    // prize and no finished starter pack it leaves by itself.
    if (showSet || result.didCompleteStarterPack() || result.hasPrize())
        RefreshContinuePrompt();
    else
        ExitScreen();
}

engine::Routine UIChapterComplete::TokenSetEnter() {
    engine::ui::RectTransform* rig = tokenSetRig.Get();
    if (!rig) co_return;
    // Put back to the start on each run, since the previous glide left the rig at its target.
    rig->SetAnchoredPosition(engine::Vector2(0, 0));
    co_await engine::WaitSeconds{tokenTransitionDelay};
    engine::Routine glide =
        ResultsParts::GlideTo(tokenSetRig, tokenSetTarget, tokenTransitionDuration, tokenTransitionCurve);
    co_await std::move(glide);
}

// Picks at most one prompt after hiding all three. The order of the tests matters: the
// end-of-content panel is asked first, so that a result whose prize has already been collected
// does not open the prize machine a second time when that panel comes up.
void UIChapterComplete::RefreshContinuePrompt() {
    const LevelContext& level = LevelContext::current();
    if (!level.result) return;
    const ZLXPhraseResult& result = *level.result;
    HideContinuePrompt();
    if (isEndOfContentShown()) {
        SetActive(contineContentComplete, true);
        return;
    }
    // With a prize the machine stands in for the prompt, and its callback takes the same route as
    // a tap on the screen. If the machine is missing, the error is logged and an ordinary prompt
    // follows, so the player is not stuck.
    if (result.hasPrize()) {
        if (UIPopup_PrizeMachine* machine = UIGlobal::PrizeMachine()) {
            engine::Weak<UIChapterComplete> self(this);
            machine->OpenPopup(*result.prizePool,
                               result.didCompleteStarterPack() ? giftTutorialSourcePosition : giftSourcePosition,
                               [self] {
                                   if (UIChapterComplete* screen = self.Get()) screen->OnClick_CompleteContinue();
                               });
            return;
        }
        engine::Log::Error("UIChapterComplete::RefreshContinuePrompt() the prize machine is missing; no prize shows");
    }
    // This tests the completed chapter's index, which counts from 0. A classic result with
    // packIndex 3 gets the next-chapter prompt, or the content-complete one after the last puzzle;
    // packIndex 0 and the other modes fall through to the plain tap prompt.
    if (result.gameMode == ZLXGameMode::Classic && result.packIndex > 0) {
        SetActive(level.isLastClassicPuzzle() ? contineContentComplete : continueNextChapter, true);
        return;
    }
    SetActive(continueTapToContinue, true);
}

void UIChapterComplete::OnClick_CompleteContinue() {
    // The click sound is left out while the prize machine is open, as this method is then running
    // as the machine's callback or behind its popup.
    if (!IsPrizeMachineOpen()) Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
    ProcessNextStage();
}

// Runs one stage per call and is entered again for the next. After the last classic chapter with a
// prize, the first call collects the prize, the callback's call opens the end panel, and the next
// tap leaves. The guards drop calls that arrive during the sequence, during the collection or
// after leaving.
void UIChapterComplete::ProcessNextStage() {
    if (sequenceRunning_ || collectingPrize_ || isExiting) return;
    const LevelContext& level = LevelContext::current();
    if (!level.result) return;
    const ZLXPhraseResult& result = *level.result;
    if (IsPrizeMachineOpen()) {
        SetActive(chapterCompleteEnter, false);
        SetActive(rootTokenSet, false);
        HideContinuePrompt();
        // Raised before Collect is called, so that the callback finds it set and clears it, even
        // if it runs straight away.
        collectingPrize_ = true;
        engine::Weak<UIChapterComplete> self(this);
        UIGlobal::PrizeMachine()->Collect([self] {
            if (UIChapterComplete* screen = self.Get()) {
                // The flag has to fall before the call below, which would otherwise return at its
                // first line and leave the screen standing.
                screen->collectingPrize_ = false;
                screen->ProcessNextStage();
            }
        });
        return;
    }
    if (result.didCompleteStarterPack()) {
        // Leaving counts once, as ExitScreen does.
        isExiting = true;
        BackToMenu();
        return;
    }
    // A replayed last puzzle skips the panel because didCompleteNewPuzzle is false. The check on
    // the panel itself makes the next tap pass this stage and go on to ExitScreen.
    if (level.isLastClassicPuzzle() && result.didCompleteNewPuzzle && !isEndOfContentShown()) {
        SetActive(chapterCompleteEnter, false);
        SetActive(rootTokenSet, false);
        if (engine::ui::CanvasGroup* panel = classicCompleteEnter.Get()) {
            panel->SetAlpha(0.0f);
            panel->gameObject()->SetActive(true);
            StartRoutine(ResultsParts::Fade(classicCompleteEnter, 1.0f, enterSeconds));
        }
        RefreshContinuePrompt();
        return;
    }
    // Reached with the panel open on the tap that leaves it, so the page opens once, when the
    // dialog's stayUpdated is set.
    if (UIEndGameDialog* dialog = endGameDialog.Get(); dialog && dialog->stayUpdated && isEndOfContentShown())
        URLs::Open(URLs::MAILING_LIST());
    if (!DebugFlags::OMIT_NOTIFICATIONS) Services::Get<INotifications>().RescheduleNotificationsAsRequired();
    ExitScreen();
}

// Reached from the end of the sequence and from ProcessNextStage; the flag lets the first of them
// through. Classic with chapters left goes into the transition, while daily puzzles, events, a
// missing result and the last classic puzzle go to the menu.
void UIChapterComplete::ExitScreen() {
    if (isExiting) return;
    isExiting = true;
    const LevelContext& level = LevelContext::current();
    const bool classic = level.result && level.result->gameMode == ZLXGameMode::Classic;
    if (classic && !level.isLastClassicPuzzle()) {
        StartRoutine(DoNextChapterTransition());
    } else {
        BackToMenu();
    }
}

engine::Routine UIChapterComplete::DoNextChapterTransition() {
    // The context already names the next chapter here. When the chapter with index 2 has just been
    // completed, this reads 3, and the title, theme and lock check below all belong to 3. It is
    // kept as a plain number because the routine suspends later on.
    const int packIndex = LevelContext::current().packIndex;
    ShowPicture(nextChapterNumber, ResultsParts::ChapterTitle(packIndex));
    SetActive(rootContinue, false);
    SetActive(rootTokenSet, false);

    const std::shared_ptr<ZLXPackEntryData> entry = EntryAt(packIndex);
    if (const ThemeData* theme = AppConfig::Get().theme.GetPackTheme(ZLXGameMode::Classic, packIndex)) {
        // The theme is set before the background is built, since the picture and colour below are
        // read from whichever theme is active at that point.
        if (ThemeManager* themes = ThemeManager::Current()) themes->SetTheme(theme);
    }
    if (engine::ui::Image* background = backgroundImage.Get()) {
        const ThemeData* active = Services::Get<IThemeManager>().activeTheme();
        background->sprite =
            active && active->backgroundImage ? engine::Sprite::Create(active->backgroundImage) : nullptr;
        // A theme picture is drawn in white so that it keeps its own colours. A theme without one
        // gives a plain area in its top colour, and without an active theme the area is white.
        background->SetColor(active ? (active->backgroundImage ? engine::Color::white() : active->backgroundTop)
                                    : engine::Color::white());
        background->gameObject()->SetActive(true);
    }
    // The group sits on the background's own object, so zero alpha hides the new picture until the
    // fade below brings it in.
    if (engine::ui::CanvasGroup* fade = nextBackgroundTween.Get()) fade->SetAlpha(0.0f);
    // The chapter content leaves while the next chapter's theme comes in.
    StartRoutine(ResultsParts::Fade(chapterCompleteEnter, 0.0f, backgroundFadeSeconds));
    engine::Routine fadeIn = ResultsParts::Fade(nextBackgroundTween, 1.0f, backgroundFadeSeconds);
    // Awaiting one of two fades of equal length is enough to wait for both, and the content can
    // then be switched off without a visible jump.
    co_await std::move(fadeIn);
    SetActive(chapterCompleteEnter, false);

    // A locked chapter stops here, after its title and theme are set but before its number shows.
    // isExiting stays up, so later taps change nothing until the next Show.
    if (IsTimeLocked(entry)) {
        OpenComingSoon();
        co_return;
    }
    const std::shared_ptr<TokenSetModel> set = entry ? ResultsParts::FirstUnlockSet(*entry) : nullptr;
    // Without a token set widget connected the set's card stays away.
    SetActive(nextChapterTokenSetRoot, set != nullptr);
    if (UITokenSet* display = nextChapterTokenSet.Get(); set && display)
        display->Load(set, nullptr, UITokenSet::LoadMode::Hidden, false);
    // With the defaults the number takes 0.35 + 1 + 0.35 = 1.7 seconds. With the pause after it,
    // the next puzzle loads about 2.2 seconds after the background has settled.
    co_await ShowChapterNumber();
    co_await engine::WaitSeconds{0.5f};
    LoadNextPuzzle();
}

// Shared by the transition and the chapter intro. The picture and the next set's card are both
// children of this group, so one alpha fades them together; callers must fill them in before they
// await this.
engine::Routine UIChapterComplete::ShowChapterNumber() {
    if (engine::ui::CanvasGroup* number = chapterNumberEnter.Get()) {
        number->SetAlpha(0.0f);
        number->gameObject()->SetActive(true);
    }
    engine::Routine enter = ResultsParts::Fade(chapterNumberEnter, 1.0f, enterSeconds);
    co_await std::move(enter);
    co_await engine::WaitSeconds{1.0f};
    engine::Routine exit = ResultsParts::Fade(chapterNumberEnter, 0.0f, enterSeconds);
    co_await std::move(exit);
    SetActive(chapterNumberEnter, false);
}

// Once the popup is open nothing more happens on this screen by itself: both callers have raised a
// guard that stays up until the next Show.
void UIChapterComplete::OpenComingSoon() {
    if (UIPopup* comingSoon = UIGlobal::ComingSoon()) {
        comingSoon->OpenPopup();
        return;
    }
    engine::Log::Error(
        "UIChapterComplete: the next chapter is time-locked and there is no coming-soon popup; "
        "back to the menu");
    BackToMenu();
}

void UIChapterComplete::LoadNextPuzzle() {
    // One hand-over per Show, whichever of the gate and the transition asks.
    if (loadingNext_) return;
    // Raised before the choice is made, so that a call arriving while the choice is still running
    // is dropped as well.
    loadingNext_ = true;
    ChooseNextPuzzle();
}

// Tests the cases in order of weight: a locked chapter, a missing result, an unsolved puzzle, then
// the mode of the solved one. The context is taken by mutable reference because the event case
// writes to it.
void UIChapterComplete::ChooseNextPuzzle() {
    LevelContext& level = LevelContext::current();
    // The lock is checked here too, because the way through the advert gate does not pass the
    // check in the transition.
    if (IsTimeLocked(EntryAt(level.packIndex))) {
        OpenComingSoon();
        return;
    }
    if (!level.result) {
        engine::Log::Error("UIChapterComplete::LoadNextPuzzle() there is no result; back to the menu");
        BackToMenu();
        return;
    }
    const ZLXPhraseResult& result = *level.result;
    // An unsolved puzzle is loaded again from the context's own indices, so play goes on at the
    // phrase the context points to.
    if (!result.didCompletePuzzle) {
        Main::LoadPuzzle(level.packIndex, level.puzzleIndex, level.phraseIndex, level.dailyPuzzleDate,
                         level.specialEvent, false, false);
        return;
    }
    switch (result.gameMode) {
        case ZLXGameMode::Classic:
            // A due daily puzzle goes before the next classic one. If it fails to load, the code
            // falls through to the classic puzzle, so the player still gets something to play.
            if (Main::ShouldPlayDailyPuzzle()) {
                if (Main::LoadCurrentDailyPuzzle()) return;
                engine::Log::Error("Error Loading daily puzzle, loading classic instead...");
            }
            Main::LoadCurrentClassicPuzzle();
            return;
        case ZLXGameMode::Daily: {
            // A player who came for the daily puzzle and has no classic levels left has nothing to
            // resume, so the menu is next.
            if (GameContext::current().navigationContext == NavigationContext::DailyPuzzle &&
                level.AllClassicLevelsComplete()) {
                BackToMenu();
                return;
            }
            const LevelContext* previous = LevelContext::previous();
            // No previous context counts the same as one that is not at the last classic puzzle.
            // Classic resumes in both cases, provided the flag allows it.
            if ((!previous || !previous->isLastClassicPuzzle()) && DebugFlags::RESUME_CLASSIC_AFTER_DP) {
                Main::ResumeClassicPuzzle();
                return;
            }
            BackToMenu();
            return;
        }
        case ZLXGameMode::SpecialEvent:
            // Written into the live context, so the event's puzzle index is back at the start
            // before the menu loads.
            level.puzzleIndex = 0;
            BackToMenu();
            return;
    }
    // Each case above returns, so this is reached for a mode value outside the three.
    engine::Log::Error(std::string("Unknown game mode ") + ZLXGameModeName(result.gameMode));
    BackToMenu();
}

// Plays on the same widgets as the transition but loads nothing: the caller awaits it and goes on
// afterwards. The title comes from chapterIndex, while the token set comes from the current
// context's pack, so the two should name the same chapter.
engine::Routine UIChapterComplete::DoShowChapterIntro(int chapterIndex) {
    engine::Weak<UIChapterComplete> self(this);
    gameObject()->SetActive(true);
    SetActive(rootContinue, false);
    SetActive(rootTokenSet, false);
    SetActive(completeParticles, false);
    SetActive(backgroundImage, false);
    SetActive(chapterCompleteEnter, false);
    SetActive(classicCompleteEnter, false);
    const std::shared_ptr<ZLXPackEntryData> entry = EntryAt(LevelContext::current().packIndex);
    const std::shared_ptr<TokenSetModel> set = entry ? ResultsParts::FirstUnlockSet(*entry) : nullptr;
    SetActive(nextChapterTokenSetRoot, set != nullptr);
    if (UITokenSet* display = nextChapterTokenSet.Get(); set && display)
        display->Load(set, nullptr, UITokenSet::LoadMode::Unlocked, false);
    ShowPicture(nextChapterNumber, ResultsParts::ChapterTitle(chapterIndex));
    co_await ShowChapterNumber();
    // The object may have been destroyed during the waits, so it is reached through the weak
    // reference and not through this.
    if (UIChapterComplete* screen = self.Get()) screen->gameObject()->SetActive(false);
}

// Builds the widget tree in code and stores the parts in the screen's references. The stages rely
// on the nesting: switching or fading a group such as Content also takes its children along.
UIChapterComplete* UIChapterComplete::Create(engine::GameObject* parent, const ResultsStyle& style) {
    using engine::Vector2;
    engine::GameObject* root = ResultsParts::ScreenRoot("ChapterComplete", parent, style.chapterOrder);
    auto* screen = root->AddComponent<UIChapterComplete>();
    engine::Weak<UIChapterComplete> self(screen);
    const PopupStyle& look = style.popup;

    // The next chapter's theme picture.
    engine::ui::RectTransform* background = PopupParts::Stretch("Background", root);
    // On a rect stretched over its parent, a size delta of 400 reaches 200 units past each side
    // when the pivot is centred, so the picture has a margin beyond the screen.
    background->SetSizeDelta(Vector2(400, 400));
    auto* backgroundImage = PopupParts::Fill(background->gameObject(), engine::Rgba8{255, 255, 255}, false);
    screen->backgroundImage = backgroundImage;
    screen->nextBackgroundTween = background->gameObject()->AddComponent<engine::ui::CanvasGroup>();

    // The screen's tap area.
    ResultsParts::TapArea("TapArea", root, [self] {
        if (UIChapterComplete* s = self.Get()) s->OnClick_CompleteContinue();
    });

    // The chapter-complete content over its cover.
    engine::ui::RectTransform* content = PopupParts::Stretch("Content", root);
    screen->chapterCompleteEnter = content->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    engine::ui::RectTransform* cover = PopupParts::Stretch("Cover", content->gameObject());
    cover->SetSizeDelta(Vector2(400, 400));
    screen->cover_ = PopupParts::Fill(cover->gameObject(), style.screen, false);
    screen->completeParticles = ResultsConfetti::Create(content->gameObject(), style);
    engine::ui::RectTransform* header =
        PopupParts::Place("Header", content->gameObject(), Vector2(0.5f, 1.0f), Vector2(0, -style.bannerTop),
                          Vector2(style.bannerWidth, style.bannerHeight));
    header->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::RoundedFill(PopupParts::Stretch("Ribbon", header->gameObject())->gameObject(),
                            style.bannerHeight * 0.5f, style.banner);
    screen->headerChapterComplete =
        ResultsParts::KeyText("HeaderChapter", header->gameObject(), "chapter_complete_header", style.bannerText, true,
                              style.onBanner, true)
            ->gameObject();
    screen->headerEventComplete = ResultsParts::KeyText("HeaderEvent", header->gameObject(), "event_complete_header",
                                                        style.bannerText, true, style.onBanner, true)
                                      ->gameObject();
    engine::ui::RectTransform* title = PopupParts::Place("ChapterTitle", content->gameObject(), Vector2(0.5f, 1.0f),
                                                         Vector2(0, -style.chapterTitleTop),
                                                         Vector2(style.chapterTitleWidth, style.chapterTitleHeight));
    title->SetPivot(Vector2(0.5f, 1.0f));
    auto* titleImage = title->gameObject()->AddComponent<engine::ui::Image>();
    titleImage->preserveAspect = true;
    // The title is no raycast target, so a tap on it is left for the screen's tap area.
    titleImage->raycastTarget = false;
    screen->classicChapterNumber = titleImage;

    engine::ui::RectTransform* setArea = PopupParts::Stretch("TokenSet", content->gameObject());
    screen->rootTokenSet = setArea->gameObject();
    // The rig starts at height 0 on the bottom edge and TokenSetEnter glides it up to this point.
    // With a bottom of 100 and a height of 200, for example, it would come to rest at 300.
    screen->tokenSetTarget = PopupParts::Place("TokenSetTarget", setArea->gameObject(), Vector2(0.5f, 0.0f),
                                               Vector2(0, style.tokenSetBottom + style.tokenSetHeight), Vector2(0, 0));
    engine::ui::RectTransform* rig =
        PopupParts::Place("TokenSetRig", setArea->gameObject(), Vector2(0.5f, 0.0f), Vector2(0, 0),
                          Vector2(style.tokenSetWidth, style.tokenSetHeight));
    rig->SetPivot(Vector2(0.5f, 0.5f));
    screen->tokenSet = UITokenSet::Build(rig->gameObject(), ResultsParts::TokenSetLook(style));
    screen->tokenSetRig = rig;

    engine::ui::RectTransform* prompts =
        PopupParts::Place("Continue", content->gameObject(), Vector2(0.5f, 0.0f), Vector2(0, style.promptBottom),
                          Vector2(style.bannerWidth, look.buttonHeight));
    prompts->SetPivot(Vector2(0.5f, 0.5f));
    screen->rootContinue = prompts->gameObject();
    screen->continueNextChapter = ResultsParts::KeyText("NextChapter", prompts->gameObject(), "chapter_continue_next",
                                                        style.promptText, true, style.prompt)
                                      ->gameObject();
    screen->contineContentComplete =
        ResultsParts::KeyText("ContentComplete", prompts->gameObject(), "chapter_continue_menu", style.promptText, true,
                              style.prompt)
            ->gameObject();
    screen->continueTapToContinue =
        ResultsParts::KeyText("TapToContinue", prompts->gameObject(), "results_tap_to_continue", style.promptText, true,
                              style.prompt)
            ->gameObject();
    // Two starting points for the prize: one at the lower edge of the chapter title, the other at
    // the banner's height for the prize after the starter pack. The name is a plain character
    // pointer, so it is turned into a std::string to compare its text and not its address.
    for (const auto& [name, top] : {std::pair{"GiftSource", style.chapterTitleTop + style.chapterTitleHeight},
                                    std::pair{"GiftTutorialSource", style.bannerTop}}) {
        engine::ui::RectTransform* gift =
            PopupParts::Place(name, content->gameObject(), Vector2(0.5f, 1.0f), Vector2(0, -top),
                              Vector2(style.bannerHeight, style.bannerHeight));
        gift->SetPivot(Vector2(0.5f, 0.5f));
        (std::string(name) == "GiftSource" ? screen->giftSourcePosition : screen->giftTutorialSourcePosition) = gift;
    }

    // The end-of-content panel with its dialog.
    engine::ui::RectTransform* end = PopupParts::Stretch("EndOfContent", root);
    screen->classicCompleteEnter = end->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    engine::ui::RectTransform* endCover = PopupParts::Stretch("Cover", end->gameObject());
    endCover->SetSizeDelta(Vector2(400, 400));
    screen->endCover_ = PopupParts::Fill(endCover->gameObject(), style.screen, false);
    UIEndGameDialog* dialog = UIEndGameDialog::Create(end->gameObject(), style);
    // The dialog gets a way back to this screen, while the screen itself refers to the dialog
    // weakly.
    dialog->screen = screen;
    screen->endGameDialog = dialog;
    engine::ui::RectTransform* endPrompt =
        PopupParts::Place("Prompt", end->gameObject(), Vector2(0.5f, 0.0f), Vector2(0, style.promptBottom),
                          Vector2(style.bannerWidth, look.buttonHeight));
    endPrompt->SetPivot(Vector2(0.5f, 0.5f));
    // Has to start switched off, because isEndOfContentShown takes an active panel as proof that
    // this stage was reached.
    end->gameObject()->SetActive(false);

    // The next chapter's number and token set.
    engine::ui::RectTransform* next = PopupParts::Stretch("NextChapter", root);
    screen->chapterNumberEnter = next->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    engine::ui::RectTransform* nextTitle = PopupParts::Place(
        "NextChapterTitle", next->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, style.chapterTitleHeight * 0.5f),
        Vector2(style.chapterTitleWidth, style.chapterTitleHeight));
    nextTitle->SetPivot(Vector2(0.5f, 0.5f));
    auto* nextImage = nextTitle->gameObject()->AddComponent<engine::ui::Image>();
    nextImage->preserveAspect = true;
    nextImage->raycastTarget = false;
    screen->nextChapterNumber = nextImage;
    // A child of the same group as the title picture, so ShowChapterNumber fades both. Its root is
    // stored as well, which lets the card be switched off alone for a chapter without a set.
    engine::ui::RectTransform* nextSet =
        PopupParts::Place("NextChapterTokenSet", next->gameObject(), Vector2(0.5f, 0.5f),
                          Vector2(0, -style.tokenSetHeight), Vector2(style.tokenSetWidth, style.tokenSetHeight));
    nextSet->SetPivot(Vector2(0.5f, 0.5f));
    screen->nextChapterTokenSet = UITokenSet::Build(nextSet->gameObject(), ResultsParts::TokenSetLook(style));
    screen->nextChapterTokenSetRoot = nextSet->gameObject();
    next->gameObject()->SetActive(false);

    root->SetActive(false);
    return screen;
}

}  // namespace zelto::inline ui
