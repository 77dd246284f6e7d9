/*
 * Shows the results of a solved phrase or puzzle over the game board and then hands over to the
 * next phrase or to the game root's progress screen. Show picks one of two routines: a short
 * bridge between phrases, or the full completion with banner, phrase box, coins and prize. Both
 * begin with Init, which resets the widgets and stores the phrase's token in token_ for the later
 * steps. Classic tokens are collected after the continue tap, the others before the banner. The
 * flags continuePressed_, collecting_ and isExiting keep a Show to a single hand-over.
 */
#include "ui/results/UIClassicResults.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/AppConfig.h"
#include "content/TokenRepository.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/ISharing.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/ports/IUIGame.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/ports/IAnalytics.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/UIBlinger.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup.h"
#include "ui/prize/UIPopup_PrizeMachine.h"
#include "ui/results/IStoreReview.h"
#include "ui/results/ResultsConfetti.h"
#include "ui/results/ResultsParts.h"
#include "ui/results/TokenSpawner.h"
#include "ui/results/UIPresentation.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& go, bool active) {
    ResultsParts::SetActive(go, active);
}

// Reads the object's own switch and ignores its parents; an object that is gone counts as
// inactive.
bool IsActive(const engine::Weak<engine::GameObject>& go) {
    engine::GameObject* g = go.Get();
    return g && g->activeSelf();
}

}  // namespace

// Decides whether the set fades out after a token is collected. Daily and event sets stay, because
// AnimatePhrasebox glides them into the results afterwards. Classic sets go, except at the end of
// a chapter that is not the starter pack.
bool UIClassicResults::HidesTokenSetAgain(const ZLXPhraseResult& result, bool isChapterComplete) {
    if (result.gameMode != ZLXGameMode::Classic) return false;
    return isChapterComplete ? result.didCompleteStarterPack() : true;
}

float UIClassicResults::ResultsPadding(const ZLXPhraseResult& result) {
    const AppConfig::PhraseConfig& config = AppConfig::Get().phrase;
    return result.gameMode == ZLXGameMode::Classic ? config.classicResultsPadding : config.dailyAndEventResultsPadding;
}

// A directly assigned game root wins over the global instance. Both can be missing, so callers
// test the result for null.
GameController* UIClassicResults::Game() const {
    return game ? game : GameController::Instance();
}

// Gives a usable reference in each case: a neutral interface without a game root, the board view's
// own when the root has none, otherwise the root's. The routines call it anew after their waits
// instead of keeping the reference.
IUIGame& UIClassicResults::Ui() const {
    static IUIGame neutral;
    GameController* g = Game();
    if (!g) return neutral;
    // While the game root has no in-game interface of its own, the board
    // view's holds the phrase box.
    if (!g->uiGame) {
        if (auto* view = dynamic_cast<ZLXGameView*>(g->board().GetView()); view && view->uiGame) return *view->uiGame;
    }
    return g->game();
}

bool UIClassicResults::isShowing() const {
    return gameObject()->activeSelf();
}

void UIClassicResults::Show() {
    // One hand-over per Show: the guard is cleared here, never on the way out.
    isExiting = false;
    continuePressed_ = false;
    collecting_ = false;
    gameObject()->SetActive(true);
    // Ends what an earlier Show left running, above all PulsePrompt, which loops for as long as
    // its prompt exists.
    StopAllRoutines();
    ResultsParts::ApplyTheme({tapToContinueLabel});
    const LevelContext& level = LevelContext::current();
    // Init and the routines below dereference the result directly, so a missing one has to be
    // caught here.
    if (!level.result) {
        engine::Log::Error("UIClassicResults::Show() there is no result to show; back to the menu");
        Hide();
        Main::LoadMain(ITitleUI::EnterMode::Half);
        return;
    }
    // A solved phrase in a puzzle that is not yet finished takes the short bridge and gets neither
    // banner nor continue prompt.
    if (level.result->didCompletePuzzle)
        StartRoutine(DoShowPuzzleComplete());
    else
        StartRoutine(DoMultiPhraseTransition());
}

void UIClassicResults::Hide() {
    gameObject()->SetActive(false);
}

