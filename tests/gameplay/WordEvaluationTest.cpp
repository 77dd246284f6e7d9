// Word evaluation on the board: trimming runs to missing words, the place
// test with identical pieces taking over, herrings, events and their order.

#include <gtest/gtest.h>

#include "config/DebugFlags.h"
#include "gameplay/GameplayFakes.h"
#include "gameplay/PuzzleDriver.h"

using namespace zelto;

namespace {

using Tarnwick::ZeltoCore::Coord;
using Tarnwick::ZeltoCore::PieceModel;
using testsupport::PuzzleDriver;
using testsupport::RecordBuilder;

engine::json::OrderedJson OnePhrase(const std::string& text, const std::string& cut, std::vector<int> portions = {},
                                    const std::string& token = "", const std::string& tokenWord = "") {
    RecordBuilder b;
    b.Add({text, cut, std::move(portions), token, tokenWord});
    b.Add({"THE END", "TH|E EN|D", {}, "", ""});  // so a solved phrase is not the end of the puzzle
    return b.Build();
}

// Lays the pieces with these texts side by side as one move (the first
// on-board piece of each text), left to right.
void Lay(PuzzleDriver& driver, const std::vector<std::string>& texts) {
    std::vector<ZLXPieceModel*> pieces;
    for (const std::string& text : texts) {
        // A fatal assertion returns only from this helper, which is why it must return void; the
        // calling test keeps running after it.
        std::vector<ZLXPieceModel*> found = driver.OnBoard(text);
        ASSERT_FALSE(found.empty()) << text;
        ZLXPieceModel* pick = nullptr;
        for (ZLXPieceModel* p : found) {
            // Pieces already picked are passed over, so a text listed twice yields two different
            // pieces: {"T", "O", "T", "O"} takes both T's and both O's instead of one pair twice.
            if (std::find(pieces.begin(), pieces.end(), p) == pieces.end()) {
                pick = p;
                break;
            }
        }
        ASSERT_NE(pick, nullptr) << text;
        pieces.push_back(pick);
    }
    driver.LayTogether(pieces);
}

TEST(WordEvaluation, RunsAreCutDownToAMissingWordOnPieceBorders) {
    struct Case {
        const char* name;
        std::string text;
        std::string cut;
        std::vector<int> portions;
        std::vector<std::string> laid;
        std::string found;    // the word found by laying the pieces, or ""
        std::string herring;  // the herring reported, or ""
    };
    // How some runs resolve: XY, HE, LLO reads XYHELLO, and HELLO starts on the border after XY,
    // so it is found. XHE, LLO reads XHELLO, where HELLO would start inside XHE, so nothing is
    // found. G, O, AL spells GOAL as a whole, yet GO comes earlier in the phrase and wins.
    const std::vector<Case> cases = {
        {"decoy before the word", "XYZ HELLO", "XY|Z HE|LLO", {}, {"XY", "HE", "LLO"}, "HELLO", ""},
        {"decoy after the word", "XYZ HELLO", "XY|Z HE|LLO", {}, {"HE", "LLO", "XY"}, "HELLO", ""},
        {"word would start inside a piece", "FOXHERD HELLO", "FO|XHE|RD HE|LLO", {}, {"XHE", "LLO"}, "", ""},
        {"word twice in the run", "TO GO TO", "T|O G|O T|O", {}, {"T", "O", "T", "O"}, "", ""},
        {"earlier word first when it can stand", "GO GOAL", "G|O G|O|AL", {}, {"G", "O", "AL"}, "GO", ""},
        // A correctly built IN is not lost to the missing I, whose piece has
        // not come onto the board yet.
        {"later word when the earlier cannot stand", "I STAY IN", "I ST|AY I|N", {1, 0, 0}, {"I", "N"}, "IN", ""},
        {"word without its punctuation", "DON'T GO", "DON|'|T G|O", {}, {"DON", "T"}, "", "DONT"},
        {"wrong cut of a word", "CAT ACT", "CA|T A|CT", {}, {"A", "CT"}, "ACT", ""},
        {"pieces of another word", "CAT TAC", "C|AT TA|C", {}, {"C", "AT"}, "CAT", ""},
    };
    for (const Case& c : cases) {
        // Each case gets its own fakes and driver, so no board state carries over. The fakes are
        // declared first and therefore destroyed after the driver.
        testsupport::GameplayFakes fakes;
        PuzzleDriver driver(OnePhrase(c.text, c.cut, c.portions));
        ASSERT_TRUE(driver.ok()) << c.name;
        driver.Start();
        // Counted after Start, because pieces coming to rest can already complete words; only what
        // the laying adds is compared.
        const std::size_t herringsBefore = driver.herrings.size();
        const std::size_t foundBefore = driver.foundWords.size();
        Lay(driver, c.laid);
        const std::vector<std::string> found(driver.foundWords.begin() + foundBefore, driver.foundWords.end());
        // An empty `found` has to become an empty list, since a list holding "" would have one
        // element. Comparing whole lists also catches a second, unexpected word.
        EXPECT_EQ(found, c.found.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.found}) << c.name;
        if (c.herring.empty()) {
            EXPECT_EQ(driver.herrings.size(), herringsBefore) << c.name;
        } else {
            ASSERT_EQ(driver.herrings.size(), herringsBefore + 1) << c.name;
            EXPECT_EQ(driver.herrings.back().word, c.herring) << c.name;
        }
    }
}

