// The hint buttons, the selector and its idle timer, the header and the back
// button in the composed game, on a stepped clock. A phrase box of the test's
// own stands in the HUD's PhraseBox host, its slots the current phrase's words.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "config/DebugFlags.h"
#include "e2e/GameFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "playerdata/PlayerData.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "ui/game/UIClassicHeader.h"
#include "ui/game/UIClassicMode.h"
#include "ui/game/UIGame.h"
#include "ui/game/UIHintCost.h"
#include "ui/game/UIHintSelector.h"
#include "ui/kit/UIToolTip.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "utility/Services.h"

using namespace zelto;

namespace e2e {
namespace {

using zelto::ui::UIClassicMode;
using zelto::ui::UIGame;
using zelto::ui::UIHintSelector;

// Takes the place of the sound service and notes each request in order instead of playing it.
// `own` tells PlayOwn from Play, so a test can check both the event and the way it was asked for.
class RecordingSounds : public ISoundEvents {
public:
    struct Played {
        SoundscapeEvents event;
        bool own;
        bool operator==(const Played&) const = default;
    };
    std::vector<Played> played;
    void Play(SoundscapeEvents e) override { played.push_back({e, false}); }
    void PlayOwn(SoundscapeEvents e) override { played.push_back({e, true}); }
};

// A word slot whose state the tests set by hand. `claimed` answers both isSolved and isClaimed;
// ShowHint just counts and leaves `revealed` alone, so a hinted slot does not report its hints
// complete until the test says so.
struct FakeWord : IUIClassicPhraseWord {
    std::string text;
    bool claimed = false;
    bool revealed = false;
    int hints = 0;
    bool markerShown = false;
    engine::ui::RectTransform* rect = nullptr;
    std::string wordText() const override { return text; }
    bool isSolved() const override { return claimed; }
    bool isClaimed() const override { return claimed; }
    bool hintComplete() const override { return revealed; }
    engine::ui::RectTransform* slotRect() override { return rect; }
    void ShowHintSelector(bool shown) override { markerShown = shown; }
    void ShowHint(ZLXPieceModel&) override { ++hints; }
    void SetSolved(bool solved, bool, bool) override { claimed = solved; }
};

// Component and phrase interface in one, so it can live on the HUD's host object. It owns the
// words and hands out raw pointers, which stay good while the list grows because the words sit
// behind unique_ptr.
class FakePhraseBox : public engine::Component, public IUIClassicPhrase {
public:
    std::vector<std::unique_ptr<FakeWord>> words;
    std::vector<IUIClassicPhraseWord*> phraseWords() override {
        std::vector<IUIClassicPhraseWord*> out;
        for (auto& w : words) out.push_back(w.get());
        return out;
    }
};

class HintInGameTest : public GameFixture {
protected:
    // The flag is shared by the whole process, so it is cleared here even when a test stopped
    // half-way; left on, it would shorten the timers of later tests.
    void TearDown() override {
        DebugFlags::SHORT_HINT_TUTORIAL_TIMES = false;
        GameFixture::TearDown();
    }