// Needs a result in the context. It brings each widget back to its state before the animations,
// since the same panel is used again and again and the last run left it moved, faded or switched.
void UIClassicResults::Init() {
    const ZLXPhraseResult& result = *LevelContext::current().result;
    SetActive(continueRoot, true);
    SetActive(tokenRoot, false);
    SetActive(headerRoot, false);
    SetActive(shareRoot, false);
    SetActive(tapToContinueTrigger, false);
    // The set starts invisible through its alpha as well as its root's switch; DoTokenCollect
    // later turns on the root and fades in the alpha.
    if (engine::ui::CanvasGroup* set = tokenSetRoot.Get()) set->SetAlpha(0.0f);
    if (engine::ui::CanvasGroup* prompt = tapToContinueTween.Get()) prompt->SetAlpha(0.0f);
    const bool classic = result.gameMode == ZLXGameMode::Classic;
    SetActive(puzzleCompleteImageZelto, classic);
    SetActive(puzzleCompleteImageComplete, !classic);
    if (engine::ui::RectTransform* rig = tokenSetRig.Get()) rig->SetAnchoredPosition(engine::Vector2(0, 0));
    // Kept for the whole Show: DoTokenCollect sends this token flying and OnClick_Continue uses it
    // to decide whether there is anything to collect. Null means that no token takes part.
    token_ = ResultsParts::PhraseToken(result.phrase, "UIClassicResults::Init()");
    if (UITokenSet* set = tokenSet.Get(); token_ && set) {
        set->Load(token_->set.lock(), LevelContext::current().specialEvent, UITokenSet::LoadMode::Unlocked,
                  result.packIndex == 0);
    }
}

// The token, if one was unlocked, is collected here without a tap, as the bridge offers no
// continue prompt.
engine::Routine UIClassicResults::DoMultiPhraseTransition() {
    Init();
    co_await engine::WaitSeconds{bridgeDelay};
    const LevelContext& level = LevelContext::current();
    if (level.result && level.result->didUnlockToken) {
        engine::Routine collect = ShowTokenCollect(nullptr);
        co_await std::move(collect);
    }
    // The result is read from the context again because waits lie in between; a puzzle that counts
    // as complete by now goes to the progress screen.
    if (LevelContext::current().result && LevelContext::current().result->didCompletePuzzle)
        LoadNextPuzzle();
    else
        LoadNextPhrase();
}

// Sets everything off at once and returns without waiting. The title's fade leaves its handle in
// titleRoutine_, which DoShowPuzzleComplete polls before the coins start.
void UIClassicResults::PlayCompletionFanfare() {
    const ZLXPhraseResult& result = *LevelContext::current().result;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::ResultsSparkle);
    SetActive(headerRoot, true);
    if (result.gameMode != ZLXGameMode::Classic) Ui().PlayCompleteTween(result.gameMode == ZLXGameMode::Daily);
    if (ResultsConfetti* confetti = resultsConfetti.Get()) confetti->Play();
    if (titleTween.Get()) {
        titleTween.Get()->SetAlpha(0.0f);
        titleRoutine_ = StartRoutine(ResultsParts::Fade(titleTween, 1.0f, titleSeconds));
    }
}

