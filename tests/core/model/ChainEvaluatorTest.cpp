#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GridFixture.h"
#include "core/model/ChainEvaluator.h"
#include "support/TestSupport.h"

using namespace gridtest;

namespace {

// Accepts every run (or those `accept` takes) with its text as data, and keeps
// the raw runs it was handed.
class TextEvaluator : public ChainEvaluator<CharTile, std::string> {
public:
    TextEvaluator(int minimum, bool down, bool right, bool up = false, bool left = false) {
        minimumChainLength = minimum;
        scanDown = down;
        scanRight = right;
        scanUp = up;
        scanLeft = left;
    }
    std::function<bool(std::vector<CharTile*>&)> accept;
    std::vector<std::vector<CharTile*>> raw;

protected:
    void PreprocessChain(std::vector<CharTile*>& chain) override { raw.push_back(chain); }
    bool TryEvaluateChain(std::vector<CharTile*>& chain, std::string& data) override {
        if (accept && !accept(chain)) return false;
        data = Text(chain);
        return true;
    }
};

std::vector<std::string> Texts(const std::vector<ChainResult<CharTile, std::string>>& results) {
    std::vector<std::string> out;
    for (const auto& r : results) {
        EXPECT_EQ(r.data, Text(r.chain));
        out.push_back(r.data);
    }
    return out;
}

}  // namespace

TEST(ChainEvaluator, DefaultsFindRunsOfFourDownAndRight) {
    // One ready piece of four tiles in a row.
    Board board = MakeBoard({"ABCD"});
    for (auto& tile : board['A'].tileGroups[0]->tiles) {
        auto* t = static_cast<CharTile*>(tile.get());
        t->ch = static_cast<char>('A' + t->localCoord.col);
    }
    TextEvaluator eval(4, true, true);
    eval.minimumChainLength = 4;
    EXPECT_EQ(Texts(eval.Evaluate(board.graph())), std::vector<std::string>{"ABCD"});
}

TEST(ChainEvaluator, RightwardRunsOfReadyTiles) {
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"two ready pieces side by side make one run", {"AABB"}, {"AABB"}},
        {"a piece that is not ready ends the run and starts none", {"AAbb"}, {"AA"}},
        {"a tile that is not ready just before the run keeps it from being reported", {"aBB"}, {}},
        {"a gap splits runs", {"AA.BB"}, {"AA", "BB"}},
        {"runs stay on their row", {"AA..", ".BB."}, {"AA", "BB"}},
        // C is two rows tall: its lower cell reaches into A's row and ends A's run.
        {"a taller tile from another row ends the run", {"..C", "AA|"}, {"C", "AA"}},
        {"a wide tile counts once per cell", {"A=B"}, {"AAB"}},
    };
    for (const Case& c : cases) {
        Board board = MakeBoard(c.picture);
        TextEvaluator eval(1, false, true);
        EXPECT_EQ(Texts(eval.Evaluate(board.graph())), c.runs) << c.what;
    }
}

TEST(ChainEvaluator, WideTileIsListedOncePerCellInTheRawRun) {
    Board board = MakeBoard({"A=B"});
    TextEvaluator eval(1, false, true);
    auto results = eval.Evaluate(board.graph());
    ASSERT_EQ(eval.raw.size(), 1u);
    ASSERT_EQ(eval.raw[0].size(), 3u);
    EXPECT_EQ(eval.raw[0][0], eval.raw[0][1]);
    EXPECT_NE(eval.raw[0][1], eval.raw[0][2]);
}

TEST(ChainEvaluator, ResultsComeInPieceTileAndDirectionOrder) {
    Board board = MakeBoard({"AB", "C."});
    TextEvaluator eval(1, true, true, true, true);
    // A starts runs down and right; B up, down and left; C up, left and right.
    EXPECT_EQ(Texts(eval.Evaluate(board.graph())),
              (std::vector<std::string>{"AC", "AB", "B", "B", "BA", "CA", "C", "C"}));
}

TEST(ChainEvaluator, HooksDecideAndResultsOutliveLaterEvaluations) {
    Board board = MakeBoard({"AABB.CC"});
    TextEvaluator eval(1, false, true);
    // Keep only the first two tiles of runs longer than two.
    eval.accept = [](std::vector<CharTile*>& chain) {
        if (chain.size() <= 2) return false;
        chain.resize(2);
        return true;
    };
    auto first = eval.Evaluate(board.graph());
    EXPECT_EQ(Texts(first), std::vector<std::string>{"AA"});

    eval.accept = [](std::vector<CharTile*>&) { return false; };
    EXPECT_TRUE(eval.Evaluate(board.graph()).empty());
    EXPECT_EQ(Texts(first), std::vector<std::string>{"AA"});  // still the copy of the first pass
}

TEST(ChainEvaluator, ReadyPieceOffTheMapIsLoggedAndSkipped) {
    testsupport::LogCapture log;
    Board board = MakeBoard({"AA.BB"});
    board.graph().ClearPiece(board['A']);  // lifted, yet still marked ready
    TextEvaluator eval(1, false, true);
    EXPECT_EQ(Texts(eval.Evaluate(board.graph())), std::vector<std::string>{"BB"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not find source tile"), 2);
}
