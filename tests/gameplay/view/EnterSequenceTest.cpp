// The puzzle and phrase enter sequences of the board view.

#include <cmath>

#include "core/screens/RectTransition.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/view/SequenceFixture.h"
#include "gameplay/view/TutorialView.h"

using namespace zelto;

namespace sequences {
namespace {

using boardzlx::PieceViewState;
using testsupport::RecordBuilder;

// Both phrases are cut into four two-letter pieces, and no letter occurs twice, so a piece found
// by its text belongs to one known phrase.
engine::json::OrderedJson TwoPhrases() {
    RecordBuilder r;
    r.Add({"ABCD EFGH", "AB|CD EF|GH", {}, "", ""});
    r.Add({"IJKL MNOP", "IJ|KL MN|OP", {}, "", ""});
    return r.Build();
}

// Seconds from the load until the board is open for play.
float TimeToPlaying(engine::Engine& engine, ZLXGameView& view) {
    // This is game time, so the speed of the machine does not matter. If the board never opens,
    // the result is about 5 seconds, which is above the maxTime of all the cases below.
    const float start = engine::Time::time();
    engine.RunUntil([&] { return view.isPlaying(); }, 5.0f);
    return engine::Time::time() - start;
}

TEST_F(SequenceTest, ClueLoadShowsTheClueOnlyWhereItBelongsAndTheChapterIntroOnlyWhenAllowed) {
    struct Case {
        const char* name;
        int pack;
        int puzzle;
        ZLXGameMode mode;
        bool allowIntro;
        float minTime;  // until Playing
        float maxTime;
        bool intro;
    };
    // The clue shows for 1.5 seconds; a daily puzzle waits 0.2 seconds more first.
    const Case cases[] = {
        {"classic", 3, 2, ZLXGameMode::Classic, true, 1.5f, 1.7f, false},
        {"chapter start", 3, 0, ZLXGameMode::Classic, true, 1.5f, 1.7f, true},
        {"chapter start, not allowed", 3, 0, ZLXGameMode::Classic, false, 1.5f, 1.7f, false},
        {"first chapter start", 0, 0, ZLXGameMode::Classic, true, 0.0f, 0.2f, false},
        {"daily", 3, 0, ZLXGameMode::Daily, true, 1.7f, 1.9f, false},
        {"second tutorial puzzle", 0, 1, ZLXGameMode::Classic, true, 0.0f, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp for the first pass, so each pass tears down before it
        // sets up. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        // SetUp makes new fakes, so the indexes go in after it, and before Load, which reads them.
        fakes->level.packIndex = c.pack;
        fakes->level.puzzleIndex = c.puzzle;
        Load(TwoPhrases(), c.mode, ZLXGameView::LoadType::Clue, c.allowIntro);
        const float t = TimeToPlaying(engine, *view);
        // The daily range starts at 1.7, where the classic one ends, so the extra 0.2 seconds
        // cannot go unnoticed. The intro adds no time: "chapter start" has the same range as
        // "classic".
        EXPECT_GE(t, c.minTime);
        EXPECT_LE(t, c.maxTime);
        // The intro needs all of these at once: puzzle 0, a chapter other than 0, classic mode and
        // the caller's permission. The five cases without it each lack at least one.
        EXPECT_EQ(chapter.intros, c.intro ? std::vector<int>{c.pack} : std::vector<int>{});
    }
}

TEST_F(SequenceTest, PuzzleEnterOpensTheBoardAfterTheFooterFade) {
    auto* clue = engine::GameObject::Create("Clue buttons");
    auto* powerup = engine::GameObject::Create("Powerup buttons");
    ui.clueContainer = clue;
    ui.powerupContainer = powerup;
    int entered = 0;
    float enteredAt = -1.0f;
    // The event belongs to the class and not to one view, and the callback writes to locals of
    // this test, so the subscription must not outlive them.
    engine::Subscription sub = ZLXGameView::onPuzzleEntered().Subscribe([&] {
        ++entered;
        enteredAt = engine::Time::time();
    });
    // Index 2 is past the two tutorial puzzles and is no chapter start, so neither a tutorial nor
    // an intro gets in the way.
    fakes->level.puzzleIndex = 2;
    Load(TwoPhrases());
    const FakePhrase& box = ui.block.phraseBox;
    engine.RunUntil([&] { return view->isPlaying(); }, 3.0f);
    ASSERT_FALSE(box.calls.empty());
    EXPECT_EQ(box.calls.front(), "Load(true)");
    ASSERT_FALSE(box.layoutPadding.empty());
    EXPECT_FLOAT_EQ(box.layoutPadding.front(), config->phrase.defaultPadding);  // the phrase has a clue
    EXPECT_TRUE(box.layoutFooterPadding.front());                               // two phrases
    const float playingAt = engine::Time::time();
    EXPECT_TRUE(view->allowAddPieces());
    // The whole list is compared, so a second sound would fail as well as a missing one.
    EXPECT_EQ(sounds->played, std::vector<SoundscapeEvents>{SoundscapeEvents::StartPuzzle});
    EXPECT_GT(box.progressShown, 0);
    // No hint tutorial completed: both containers off.
    EXPECT_FALSE(clue->activeSelf());
    EXPECT_FALSE(powerup->activeSelf());
    // The board is open for play before the entered event is raised; the event still waits for the
    // footer.
    EXPECT_EQ(entered, 0);

    SpawnAll();
    for (auto* p : view->pieces()) EXPECT_EQ(p->state, PieceViewState::Placed);
    EXPECT_EQ(entered, 1);
    // After the footer's delay (0.1) and its fade (0.3).
    EXPECT_GE(enteredAt - playingAt, view->footerFadeDelay + view->footerFadeDuration - 1e-3f);
    // The play area was fitted: the placement limits lie inside the safe zone.
    EXPECT_LT(view->limitsTopLeft().x, view->limitsBottomRight().x);
    // The pointers are cleared before the objects go, so that ui is not left pointing at destroyed
    // ones.
    ui.clueContainer = ui.powerupContainer = nullptr;
    engine::DestroyImmediate(clue);
    engine::DestroyImmediate(powerup);
}

TEST_F(SequenceTest, TutorialPuzzleShowsTheOverlayAndTheMarker) {
    auto* overlay = engine::GameObject::Create("Tutorial");
    auto* marker = overlay->AddComponent<TutorialView>();
    // The marker is a child of the overlay, so destroying the overlay at the end takes both.
    marker->dragTarget = engine::GameObject::Create("Marker", overlay)->transform();
    view->tutorialView = marker;
    fakes->level.packIndex = 0;
    fakes->level.puzzleIndex = 0;
    ui.block.phraseBox.clue = false;
    RecordBuilder b;
    b.Add({"GOOD LUCK", "GO|OD LU|CK", {0, 1}, "", ""});
    Load(b.Build());
    // One second is less than the 1.5 a clue would take, so reaching play within it also shows
    // that no clue was waited for.
    engine.RunUntil([&] { return view->isPlaying(); }, 1.0f);
    ASSERT_TRUE(view->isPlaying());
    ASSERT_FALSE(ui.block.phraseBox.layoutPadding.empty());
    EXPECT_FLOAT_EQ(ui.block.phraseBox.layoutPadding.front(), config->phrase.tutorialPadding);
    EXPECT_FALSE(ui.block.phraseBox.layoutFooterPadding.front());  // a single phrase
    EXPECT_TRUE(view->isTutorial());
    EXPECT_EQ(ui.block.overlay.shown, std::vector<int>{0});
    EXPECT_TRUE(marker->isSet());
    EXPECT_EQ(ui.block.phraseBox.progressShown, 0);
    view->tutorialView = nullptr;
    engine::DestroyImmediate(overlay);
}

TEST_F(SequenceTest, NextPhraseEntersAndRaisesTheEnterWhenTheBoardOpens) {
    fakes->level.puzzleIndex = 2;
    Load(TwoPhrases());
    engine.RunUntil([&] { return view->isPlaying(); }, 3.0f);
    SpawnAll();
    // The phrase index is zero-based, so 1 is the second phrase. The model and the box's words
    // move on before the load, because a NextPhrase load keeps the model it has.
    model->puzzleModel->phraseIndex = 1;
    ui.block.phraseBox.SetWords(model->puzzleModel->phrase()->words.words);
    bool playingWhenEntered = false;
    int entered = 0;
    // Subscribed after the first phrase has entered, so the count covers the second one alone.
    engine::Subscription sub = ZLXGameView::onPuzzleEntered().Subscribe([&] {
        ++entered;
        // Read inside the callback, at the moment the event is raised; a check after the run could
        // not tell which came first.
        playingWhenEntered = view->isPlaying();
    });
    view->LoadPuzzle(ZLXGameView::LoadType::NextPhrase, false, nullptr);
    // The load shuts the spawn queue at once, and it stays shut until the enter opens it again.
    EXPECT_FALSE(view->allowAddPieces());
    engine.RunUntil([&] { return entered > 0; }, 3.0f);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(playingWhenEntered);
    EXPECT_EQ(ui.block.phraseBox.calls.back(), "AnimateEnter");
    SpawnAll();
    EXPECT_NE(View("IJ"), nullptr);
    EXPECT_EQ(View("IJ")->state, PieceViewState::Placed);
}

TEST_F(SequenceTest, PhraseResizeKeepsTheTopEdgeAndAnOvershootMovesFurther) {
    auto* root = engine::GameObject::Create<engine::ui::RectTransform>("Box");
    auto* target = static_cast<engine::ui::RectTransform*>(root->transform());
    target->SetSizeDelta({100.0f, 40.0f});
    auto* toObject = engine::GameObject::Create<engine::ui::RectTransform>("To");
    auto* to = static_cast<engine::ui::RectTransform*>(toObject->transform());
    to->SetSizeDelta({100.0f, 60.0f});
    struct Case {
        float curveEnd;  // the translation curve's value at its end
        float expectedY;
    };
    // Height 40 -> 60: the box moves down by half the change times the curve.
    const Case cases[] = {{1.0f, -10.0f}, {1.5f, -15.0f}};
    // With a centred pivot the top edge starts at 0 + 20 = 20. At curve end 1 it finishes at -10 +
    // 30 = 20, unmoved; at 1.5 it finishes at -15 + 30 = 15, which is 5 lower.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curveEnd);
        // The pass before left the box 60 high and moved down, so both values are put back.
        target->SetSizeDelta({100.0f, 40.0f});
        target->SetAnchoredPosition({0.0f, 0.0f});
        ZLXGameView::RectTransition transition;
        transition.duration = 0.5f;
        transition.target = target;
        transition.to = to;
        transition.translationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, c.curveEnd);
        // The routine gets a pointer to a local of this pass, so it has to end within the pass:
        // the two runs add up to 0.75 seconds against a duration of 0.5.
        view->StartRoutine(view->DoPhraseResize(&transition));
        engine.RunFor(0.25f);
        // Halfway through, the height is checked only to lie between its ends, since this test
        // sets no curve for it.
        EXPECT_GT(target->rect().height, 40.0f);
        EXPECT_LT(target->rect().height, 60.0f);
        engine.RunFor(0.5f);
        EXPECT_NEAR(target->rect().height, 60.0f, 1e-3f);
        EXPECT_NEAR(target->anchoredPosition().y, c.expectedY, 1e-3f);
    }
    engine::DestroyImmediate(root);
    engine::DestroyImmediate(toObject);
}

}  // namespace
}  // namespace sequences
