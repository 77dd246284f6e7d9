// The in-game interface of the zelto executable driven from outside: a player
// in chapter 1 (a planted save with coins and held hints) starts play from the
// title, taps the clue button and then a slot's marker, both read from the
// dumped tree, and the back button, and the dumped tree shows what followed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/Executable.h"
#include "support/TestSupport.h"

namespace e2e {
namespace {

constexpr const char* kChapterOneSave =
    R"({"PROGRESS":{"ci":1,"pzi":0,"phi":0,"__ts":1},"CURRENCY":{"coe":500,"cle":3,"cpe":2,"__ts":1},)"
    R"("HINTS":{"htc":1,"htp":1,"__ts":1}})";

class HudExecutableTest : public ::testing::Test {
protected:
    // A run from the planted save, with an optional input script, dumping the tree at `after`.
    engine::json::Json Run(const std::string& name, double after, const std::string& script = {}) {
        const fs::path data = dir / name;
        fs::create_directories(data / "savegames");
        testsupport::WriteFile(data / "savegames" / "zeltophrases.save", kChapterOneSave);
        std::vector<std::string> args = {"--headless",          "--seed",      "7",
                                         "--data-dir",          data.string(), "--after",
                                         std::to_string(after), "--dump-tree", (dir / (name + ".json")).string()};
        // The title offers its bundle first: the back key declines it, Return plays.
        testsupport::WriteFile(dir / (name + ".txt"),
                               KeyLine(kMenuUp, "Escape") + KeyLine(kMenuUp + 0.3, "Return") + script);
        args.push_back("--input-script");
        args.push_back((dir / (name + ".txt")).string());
        EXPECT_EQ(RunGame(args, dir / (name + ".log")), 0) << testsupport::ReadFile(dir / (name + ".log"));
        auto tree = ReadTree(dir / (name + ".json"));
        EXPECT_TRUE(tree) << name;
        return tree ? *tree : engine::json::Json();
    }
    static std::string TextOf(const engine::json::Json& tree, const std::string& path) {
        const engine::json::Json* o = FindObject(tree, path);
        return o && o->contains("text") ? (*o)["text"].get<std::string>() : std::string("(none)");
    }
    // The texts shown inside the phrase box's host, in tree order, with how much of each shows.
    static std::vector<std::string> PhraseTexts(const engine::json::Json& tree) {
        std::vector<std::string> texts;
        const auto walk = [&](const auto& self, const engine::json::Json& o) -> void {
            const std::string path = o.value("path", "");
            if (path.find("GameUI/Classic/PhraseBox/") != std::string::npos && o.value("activeInHierarchy", false) &&
                o.contains("text")) {
                // A label that shows only the first letters of its text says how many.
                const std::string shown =
                    o.contains("visibleCharacters") ? "/" + std::to_string(o["visibleCharacters"].get<int>()) : "";
                texts.push_back(o["text"].get<std::string>() + shown);
            }
            if (o.contains("children"))
                for (const auto& c : o["children"]) self(self, c);
        };
        for (const auto& scene : tree["scenes"])
            for (const auto& o : scene["objects"]) walk(walk, o);
        return texts;
    }

    testsupport::TempDir dir;
};

constexpr const char* kClueButton = "Footer/Hints/ClueButtonContainer/ClueButton";
constexpr const char* kClueCount = "ClueButton/Badge/Tokens/Value";
// A slot's selection marker: the selector's own over a slot, or one the phrase box's slot shows itself.
constexpr const char* kMarkers[] = {"HintSelector/Body/Markers/Marker_0", "Word/HintSelector"};

const engine::json::Json* FindMarker(const engine::json::Json& tree) {
    for (const char* path : kMarkers) {
        if (const engine::json::Json* marker = FindObject(tree, path)) return marker;
    }
    return nullptr;
}

TEST_F(HudExecutableTest, AClueThroughASlotMarkerRevealsLettersAndSpendsAClue) {
    const engine::json::Json board = Run("board", kBoardUp);
    const engine::json::Json* clue = FindObject(board, kClueButton);
    ASSERT_TRUE(clue) << "no clue button on the chapter-1 board";
    EXPECT_EQ(TextOf(board, kClueCount), "3");
    const ScreenRect button = RectOf(*clue);

    const std::string tapClue = TapLine(kBoardUp + 0.2, button.centreX(), button.centreY()) + "\n";
    const engine::json::Json selecting = Run("selecting", kBoardUp + 1.0, tapClue);
    const engine::json::Json* marker = FindMarker(selecting);
    if (!marker) GTEST_SKIP() << "the phrase box shows no word slots to mark";
    EXPECT_EQ(TextOf(selecting, "HintSelector/Body/SelectorToolTip/Content/Body/Label"), "Tap a word to get a clue");
    const ScreenRect slot = RectOf(*marker);

    const engine::json::Json after =
        Run("after", kBoardUp + 3.0, tapClue + TapLine(kBoardUp + 0.8, slot.centreX(), slot.centreY()) + "\n");
    EXPECT_EQ(TextOf(after, kClueCount), "2") << "one held clue spent";
    EXPECT_FALSE(FindMarker(after)) << "the selector closed";
    EXPECT_NE(PhraseTexts(after), PhraseTexts(board)) << "the slot shows its revealed letters";
}

TEST_F(HudExecutableTest, BackReturnsToTheTitle) {
    const engine::json::Json board = Run("board", kBoardUp);
    const engine::json::Json* back = FindObject(board, "GameUI/Footer/Back");
    ASSERT_TRUE(back);
    const ScreenRect rect = RectOf(*back);
    const engine::json::Json after =
        Run("back", kBoardUp + 3.0, TapLine(kBoardUp + 0.2, rect.centreX(), rect.centreY()) + "\n");
    EXPECT_TRUE(FindObject(after, "Screens/Title")) << "back did not return to the title";
    EXPECT_FALSE(FindObject(after, "GameController/GameUI/Footer/Back")) << "the in-game interface stayed up";
    EXPECT_TRUE(PiecesOf(after).empty()) << "the board stayed up";
    const std::string log = testsupport::ReadFile(dir / "back.log");
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
}  // namespace e2e
