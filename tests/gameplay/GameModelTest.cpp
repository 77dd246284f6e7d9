// Building a game model from a pack, early-spawning pieces, portions and
// their placement, and the tutorial's movement rule.

#include <gtest/gtest.h>

#include "gameplay/GameplayFakes.h"
#include "gameplay/PuzzleDriver.h"
#include "gameplay/ports/IZLXBoardView.h"
#include "support/TestSupport.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using engine::json::OrderedJson;
using Tarnwick::ZeltoCore::Coord;
using testsupport::PuzzleDriver;
using testsupport::RecordBuilder;

// Each record is copied into its own shared, read-only object, so changing the source record
// afterwards leaves the pack alone, and a test can compare model->data with an entry of
// pack.content.
ZLXPuzzlePack Pack(const std::vector<OrderedJson>& records) {
    ZLXPuzzlePack pack{{"classic_2", ZLXGameMode::Classic}, {}};
    for (const auto& r : records) pack.content.push_back(std::make_shared<const OrderedJson>(r));
    return pack;
}

// Keeps the order of the list, so a comparison checks where a piece stands as well as that it is
// there.
std::vector<std::string> Texts(const std::vector<std::unique_ptr<ZLXPieceModel>>& pieces) {
    std::vector<std::string> texts;
    for (const auto& p : pieces) texts.push_back(p->ToString());
    return texts;
}

// Three phrases; the piece NI of phrase 2 spawns during phrase 1.
OrderedJson ThreePhrases(int earlyPortion = 0) {
    RecordBuilder b;
    b.Add({"SWEET DREAMS", "SW|EET DR|EAMS", {}, "", ""});
    b.Add({"SLEEP TIGHT", "SL|EEP TI|GHT", {}, "", ""});
    b.Add({"GOOD NIGHT", "GO|OD <NI>|GHT", {}, "", ""});
    OrderedJson record = b.Build();
    // The cut gives GO, OD, NI, GHT, so piece 2 is NI. With 1 it lies in a portion that none of
    // phrase 1's own pieces has.
    record["phrases"][2]["pieces"][2]["portionIndex"] = earlyPortion;
    return record;
}

TEST(GameModelParse, RefusesAPuzzleIndexPastThePackAndClampsThePhrase) {
    const ZLXPuzzlePack pack = Pack({ThreePhrases()});
    EXPECT_FALSE(ZLXGameModel::Parse(&pack, 1, 0));
    EXPECT_FALSE(ZLXGameModel::Parse(&pack, -1, 0));
    EXPECT_FALSE(ZLXGameModel::Parse(nullptr, 0, 0));
    // 9 is brought back to 2, the last of three phrases, whereas a puzzle index out of range gives
    // no model at all.
    std::unique_ptr<ZLXGameModel> model = ZLXGameModel::Parse(&pack, 0, 9);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->puzzleModel->phraseIndex, 2);
    EXPECT_EQ(model->gameMode, ZLXGameMode::Classic);
    EXPECT_EQ(model->data, pack.content[0]);
    // Puzzle index 0 exists in this pack, so the refusal comes from the record having no phrase to
    // start at.
    const ZLXPuzzlePack empty = Pack({*engine::json::ParseOrdered(R"({"phrases": []})", "test")});
    EXPECT_FALSE(ZLXGameModel::Parse(&empty, 0, 0));
}