// Runs the completion in a fixed order: token (not in classic), banner, phrase box, coins, then
// the controls. The continue tap is offered at the end, so the steps before it cannot be cut short
// by it.
engine::Routine UIClassicResults::DoShowPuzzleComplete() {
    Init();
    // A copy, because the values are needed again after several waits.
    const ZLXPhraseResult result = *LevelContext::current().result;
    const bool classic = result.gameMode == ZLXGameMode::Classic;
    // Daily and event tokens are collected before the banner appears. A classic token waits in the
    // phrase until the player taps, and OnClick_Continue then starts its collection.
    if (!classic) {
        co_await engine::WaitSeconds{dailyFanfareDelay};
        if (result.didUnlockToken) {
            engine::Routine collect = ShowTokenCollect(nullptr);
            co_await std::move(collect);
        }
    }
    PlayCompletionFanfare();
    // These references are used up before the next wait; further down the interface is asked for
    // again.
    IUIGame& ui = Ui();
    IUIClassicPhrase& phrase = ui.classic().phrase();
    phrase.ShowResults(!classic);
    if (result.gameMode == ZLXGameMode::Daily && result.didCompleteNewPuzzle)
        ui.classic().header().CompleteDailyPuzzle();
    co_await AnimatePhrasebox();

    while (titleRoutine_.IsRunning()) co_await engine::NextFrame{};
    // The reward is the difference between the two totals: from 120 to 135 means 15 coins fly.
    // With a difference of zero or below there is no flight.
    const int coinsEarned = result.endCoins - result.startCoins;
    if (coinsEarned > 0) {
        // Indices count from 0, so the tooltip belongs to the second puzzle of the first classic
        // pack.
        const bool tooltip = classic && result.packIndex == 0 && result.puzzleIndex == 1;
        engine::Routine flight = CoinFlight(result.startCoins, coinsEarned, tooltip);
        co_await std::move(flight);
    }
    // Gives the player time to read the tooltip before the continue controls come up.
    if (UIGlobalHeader* header = UIGlobal::Header(); header && header->isShowingCoinTooltip())
        co_await engine::WaitSeconds{tooltipWait};

    // From here to the CompletePuzzle call there is no wait, so a tap cannot be handled before the
    // result has been reported. A wait added in between would open that gap.
    SetActive(tapToContinueTrigger, true);
    if (result.phrase && result.phrase->isSharable()) {
        // The card of the solved phrase renders while the player looks at the results.
        Services::Get<IShareImageGenerator>().GeneratePhraseImage();
        SetActive(shareRoot, true);
        Ui().classic().phrase().ShowShareButton();
    }
    // A classic prize is left alone here, since the chapter-complete screen opens the prize
    // machine for it.
    UIPopup_PrizeMachine* machine = result.hasPrize() && !classic ? UIGlobal::PrizeMachine() : nullptr;
    if (result.hasPrize() && !classic && !machine)
        engine::Log::Error("UIClassicResults::DoShowPuzzleComplete() the prize machine is missing; no prize shows");
    if (machine) {
        // The prize machine takes the prompt's place, and its callback runs the same
        // OnClick_Continue as a tap on the panel.
        SetActive(tapToContinueLabel, false);
        engine::Weak<UIClassicResults> self(this);
        machine->OpenPopup(*result.prizePool, giftSourcePosition, [self] {
            if (UIClassicResults* results = self.Get()) results->OnClick_Continue();
        });
    } else {
        // With a token word in the phrase the label stays off; AnimatePhrasebox has already
        // started that word's own collect animation as the invitation to tap.
        SetActive(tapToContinueLabel, Ui().classic().phrase().GetTokenWord() == nullptr);
    }
    Services::Get<IGameService>().CompletePuzzle(result);
    StartRoutine(PulsePrompt());
}

// This is pure display: it moves the header's counter and grants nothing. Without a header or a
// blinger it logs a warning and returns, and the results go on.
engine::Routine UIClassicResults::CoinFlight(int startCoins, int coinsEarned, bool showTooltip) {
    UIGlobalHeader* header = UIGlobal::Header();
    UIBlinger* blinger = UIGlobal::Blinger();
    if (!header || !blinger) {
        engine::Log::Warning("UIClassicResults::CoinFlight() no coin header or reward flight; the coins do not fly");
        co_return;
    }
    // The flight lasts many frames, so its callbacks reach the header through a weak reference and
    // do nothing once it is gone.
    engine::Weak<UIGlobalHeader> target(header);
    if (!header->isShowingCoins()) {
        // The counter starts from the old total so that the landings can count it up: from 120,
        // landings that add up to 15 bring it to 135.
        header->ShowCoins(startCoins);
        co_await engine::NextFrame{};
    }
    // The coins rise from the phrase line when its position is known. Otherwise they start at
    // mid-width and 0.6 of the height, which is (540, 1152) on a 1080 by 1920 screen.
    const std::optional<engine::Vector2> from = Ui().classic().phrase().LineSafezoneScreenPoint();
    const engine::Vector2 origin = from ? *from
                                        : engine::Vector2(static_cast<float>(engine::Screen::width()) * 0.5f,
                                                          static_cast<float>(engine::Screen::height()) * 0.6f);
    engine::Weak<engine::ui::RectTransform> coinTarget = header->coinBlingTarget;
    std::function<void(int)> landed = [target](int amount) {
        if (UIGlobalHeader* h = target.Get()) h->IncrementCoins(amount);
    };
    std::function<void()> done = [target, showTooltip] {
        if (UIGlobalHeader* h = target.Get(); h && showTooltip) h->ShowCoinTooltip(true);
    };
    // A flight that the blinger clears ends here too, without its landings.
    engine::Routine flight = blinger->WaitForBling(blinger->tokens.coin, coinsEarned, origin, coinTarget, landed, done);
    co_await std::move(flight);
    // Looked up once more, as the header may have gone during the flight.
    if (UIGlobalHeader* h = target.Get()) h->PlayCoinsAddedAnimation(coinsEarned);
}

