// Letter pieces: side-by-side layout and tile widths, merging, cloning,
// adjacency in a word and taking over another piece's place.

#include <gtest/gtest.h>

#include <memory>

#include "config/AppConfig.h"
#include "core/model/TileGraph.h"
#include "gameplay/model/ZLXPieceModel.h"
#include "gameplay/model/ZLXTileGroupModel.h"
#include "gameplay/model/ZLXTileModel.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "support/GameStandIn.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using Tarnwick::ZeltoCore::Coord;
using Tarnwick::ZeltoCore::TileGraph;

// Builds small letter pieces by hand and checks their layout, merging, cloning, adjacency and
// place swapping. The label replaces real text measurement: it reports the fixture's `width` and
// logs each text it was asked for, so a layout test sets `width`, builds a piece through Piece()
// and then reads the tile widths and the log. Only the merge test needs a TileGraph; the others
// use pieces that stand on no board.
class FixedLabel : public IZLXPieceLabel {
public:
    // Keeps the address, not the value, so a test can change the width after the label has gone to
    // Services. The float has to outlive the label's use.
    explicit FixedLabel(float* width) : width_(width) {}
    float GetPreferredWidth(const std::string& text) override {
        texts.push_back(text);
        return *width_;
    }
    std::vector<std::string> texts;

private:
    float* width_;
};

// Lays single-byte letters in row 0, one column index each. Sizes are set once a tile is in the
// group, so the bounds have to be calculated after the loop.
std::unique_ptr<ZLXTileGroupModel> Group(const std::string& letters, Coord size = ZLXTileModel::kDefaultSize) {
    auto group = std::make_unique<ZLXTileGroupModel>();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        auto& tile = group->AddTile(std::make_unique<ZLXTileModel>(std::string(1, letters[i]), Coord(0, int(i))));
        static_cast<ZLXTileModel&>(tile).size = size;
    }
    group->CalculateBounds();
    return group;
}

std::unique_ptr<ZLXPieceModel> Piece(const std::string& letters) {
    auto piece = std::make_unique<ZLXPieceModel>();
    piece->AddTileGroup(Coord::zero, Group(letters));
    return piece;
}

std::vector<int> Widths(const ZLXPieceModel& piece) {
    std::vector<int> widths;
    for (const ZLXTileModel* tile : piece.GetTileSequence()) widths.push_back(tile->size.col);
    return widths;
}

class PieceModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = std::make_unique<AppConfig>();
        config->puzzlePieces.minCellWidth = 3;
        AppConfig::Set(std::move(config));
        auto label = std::make_unique<FixedLabel>(&width);
        labelPtr = label.get();
        Services::Install<IZLXPieceLabel>(std::move(label));
        // Without the running flag the layout does not ask the label at all and leaves the last
        // tile's size alone.
        testsupport::GameStandIn().running = true;
    }
    void TearDown() override {
        testsupport::ResetModelPorts();
        AppConfig::Unload();
    }
    float width = 0.0f;
    FixedLabel* labelPtr = nullptr;
};

TEST_F(PieceModelTest, TheLastTileTakesTheLabelWidthOfTheWholeText) {
    struct Case {
        std::string letters;
        float measured;
        std::vector<int> widths;
    };
    // With r the measured width rounded and raised to at least 3, and n letters, the last tile
    // gets r + 3 - n columns. ABC at 7.2 gives 7 + 3 - 3 = 7; A at 0.5 gives 3 + 3 - 1 = 5; eight
    // letters at 2.0 would give 3 + 3 - 8 = -2 and stop at 1. The letters before it take one
    // column each.
    const std::vector<Case> cases = {
        {"ABC", 7.2f, {1, 1, 7}},                      // r = 7: 7 + 3 - 3
        {"A", 0.5f, {5}},                              // below the minimum 3: r + 2
        {"ABCD", 4.5f, {1, 1, 1, 3}},                  // halves go to even: 4
        {"ABCD", 5.5f, {1, 1, 1, 5}},                  // 6
        {"ABCDEFGH", 2.0f, {1, 1, 1, 1, 1, 1, 1, 1}},  // never 0 or less columns
    };
    for (const Case& c : cases) {
        width = c.measured;
        auto piece = Piece(c.letters);
        EXPECT_EQ(Widths(*piece), c.widths) << c.letters << " at " << c.measured;
        EXPECT_EQ(piece->GetSize().row, 5) << c.letters;
    }
    width = 7.2f;
    EXPECT_EQ(Piece("ABC")->GetSize(), Coord(5, 9));
    EXPECT_EQ(labelPtr->texts.back(), "ABC");
}

