// The zelto executable driven from outside, as a player would: one headless
// run starts play from the welcome screen and dumps the scene tree once the
// first board is up, a second run from the same first start plays a drag read
// from that tree through --input-script and dumps the tree again while the
// piece is held.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/Executable.h"
#include "engine/core/Json.h"
#include "support/TestSupport.h"

namespace e2e {
namespace {

class ExecutableTest : public ::testing::Test {
protected:
    // Runs the game to its board with the tree dumped, reads the tutorial's
    // pieces GO and OD from it, and writes the tutorial's move to drag.txt:
    // OD pressed at its middle and let go with its left end at GO's right end.
    void DumpTheBoardAndScriptTheTutorialMove() {
        const fs::path before = dir / "before.json";
        testsupport::WriteFile(dir / "start.txt", StartLine());
        ASSERT_EQ(
            RunGame({"--headless", "--data-dir", (dir / "first").string(), "--input-script",
                     (dir / "start.txt").string(), "--after", std::to_string(kBoardUp), "--dump-tree", before.string()},
                    dir / "first.log"),
            0)
            << testsupport::ReadFile(dir / "first.log");
        const auto read = ReadTree(before);
        ASSERT_TRUE(read);
        tree = *read;
        pieces = PiecesOf(tree);
        // The tutorial's first word, GOOD, in two pieces.
        go = Find(pieces, "GO");
        od = Find(pieces, "OD");
        ASSERT_TRUE(go && od) << "pieces on the board: " << pieces.size();
        testsupport::WriteFile(dir / "drag.txt", DragScript("OD dragged beside GO", *od,
                                                            go->rect.right() + od->rect.width / 2, go->rect.centreY()));
    }