TEST(GameModelParse, EarlySpawnsMoveIntoThePhraseTheySpawnInFromTheStartPhraseOn) {
    const ZLXPuzzlePack pack = Pack({ThreePhrases()});
    // With either start, phrase 1 is still to be played, so NI is appended after that phrase's own
    // four pieces and taken out of phrase 2.
    for (int start : {0, 1}) {
        std::unique_ptr<ZLXGameModel> model = ZLXGameModel::Parse(&pack, 0, start);
        ASSERT_TRUE(model);
        const auto& phrases = model->puzzleModel->phrases;
        EXPECT_EQ(Texts(phrases[1]->pieces->defaultPieces), (std::vector<std::string>{"SL", "EEP", "TI", "GHT", "NI"}));
        EXPECT_EQ(Texts(phrases[1]->pieces->pieces), Texts(phrases[1]->pieces->defaultPieces));
        EXPECT_EQ(Texts(phrases[2]->pieces->defaultPieces), (std::vector<std::string>{"GO", "OD", "GHT"}));
        EXPECT_FALSE(phrases[1]->isBubbled());
        // -1 stands until the first portion is added.
        EXPECT_EQ(phrases[1]->portionIndex, -1);
    }
    std::unique_ptr<ZLXGameModel> model = ZLXGameModel::Parse(&pack, 0, 2);
    ASSERT_TRUE(model);
    // Phrase 1 is already behind this start, so NI stays with phrase 2 in its authored place
    // between OD and GHT.
    EXPECT_EQ(Texts(model->puzzleModel->phrases[2]->pieces->defaultPieces),
              (std::vector<std::string>{"GO", "OD", "NI", "GHT"}));
    EXPECT_TRUE(model->puzzleModel->phrases[2]->isBubbled());
}

TEST(GameModelParse, AMovedPieceOfALaterPortionStillComesOntoTheBoard) {
    // NI belongs to portion 1, which phrase 1 would not have without it.
    testsupport::GameplayFakes fakes;
    PuzzleDriver driver(ThreePhrases(1));
    ASSERT_TRUE(driver.ok());
    // The pieces SL, EEP, TI and GHT are all in portion 0; NI brings portion 1 with it.
    EXPECT_EQ(driver.puzzle().phrases[1]->pieces->numPortions(), 2);
    driver.Start();
    ASSERT_TRUE(driver.PlayToEnd());
    // Three phrases of two words each.
    EXPECT_EQ(driver.foundWords.size(), 6u);
    // Phrase 1 is complete before its second portion: NI comes with the next
    // phrase's first portion.
    ASSERT_EQ(driver.portions.size(), 3u);
    EXPECT_EQ(driver.portions[2].phraseIndex, 2);
    // GO, OD and GHT, with NI carried over and put last.
    EXPECT_EQ(driver.portions[2].pieces.size(), 4u);
    EXPECT_EQ(driver.portions[2].pieces.back(), "NI");
}

TEST(GameModelParse, ResumingAtALaterPhraseStillBringsItsEarlySpawnedPieces) {
    testsupport::GameplayFakes fakes;
    // The level and the driver must be given the same start phrase; the driver gets it as its
    // second argument.
    fakes.level.phraseIndex = 2;
    // NI (portion 1) would have spawned during phrase 1; its word is cut
    // across portions 0 and 1.
    PuzzleDriver driver(ThreePhrases(1), 2);
    ASSERT_TRUE(driver.ok());
    EXPECT_EQ(driver.puzzle().phrases[2]->pieces->numPortions(), 2);
    driver.Start();
    // Two portions are counted, yet the first delivery already holds all four pieces, because
    // NIGHT cannot be spelled without NI.
    ASSERT_EQ(driver.portions.size(), 1u);
    EXPECT_EQ(driver.portions[0].pieces.size(), 4u);
    ASSERT_TRUE(driver.PlayToEnd());
    // The words of the two skipped phrases are not played or reported.
    EXPECT_EQ(driver.foundWords, (std::vector<std::string>{"GOOD", "NIGHT"}));
}