TEST_F(PieceModelTest, OutsideTheGameTheLastTileKeepsItsSize) {
    testsupport::GameStandIn().running = false;
    auto piece = std::make_unique<ZLXPieceModel>();
    piece->AddTileGroup(Coord::zero, Group("ABC", Coord(5, 3)));
    // The tiles came in 3 wide; the ones before the last still shrink to 1.
    EXPECT_EQ(Widths(*piece), (std::vector<int>{1, 1, 3}));
    EXPECT_TRUE(labelPtr->texts.empty());
}

TEST_F(PieceModelTest, MergingLaysTheGroupsOutRightAfterThePreviousTile) {
    width = 2.0f;  // every single piece is r + 2 = 5 wide
    TileGraph graph;
    graph.RebuiltTileMap(Coord(40, 60));
    auto he = Piece("HE");
    auto llo = Piece("LLO");
    ASSERT_TRUE(graph.TryAddPiece(*he, Coord(0, 0)));
    ASSERT_TRUE(graph.TryAddPiece(*llo, Coord(0, 9)));
    width = 5.0f;
    // The whole text is measured anew: HELLO at 5 gives 5 + 3 - 5 = 3 for the O, while the E, 4
    // wide until now, shrinks to 1. That is why LLO's group starts at column 2.
    he->Merge({llo.get()});

    EXPECT_EQ(he->ToString(), "HELLO");
    EXPECT_EQ(Widths(*he), (std::vector<int>{1, 1, 1, 1, 3}));  // only the new last tile is wide
    EXPECT_EQ(he->tileGroups.at(1)->pieceCoord, Coord(0, 2));
    EXPECT_EQ(he->GetSize(), Coord(5, 7));
    EXPECT_EQ(labelPtr->texts.back(), "HELLO");
    // The merged piece stands on the board where its cells say.
    for (ZLXTileModel* tile : he->GetTileSequence()) EXPECT_EQ(graph.GetTile(tile->puzzleCoord()), tile);
    // The merged piece ends at column 6, so LLO's old cell has to be empty; `llo` still belongs to
    // the test but is off the board.
    EXPECT_EQ(graph.GetTile(Coord(0, 9)), nullptr);
    EXPECT_EQ(llo->tileGraph(), nullptr);
}

TEST_F(PieceModelTest, AClonesWordInfoIsItsOwn) {
    auto piece = Piece("GO");
    piece->startCoords = Coord(3, 4);
    piece->answerCoords = Coord(1, 2);
    piece->portionIndex = 2;
    piece->phraseSpawnIndex = 1;
    piece->phraseSolveIndex = 3;
    piece->isTokenPiece = true;
    piece->SetHinted();
    piece->GetTileSequence()[0]->wordInfo.push_back({"GOOD", 0, 3, 0, {2, 2}});

    std::unique_ptr<ZLXPieceModel> clone = piece->Clone();
    EXPECT_EQ(clone->ToString(), "GO");
    EXPECT_EQ(clone->startCoords, piece->startCoords);
    EXPECT_EQ(clone->answerCoords, Coord(1, 2));
    EXPECT_EQ(clone->portionIndex, 2);
    EXPECT_EQ(clone->phraseSpawnIndex, 1);
    EXPECT_EQ(clone->phraseSolveIndex, 3);
    EXPECT_TRUE(clone->isTokenPiece);
    EXPECT_FALSE(clone->isHinted());
    EXPECT_EQ(clone->defaultPiece, nullptr);
    EXPECT_EQ(clone->GetSize(), piece->GetSize());

    ZLXTileModel& cloned = *clone->GetTileSequence()[0];
    // The copied tiles have to lead back to the clone, not to the original piece.
    EXPECT_EQ(cloned.tileGroup->piece, clone.get());
    // Changes both the inner pattern and the outer list, so a copy sharing either with the
    // original would show.
    cloned.wordInfo[0].pattern.push_back(9);
    cloned.wordInfo.push_back({"GO", 1, 3, 0, {2}});
    ASSERT_EQ(piece->GetTileSequence()[0]->wordInfo.size(), 1u);
    EXPECT_EQ(piece->GetTileSequence()[0]->wordInfo[0].pattern, (std::vector<int>{2, 2}));
}