// CAT is the token word here, so its CA is flagged while CAN's CA is not. CAN's CA joined to T
// still spells CAT, but the flags differ, so the run is reported as a herring made of two pieces
// and no places are swapped.
TEST(WordEvaluation, AnIdenticalPieceOfTheOtherTokenFlagCannotTakeOver) {
    testsupport::GameplayFakes fakes;
    fakes.tokens->known = {"t1"};
    PuzzleDriver driver(OnePhrase("A CAT CAN NAP", "A CA|T CA|N NA|P", {}, "t1", "CAT"));
    ASSERT_TRUE(driver.ok());
    driver.Start();
    std::vector<ZLXPieceModel*> ca = driver.OnBoard("CA");
    ASSERT_EQ(ca.size(), 2u);
    // The test doesn't depend on the order in which OnBoard returns the two pieces: whichever CA
    // lacks the flag is taken.
    ZLXPieceModel* canCa = ca[0]->isTokenPiece ? ca[1] : ca[0];
    ASSERT_FALSE(canCa->isTokenPiece);
    const std::size_t herrings = driver.herrings.size();
    driver.BuildPieces({canCa, driver.OnBoard("T").at(0)});
    ASSERT_EQ(driver.herrings.size(), herrings + 1);
    EXPECT_EQ(driver.herrings.back().word, "CAT");
    EXPECT_EQ(driver.herrings.back().source.size(), 2u);
    EXPECT_TRUE(driver.substituted.empty());
}

TEST(WordEvaluation, EventsOfADropComeInOrder) {
    testsupport::GameplayFakes fakes;
    PuzzleDriver driver(OnePhrase("GOOD", "GOOD"));  // one piece: found as soon as it spawns
    ASSERT_TRUE(driver.ok());
    std::vector<std::string> order;
    ZLXGameModel& model = driver.model();
    ZLXPieceModel& piece = *model.puzzleModel->phrases[0]->pieces->pieces[0];
    // Declared after the driver and `order`, so the subscriptions are dropped while the model and
    // the list they write to still exist.
    engine::SubscriptionBag bag;
    bag += piece.onBeforeEvaluatePuzzle.Subscribe([&] { order.push_back("beforeEvaluate"); });
    bag += piece.onAfterEvaluatePuzzle.Subscribe([&] { order.push_back("afterEvaluate"); });
    bag += piece.onBeforeMerge.Subscribe([&](PieceModel&, const std::vector<PieceModel*>& others) {
        // The piece has no neighbours, so the expected count of others is 0; the merge events fire
        // even then.
        order.push_back("beforeMerge " + std::to_string(others.size()));
    });
    bag += piece.onAfterMerge.Subscribe(
        [&](PieceModel&, const std::vector<PieceModel*>&) { order.push_back("afterMerge"); });
    bag += model.onMeld.Subscribe([&](ZLXPieceModel& p) { order.push_back("meld " + p.ToString()); });
    bag += model.onFindWord.Subscribe([&](ZLXPieceModel& p, const ZLXChainResult& r) {
        order.push_back("findWord " + r.data.ToString() + (p.isConsumed() ? " consumed" : ""));
    });
    bag += model.onSolvePhrase.Subscribe([&] { order.push_back("solvePhrase"); });
    // All handlers must be in place by now, because the single piece is evaluated during Start.
    driver.Start();
    // The piece is already consumed when its word is announced, and the phrase is solved before
    // the evaluation ends, so afterEvaluate comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"beforeEvaluate", "beforeMerge 0", "afterMerge", "meld GOOD",
                                               "findWord GOOD [4] consumed", "solvePhrase", "afterEvaluate"}));
}