// The starts, as (row, col), are (0, 0), (0, 10) and (6, 5). A piece lands at its start minus the
// centre plus the target. The centre equals the mean of the starts: (0+0+6)/3 = 2 and (0+10+5)/3 =
// 5.
TEST(GameModelPortions, AuthoredPlacesAreKeptAroundTheTargetRelativeToTheWholePhrase) {
    OrderedJson record = *engine::json::ParseOrdered(R"({"phrases": [{"phrase": "AB CD EF", "pieces": [
        {"startCoords": {"col": 0, "row": 0}, "answerCoords": {"col": 0, "row": 0}, "phraseSolveIndex": 0,
         "tiles": [{"value": "A", "localCoords": {"col": 0, "row": 0}}, {"value": "B", "localCoords": {"col": 1, "row": 0}}]},
        {"startCoords": {"col": 10, "row": 0}, "answerCoords": {"col": 0, "row": 1},
         "tiles": [{"value": "C", "localCoords": {"col": 0, "row": 0}}, {"value": "D", "localCoords": {"col": 1, "row": 0}}]},
        {"startCoords": {"col": 5, "row": 6}, "answerCoords": {"col": 0, "row": 2}, "portionIndex": 1,
         "tiles": [{"value": "E", "localCoords": {"col": 0, "row": 0}}, {"value": "F", "localCoords": {"col": 1, "row": 0}}]}
        ]}]})",
                                                     "test");
    testsupport::GameplayFakes fakes;
    PuzzleDriver driver(record);
    ASSERT_TRUE(driver.ok());
    // The map is made large first, so that the authored places lie on it and the exact coordinates
    // can be checked.
    driver.graph().RebuiltTileMap(Coord(60, 80));
    ZLXGameModel& model = driver.model();
    std::vector<std::vector<ZLXPieceModel*>> added;
    auto sub = model.onAddPieces.Subscribe([&](const std::vector<ZLXPieceModel*>& p) { added.push_back(p); });
    const auto& pieces = model.puzzleModel->phrases[0]->pieces->pieces;

    model.AddPortion(Coord::zero);
    // The centre is (2, 5) over all three pieces, not only this portion's two.
    EXPECT_EQ(pieces[0]->puzzleCoord, Coord(-2, -5));
    // (0, 10) less (2, 5). With a centre over this portion's two pieces alone, (0, 5), it would
    // stand at (0, 5) instead.
    EXPECT_EQ(pieces[1]->puzzleCoord, Coord(-2, 5));
    // A piece has no tile graph until its portion is added.
    EXPECT_EQ(pieces[2]->tileGraph(), nullptr);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].size(), 2u);
    EXPECT_FALSE(model.hasCompletedPortion());
    EXPECT_FALSE(driver.graph().ignorePlacementLimits);

    model.AddPortion(Coord(1, 1));
    // (6, 5) less (2, 5) is (4, 0), and the target adds (1, 1). The centre is the same for both
    // portions, so pieces added around one target keep their authored distances across portions.
    EXPECT_EQ(pieces[2]->puzzleCoord, Coord(5, 1));
    EXPECT_FALSE(driver.phrase()->hasNextPortion());

    // A portion no piece has: an empty list.
    model.AddPortion(Coord::zero);
    // The event is raised for an empty portion too, so a subscriber must cope with an empty list.
    ASSERT_EQ(added.size(), 3u);
    EXPECT_TRUE(added[2].empty());
}