TEST_F(PieceModelTest, PiecesAreAdjacentWhenTheirEndsAreNeighboursInAWord) {
    auto left = Piece("GO");
    auto right = Piece("OD");
    // GO ends at position 1 of GOOD and OD begins at position 2; consecutive positions in the same
    // word of the same phrase make the pieces neighbours, whichever one is asked.
    left->GetTileSequence()[1]->wordInfo.push_back({"GOOD", 0, 0, 1, {2, 2}});
    right->GetTileSequence()[0]->wordInfo.push_back({"GOOD", 0, 0, 2, {2, 2}});
    EXPECT_TRUE(right->isAdjacent(*left));
    EXPECT_TRUE(left->isAdjacent(*right));
    right->GetTileSequence()[0]->wordInfo[0].phraseIndex = 1;
    EXPECT_FALSE(right->isAdjacent(*left));
}

TEST_F(PieceModelTest, OnlyAnIdenticalPieceTakesOverAnothersPlace) {
    struct Case {
        const char* name;
        std::string other;
        bool otherToken;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"identical", "CA", false, true},
        {"other token flag", "CA", true, false},
        {"other letters", "CO", false, false},
        {"other size", "CAT", false, false},
    };
    for (const Case& c : cases) {
        auto mine = Piece("CA");
        auto other = Piece(c.other);
        other->isTokenPiece = c.otherToken;
        mine->answerCoords = Coord(0, 0);
        other->answerCoords = Coord(2, 0);
        other->portionIndex = 1;
        // CA opens both CAN and CAT, so equal pieces can trade places: answer coordinates and word
        // info change hands, and `mine` takes over the other's portion.
        mine->GetTileSequence()[0]->wordInfo.push_back({"CAN", 2, 0, 0, {2, 1}});
        other->GetTileSequence()[0]->wordInfo.push_back({"CAT", 1, 0, 0, {2, 1}});
        int raised = 0;
        auto sub = other->onSubstituted.Subscribe([&] { ++raised; });

        EXPECT_EQ(mine->TrySubstituteWith(*other), c.taken) << c.name;
        if (c.taken) {
            EXPECT_EQ(mine->answerCoords, Coord(2, 0));
            EXPECT_EQ(mine->portionIndex, 1);
            EXPECT_EQ(other->answerCoords, Coord(0, 0));
            EXPECT_EQ(mine->GetTileSequence()[0]->wordInfo[0].word, "CAT");
            EXPECT_EQ(other->GetTileSequence()[0]->wordInfo[0].word, "CAN");
        } else {
            EXPECT_EQ(mine->GetTileSequence()[0]->wordInfo[0].word, "CAN") << c.name;
        }
        // The event comes from the piece passed in, once for a swap and not at all for a refusal.
        EXPECT_EQ(raised, c.taken ? 1 : 0) << c.name;
    }
    auto piece = Piece("CA");
    // A piece cannot trade places with itself, identical though it is.
    EXPECT_FALSE(piece->TrySubstituteWith(*piece));
}

}  // namespace
