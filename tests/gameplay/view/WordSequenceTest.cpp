// The board's reactions during play: found words, herrings, hints, powerups,
// suggestions and the phrase solve.

#include <algorithm>

#include "core/model/TileGraph.h"
#include "engine/core/Time.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/view/SequenceFixture.h"
#include "gameplay/view/ZLXTileView.h"

using namespace zelto;

namespace sequences {
namespace {

using boardzlx::PieceViewState;
using testsupport::RecordBuilder;

// Each test loads a record, moves time on by hand through the engine, and then compares the model,
// the piece views and what the fakes wrote down. Nothing moves between two engine calls, so a
// check right after a call sees the effect of that call alone.
class WordTest : public SequenceTest {
protected:
    void SetUp() override {
        SequenceTest::SetUp();
        // The short waits in the tests are cut to this flash: 0.25 or 0.3 seconds get past it,
        // while the flight that follows is still to be seen. A longer flash would need longer
        // waits.
        config->puzzlePieces.answerFlash.duration = 0.2f;
        // Hints are free in pack 0, so the tests that count spent hints need a later pack.
        fakes->level.packIndex = 3;
        fakes->level.puzzleIndex = 2;
    }
    void TearDown() override { SequenceTest::TearDown(); }
    // Loads the record and plays until every piece of the first portion has spawned.
    void Start(const engine::json::OrderedJson& record) {
        // Start returns with no piece of the first portion still waiting. A test that needs pieces
        // in the queue has to call Load itself.
        Load(record);
        engine.RunUntil([&] { return view->isPlaying(); }, 3.0f);
        SpawnAll();
        // Drops the sounds made while the board filled, so that a test reads just the ones its own
        // actions cause.
        sounds->played.clear();
    }
    bool OnBoard(const std::string& text) const {
        ZLXPieceModel* p = Piece(text);
        // A piece of a later portion can be in the model without lying on the board, so finding
        // the piece is not enough: it must also belong to a tile graph.
        return p && p->tileGraph();
    }
    // The result is dereferenced unchecked, so the text must be a word the phrase box holds at
    // that moment.
    IUIClassicPhraseWord& Word(const std::string& text) { return *ui.block.phraseBox.Word(text); }
};

// In the first phrase the list {0, 1} puts ABCD in portion 0 and EFGH in portion 1, so EF and GH
// stay off the board until ABCD is done. The second phrase has an empty list, and its pieces come
// together.
engine::json::OrderedJson TwoPortions() {
    RecordBuilder r;
    r.Add({"ABCD EFGH", "AB|CD EF|GH", {0, 1}, "", ""});
    r.Add({"IJKL MNOP", "IJ|KL MN|OP", {}, "", ""});
    return r.Build();
}

TEST_F(WordTest, FoundWordMeldsFliesAndLeavesThenTheNextPortionAndTheResultsFollow) {
    Start(TwoPortions());
    ASSERT_FALSE(OnBoard("EF"));
    // AB and CD side by side form ABCD, the first of two words. One word is then missing, and the
    // meld sound gets 1 / 2 = 0.5.
    Lay({"AB", "CD"}, {10, -10});
    ASSERT_EQ(MissingWords(), 1);
    EXPECT_EQ(sounds->melds, std::vector<float>{0.5f});  // half the phrase found
    // The two pieces have become one, found under the whole word. The pointer is kept to show
    // later that this same view outlives its tiles.
    ZLXPieceView* merged = View("ABCD");
    ASSERT_TRUE(merged);

    // The flash, then the word's cells are free and the collectable flies to its slot.
    engine.RunFor(0.25f);
    EXPECT_EQ(model->tileGraph()->GetTile({10, -10}), nullptr);
    for (auto* tile : merged->tiles()) EXPECT_FALSE(tile->gameObject()->activeSelf());
    const FakeCollectable& flight = ui.block.collectable;
    EXPECT_EQ(flight.flights, 1);
    EXPECT_EQ(flight.word, &Word("ABCD"));
    EXPECT_EQ(flight.to, ui.block.phraseBox.Word("ABCD")->position);
    EXPECT_EQ(View("ABCD"), merged);  // still there while the collectable flies

    // The consume animation takes the word off the board; 0.1 seconds later the next portion comes.
    engine.RunUntil([&] { return View("ABCD") == nullptr; }, 2.0f);
    // The word's view has just gone and the delay before the next portion is still running, so EF
    // must not be there yet.
    EXPECT_FALSE(OnBoard("EF"));
    engine.RunUntil([&] { return OnBoard("EF"); }, 1.0f);
    EXPECT_EQ(model->puzzleModel->phrase()->portionIndex, 1);
    SpawnAll();

    // The last word solves the phrase; the results wait until its pieces have left.
    Lay({"EF", "GH"}, {10, -10});
    // With the second word, 2 of 2 are found and the meld value reaches 1.0.
    EXPECT_FLOAT_EQ(sounds->melds.back(), 1.0f);
    EXPECT_TRUE(view->isSolving());
    EXPECT_EQ(results, 0);
    engine.RunUntil([&] { return results > 0; }, 3.0f);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(View("EFGH"), nullptr);

    // The next phrase enters and the board plays again.
    ui.block.phraseBox.SetWords(model->puzzleModel->phrase()->words.words);
    view->LoadPuzzle(ZLXGameView::LoadType::NextPhrase, false, nullptr);
    engine.RunUntil([&] { return view->isPlaying(); }, 3.0f);
    SpawnAll();
    ASSERT_TRUE(View("IJ"));
    EXPECT_EQ(View("IJ")->state, PieceViewState::Placed);
}

TEST_F(WordTest, WordsFinishedByASpawningPortionPlayAfterTheSpawnOneAfterAnother) {
    RecordBuilder r;
    // No token has a bar in it, so each of the four words is a single piece and is complete as
    // soon as it spawns.
    r.Add({"AB CD EF GH", "AB CD EF GH", {}, "", ""});
    Load(r.Build());
    std::vector<float> flights;
    float lastSpawn = 0.0f;
    engine.RunUntil(
        [&] {
            // Overwritten on each check while pieces are still being added, so it ends up as the
            // time of the last such check.
            if (view->isAddingPieces()) lastSpawn = engine::Time::time();
            if (ui.block.collectable.flights > static_cast<int>(flights.size()))
                flights.push_back(engine::Time::time());
            return flights.size() == 4;
        },
        10.0f);
    // Every piece is a word by itself, found as it spawns. The last one found no piece still spawning and plays
    // at once; the three before it play autoSolveDelay after the spawn, then answerStaggerDelay apart. Each
    // flight follows its word's flash.
    ASSERT_EQ(flights.size(), 4u);
    const float flash = config->puzzlePieces.answerFlash.duration;
    const float stagger = config->puzzlePieces.answerStaggerDelay;
    // One frame at 60 per second plus a millisecond for rounding. The checks allow two of these,
    // about 0.035 seconds, since both times compared are only known to the frame.
    const float frame = 1.0f / 60.0f + 1e-3f;
    EXPECT_NEAR(flights[0] - lastSpawn, flash, 2 * frame);
    EXPECT_NEAR(flights[1] - lastSpawn, view->autoSolveDelay + flash, 2 * frame);
    EXPECT_NEAR(flights[2] - flights[1], stagger, 2 * frame);
    EXPECT_NEAR(flights[3] - flights[2], stagger, 2 * frame);
}

// The list {0, 0, 1, 2} puts two words in portion 0. If each of them asked for a portion, the
// index would go to 2 and MN would appear. One request for the pair leaves it at 1, with IJ alone
// on the board.
TEST_F(WordTest, TwoWordsFinishingAPortionInOnePassBringOnlyTheNextPortion) {
    RecordBuilder r;
    r.Add({"ABCD EFGH IJKL MNOP", "AB|CD EF|GH IJ|KL MN|OP", {0, 0, 1, 2}, "", ""});
    Start(r.Build());
    auto& graph = *model->tileGraph();
    Tarnwick::ZeltoCore::GameModel* owner = graph.gameModel;
    // Without its game model the graph takes the pieces without a word being found, so ABCD cannot
    // be finished ahead of EFGH. The model must be back before the SetReady calls below, which
    // start the one evaluation that finds both.
    graph.gameModel = nullptr;
    Place(*View("AB"), {10, -10});
    // CD starts at AB's column plus AB's width, so their cells touch with no gap.
    Place(*View("CD"), {10, -10 + View("AB")->model->GetSize().col});
    Place(*View("EF"), {20, -10});
    Place(*View("GH"), {20, -10 + View("EF")->model->GetSize().col});
    graph.gameModel = owner;
    View("GH")->model->SetReady(false);
    // Going unready and ready again makes the board look at its words. Both are found in this
    // pass, which leaves 2 of the 4 missing.
    View("GH")->model->SetReady(true);
    ASSERT_EQ(MissingWords(), 2);
    // Long enough for a second, unwanted portion to show up as well.
    engine.RunFor(3.0f);
    EXPECT_TRUE(OnBoard("IJ"));
    EXPECT_FALSE(OnBoard("MN"));
    EXPECT_EQ(model->puzzleModel->phrase()->portionIndex, 1);
}

TEST_F(WordTest, AWordLaidBesideAFoundWordIsFoundWhenTheFoundWordLeaves) {
    RecordBuilder r;
    r.Add({"ABCD EFGH IJKL", "AB|CD EF|GH IJ|KL", {}, "", ""});
    Start(r.Build());
    Lay({"AB", "CD"}, {10, -10});
    ASSERT_EQ(MissingWords(), 2);
    // EF starts right after the found word's last cell: no run can start there while the word stands.
    const int width = View("ABCD")->model->GetSize().col;
    Lay({"EF", "GH"}, {10, -10 + width});
    // EFGH is complete on the board but not counted: of three words only ABCD is found, so two are
    // still missing.
    ASSERT_EQ(MissingWords(), 2);
    engine.RunFor(0.3f);  // the found word's flash ends and its cells are freed
    // Nobody touches the pieces in between. The freed cells alone must cause the new evaluation,
    // which takes the count from 2 to 1 and leaves IJKL.
    EXPECT_EQ(MissingWords(), 1);
    EXPECT_TRUE(model->puzzleModel->phrase()->words.isNewWord("IJKL"));
}

TEST_F(WordTest, HerringsFlashOnlyWhenTheDropTookPartAndReportOnce) {
    Start(TwoPortions());
    ZLXPieceModel* ab = Piece("AB");
    ZLXPieceModel* cd = Piece("CD");
    ZLXPieceModel* ij = Piece("IJ");  // of the next phrase: no view on the board
    // The chain gets the tiles of the one piece passed in, whatever other pieces a case lists
    // beside it.
    const auto chainOf = [](ZLXPieceModel* piece) {
        return ZLXChainResult(ZLXChainData{"ABCD", {}}, piece->GetTileSequence());
    };
    using Herring = ZLXGameModel::HerringResult;
    struct Case {
        const char* name;
        std::vector<Herring> herrings;
        int reports;
    };
    // Each herring holds a chain, the pieces involved and the dropped piece. In the second case
    // the chain has AB's tiles and the drop is CD, so nothing is reported although CD is in the
    // piece list. In the third the drop is in the chain, and the report comes even with no view to
    // flash.
    const Case cases[] = {
        {"two herrings, one call", {Herring{chainOf(ab), {ab, cd}, ab}, Herring{chainOf(cd), {ab, cd}, cd}}, 1},
        {"the drop is not in the chain", {Herring{chainOf(ab), {ab, cd}, cd}}, 0},
        {"no live tile views", {Herring{chainOf(ij), {ij}, ij}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one board, so the counter and the sound list start afresh for each.
        herringReports = 0;
        sounds->played.clear();
        view->DoShowHerrings(c.herrings);
        EXPECT_EQ(herringReports, c.reports);
        EXPECT_EQ(sounds->played.size(), static_cast<std::size_t>(c.reports));
        if (c.reports) {
            EXPECT_EQ(sounds->played.front(), SoundscapeEvents::Herring);
        }
    }
}

TEST_F(WordTest, ClueIsChargedOnceAndOnlyWhenItGivesSomething) {
    struct Case {
        const char* name;
        int pack;
        int clues;
        int coins;
        bool allHinted;
        bool given;
        int spentHints;
        int spentCoins;
        int freeEvents;
    };
    // A clue costs 100 coins when none is held: 500 coins pay for it and 99 fall one short. A held
    // clue goes before coins, and with every piece hinted nothing is taken even though a clue is
    // held.
    const Case cases[] = {
        {"first pack is free", 0, 1, 500, false, true, 0, 0, 1},
        {"a held clue", 3, 1, 500, false, true, 1, 0, 0},
        {"coins", 3, 0, 500, false, true, 0, 100, 0},
        {"cannot pay", 3, 0, 99, false, false, 0, 0, 0},
        {"every piece hinted", 3, 1, 500, true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once and will run TearDown at the end, so this pair
        // in the middle keeps the calls balanced and gives each case a new board, player and set
        // of counters.
        TearDown();
        SetUp();
        // Must follow SetUp, which puts the pack back to 3.
        fakes->level.packIndex = c.pack;
        Start(TwoPortions());
        player->clues = c.clues;
        player->coins = c.coins;
        if (c.allHinted) {
            Piece("AB")->SetHinted();
            Piece("CD")->SetHinted();
        }
        int freeEvents = 0;
        engine::Subscription sub = ZLXGameView::onUseFreeHint().Subscribe([&](HintType) { ++freeEvents; });
        FakeWord& word = *ui.block.phraseBox.Word("ABCD");
        EXPECT_EQ(view->ShowHint(word, HintType::Clue), c.given);
        EXPECT_EQ(player->spentHints, c.spentHints);
        EXPECT_EQ(player->spentCoins, c.spentCoins);
        EXPECT_EQ(freeEvents, c.freeEvents);
        EXPECT_EQ(player->used, c.given ? 1 : 0);
        EXPECT_EQ(hintReports, c.given ? std::vector<std::string>{"hint"} : std::vector<std::string>{});
        if (c.spentCoins) {
            // The header shows the payment as a negative change, here -100.
            EXPECT_EQ(global->header.shown, std::vector<int>{-c.spentCoins});
        }
        if (c.given) {
            ASSERT_EQ(word.hinted.size(), 1u);
            EXPECT_EQ(word.hinted.front(), Piece("AB"));
            // The next clue hints the next piece.
            EXPECT_TRUE(view->ShowHint(word, HintType::Clue));
            ASSERT_EQ(word.hinted.size(), 2u);
            EXPECT_EQ(word.hinted.back(), Piece("CD"));
        } else {
            EXPECT_TRUE(word.hinted.empty());
        }
    }
}

TEST_F(WordTest, ClueTakesOnlyPiecesOfTheCurrentPhrase) {
    // The next phrase's ABCD comes early, with the first portion; this phrase's ABCD comes second.
    RecordBuilder r;
    r.Add({"EFGH ABCD", "EF|GH AB|CD", {0, 1}, "", ""});
    // The angle brackets make AB and CD of this phrase arrive during the one before it. Both
    // phrases then have an ABCD with equal pieces, and text alone cannot tell them apart.
    r.Add({"ABCD WXYZ", "<AB><CD> WX|YZ", {}, "", ""});
    Start(r.Build());
    player->clues = 5;
    FakeWord& word = *ui.block.phraseBox.Word("ABCD");
    EXPECT_FALSE(view->ShowHint(word, HintType::Clue));  // none of this phrase's pieces is on the board
    EXPECT_EQ(player->spentHints, 0);
    Lay({"EF", "GH"}, {10, -10});
    engine.RunUntil(
        [&] {
            // Four views are the two early pieces plus this phrase's own AB and CD, with EFGH
            // already gone. The queue and portion checks keep the wait from ending on an earlier
            // moment that also has four.
            return view->spawnQueue().empty() && view->pieces().size() == 4 && !view->isAddingPieces() &&
                   model->puzzleModel->phrase()->portionIndex == 1;
        },
        3.0f);
    SpawnAll();
    ASSERT_TRUE(view->ShowHint(word, HintType::Clue));
    ASSERT_EQ(word.hinted.size(), 1u);
    // Index 0 is the current phrase, so the hint did not go to the early piece with the same text.
    EXPECT_EQ(word.hinted.front()->phraseSolveIndex, 0);
}

TEST_F(WordTest, PowerupStrikesAWordWithQueuedPiecesAndBringsTheNextPortion) {
    RecordBuilder r;
    r.Add({"ABCD EFGH IJKL", "AB|CD EF|GH IJ|KL", {0, 0, 1}, "", ""});
    // Load is used in place of Start, which would spawn everything and leave no queued piece to
    // strike.
    Load(r.Build());
    player->powerups = 5;
    int found = 0;
    // Counts words found by evaluation. A struck word is marked solved by another path and must
    // leave this at zero.
    engine::Subscription sub = model->onFindWord.Subscribe([&](ZLXPieceModel&, const ZLXChainResult&) { ++found; });
    engine.RunUntil([&] { return view->isPlaying(); }, 3.0f);
    ASSERT_TRUE(view->isAddingPieces());
    ASSERT_TRUE(view->ShowHint(Word("ABCD"), HintType::Powerup));
    EXPECT_EQ(hintReports, std::vector<std::string>{"powerup"});
    EXPECT_EQ(player->spentHints, 1);
    EXPECT_EQ(sounds->played.back(), SoundscapeEvents::Lightning);
    engine.RunFor(0.35f);
    EXPECT_FALSE(OnBoard("AB"));
    EXPECT_FALSE(OnBoard("CD"));
    EXPECT_TRUE(ui.block.phraseBox.Word("ABCD")->solved);
    SpawnAll();
    EXPECT_EQ(found, 0);  // no piece of the struck word was evaluated on its way out

    // The last word of the portion brings the next one.
    ASSERT_TRUE(view->ShowHint(Word("EFGH"), HintType::Powerup));
    engine.RunUntil([&] { return OnBoard("IJ"); }, 1.0f);
    EXPECT_EQ(model->puzzleModel->phrase()->portionIndex, 1);
    SpawnAll();

    // The last missing word solves the phrase after the fourth step.
    ASSERT_TRUE(view->ShowHint(Word("IJKL"), HintType::Powerup));
    // The solve has to fall between 0.25 and 0.35 seconds after the strike, so it is checked on
    // both sides.
    engine.RunFor(0.25f);
    EXPECT_FALSE(view->isSolving());
    engine.RunFor(0.1f);
    EXPECT_TRUE(view->isSolving());
    EXPECT_EQ(model->puzzleModel->phraseIndex, 0);  // a single phrase: the puzzle is complete
}

TEST_F(WordTest, PowerupOnAWordOfALaterPortionLeavesNoPieceBehind) {
    RecordBuilder r;
    // EFGH and IJKL share portion 1, so EFGH is struck before any of its pieces are on the board.
    // When ABCD brings that portion, only IJKL's pieces may come.
    r.Add({"ABCD EFGH IJKL", "AB|CD EF|GH IJ|KL", {0, 1, 1}, "", ""});
    r.Add({"MNOP", "MN|OP", {}, "", ""});
    Start(r.Build());
    player->powerups = 5;
    ASSERT_FALSE(OnBoard("EF"));
    ASSERT_TRUE(view->ShowHint(Word("EFGH"), HintType::Powerup));
    // Lets the strike run to its end before the word that brings the next portion is laid.
    engine.RunFor(0.4f);
    Lay({"AB", "CD"}, {10, -10});
    engine.RunUntil([&] { return OnBoard("IJ"); }, 3.0f);
    EXPECT_FALSE(OnBoard("EF"));
    EXPECT_FALSE(OnBoard("GH"));
    EXPECT_EQ(View("EF"), nullptr);
}

TEST_F(WordTest, SuggestionsNudgeAMissingWordOrAttractAHintButton) {
    // Long enough that one frame later there is still nudge time left to measure.
    config->phrase.suggestNudgeDuration = 0.5f;
    Start(TwoPortions());
    EXPECT_TRUE(view->isSuggestValid());
    view->SuggestWord();
    engine.Step();
    // Either piece of ABCD may be the one nudged, so the sum is tested.
    EXPECT_GT(View("AB")->nudgeTimeRemaining + View("CD")->nudgeTimeRemaining, 0.0f);

    struct Case {
        int clues;
        int powerups;
        bool powerupButton;
    };
    // The powerup button is expected only when the player holds more powerups than clues, as with
    // 3 against 2. A tie, including none of either, goes to the clue button.
    const Case cases[] = {{2, 3, true}, {3, 3, false}, {0, 0, false}, {3, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clues << " " << c.powerups);
        player->clues = c.clues;
        player->powerups = c.powerups;
        ui.clue.attracted = ui.powerup.attracted = 0;
        view->SuggestHint();
        EXPECT_EQ(ui.powerup.attracted, c.powerupButton ? 1 : 0);
        EXPECT_EQ(ui.clue.attracted, c.powerupButton ? 0 : 1);
    }
}

TEST_F(WordTest, AutosolveClearsThePhraseAndShowsTheResults) {
    Start(TwoPortions());
    view->Autosolve(false);
    // No frame has run since the call, so the pieces must leave the board within Autosolve itself.
    // Only the results take time.
    EXPECT_FALSE(OnBoard("AB"));
    EXPECT_TRUE(view->isSolving());
    engine.RunUntil([&] { return results > 0; }, 1.0f);
    EXPECT_EQ(results, 1);
    // A second phrase exists, so the index moves on from 0 to 1.
    EXPECT_EQ(model->puzzleModel->phraseIndex, 1);
}

}  // namespace
}  // namespace sequences