TEST(GameModelPortions, EveryPieceOfACrowdedPortionComesOntoTheBoard) {
    // Sixteen scattered pieces with three cells of room each do not fit the
    // drop search around the middle cell of a small board.
    RecordBuilder b;
    b.scattered = true;
    b.Add({"ABCDEF GHIJKL MNOPQR STUVWX", "AB|CD|EF GH|IJ|KL MN|OP|QR ST|UV|WX", {}, "", ""});
    b.Add({"ABCD", "AB|CD", {}, "", ""});
    OrderedJson record = b.Build();
    // Copies AB, CD, AB, CD. They are listed under the second phrase because a piece must stand
    // under the phrase it solves; only the spawn index points to phrase 0.
    for (int i = 0; i < 4; ++i) {  // four more pieces for the first phrase
        // Taken by value: the push_back below may move the array's elements, which would leave a
        // reference dangling.
        OrderedJson piece = record["phrases"][1]["pieces"][i % 2];
        piece["phraseSpawnIndex"] = 0;
        record["phrases"][1]["pieces"].push_back(piece);
    }
    // Drops the two originals; after the first erase the second one has moved to index 0. The four
    // early pieces stay, which makes 12 + 4 = 16 for phrase 0.
    record["phrases"][1]["pieces"].erase(0);
    record["phrases"][1]["pieces"].erase(0);
    testsupport::GameplayFakes fakes;
    PuzzleDriver driver(record);
    ASSERT_TRUE(driver.ok());
    ASSERT_EQ(driver.phrase()->pieces->pieces.size(), 16u);
    driver.graph().RebuiltTileMap(Coord(30, 40));
    // Capturing starts after the setup, so the count below covers only what AddPortion logs.
    testsupport::LogCapture log;
    driver.model().AddPortion(Coord::zero);

    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not add piece"), 0);
    EXPECT_EQ(driver.graph().pieces().size(), 16u);
    for (const auto& piece : driver.phrase()->pieces->pieces) {
        ASSERT_EQ(piece->tileGraph(), &driver.graph()) << piece->ToString();
        for (const ZLXTileModel* tile : piece->GetTileSequence()) {
            // A tile covers size.row by size.col cells. Checking each of them exposes overlaps,
            // since a cell can return only one tile.
            for (int r = 0; r < tile->size.row; ++r) {
                for (int c = 0; c < tile->size.col; ++c)
                    EXPECT_EQ(driver.graph().GetTile(tile->puzzleCoord() + Coord(r, c)), tile) << piece->ToString();
            }
        }
    }
}

// Every tile of the pieces entered on the board reads as its own in the tile map.
void ExpectEntered(Tarnwick::ZeltoCore::TileGraph& graph, const std::vector<ZLXPieceModel*>& pieces) {
    // Leave a held piece out of the list: its cells are off the map and would fail here.
    for (const ZLXPieceModel* piece : pieces) {
        for (const ZLXTileModel* tile : piece->GetTileSequence()) {
            for (int r = 0; r < tile->size.row; ++r) {
                for (int c = 0; c < tile->size.col; ++c)
                    EXPECT_EQ(graph.GetTile(tile->puzzleCoord() + Coord(r, c)), tile) << piece->ToString();
            }
        }
    }
}

TEST(GameModelPortions, APortionThatRebuildsTheMapLeavesAHeldPieceOffItUntilItIsDropped) {
    // The second portion's twelve pieces do not fit a small map around the
    // middle: the map is rebuilt while the player holds the first piece.
    RecordBuilder b;
    b.scattered = true;
    // A and B form portion 0. The other four words, cut in three each, make the twelve pieces of
    // portion 1.
    b.Add({"AB CDEFGH IJKLMN OPQRST UVWXYZ", "A|B CD|EF|GH IJ|KL|MN OP|QR|ST UV|WX|YZ", {0, 1, 1, 1, 1}, "", ""});
    testsupport::GameplayFakes fakes;
    PuzzleDriver driver(b.Build());
    ASSERT_TRUE(driver.ok());
    Tarnwick::ZeltoCore::TileGraph& graph = driver.graph();
    graph.RebuiltTileMap(Coord(20, 30));
    driver.model().AddPortion(Coord::zero);
    ASSERT_EQ(graph.pieces().size(), 2u);
    // The graph lists pieces by their base type; the assert below stops the test if the cast gives
    // null.
    auto* held = dynamic_cast<ZLXPieceModel*>(graph.pieces().front());
    ASSERT_TRUE(held);
    // Noted before the pick-up, because the drop at the end goes back to this place.
    const Coord heldAt = held->puzzleCoord;
    // Frees the cells but keeps the piece in pieces(). That is why 2 + 12 = 14 are counted below
    // and the held one has to be filtered out of others.
    graph.ClearPiece(*held);  // picked up
    const Coord mapBefore = graph.tileMapSize;

    testsupport::LogCapture log;
    driver.model().AddPortion(Coord::zero);
    ASSERT_EQ(graph.pieces().size(), 14u);
    // If the size had not changed, the checks that follow would say nothing about a rebuild.
    ASSERT_NE(graph.tileMapSize, mapBefore) << "the portion fitted without a rebuild";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "clash"), 0);
    std::vector<ZLXPieceModel*> others;
    for (auto* p : graph.pieces())
        if (p != held) others.push_back(dynamic_cast<ZLXPieceModel*>(p));
    ExpectEntered(graph, others);
    for (const ZLXTileModel* tile : held->GetTileSequence())
        EXPECT_NE(graph.GetTile(tile->puzzleCoord()), tile) << "the held piece was put back on the map";

    // The drop enters the held piece where it is free and takes no cell of another piece.
    ASSERT_TRUE(graph.TryMovePiece(*held, heldAt, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "clash"), 0);
    // Now all fourteen must read back, so a drop that took a neighbour's cell would show up as a
    // failure of that neighbour.
    others.push_back(held);
    ExpectEntered(graph, others);
}