// Moves the phrase box to its results layout and returns when the move is over. The box animates
// by itself, so this routine counts the same duration on its own clock.
engine::Routine UIClassicResults::AnimatePhrasebox() {
    const LevelContext& level = LevelContext::current();
    const ZLXPhraseResult& result = *level.result;
    IUIClassicPhrase& phrase = Ui().classic().phrase();
    const float padding = ResultsPadding(result);
    // The target's height is set before the animation starts, because it depends on this phrase
    // and on the padding for its mode; Create leaves it at zero.
    if (engine::ui::RectTransform* target = phraseTargetLayout.Get()) {
        engine::Vector2 size = target->sizeDelta();
        size.y = phrase.GetSizeWithPadding(padding, true);
        target->SetSizeDelta(size);
    }
    // Each link can be missing, for instance when no model is loaded; the phrase then counts as a
    // single one.
    const bool multiPhrase =
        level.gameModel && level.gameModel->puzzleModel && level.gameModel->puzzleModel->phrases.size() > 1;
    phrase.AnimatePadding(padding, multiPhrase, true, phraseBoxTransitionDuration, phraseBoxScaleCurve);
    // The token root is on at this point if a token was collected before the banner, which is the
    // daily and event case. In classic it is still off, and the set does not glide.
    if (IsActive(tokenRoot)) {
        co_await engine::NextFrame{};
        StartRoutine(TokenSetEnter());
    }
    float elapsed = 0.0f;
    // Adds up frame times until the duration is reached, so it can run over by part of a frame. A
    // duration of zero skips the loop and leaves the single frame at the end.
    while (elapsed < phraseBoxTransitionDuration) {
        elapsed += ResultsParts::FrameTime();
        co_await engine::NextFrame{};
    }
    if (IUIClassicPhraseWord* word = Ui().classic().phrase().GetTokenWord()) word->PlayCollectAttract(true);
    co_await engine::NextFrame{};
}

// Lasts as long as the phrase box's move but follows a curve of its own; a missing rig ends it at
// once.
engine::Routine UIClassicResults::TokenSetEnter() {
    // Timed by the phrase box's transition.
    engine::ui::RectTransform* rig = tokenSetRig.Get();
    if (!rig) co_return;
    rig->SetAnchoredPosition(engine::Vector2(0, 0));
    engine::Routine glide =
        ResultsParts::GlideTo(tokenSetRig, tokenSetTarget, phraseBoxTransitionDuration, phraseBoxTranslationCurve);
    co_await std::move(glide);
}

engine::Routine UIClassicResults::ShowTokenCollect(std::function<void()> onComplete) {
    return DoTokenCollect(std::move(onComplete));
}

