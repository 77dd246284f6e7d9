// The results panel in the real executable, driven from outside: the
// tutorial's two words are dragged together by script (each drag read from
// the tree the run before dumped), the dumped tree then shows "Tap to
// continue", a scripted tap on its rectangle hands over, and the next dump
// shows the next puzzle's board with the panel gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "e2e/Executable.h"
#include "engine/core/Json.h"
#include "support/TestSupport.h"

namespace e2e {
namespace {

class ResultsExecutableTest : public ::testing::Test {
protected:
    // A headless run of the first start with the script so far, dumped at `after`.
    // The last frame goes to the build folder as e2e/results_exe_<name>.png.
    engine::json::Json Run(const std::string& name, double after) {
        const fs::path script = dir / (name + ".txt");
        testsupport::WriteFile(script, this->script);
        const fs::path tree = dir / (name + ".json");
        const fs::path picture = fs::path(ZELTO_BINARY_DIR) / "e2e" / ("results_exe_" + name + ".png");
        fs::create_directories(picture.parent_path());
        const int code = RunGame(
            {"--headless", "--seed", "5", "--data-dir", (dir / name).string(), "--input-script", script.string(),
             "--after", std::to_string(after), "--dump-tree", tree.string(), "--screenshot", picture.string()},
            dir / (name + ".log"));
        EXPECT_EQ(code, 0) << testsupport::ReadFile(dir / (name + ".log"));
        const std::optional<engine::json::Json> read = ReadTree(tree);
        EXPECT_TRUE(read) << tree;
        return read ? *read : engine::json::Json();
    }
    // Adds the drag that lays `second` right of `first` at `start` seconds.
    void Join(const DumpedPiece& first, const DumpedPiece& second, double start) {
        script += "# " + second.text + " beside " + first.text + "\n" +
                  DragLines(second, first.rect.right() + second.rect.width / 2, first.rect.centreY(), start);
    }
    // Two pieces on the board that spell `word` side by side, in word order.
    static std::optional<std::pair<DumpedPiece, DumpedPiece>> PairFor(const std::vector<DumpedPiece>& pieces,
                                                                      const std::string& word) {
        for (const DumpedPiece& a : pieces)
            for (const DumpedPiece& b : pieces)
                if (&a != &b && a.text + b.text == word) return std::pair{a, b};
        return std::nullopt;
    }

    testsupport::TempDir dir;
    std::string script = "# the tutorial played to its results\n" + StartLine();
};

TEST_F(ResultsExecutableTest, TappingTapToContinueBringsTheNextPuzzle) {
    // GOOD from the first portion.
    const auto good = PairFor(PiecesOf(Run("board", kBoardUp)), "GOOD");
    ASSERT_TRUE(good) << "the tutorial's first word is not on the board";
    Join(good->first, good->second, kBoardUp);

    // LUCK from the second portion, which comes once GOOD has left.
    const double luckAt = kBoardUp + 6.0;
    const auto luck = PairFor(PiecesOf(Run("second_portion", luckAt)), "LUCK");
    ASSERT_TRUE(luck) << "the tutorial's second word is not on the board";
    Join(luck->first, luck->second, luckAt + 0.2);

    // The puzzle is solved: the results offer "Tap to continue".
    const double resultsAt = luckAt + 9.0;
    const engine::json::Json results = Run("results", resultsAt);
    EXPECT_NE(testsupport::ReadFile(dir / "results.log").find("Found word: LUCK"), std::string::npos);
    const std::vector<const engine::json::Json*> prompts = FindByText(results, "Tap to continue");
    ASSERT_EQ(prompts.size(), 1u) << "no Tap to continue in the dumped tree";
    const ScreenRect prompt = RectOf(*prompts[0]);
    ASSERT_GT(prompt.width, 0.0f);
    EXPECT_TRUE(PiecesOf(results).empty());

    // The tap on the prompt hands over to the next puzzle.
    script += TapLine(resultsAt + 0.2, prompt.centreX(), prompt.centreY());
    const engine::json::Json next = Run("next", resultsAt + 7.0);
    EXPECT_TRUE(FindByText(next, "Tap to continue").empty()) << "the results stayed up";
    const std::vector<DumpedPiece> board = PiecesOf(next);
    EXPECT_FALSE(board.empty()) << "no board after the tap";
    for (const char* tutorial : {"GO", "OD"}) EXPECT_FALSE(Find(board, tutorial)) << tutorial << " still shows";
    const std::string log = testsupport::ReadFile(dir / "next.log");
    EXPECT_EQ(log.find("Could not find token word"), std::string::npos) << log;
}

}  // namespace
}  // namespace e2e