    // The first puzzle of chapter 1, its phrase's words as the HUD's slots.
    void StartInChapterOne() {
        StartUp();
        Services::Get<IPlayerData>().SetClassicData({1, 0, 0});
        // Noted before the load, to tell the new puzzle's model from the one StartUp left.
        const ZLXGameModel* before = player.model();
        ASSERT_TRUE(Main::LoadLatestClassicPuzzle(false));
        ASSERT_TRUE(player.WaitForNewModel(before, 20.0f));
        Ready();
    }
    // Collects the HUD's parts once a board is up. It waits out the footer's fade because hint
    // taps are ignored meanwhile, and installs the sound recorder last so that nothing from the
    // start-up or the hosting lands in its list.
    void Ready() {
        ui = dynamic_cast<UIGame*>(GameController::Instance()->uiGame);
        ASSERT_TRUE(ui);
        classic = ui->uiClassic.Get();
        selector = ui->hintSelector.Get();
        ASSERT_TRUE(engine.RunUntil([&] { return !ui->isEntering(); }, 5.0f)) << "the footer never faded in";
        HostWords();
        auto recording = std::make_unique<RecordingSounds>();
        sounds = recording.get();
        Services::Install<ISoundEvents>(std::move(recording));
    }
    void HostWords() {
        engine::GameObject* host = classic->phraseRoot.Get()->gameObject();
        box = host->AddComponent<FakePhraseBox>();
        const ZLXPhraseModel* phrase = player.model()->puzzleModel->phrase();
        // Slots are 100 wide and 120 apart from -180: four words would stand at -180, -60, 60 and
        // 180, with gaps of 20.
        float x = -180;
        for (const std::string& w : phrase->words.words) {
            auto word = std::make_unique<FakeWord>();
            word->text = w;
            word->rect = zelto::ui::PopupParts::Place("Slot_" + w, host, {0.5f, 0.5f}, {x, 0}, {100, 50});
            x += 120;
            box->words.push_back(std::move(word));
        }
        classic->HostPhrase(*box, *box);
    }
    // Sets exact balances on the current player: clues and powerups are spent to zero and earned
    // anew, coins move by the difference. With 250 coins held and 99 wanted it spends 151; with
    // equal amounts it leaves the coins alone. Earnings are silent (true), so a badge showing the
    // old count has to be read afresh.
    void SetBalances(int coins, int clues, int powerups) {
        PlayerData& data = *PlayerData::Current();
        data.SpendClue(data.GetClueBalance());
        data.SpendPowerup(data.GetPowerupBalance());
        if (clues > 0) data.EarnClues(clues, true);
        if (powerups > 0) data.EarnPowerups(powerups, true);
        const int now = data.GetCoinBalance();
        if (now > coins) data.SpendCoin(now - coins);
        if (now < coins) data.EarnCoins(coins - now, true);
    }
    bool DialogOpen() const {
        auto* dialog = zelto::ui::UIGlobal::Dialog();
        return dialog && dialog->isOpen();
    }
    void CloseDialog() {
        if (auto* dialog = zelto::ui::UIGlobal::Dialog(); dialog && dialog->isOpen()) dialog->OnClick_Cancel();
        engine.RunFor(0.5f);
    }