// Plays the whole path of a token: out of the phrase word, onto the presentation stage, then down
// into its slot in the set. The onComplete callback also runs on the two early ways out, so a
// caller that depends on it is not left waiting.
engine::Routine UIClassicResults::DoTokenCollect(std::function<void()> onComplete) {
    const LevelContext& level = LevelContext::current();
    const ZLXPhraseResult result = *level.result;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::TokenSpawn);
    IUIClassicPhraseWord* slot = Ui().classic().phrase().GetTokenWord();
    const bool hideAgain = HidesTokenSetAgain(result, level.isChapterComplete());
    // A shared pointer of its own keeps the token alive across the waits, even if token_ is
    // replaced meanwhile.
    const std::shared_ptr<TokenModel> token = token_;
    if (!slot || !token) {
        engine::Log::Error("Could not find token word");
        if (onComplete) onComplete();
        co_return;
    }
    slot->PlayCollectAttract(false);
    // Init loaded the set as unlocked, so the slot is emptied first. It fills again below, when
    // the flying token has arrived.
    if (UITokenSet* set = tokenSet.Get()) set->SetTokenCollected(*token, false);
    // Hides prompt and share button together for the length of the flight. Each way out after this
    // line must switch the root back on.
    SetActive(continueRoot, false);
    // Without the phrase box's glide (a bridge) the set shows at its resting place.
    if (!IsActive(tokenRoot)) {
        if (engine::ui::RectTransform* rig = tokenSetRig.Get(); rig && tokenSetTarget.Get())
            rig->SetPosition(tokenSetTarget.Get()->position());
    }
    SetActive(tokenRoot, true);
    co_await engine::NextFrame{};

    TokenSpawner* spawner = tokenSpawner.Get();
    UIPresentation* stage = presentation.Get();
    if (!spawner || !stage) {
        engine::Log::Error("UIClassicResults::ShowTokenCollect() has no token spawner or presentation");
        SetActive(continueRoot, true);
        if (onComplete) onComplete();
        co_return;
    }
    // Held weakly because it is used after several waits; the later steps check it again before
    // they touch the token.
    engine::Weak<TokenView> view(spawner->GetToken(*token));
    view.Get()->gameObject()->SetActive(true);
    // The flying token takes over from the word: it appears at the word's position, flattened to z
    // = 0, and in the same step the word is marked as collected.
    if (IUIClassicPhraseWord* word = Ui().classic().phrase().GetTokenWord()) {
        engine::Vector3 from = word->worldPosition();
        from.z = 0.0f;
        view.Get()->transform()->SetPosition(from);
        word->SetTokenCollected(true);
    }
    engine::Routine staging = stage->Present(view.Get()->gameObject(), presentationScale, kCollectKey);
    co_await std::move(staging);

    if (!Ui().isShowingFooter()) Ui().ShowCollectButton(true);
    engine::Transform* setSlot = tokenSet.Get() ? tokenSet.Get()->GetTokenTransform(*token) : nullptr;
    co_await engine::NextFrame{};
    // The landing point is the token's slot if the set has one, else the resting place of the set,
    // else the panel itself. It is read a frame after the slot is looked up.
    engine::Vector3 end = setSlot ? setSlot->position()
                                  : (tokenSetTarget.Get() ? tokenSetTarget.Get()->position() : transform()->position());
    co_await engine::NextFrame{};

    if (engine::ui::CanvasGroup* set = tokenSetRoot.Get()) set->SetAlpha(0.0f);
    StartRoutine(ResultsParts::Fade(tokenSetRoot, 1.0f, tokenSetFadeSeconds));
    // Both are fetched again with an assignment inside the condition, since either may have gone
    // during the waits. The end point is dropTarget_, an object of the panel's own, which is moved
    // onto the landing point just before the drop.
    if ((stage = presentation.Get()) && (spawner = tokenSpawner.Get())) {
        spawner->startPoint = stage->presentationPosition;
        spawner->endPoint = dropTarget_;
    }
    co_await engine::WaitSeconds{0.5f};

    // Stays empty when the spawner or the token has gone, and the routine then goes on without a
    // drop to wait for.
    engine::RoutineHandle drop;
    if ((spawner = tokenSpawner.Get()) && view.Get()) {
        if (engine::Transform* target = dropTarget_.Get()) target->SetPosition(end);
        drop = spawner->Spawn(*view.Get());
    }
    if (drop.IsRunning()) co_await drop;
    co_await engine::WaitSeconds{1.0f};

    // The slot is filled before the flying token is switched off, so the token does not vanish for
    // a moment.
    if (UITokenSet* set = tokenSet.Get()) set->SetTokenCollected(*token, true);
    if (TokenView* v = view.Get()) v->gameObject()->SetActive(false);
    // The set fades out while the collect button goes 0.3 seconds later, followed by another 0.3
    // seconds of rest. When the set stays, the button goes at once.
    if (hideAgain) {
        StartRoutine(ResultsParts::Fade(tokenSetRoot, 0.0f, tokenSetFadeSeconds));
        co_await engine::WaitSeconds{0.3f};
        Ui().ShowCollectButton(false);
        co_await engine::WaitSeconds{0.3f};
    } else {
        Ui().ShowCollectButton(false);
    }
    if ((stage = presentation.Get())) {
        engine::Routine closing = stage->Complete(result.gameMode == ZLXGameMode::SpecialEvent);
        co_await std::move(closing);
    }
    SetActive(continueRoot, true);
    if (onComplete) onComplete();
}

