// The chapter list and the daily landing of the zelto executable, driven
// from outside: the title's chapter list button opens the list at the
// player's chapter, the back key returns to the title and a level button
// there starts that level; with the game
// clock set to a known day (--date) the title's daily button (after the
// reminder question) shows that day's landing with its clue, and its Play
// starts that day's puzzle. Button
// rectangles come from the dumped tree, taps from --input-script.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/Executable.h"
#include "engine/core/Json.h"
#include "support/TestSupport.h"

namespace e2e {
namespace {

using engine::json::Json;

constexpr const char* kChapters = "Title/SafeArea/Footer/Chapters";
constexpr const char* kDaily = "Title/SafeArea/Daily/Button";
constexpr const char* kList = "LevelSelect";
// Chapter 1's grid of ten; its second button is level 5 (after the three of the tutorial).
constexpr const char* kLevel5 = "ChapterLevels10/Grid/Level_1";
constexpr const char* kLanding = "DailyPuzzleLanding";
constexpr const char* kLandingPlay = "DailyPuzzleLanding/Buttons/Play/Button";

class ListsExecutableTest : public ::testing::Test {
protected:
    // A data folder of its own whose save stands at chapter 1, puzzle 2.
    fs::path ReturningPlayer(const std::string& name) {
        const fs::path data = dir / name;
        testsupport::WriteFile(data / "savegames" / "zeltophrases.save",
                               R"({"PROGRESS":{"ci":1,"pzi":2,"phi":0,"__ts":1}})");
        return data;
    }

    // Runs the game on `data` with the script (the bundle declined first) and
    // answers the tree dumped when the run ended.
    Json Run(const fs::path& data, const std::string& script, double after,
             const std::vector<std::string>& extra = {}) {
        const std::string name = "run" + std::to_string(++runs_);
        testsupport::WriteFile(dir / (name + ".txt"), KeyLine(kMenuUp, "Escape") + script);
        const fs::path tree = dir / (name + ".json");
        std::vector<std::string> args = {
            "--headless", "--data-dir",          data.string(), "--input-script", (dir / (name + ".txt")).string(),
            "--after",    std::to_string(after), "--dump-tree", tree.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const int code = RunGame(args, dir / (name + ".log"));
        EXPECT_EQ(code, 0) << testsupport::ReadFile(dir / (name + ".log"));
        const auto read = ReadTree(tree);
        EXPECT_TRUE(read) << tree;
        return read ? *read : Json::object();
    }

    static std::string TapOn(double seconds, const Json& tree, const std::string& path) {
        const Json* object = FindObject(tree, path);
        EXPECT_TRUE(object) << path;
        if (!object) return "";
        const ScreenRect r = RectOf(*object);
        return TapLine(seconds, r.centreX(), r.centreY());
    }

    static std::vector<engine::json::OrderedJson> Events(const fs::path& data, const std::string& event) {
        std::vector<engine::json::OrderedJson> found;
        for (const auto& line : testsupport::ReadJsonLines(data / "analytics_product.jsonl"))
            if (line.value("event", "") == event) found.push_back(line);
        return found;
    }

    testsupport::TempDir dir;

private:
    int runs_ = 0;
};

TEST_F(ListsExecutableTest, TheChapterListOpensAtThePlayersChapterAndStartsALevel) {
    const Json title = Run(ReturningPlayer("look"), "", kTitleUp);
    const std::string openList = TapOn(kTitleUp, title, kChapters);
    const Json list = Run(ReturningPlayer("list"), openList, kTitleUp + 1.0);
    ASSERT_TRUE(FindObject(list, kList)) << "the chapter list did not open";
    const Json* level = FindObject(list, kLevel5);
    ASSERT_TRUE(level) << "chapter 1 is not in view";
    ASSERT_TRUE(FindObject(list, std::string(kLevel5) + "/Unlocked"));

    // The back key returns to the title.
    const Json back = Run(ReturningPlayer("back"), openList + KeyLine(kTitleUp + 1.0, "Escape"), kTitleUp + 1.6);
    EXPECT_FALSE(FindObject(back, kList));
    EXPECT_TRUE(FindObject(back, "Screens/Title"));

    const fs::path data = ReturningPlayer("play");
    const Json board = Run(data, openList + TapOn(kTitleUp + 1.0, list, kLevel5), kTitleUp + 5.0);
    EXPECT_FALSE(FindObject(board, kList)) << "the list stayed up";
    EXPECT_FALSE(PiecesOf(board).empty()) << "no board came up";
    const auto started = Events(data, "startClassicPuzzle");
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.back()["values"]["level"].get<int>(), 5);
}

TEST_F(ListsExecutableTest, TheDailyButtonShowsTheSetDaysLandingAndPlayStartsThatPuzzle) {
    const std::vector<std::string> day = {"--date", "2027-03-14"};
    const Json title = Run(ReturningPlayer("look"), "", kTitleUp, day);
    // The daily button first asks for reminders; the back key says "Not now".
    const std::string openDaily = TapOn(kTitleUp, title, kDaily) + KeyLine(kTitleUp + 0.6, "Escape");
    const Json landing = Run(ReturningPlayer("landing"), openDaily, kTitleUp + 2.0, day);
    ASSERT_TRUE(FindObject(landing, kLanding)) << "the daily landing did not show";
    const Json* clue = FindObject(landing, "DailyPuzzleLanding/Card/Clue");
    ASSERT_TRUE(clue);
    // March 14 is puzzle 13 of the March pack.
    const auto pack = engine::json::Parse(
        testsupport::ReadFile(fs::path(ZELTO_SOURCE_DIR) / "content/streaming/embedded/packs/daily_01_03.json"),
        "pack");
    ASSERT_TRUE(pack);
    EXPECT_EQ((*clue)["text"].get<std::string>(), (*pack)["puzzles"][13]["prefix"].get<std::string>());
    EXPECT_FALSE(FindByText(landing, "March 14, 2027").empty());

    const fs::path data = ReturningPlayer("play");
    const Json board = Run(data, openDaily + TapOn(kTitleUp + 2.0, landing, kLandingPlay), kTitleUp + 6.5, day);
    EXPECT_FALSE(FindObject(board, kLanding)) << "the landing stayed up";
    EXPECT_FALSE(PiecesOf(board).empty()) << "no board came up";
    EXPECT_FALSE(Events(data, "startDailyPuzzle").empty());
}

}  // namespace
}  // namespace e2e