    testsupport::TempDir dir;
    engine::json::Json tree;
    std::vector<DumpedPiece> pieces;
    const DumpedPiece* go = nullptr;
    const DumpedPiece* od = nullptr;
};

TEST_F(ExecutableTest, APlayerReadsThePiecesFromTheDumpedTreeAndDragsOneByScript) {
    ASSERT_NO_FATAL_FAILURE(DumpTheBoardAndScriptTheTutorialMove());
    // The shipped content starts without complaint about themes or token pictures.
    const std::string firstLog = testsupport::ReadFile(dir / "first.log");
    EXPECT_EQ(firstLog.find("no theme asset"), std::string::npos) << firstLog;
    EXPECT_EQ(firstLog.find("Unknown sprite sheet"), std::string::npos) << firstLog;
    EXPECT_EQ(tree["screen"]["width"].get<int>(), 540);

    // The second run is dumped mid-drag: OD is held under the finger, lifted
    // onto the active pieces' layer, and has followed it towards GO.
    const fs::path during = dir / "during.json";
    ASSERT_EQ(
        RunGame({"--headless", "--data-dir", (dir / "second").string(), "--input-script", (dir / "drag.txt").string(),
                 "--after", std::to_string(kBoardUp + 0.3f), "--dump-tree", during.string()},
                dir / "second.log"),
        0)
        << testsupport::ReadFile(dir / "second.log");
    const auto held = ReadTree(during);
    ASSERT_TRUE(held);
    const std::vector<DumpedPiece> now = PiecesOf(*held);
    const DumpedPiece* moving = Find(now, "OD");
    const DumpedPiece* still = Find(now, "GO");
    ASSERT_TRUE(moving && still);
    EXPECT_EQ(moving->layer, "PieceActive");
    EXPECT_EQ(still->layer, "PiecePlaced");
    EXPECT_GT(moving->rect.centreY() - od->rect.centreY(), 50.0f);
    EXPECT_LT(moving->rect.centreX() - od->rect.centreX(), -20.0f);
    EXPECT_FLOAT_EQ(still->rect.x, go->rect.x);
}

// The tutorial's move played from outside: OD let go where the dumped tree
// shows GO's right end joins the word, which leaves the board.
TEST_F(ExecutableTest, TheScriptedWordLeavesTheBoard) {
    ASSERT_NO_FATAL_FAILURE(DumpTheBoardAndScriptTheTutorialMove());
    // A while after the drop the word has been found and its pieces have left the board.
    const fs::path after = dir / "after.json";
    ASSERT_EQ(
        RunGame({"--headless", "--data-dir", (dir / "second").string(), "--input-script", (dir / "drag.txt").string(),
                 "--after", std::to_string(kBoardUp + 4.0f), "--dump-tree", after.string()},
                dir / "second.log"),
        0)
        << testsupport::ReadFile(dir / "second.log");
    const std::string log = testsupport::ReadFile(dir / "second.log");
    EXPECT_NE(log.find("Found word: GOOD"), std::string::npos) << log;
    const auto played = ReadTree(after);
    ASSERT_TRUE(played);
    const std::vector<DumpedPiece> left = PiecesOf(*played);
    EXPECT_FALSE(Find(left, "GO")) << "GO stayed on the board";
    EXPECT_FALSE(Find(left, "OD")) << "OD stayed on the board";
}

// With one seed and one input script two runs from an empty data folder end on the same scene tree; another
// seed scatters the pieces elsewhere. The pieces of this puzzle have no authored places: where they land is drawn.
TEST_F(ExecutableTest, ASeedRepeatsARun) {
    testsupport::WriteFile(dir / "touch.txt", "# a drag across the board\n" + std::to_string(kBoardUp) +
                                                  " press 270 600\n" + std::to_string(kBoardUp + 0.2f) +
                                                  " move 320 660\n" + std::to_string(kBoardUp + 0.4f) +
                                                  " release 320 660\n");
    const auto run = [&](const std::string& name, const std::string& seed) -> std::string {
        const fs::path tree = dir / (name + ".json");
        const int code = RunGame({"--headless", "--data-dir", (dir / name).string(), "--puzzle", "classic_2:0",
                                  "--seed", seed, "--input-script", (dir / "touch.txt").string(), "--after",
                                  std::to_string(kBoardUp + 2.0f), "--dump-tree", tree.string()},
                                 dir / (name + ".log"));
        EXPECT_EQ(code, 0) << testsupport::ReadFile(dir / (name + ".log"));
        return testsupport::ReadFile(tree);
    };
    const std::string first = run("first", "7");
    const std::string second = run("second", "7");
    ASSERT_FALSE(first.empty());
    const auto tree = ReadTree(dir / "first.json");
    ASSERT_TRUE(tree);
    EXPECT_GT(PiecesOf(*tree).size(), 1u);
    EXPECT_EQ(first, second);
    EXPECT_NE(run("other", "8"), first);
}

TEST_F(ExecutableTest, ABadInputScriptIsRefusedBeforeTheGameStarts) {
    const int code = RunGame({"--headless", "--data-dir", (dir / "data").string(), "--input-script",
                              E2eData("bad_script.txt").string(), "--after", "1"},
                             dir / "bad.log");
    EXPECT_EQ(code, 2);
    const std::string log = testsupport::ReadFile(dir / "bad.log");
    EXPECT_NE(log.find("bad_script.txt"), std::string::npos) << log;
    EXPECT_NE(log.find("bad_script.txt:3:"), std::string::npos) << log;
}

// A player who allowed reminders: the start clears the shown ones, and the
// puzzle load replaces the stale plan with the reminders of the day.
TEST_F(ExecutableTest, ThePuzzleLoadPlansTheRemindersAndTheStartClearsTheShownOnes) {
    const fs::path data = dir / "data";
    testsupport::WriteFile(data / "prefs.json", R"({"Settings_Notifications": {"i": 1}})");
    testsupport::WriteFile(data / "notifications.json", R"({
      "permission": "granted", "channel": null,
      "scheduled": [{"id": 1, "channel": "phrases_default_channel", "title": "stale", "text": "",
                     "smallIcon": "", "largeIcon": "", "fireTime": "2100-01-01 00:00:00", "seconds": 1}],
      "shown": [{"id": 2, "channel": "phrases_default_channel", "title": "old", "text": "",
                 "smallIcon": "", "largeIcon": "", "fireTime": "2000-01-01 00:00:00", "seconds": 1}],
      "settingsOpened": 0, "nextId": 3})");
    testsupport::WriteFile(dir / "start.txt", StartLine());
    ASSERT_EQ(RunGame({"--headless", "--data-dir", data.string(), "--input-script", (dir / "start.txt").string(),
                       "--after", std::to_string(kBoardUp)},
                      dir / "run.log"),
              0)
        << testsupport::ReadFile(dir / "run.log");
    const auto file = engine::json::Parse(testsupport::ReadFile(data / "notifications.json"), "test");
    ASSERT_TRUE(file);
    EXPECT_TRUE((*file)["shown"].empty());
    EXPECT_EQ((*file)["channel"]["id"], "phrases_default_channel");
    const auto& scheduled = (*file)["scheduled"];
    ASSERT_FALSE(scheduled.empty());
    bool coins = false;
    for (const auto& n : scheduled) {
        EXPECT_NE(n["title"], "stale");
        EXPECT_GE(n["seconds"].get<std::int64_t>(), 1);
        coins = coins || n["title"] == "Free coins!";
    }
    EXPECT_TRUE(coins) << engine::json::Dump(scheduled, 1);
}

// Saves that once stopped every start: each is put in a fresh data folder, and
// the game must start, say what is wrong and show its menus.
TEST_F(ExecutableTest, HostileSavesAreReportedAndTheGameReachesItsMenus) {
    struct Case {
        const char* fixture;
        std::vector<std::string> logged;
        std::string script;  // what the player does on the first screen
        bool board;          // play begins
    };
    // The title offers its bundle first: Escape declines it, Return plays.
    const std::string play = KeyLine(kMenuUp, "Escape") + KeyLine(kMenuUp + 0.5, "Return");
    const Case cases[] = {
        // 60,000 nested arrays: refused as unreadable and moved aside; a first run.
        {"deep_nesting.save", {"invalid JSON (nested", "moved the unreadable zeltophrases.save"}, "", false},
        // Chapter 2147483647: every chapter done, and one report per chapter achievement.
        {"huge_chapter.save", {"the saved chapter index 2147483647 lies past the 26 chapter achievements"}, "", false},
        // Puzzle 999 of the tutorial chapter: the title's play plays the next puzzle that exists.
        {"missing_position.save", {"(chapter 0 puzzle 999 phrase 0) is not in the content"}, play, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const fs::path data = dir / c.fixture;
        fs::create_directories(data / "savegames");
        fs::copy_file(E2eData(c.fixture), data / "savegames" / "zeltophrases.save");
        const fs::path tree = dir / (std::string(c.fixture) + ".json");
        const fs::path log = dir / (std::string(c.fixture) + ".log");
        const fs::path script = dir / (std::string(c.fixture) + ".txt");
        testsupport::WriteFile(script, c.script);
        ASSERT_EQ(RunGame({"--headless", "--data-dir", data.string(), "--input-script", script.string(), "--after",
                           std::to_string(kBoardUp), "--dump-tree", tree.string()},
                          log),
                  0)
            << testsupport::ReadFile(log);
        const std::string text = testsupport::ReadFile(log);
        for (const std::string& line : c.logged) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        const auto dumped = ReadTree(tree);
        ASSERT_TRUE(dumped);
        if (c.board) {
            EXPECT_FALSE(PiecesOf(*dumped).empty()) << "no board came up";
        } else {
            EXPECT_TRUE(FindObject(*dumped, "Screens/Title") || FindObject(*dumped, "Screens/Welcome"))
                << "no menu came up";
        }
    }
}

TEST_F(ExecutableTest, FoldersThatAreNotWhatTheySeemEndTheRunWithTheReason) {
    // A data folder that is a regular file: not a second process's lock.
    testsupport::WriteFile(dir / "plain-file", "x");
    EXPECT_EQ(RunGame({"--headless", "--data-dir", (dir / "plain-file").string(), "--after", std::to_string(kBoardUp)},
                      dir / "file.log"),
              1);
    const std::string file = testsupport::ReadFile(dir / "file.log");
    EXPECT_NE(file.find("The data folder " + (dir / "plain-file").string() + " cannot be used"), std::string::npos)
        << file;
    EXPECT_NE(file.find("Not a directory"), std::string::npos) << file;
    EXPECT_EQ(file.find("Another Zelto Phrases process"), std::string::npos) << file;

    // A folder given as the input script.
    fs::create_directories(dir / "script-folder");
    EXPECT_EQ(RunGame({"--headless", "--data-dir", (dir / "data").string(), "--input-script",
                       (dir / "script-folder").string(), "--after", "1"},
                      dir / "script.log"),
              2);
    const std::string script = testsupport::ReadFile(dir / "script.log");
    EXPECT_NE(script.find("script-folder: is a folder"), std::string::npos) << script;
}

}  // namespace
}  // namespace e2e