// Serves the panel's tap and the prize machine's callback alike and takes one of three ways:
// collect the open prize, collect a classic token, or go straight on. The prize way leads directly
// to LoadNextPuzzle and skips the review request.
void UIClassicResults::OnClick_Continue() {
    // One hand-over per Show: a second tap, or the prize machine's back key
    // after a tap, changes nothing.
    if (continuePressed_ || collecting_ || isExiting) return;
    const LevelContext& level = LevelContext::current();
    if (!level.result) return;
    // Set after the result check, so a call without a result does not use up the one press.
    // Nothing but Show clears it.
    continuePressed_ = true;
    engine::Weak<UIClassicResults> self(this);
    if (UIPopup_PrizeMachine* machine = UIGlobal::PrizeMachine(); machine && machine->isOpen()) {
        machine->Collect([self] {
            if (UIClassicResults* results = self.Get()) results->LoadNextPuzzle();
        });
        return;
    }
    // Limited to classic because DoShowPuzzleComplete has collected the tokens of the other modes
    // before the banner.
    if (level.result->gameMode == ZLXGameMode::Classic && token_ && level.result->didUnlockToken) {
        // The tap area lies outside continueRoot and stays active during the flight, so taps have
        // to be turned away by the flags.
        collecting_ = true;
        StartRoutine(CollectThenReview());
        return;
    }
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI3);
    CheckReviewBeforeNextPuzzle();
}

engine::Routine UIClassicResults::CollectThenReview() {
    engine::Routine collect = ShowTokenCollect(nullptr);
    co_await std::move(collect);
    collecting_ = false;
    CheckReviewBeforeNextPuzzle();
}

// With a review due, the next puzzle depends on the request's callback; otherwise it loads
// immediately.
void UIClassicResults::CheckReviewBeforeNextPuzzle() {
    IStoreReview& review = Services::Get<IStoreReview>();
    if (!review.ShouldRequestReview()) {
        LoadNextPuzzle();
        return;
    }
    engine::Weak<UIClassicResults> self(this);
    review.RequestStoreReview(this, [self] {
        if (UIClassicResults* results = self.Get()) results->LoadNextPuzzle();
    });
}

// The meeting point of all the ways out of a finished puzzle, with isExiting letting the first one
// through. The panel hides before the game root shows the progress, so the two do not overlap.
void UIClassicResults::LoadNextPuzzle() {
    if (isExiting) return;
    isExiting = true;
    Hide();
    if (GameController* g = Game()) {
        g->ShowProgress();
    } else {
        engine::Log::Error("UIClassicResults::LoadNextPuzzle() there is no game root");
    }
}

// The way on inside the same puzzle. It leaves isExiting untouched, since the panel is not handing
// over to the progress screen.
void UIClassicResults::LoadNextPhrase() {
    Hide();
    if (GameController* g = Game()) g->board().LoadNextPhrase();
}