// Claims to be a tutorial board and returns the preset candidates whichever piece is asked about.
class TutorialBoard : public IZLXBoardView {
public:
    std::vector<SnapCandidate> candidates;
    bool isTutorial() const override { return true; }
    std::vector<SnapCandidate> GetSnapCandidates(const Tarnwick::ZeltoCore::PieceModel&) const override {
        return candidates;
    }
};

TEST(GameModelTutorial, PiecesJoinOnlyOnTheirOwnSideDuringTheFirstPuzzle) {
    struct Case {
        int portion;
        std::string fragment;
        bool isLeft;
        bool allowed;
    };
    // In portion 0, GO joins only with isLeft false and OD only with true; in portion 1 the same
    // holds for LU and CK. A fragment is free outside its own portion: LU with true passes in
    // portion 0 but fails in portion 1.
    const std::vector<Case> cases = {
        {0, "GO", false, true},  {0, "GO", true, false}, {0, "OD", true, true},  {0, "OD", false, false},
        {0, "LU", true, true},   {1, "LU", false, true}, {1, "LU", true, false}, {1, "CK", true, true},
        {1, "CK", false, false}, {1, "GO", true, true},  {2, "GO", true, true},  {2, "CK", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZLXGameModel::TutorialAllows(c.portion, c.fragment, c.isLeft), c.allowed)
            << c.portion << " " << c.fragment << " " << c.isLeft;
    }

    testsupport::GameplayFakes fakes;
    RecordBuilder b;
    b.Add({"GOOD LUCK", "GO|OD LU|CK", {0, 1}, "", ""});
    PuzzleDriver driver(b.Build());
    ASSERT_TRUE(driver.ok());
    driver.Start();
    // at() throws when GO is not on the board, so the test fails before the reference is used.
    ZLXPieceModel& go = *driver.OnBoard("GO").at(0);
    EXPECT_TRUE(driver.model().AllowPieceMovement(go, Coord(3, 3)));  // no tutorial: the base rule
    TutorialBoard board;
    // From here the model finds a tutorial board, and portion 0 is the one in play, so GO's side
    // rule applies.
    Services::Lend<IZLXBoardView>(&board);
    EXPECT_FALSE(driver.model().AllowPieceMovement(go, Coord(3, 3)));  // no candidate
    // The first candidate alone would be allowed, as the next check shows; it takes exactly one
    // candidate for a move to pass.
    board.candidates = {{false}, {true}};
    EXPECT_FALSE(driver.model().AllowPieceMovement(go, Coord(3, 3)));  // two candidates
    board.candidates = {{false}};
    EXPECT_TRUE(driver.model().AllowPieceMovement(go, Coord(3, 3)));
    board.candidates = {{true}};
    EXPECT_FALSE(driver.model().AllowPieceMovement(go, Coord(3, 3)));
    // The board is a local, so the loan has to end before it is destroyed. The checks since the
    // loan are EXPECTs, which carry on after a failure, so this line is still reached.
    Services::Lend<IZLXBoardView>(nullptr);
}

}  // namespace