    // Borrowed pointers, null until Ready has run; the game and its services own what they point
    // at.
    UIGame* ui = nullptr;
    UIClassicMode* classic = nullptr;
    UIHintSelector* selector = nullptr;
    FakePhraseBox* box = nullptr;
    RecordingSounds* sounds = nullptr;
};

using Played = RecordingSounds::Played;

TEST_F(HintInGameTest, TheCoinGateRefusesShortCoinsAndOpensOnEnough) {
    StartInChapterOne();
    struct Case {
        HintType type;
        int coins, clues, powerups;
        bool opens;
    };
    // Pairs on either side of the price, 100 for a clue and 150 for a powerup. Holding three of
    // the other kind does not help, and the last two rows open on a held hint with no coins at
    // all.
    const Case cases[] = {
        {HintType::Clue, 99, 0, 3, false},    {HintType::Clue, 100, 0, 0, true}, {HintType::Powerup, 149, 3, 0, false},
        {HintType::Powerup, 150, 0, 0, true}, {HintType::Clue, 0, 1, 0, true},   {HintType::Powerup, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type == HintType::Clue ? "clue" : "powerup") + " coins " + std::to_string(c.coins));
        SetBalances(c.coins, c.clues, c.powerups);
        sounds->played.clear();
        classic->UseHint(c.type);
        engine.RunFor(0.3f);
        EXPECT_EQ(selector->isShowing(), c.opens);
        EXPECT_EQ(DialogOpen(), !c.opens);
        if (c.opens) {
            // The HUD's own Hint0, then the overlay's.
            EXPECT_EQ(sounds->played,
                      (std::vector<Played>{{SoundscapeEvents::Hint0, true}, {SoundscapeEvents::Hint0, false}}));
            // Left open, the overlay would make the next row's tap a closing one.
            selector->Hide();
        } else {
            ASSERT_FALSE(sounds->played.empty());
            EXPECT_EQ(sounds->played.front(), (Played{SoundscapeEvents::Herring, false}));
            auto* dialog = zelto::ui::UIGlobal::Dialog();
            ASSERT_TRUE(dialog && dialog->messageLabel.Get());
            CloseDialog();
        }
        engine.RunFor(0.3f);
    }
}

TEST_F(HintInGameTest, ANothingLeftClueIsRefusedAloudAndAPowerupStillMarksTheUnclaimed) {
    StartInChapterOne();
    ASSERT_GE(box->words.size(), 2u);
    // Both kinds are affordable, so a refusal here cannot be about price; that is why no dialog
    // may open.
    SetBalances(0, 5, 5);
    box->words[0]->claimed = true;
    // With three words, one would be claimed and two fully revealed: no clue is left to give,
    // while a powerup still has two words to mark.
    for (std::size_t i = 1; i < box->words.size(); ++i) box->words[i]->revealed = true;

    classic->UseHint(HintType::Clue);
    EXPECT_FALSE(selector->isShowing());
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(sounds->played, (std::vector<Played>{{SoundscapeEvents::Herring, true}}))
        << "the refusal is the soundscape's own Herring";

    classic->UseHint(HintType::Powerup);
    ASSERT_TRUE(selector->isShowing());
    EXPECT_EQ(selector->shownMarkers().size(), box->words.size() - 1) << "every word but the claimed one";
    EXPECT_FALSE(box->words[0]->markerShown);
    EXPECT_TRUE(box->words[1]->markerShown);
}

TEST_F(HintInGameTest, ASecondTapClosesAndTheChosenButtonStaysAboveTheDimming) {
    StartInChapterOne();
    SetBalances(0, 5, 5);
    classic->OnClick_Hint();
    ASSERT_TRUE(selector->isShowing());
    // The dimming's order is the yardstick: the chosen button sorts above it and the other one
    // step below, so it is dimmed.
    const int blur = selector->blurCanvas.Get()->sortingOrder();
    EXPECT_GT(selector->clueButtonCanvas.Get()->sortingOrder(), blur);
    EXPECT_EQ(selector->powerupButtonCanvas.Get()->sortingOrder(), blur - 1);
    EXPECT_TRUE(selector->clueCloseButton.Get()->activeSelf());
    EXPECT_FALSE(selector->clueOpenButton.Get()->activeSelf());
    EXPECT_EQ(selector->shownMarkers().size(), box->words.size());

    // The refusals come before the toggle: a powerup that cannot be paid for is refused while the clue
    // overlay stays open.
    SetBalances(0, 5, 0);
    classic->OnClick_Powerup();
    EXPECT_TRUE(selector->isShowing());
    EXPECT_TRUE(DialogOpen());
    CloseDialog();
    // The cancelled refusal must leave the overlay as it was, or the next tap would open instead
    // of close.
    ASSERT_TRUE(selector->isShowing());

    // The powerup button while the clue overlay shows only closes it.
    SetBalances(0, 5, 5);
    classic->OnClick_Powerup();
    EXPECT_FALSE(selector->isShowing());
    EXPECT_EQ(selector->powerupButtonCanvas.Get()->sortingOrder(), selector->buttonSortOrder);
    EXPECT_TRUE(selector->clueOpenButton.Get()->activeSelf());
    EXPECT_TRUE(selector->shownMarkers().empty());
    EXPECT_FALSE(box->words[0]->markerShown);

    // Taps while the footer fades in are ignored silently.
    sounds->played.clear();
    ui->footerCanvas()->SetAlpha(0.5f);
    classic->OnClick_Hint();
    EXPECT_FALSE(selector->isShowing());
    EXPECT_TRUE(sounds->played.empty());
}

TEST_F(HintInGameTest, ASelectedSlotGetsItsClueAndPaysWithCoins) {
    StartInChapterOne();
    // No clues held, so the price comes out of the coins: 250 - 100 leaves 150.
    SetBalances(250, 0, 0);
    classic->OnClick_Hint();
    ASSERT_TRUE(selector->isShowing());
    ASSERT_FALSE(selector->shownMarkers().empty());
    // The marker sits over its slot, a little larger.
    const auto slot = box->words[0]->rect->GetWorldCorners();
    const auto marker =
        static_cast<engine::ui::RectTransform*>(selector->shownMarkers()[0]->transform())->GetWorldCorners();
    EXPECT_LT(marker[0].x, slot[0].x);
    EXPECT_GT(marker[2].x, slot[2].x);
    // Corners 0 and 2 are opposite ones, so the mean of their heights is the middle.
    EXPECT_NEAR((marker[0].y + marker[2].y) / 2, (slot[0].y + slot[2].y) / 2, 1.0f);

    sounds->played.clear();
    selector->Select(*box->words[0]);
    EXPECT_FALSE(selector->isShowing());
    EXPECT_EQ(box->words[0]->hints, 1);
    EXPECT_EQ(PlayerData::Current()->GetCoinBalance(), 150);
    EXPECT_EQ(sounds->played, (std::vector<Played>{{SoundscapeEvents::Hint1, false}}));

    // A slot the board has nothing for is refused aloud and costs nothing.
    box->words[1]->text = "NOTAWORD";
    // The 150 coins just cover a powerup, so the overlay opens; the refusal comes at the
    // selection, after its Hint1 has sounded, and no coins are taken.
    classic->OnClick_Powerup();
    ASSERT_TRUE(selector->isShowing());
    sounds->played.clear();
    selector->Select(*box->words[1]);
    EXPECT_EQ(sounds->played,
              (std::vector<Played>{{SoundscapeEvents::Hint1, false}, {SoundscapeEvents::Herring, false}}));
    EXPECT_EQ(PlayerData::Current()->GetCoinBalance(), 150);
}

TEST_F(HintInGameTest, TheBadgeShowsPriceCountOrFreeAndIgnoresSilentEarnings) {
    StartInChapterOne();
    zelto::ui::UIHintCost* clue = ui->clueCost.Get();
    ASSERT_TRUE(clue);
    // Folds the badge into one string: the held count while its token shows, else the price text.
    const auto shown = [&] {
        if (clue->tokenRoot.Get()->activeSelf()) return "held " + clue->tokenValue.Get()->text();
        return "coin " + clue->coinValue.Get()->text();
    };
    SetBalances(0, 0, 0);
    // The badge keeps a count of its own, so after silent changes it is read afresh before it is
    // redrawn.
    clue->ReadCurrentValue();
    clue->Refresh();
    EXPECT_EQ(shown(), "coin 100");

    PlayerData::Current()->EarnClues(2, false);
    EXPECT_EQ(shown(), "held 2");
    // The true balance is now 5 while the badge stays at 2. Increment(1) moves the badge to 3, and
    // spending one clue makes it show the real 4.
    PlayerData::Current()->EarnClues(3, true);
    EXPECT_EQ(shown(), "held 2") << "a silent earning waits for Increment";
    clue->Increment(1);
    EXPECT_EQ(shown(), "held 3");
    PlayerData::Current()->SpendClue(1);
    EXPECT_EQ(shown(), "held 4") << "a spend reads the true balance";

    // A balance below 0 counts as none held.
    PlayerData::Current()->SpendClue(10);
    EXPECT_EQ(shown(), "coin 100");

    // In the tutorial pack every hint is free.
    const ZLXGameModel* before = player.model();
    ASSERT_TRUE(Main::LoadPuzzle(0, 1, 0, std::nullopt, nullptr, false, false));
    ASSERT_TRUE(player.WaitForNewModel(before, 20.0f));
    clue->Refresh();
    EXPECT_EQ(shown(), "coin FREE");
    EXPECT_FALSE(clue->coinGlyph.Get()->activeSelf());
}

// The idle timer of a new player in the early game, on the second tutorial
// puzzle: the autohint after 20 quiet seconds, the clue tutorial 20 s later.
class IdleTimerTest : public HintInGameTest {
protected:
    // Runs after the base SetUp has composed the game. The config is copied, changed and installed
    // whole; with the early game stretched to 100 completed levels a new player stays inside it.
    void SetUp() override {
        HintInGameTest::SetUp();
        auto config = std::make_unique<AppConfig>(AppConfig::Get());
        config->earlyGame.numCompletedLevels = 100;
        AppConfig::Set(std::move(config));
    }
    void StartOnSecondTutorialPuzzle() {
        StartUp();
        SetBalances(0, 0, 0);
        const ZLXGameModel* before = player.model();
        ASSERT_TRUE(Main::LoadPuzzle(0, 1, 0, std::nullopt, nullptr, false, false));
        ASSERT_TRUE(player.WaitForNewModel(before, 20.0f));
        Ready();
    }
    // Seconds until the next step on the game's clock; showTime is a point in time, so the result
    // turns negative once it has passed.
    float Due() const { return selector->state.showTime - engine::Time::time(); }
};

TEST_F(IdleTimerTest, TheAutohintThenTheTutorialEachAfterAQuietSpell) {
    StartOnSecondTutorialPuzzle();
    // A reference, so the checks below read the live state after each run of the clock.
    const UIHintSelector::TutorialState& state = selector->state;
    ASSERT_TRUE(state.isTutorialTimerRunning);
    EXPECT_TRUE(state.isRunningHintTutorial);
    EXPECT_EQ(state.tutorialHintType, HintType::Clue);
    EXPECT_NEAR(Due(), 20.0f, 1.0f);
    EXPECT_FALSE(classic->clueButtonContainer()->activeSelf()) << "no hint buttons before the hint tutorial";

    // Brackets the due time: 0.2 s before it nothing has shown, and 0.4 s later, 0.2 s past it,
    // the autohint has.
    engine.RunFor(Due() - 0.2f);
    EXPECT_FALSE(state.hasShownAutohint);
    engine.RunFor(0.4f);
    EXPECT_TRUE(state.hasShownAutohint);
    EXPECT_TRUE(state.executeTutorialStep) << "one more step follows the autohint";
    EXPECT_NEAR(Due(), 20.0f, 0.5f);

    // The second wait is counted from the autohint, so this lands about 40 s after the timer's
    // start.
    engine.RunFor(Due() + 0.2f);
    EXPECT_TRUE(state.hasShownHintTutorial);
    EXPECT_TRUE(selector->isShowing());
    EXPECT_TRUE(selector->isShowingTutorial());
    EXPECT_TRUE(classic->clueButtonContainer()->activeSelf());
    EXPECT_EQ(ui->clueButtonContainer(), classic->clueButtonContainer()) << "both hand out the same container";
    EXPECT_TRUE(selector->shownMarkers().empty());
    EXPECT_EQ(ui->clueCost.Get()->coinValue.Get()->text(), "FREE");
    EXPECT_FALSE(state.executeTutorialStep);

    // From the tutorial a tap on the revealed button goes straight to selecting.
    engine.RunFor(0.5f);
    // Unlike a second tap in the selecting state, this one moves the overlay on and does not close
    // it.
    classic->OnClick_Hint();
    EXPECT_TRUE(selector->isShowing());
    EXPECT_FALSE(selector->isShowingTutorial());
    selector->Hide();

    // Closing the tutorial's bubble closes the overlay; its closed event comes back to Hide, which finds
    // nothing left to do.
    selector->Show(HintType::Clue, true);
    engine.RunFor(0.5f);
    selector->tutorialToolTipClue.Get()->OnClick_Close();
    EXPECT_FALSE(selector->isShowing());
    EXPECT_FALSE(selector->tutorialToolTipClue.Get()->isShown);
    // Six times the 20 s wait, enough for another step to show itself if one were still due.
    engine.RunFor(120.0f);
    EXPECT_FALSE(selector->isShowing()) << "no further step until the next puzzle load";
}

TEST_F(IdleTimerTest, APopupFreezesTheWaitADragPostponesItAndTheSwitchShortensIt) {
    StartOnSecondTutorialPuzzle();
    const UIHintSelector::TutorialState& state = selector->state;
    // A copy, unlike `state`: the due time before the popup, to measure the shift against.
    const float due = selector->state.showTime;

    auto* dialog = zelto::ui::UIGlobal::Dialog();
    ASSERT_TRUE(dialog);
    dialog->Info("Wait", "", nullptr, false, "Ok");
    engine.RunFor(5.0f);
    // Five seconds under the popup move the due time by five: a step due at 30 would now be due at
    // 35.
    EXPECT_NEAR(selector->state.showTime, due + 5.0f, 0.2f) << "the wait is paused while a popup shows";
    dialog->OnClick_Confirm();
    engine.RunFor(0.5f);

    // A piece held past the due time holds the step back until it is let go.
    ZLXGameView* view = player.view();
    ASSERT_FALSE(view->pieces().empty());
    // The piece is made active directly on the view, without input, and the clock then runs a
    // second past the due time.
    view->SetActivePiece(*view->pieces().front());
    engine.RunFor(Due() + 1.0f);
    EXPECT_FALSE(state.hasShownAutohint);
    view->ClearActivePiece(*view->pieces().front());
    engine.Step();
    engine.Step();
    EXPECT_TRUE(state.hasShownAutohint);

    DebugFlags::SHORT_HINT_TUTORIAL_TIMES = true;
    // The timer is restarted once the switch is set, and the new wait is 2 s instead of 20.
    selector->ResetTutorialTimer();
    EXPECT_NEAR(Due(), 2.0f, 0.01f);
}

}  // namespace
}  // namespace e2e