// Fades the prompt in, then keeps it pulsing. It does not end by itself while the prompt exists;
// the StopAllRoutines call in the next Show stops it.
engine::Routine UIClassicResults::PulsePrompt() {
    engine::Weak<engine::ui::CanvasGroup> prompt = tapToContinueTween;
    engine::Routine enter = ResultsParts::Fade(prompt, 1.0f, 0.3f);
    co_await std::move(enter);
    // "Tap to continue" breathes between full and soft while it waits.
    float t = 0.0f;
    while (prompt.Get()) {
        t += ResultsParts::FrameTime();
        // A cosine with a period of 1.4 seconds, moved into the range 0 to 1. At t = 0 the wave is
        // 1 and the alpha 1, which joins the fade-in without a jump; at t = 0.7 the wave is 0 and
        // the alpha 0.55.
        const float wave = 0.5f + 0.5f * std::cos(t * 6.2831853f / 1.4f);
        prompt.Get()->SetAlpha(0.55f + 0.45f * wave);
        co_await engine::NextFrame{};
    }
}

void UIClassicResults::OnClick_Share() {
    const LevelContext& level = LevelContext::current();
    // A result can come without a phrase, and then there is no text to share.
    if (!level.result || !level.result->phrase) return;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
    Services::Get<IAnalytics>().Share("phrase", &level);
    // While the card still renders there is nothing to send, and the sheet says so.
    Services::Get<ISharing>().ShowShareSheet(level.result->phrase->phrase,
                                             Services::Get<IShareImageGenerator>().shareTexture(), nullptr);
}

