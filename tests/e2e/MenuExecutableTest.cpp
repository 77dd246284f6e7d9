// The menus of the zelto executable driven from outside: a returning player
// (a save at chapter 1, puzzle 2) starts on the title, declines the bundle
// offer with the back key, and plays the next classic level from the title's
// button; the settings' sound toggle is kept across a restart and the back
// key returns to the title; the quit question quits. Button rectangles come
// from the dumped tree, taps from --input-script.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/Executable.h"
#include "engine/core/Json.h"
#include "support/TestSupport.h"

namespace e2e {
namespace {

using engine::json::Json;

constexpr const char* kTitle = "Screens/Title";
constexpr const char* kPlay = "Screens/Title/SafeArea/Chapter/Button";
constexpr const char* kSettings = "Screens/Title/SafeArea/Top/Settings";
constexpr const char* kSoundRow = "Screens/Settings/SafeArea/Scroll/Content/Sound";

class MenuExecutableTest : public ::testing::Test {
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
    Json Run(const fs::path& data, const std::string& script, double after, int expectedCode = 0) {
        const std::string name = "run" + std::to_string(++runs_);
        testsupport::WriteFile(dir / (name + ".txt"), KeyLine(kMenuUp, "Escape") + script);
        const fs::path tree = dir / (name + ".json");
        const int code =
            RunGame({"--headless", "--data-dir", data.string(), "--input-script", (dir / (name + ".txt")).string(),
                     "--after", std::to_string(after), "--dump-tree", tree.string()},
                    dir / (name + ".log"));
        EXPECT_EQ(code, expectedCode) << testsupport::ReadFile(dir / (name + ".log"));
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

    testsupport::TempDir dir;

private:
    int runs_ = 0;
};

TEST_F(MenuExecutableTest, AReturningPlayerStartsOnTheTitleAndItsButtonPlaysTheNextClassicLevel) {
    const Json title = Run(ReturningPlayer("look"), "", kTitleUp);
    ASSERT_TRUE(FindObject(title, kTitle)) << "the start-up did not reach the title";
    EXPECT_TRUE(PiecesOf(title).empty());
    const Json* subtitle = FindObject(title, "Chapter/Button/ChapterSubtitle");
    ASSERT_TRUE(subtitle);
    const std::string header = (*subtitle)["text"].get<std::string>();
    ASSERT_EQ(header.rfind("Level ", 0), 0u) << header;

    const fs::path data = ReturningPlayer("play");
    const Json board = Run(data, TapOn(kTitleUp, title, kPlay), kTitleUp + 4.0);
    EXPECT_FALSE(FindObject(board, kTitle)) << "the title stayed up";
    EXPECT_FALSE(PiecesOf(board).empty()) << "no board came up";
    // The level that started is the one the title's button named.
    bool started = false;
    for (const auto& line : testsupport::ReadJsonLines(data / "analytics_product.jsonl")) {
        if (line.value("event", "") != "startClassicPuzzle") continue;
        started = true;
        EXPECT_EQ("Level " + std::to_string(line["values"]["level"].get<int>()), header);
    }
    EXPECT_TRUE(started);
}

TEST_F(MenuExecutableTest, TheSoundToggleIsKeptAcrossARestartAndBackReturnsToTheTitle) {
    const fs::path data = ReturningPlayer("settings");
    const Json title = Run(data, "", kTitleUp);
    const std::string openSettings = TapOn(kTitleUp, title, kSettings);
    const Json before = Run(data, openSettings, kTitleUp + 0.6);
    ASSERT_TRUE(FindObject(before, kSoundRow));
    EXPECT_TRUE(FindObject(before, std::string(kSoundRow) + "/Tick")) << "sound starts on";

    // Sound off, then the back key: the title again.
    const Json back =
        Run(data, openSettings + TapOn(kTitleUp + 0.6, before, kSoundRow) + KeyLine(kTitleUp + 1.2, "Escape"),
            kTitleUp + 1.8);
    EXPECT_TRUE(FindObject(back, kTitle));
    EXPECT_FALSE(FindObject(back, kSoundRow));
    const auto prefs = engine::json::Parse(testsupport::ReadFile(data / "prefs.json"), "prefs.json");
    ASSERT_TRUE(prefs);
    EXPECT_EQ((*prefs)["Settings_SFX_Enabled"]["i"], 0);

    // A new run shows the sound still off.
    const Json after = Run(data, openSettings, kTitleUp + 0.6);
    ASSERT_TRUE(FindObject(after, kSoundRow));
    EXPECT_FALSE(FindObject(after, std::string(kSoundRow) + "/Tick"));
}

TEST_F(MenuExecutableTest, ConfirmingTheQuitQuestionEndsTheRun) {
    const fs::path data = ReturningPlayer("quit");
    const double asked = kMenuUp + 0.5;
    const Json question = Run(data, KeyLine(asked, "Escape"), asked + 0.5);
    const std::vector<const Json*> quit = FindByText(question, "Quit");
    ASSERT_EQ(quit.size(), 1u) << "the quit question did not come up";
    EXPECT_EQ(FindByText(question, "Are you sure you want to quit?").size(), 1u);

    const ScreenRect r = RectOf(*quit.front());
    const Json ended = Run(data, KeyLine(asked, "Escape") + TapLine(asked + 0.5, r.centreX(), r.centreY()), 30.0);
    EXPECT_LT(ended["time"].get<double>(), asked + 2.0) << "the game did not quit";
}

}  // namespace
}  // namespace e2e
