// The phrase box of the real executable, seen from outside: the tutorial's
// first word dragged together by an input script lands in its slot, and the
// dumped tree shows the slot filled with the word, inside the box.

#include <gtest/gtest.h>

#include <string>

#include "e2e/Executable.h"
#include "engine/core/Json.h"
#include "support/TestSupport.h"

namespace e2e {
namespace {

// The active filled labels of the phrase box's slots that read `text`.
int FilledSlotsReading(const engine::json::Json& tree, const std::string& text) {
    int count = 0;
    for (const engine::json::Json* object : FindByText(tree, text)) {
        const std::string path = (*object)["path"].get<std::string>();
        if (path.find("PhraseBox/") != std::string::npos && path.ends_with("Filled/FilledLabel")) ++count;
    }
    return count;
}

TEST(PhraseBoxExecutableTest, ADraggedWordsSlotShowsTheWordInTheDumpedTree) {
    testsupport::TempDir dir;
    const fs::path before = dir / "before.json";
    testsupport::WriteFile(dir / "start.txt", StartLine());
    ASSERT_EQ(
        RunGame({"--headless", "--data-dir", (dir / "first").string(), "--input-script", (dir / "start.txt").string(),
                 "--after", std::to_string(kBoardUp), "--dump-tree", before.string()},
                dir / "first.log"),
        0)
        << testsupport::ReadFile(dir / "first.log");
    const auto board = ReadTree(before);
    ASSERT_TRUE(board);
    // Two empty slots, GOOD and LUCK, wait in the box; nothing is filled yet.
    const engine::json::Json* box = FindObject(*board, "PhraseBox/Phrase");
    ASSERT_TRUE(box);
    EXPECT_EQ(FilledSlotsReading(*board, "GOOD"), 0);
    const std::vector<DumpedPiece> pieces = PiecesOf(*board);
    const DumpedPiece* go = Find(pieces, "GO");
    const DumpedPiece* od = Find(pieces, "OD");
    ASSERT_TRUE(go && od) << "pieces on the board: " << pieces.size();
    testsupport::WriteFile(dir / "drag.txt", DragScript("OD dragged beside GO", *od,
                                                        go->rect.right() + od->rect.width / 2, go->rect.centreY()));

    const fs::path after = dir / "after.json";
    ASSERT_EQ(
        RunGame({"--headless", "--data-dir", (dir / "second").string(), "--input-script", (dir / "drag.txt").string(),
                 "--after", std::to_string(kBoardUp + 4.0f), "--dump-tree", after.string()},
                dir / "second.log"),
        0)
        << testsupport::ReadFile(dir / "second.log");
    const auto played = ReadTree(after);
    ASSERT_TRUE(played);
    ASSERT_EQ(FilledSlotsReading(*played, "GOOD"), 1) << testsupport::ReadFile(dir / "second.log");
    // The filled slot lies inside the box on screen.
    const engine::json::Json* filledBox = FindObject(*played, "PhraseBox/Phrase");
    ASSERT_TRUE(filledBox);
    const ScreenRect boxRect = RectOf(*filledBox);
    for (const engine::json::Json* object : FindByText(*played, "GOOD")) {
        if (!(*object)["path"].get<std::string>().ends_with("Filled/FilledLabel")) continue;
        const ScreenRect slot = RectOf(*object);
        EXPECT_GE(slot.x, boxRect.x);
        EXPECT_LE(slot.right(), boxRect.right());
        EXPECT_GE(slot.centreY(), boxRect.y);
        EXPECT_LE(slot.centreY(), boxRect.y + boxRect.height);
    }
}

}  // namespace
}  // namespace e2e