// Builds the panel in code and stores its parts in the references. What gets its own root matters:
// the animations above switch, move and fade these groups separately.
UIClassicResults* UIClassicResults::Create(engine::GameObject* parent, const ResultsStyle& style) {
    using engine::Vector2;
    engine::GameObject* root = ResultsParts::ScreenRoot("Results", parent, style.panelOrder);
    auto* results = root->AddComponent<UIClassicResults>();
    engine::Weak<UIClassicResults> self(results);

    // The whole panel takes the continue tap once it is offered.
    results->tapToContinueTrigger = ResultsParts::TapArea("TapToContinueTrigger", root, [self] {
        if (UIClassicResults* r = self.Get()) r->OnClick_Continue();
    });

    // The banner over the phrase box's card, with its confetti.
    engine::ui::RectTransform* header = PopupParts::Stretch("Header", root);
    results->headerRoot = header->gameObject();
    // The fade group sits on the header object itself, so the banner below it comes in with the
    // title.
    results->titleTween = header->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    results->resultsConfetti = ResultsConfetti::Create(header->gameObject(), style);
    engine::ui::RectTransform* banner =
        PopupParts::Place("Banner", header->gameObject(), Vector2(0.5f, 1.0f), Vector2(0, -style.bannerTop),
                          Vector2(style.bannerWidth, style.bannerHeight));
    banner->SetPivot(Vector2(0.5f, 0.5f));
    // A soft shadow under the ribbon.
    engine::ui::RectTransform* shade = PopupParts::Stretch("Shade", banner->gameObject());
    shade->SetAnchoredPosition(engine::Vector2(0, -6));
    PopupParts::RoundedFill(shade->gameObject(), style.bannerHeight * 0.5f, style.bannerShade);
    engine::ui::RectTransform* ribbon = PopupParts::Stretch("Ribbon", banner->gameObject());
    PopupParts::RoundedFill(ribbon->gameObject(), style.bannerHeight * 0.5f, style.banner);
    // Both titles lie on the same ribbon and Init switches on the one for the mode, so they are
    // not meant to be active together.
    results->puzzleCompleteImageZelto =
        ResultsParts::KeyText("ClassicTitle", banner->gameObject(), "results_banner_classic", style.bannerText, true,
                              style.onBanner, true)
            ->gameObject();
    results->puzzleCompleteImageComplete =
        ResultsParts::KeyText("CompleteTitle", banner->gameObject(), "results_banner_complete", style.bannerText, true,
                              style.onBanner, true)
            ->gameObject();
    engine::ui::RectTransform* gift =
        PopupParts::Place("GiftSource", header->gameObject(), Vector2(0.5f, 1.0f), Vector2(0, -style.bannerTop),
                          Vector2(style.bannerHeight, style.bannerHeight));
    gift->SetPivot(Vector2(0.5f, 0.5f));
    results->giftSourcePosition = gift;

    // Where the phrase box settles for the results.
    engine::ui::RectTransform* slot = PopupParts::Place("PhraseTarget", root, Vector2(0.5f, 1.0f),
                                                        Vector2(0, -style.phraseTop), Vector2(style.bannerWidth, 0));
    slot->SetPivot(Vector2(0.5f, 1.0f));
    results->phraseTargetLayout = slot;

    // The token set's frame, gliding from its start to its resting place.
    engine::ui::RectTransform* tokens = PopupParts::Stretch("TokenRoot", root);
    results->tokenRoot = tokens->gameObject();
    // The resting place is a sibling of the rig, not its child, so it stays still while the rig
    // glides towards it.
    engine::ui::RectTransform* rest = PopupParts::Place("TokenSetTarget", tokens->gameObject(), Vector2(0.5f, 0.0f),
                                                        Vector2(0, style.tokenSetBottom), Vector2(0, 0));
    results->tokenSetTarget = rest;
    engine::ui::RectTransform* rig =
        PopupParts::Place("TokenSetRig", tokens->gameObject(), Vector2(0.5f, 0.0f), Vector2(0, 0),
                          Vector2(style.tokenSetWidth, style.tokenSetHeight));
    rig->SetPivot(Vector2(0.5f, 0.5f));
    results->tokenSetRig = rig;
    // Motion and fading are split over two objects: the rig moves and this inner group fades, so
    // either can run without the other.
    engine::ui::RectTransform* set = PopupParts::Stretch("TokenSetRoot", rig->gameObject());
    results->tokenSetRoot = set->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    results->tokenSet = UITokenSet::Build(set->gameObject(), ResultsParts::TokenSetLook(style));
    // Sits directly under the panel, so neither the set's glide nor its fade affects the point a
    // token is dropping to.
    results->dropTarget_ = PopupParts::Rect("DropTarget", root);

    // The continue controls: the pulsing prompt and the share button.
    engine::ui::RectTransform* controls = PopupParts::Stretch("Continue", root);
    results->continueRoot = controls->gameObject();
    engine::ui::RectTransform* prompt =
        PopupParts::Place("Prompt", controls->gameObject(), Vector2(0.5f, 0.0f), Vector2(0, style.promptBottom),
                          Vector2(style.bannerWidth, style.popup.buttonHeight));
    prompt->SetPivot(Vector2(0.5f, 0.5f));
    // The pulse works on this group and the label has its own switch. With the label off,
    // PulsePrompt can run on without bringing the text back.
    results->tapToContinueTween = prompt->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    results->tapToContinueLabel = ResultsParts::KeyText("TapToContinue", prompt->gameObject(), kTapToContinueKey,
                                                        style.promptText, true, style.prompt)
                                      ->gameObject();
    engine::ui::RectTransform* share =
        PopupParts::Place("Share", controls->gameObject(), Vector2(0.5f, 0.0f), Vector2(0, style.shareBottom),
                          Vector2(style.shareWidth, style.shareHeight));
    share->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::PillButton("ShareButton", share->gameObject(), style.popup, PopupParts::ButtonKind::Secondary, "",
                           style.shareWidth, [self] {
                               if (UIClassicResults* r = self.Get()) r->OnClick_Share();
                           });
    // The label is found by its path below the share object, so renaming the button or its label
    // would break the lookup. The key is set if the path and the component are both there.
    if (engine::Transform* label = share->transform()->Find("ShareButton/Label"))
        if (auto* text = label->gameObject()->GetComponent<LocalizedLabel>()) text->SetKey("results_share");
    results->shareRoot = share->gameObject();

    // The coin header the reward flies to while the panel shows.
    UIGlobalHeader::Create(root, style.popup);

    // The flying tokens draw over the presentation's veil.
    results->presentation = UIPresentation::Create(root, style);
    engine::GameObject* spawnerObject = PopupParts::Stretch("TokenSpawner", root)->gameObject();
    auto* spawner = spawnerObject->AddComponent<TokenSpawner>();
    spawner->tokenTemplate = style;
    results->tokenSpawner = spawner;
    root->SetActive(false);
    return results;
}

}  // namespace zelto::inline ui