TEST(WordEvaluation, WordsFoundInOnePassSolveThePhraseOnce) {
    testsupport::GameplayFakes fakes;
    PuzzleDriver driver(OnePhrase("GO ON", "G|O O|N"));
    ASSERT_TRUE(driver.ok());
    driver.Start();
    ASSERT_TRUE(driver.foundWords.empty());
    // Lay both words while the board is not evaluated, then let the last
    // piece come to rest.
    Tarnwick::ZeltoCore::TileGraph& graph = driver.graph();
    // Taken by answer place and not by text, because the phrase has two O pieces and each must go
    // to its own word.
    std::vector<ZLXPieceModel*> pieces = {driver.AnswerPieces(0)[0], driver.AnswerPieces(0)[1],
                                          driver.AnswerPieces(1)[0], driver.AnswerPieces(1)[1]};
    // With no model attached to the graph, pieces can be moved and made ready without GO being
    // found early.
    graph.gameModel = nullptr;
    Coord at(40, 0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->SetReady(false);
        // ON starts ten rows below GO, so the two words don't form one run. This replaces the
        // column reached after GO.
        if (i == 2) at = Coord(50, 0);
        ASSERT_TRUE(graph.TryMovePiece(*pieces[i], at, 0));
        at = at + Coord(0, pieces[i]->GetSize().col);
        // The last piece stays unready, so that its coming to rest can start the one pass that
        // sees both words.
        if (i < 3) pieces[i]->SetReady(true);
    }
    // The model must be back before the last SetReady, or that call would evaluate nothing.
    graph.gameModel = &driver.model();
    pieces[3]->SetReady(true);
    EXPECT_EQ(driver.foundWords, (std::vector<std::string>{"GO", "ON"}));
    // Two words completed together still give a single solve, and the puzzle moves on by one
    // phrase, not two.
    EXPECT_EQ(driver.solvedPhrases, (std::vector<int>{0}));
    EXPECT_EQ(driver.puzzle().phraseIndex, 1);
}

TEST(WordEvaluation, PreviewModeEvaluatesNothing) {
    testsupport::GameplayFakes fakes;
    // Set before the driver is built, so the preview applies from the start of play.
    DebugFlags::PREVIEW_ON = true;
    PuzzleDriver driver(OnePhrase("GOOD LUCK", "GO|OD LU|CK"));
    ASSERT_TRUE(driver.ok());
    driver.Start();
    // The portion stands at the answer layout, around the middle cell.
    EXPECT_EQ(driver.portions.at(0).pieces.size(), 4u);
    driver.BuildWord(0);
    EXPECT_TRUE(driver.foundWords.empty());
    EXPECT_TRUE(driver.herrings.empty());
    // The flag outlives this test, so it is put back for tests that run later in the same process.
    DebugFlags::PREVIEW_ON = false;
}

TEST(WordEvaluation, WordPiecesAreFoundInWordOrderForTheFirstMatchingCut) {
    testsupport::GameplayFakes fakes;
    // HELLO occurs with two different cuts, and HE is both a word of its own and the first piece
    // of HELLO.
    PuzzleDriver driver(OnePhrase("HELLO HE SAID HELLO", "HE|LLO HE SA|I|D H|ELLO"));
    ASSERT_TRUE(driver.ok());
    const ZLXPhraseModel& phrase = *driver.puzzle().phrases[0];
    auto texts = [](const std::vector<ZLXPieceModel*>& pieces) {
        std::vector<std::string> t;
        for (const ZLXPieceModel* p : pieces) t.push_back(p->ToString());
        return t;
    };
    // The first piece met fixes the cut: HE|LLO, not H|ELLO.
    EXPECT_EQ(texts(ZLXGameModel::FindWordPieces("HELLO", phrase, -1)), (std::vector<std::string>{"HE", "LLO"}));
    // A limit of -1 sets no bound on the number of pieces: SAID comes back with all three.
    EXPECT_EQ(texts(ZLXGameModel::FindWordPieces("SAID", phrase, -1)), (std::vector<std::string>{"SA", "I", "D"}));
    // At most one piece: words cut into more are left out.
    EXPECT_EQ(texts(ZLXGameModel::FindWordPieces("HELLO", phrase, 1)), std::vector<std::string>{});
    EXPECT_EQ(texts(ZLXGameModel::FindWordPieces("HE", phrase, 1)), (std::vector<std::string>{"HE"}));
    EXPECT_TRUE(driver.model().FindActiveWordPieces("HELLO", -1).empty());  // nothing on the board yet
}

}  // namespace
