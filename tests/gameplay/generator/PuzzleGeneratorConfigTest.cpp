/*
 * Tests the generator settings from JSON to the values the game asks for. The shipped asset is
 * loaded through PuzzleGeneratorConfig::Get, while odd input goes through the fixture's Read into
 * a config of its own. Bad values must be logged and leave the defaults in place. The last tests
 * fill a settings struct directly and check the choices it makes by screen shape and game mode.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "gameplay/generator/PuzzleGeneratorConfig.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"

using namespace zelto;

using engine::LogLevel;
using Tarnwick::ZeltoCore::Coord;

namespace {

class PuzzleGeneratorConfigTest : public ::testing::Test {
protected:
    // Without this, a config left by another test would be returned by Get and the asset would not
    // be read.
    void SetUp() override { PuzzleGeneratorConfig::Unload(); }
    void TearDown() override {
        // Config, storage and screen size are shared by the whole test program, so all three are
        // put back.
        PuzzleGeneratorConfig::Unload();
        platform::Storage::ResetToDefaults();
        engine::Screen::Reset();
    }

    static PuzzleGeneratorConfig::PuzzleGenerationSettings Read(const std::string& text) {
        PuzzleGeneratorConfig config;
        config.Read(engine::json::Json::parse(text));
        return config.puzzleGeneration;
    }
};

}  // namespace

TEST_F(PuzzleGeneratorConfigTest, TheShippedAssetLoadsWithoutErrors) {
    // Has to exist before Get, because the load and its messages happen inside that call.
    testsupport::LogCapture log;
    const auto& s = PuzzleGeneratorConfig::Get().puzzleGeneration;
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(s.bigWordSize, 8);
    EXPECT_EQ(s.hugeWordSize, 11);
    EXPECT_EQ(s.smallPhraseLength, 20);
    EXPECT_EQ(s.maxPieces, 5);
    EXPECT_EQ(s.minPiecesBigWord, 3);
    EXPECT_EQ(s.minPiecesHugeWord, 4);
    EXPECT_EQ(s.bigWordColPadding, 4);
    for (const auto* d : {&s.pieceSizeDistribution, &s.pieceSizeDistributionSmallPhrase, &s.bigWordSizeDistribution,
                          &s.bigWordSizeDistributionSmallPhrase, &s.hugeWordSizeDistribution, &s.tokenSizeDistribution,
                          &s.bigTokenSizeDistribution}) {
        EXPECT_FALSE(d->empty());
    }
}

TEST_F(PuzzleGeneratorConfigTest, ReadsItsGroupAndKeepsDefaultsForBadValues) {
    testsupport::LogCapture log;
    // Six values are bad in different ways: a text for a number, a zero and a text within a list,
    // an empty list, a negative length and a coordinate without its row.
    const auto s = Read(R"({"puzzleGeneration": {
        "bigWordSize": 7, "maxPieces": "five",
        "pieceSizeDistribution": [2, 0, 3, "x"],
        "hugeWordSizeDistribution": [],
        "bigTokenSizeDistribution": [-1],
        "spawnSparsity": {"col": 5, "row": 1},
        "spawnSparsityWide": {"col": 5},
        "googleTokenSheetId": "sheetA"}})");
    EXPECT_EQ(s.bigWordSize, 7);
    EXPECT_EQ(s.maxPieces, 5);
    // Bad entries are dropped one by one and the good ones keep their order, so 2, 0, 3, "x"
    // becomes 2, 3.
    EXPECT_EQ(s.pieceSizeDistribution, (std::vector<int>{2, 3}));
    EXPECT_EQ(s.hugeWordSizeDistribution, PuzzleGeneratorConfig::PuzzleGenerationSettings{}.hugeWordSizeDistribution);
    // Dropping -1 leaves nothing, and a list with no usable length falls back to the default as an
    // empty one does.
    EXPECT_EQ(s.bigTokenSizeDistribution, PuzzleGeneratorConfig::PuzzleGenerationSettings{}.bigTokenSizeDistribution);
    // Coord takes the row first, although the JSON names the column first.
    EXPECT_EQ(s.spawnSparsity, Coord(1, 5));
    EXPECT_EQ(s.spawnSparsityWide, PuzzleGeneratorConfig::PuzzleGenerationSettings{}.spawnSparsityWide);
    EXPECT_EQ(s.googleTokenSheetId, "sheetA");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "puzzleGeneration.maxPieces"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "puzzleGeneration.spawnSparsityWide"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "puzzleGeneration.hugeWordSizeDistribution"));
    // At least one error for each of the six bad values.
    EXPECT_GE(log.Errors(), 6);

    testsupport::LogCapture none;
    Read(R"({"puzzleGeneration": 3})");
    // A group that is not an object gives one error as a whole, not one for each setting.
    EXPECT_EQ(none.Errors(), 1);
}

TEST_F(PuzzleGeneratorConfigTest, WideScreensUseTheWideSparsity) {
    PuzzleGeneratorConfig::PuzzleGenerationSettings s;
    s.spawnSparsity = Coord(3, 1);
    s.spawnSparsityWide = Coord(1, 3);
    struct Case {
        int width, height;
        Coord expected;
    };
    // The middle pair marks the border: 650 by 1000 is a ratio of 0.65 and counts as wide, while
    // 649 by 1000 just misses it.
    for (const Case& c : {Case{540, 960, Coord(3, 1)}, Case{650, 1000, Coord(1, 3)}, Case{649, 1000, Coord(3, 1)},
                          Case{1920, 1080, Coord(1, 3)}}) {
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(s.platformSpawnSparsity(), c.expected) << c.width << "x" << c.height;
    }
}

TEST_F(PuzzleGeneratorConfigTest, SheetIdsExistForClassicAndSpecialEventsOnly) {
    PuzzleGeneratorConfig::PuzzleGenerationSettings s;
    s.googleTokenSheetId = "classic";
    s.googleSpecialTokenSheetId = "special";
    EXPECT_EQ(s.GetSheetId(ZLXGameMode::Classic), "classic");
    EXPECT_EQ(s.GetSheetId(ZLXGameMode::SpecialEvent), "special");
    testsupport::LogCapture log;
    // A mode without a sheet gives an empty optional and an error with the mode's name, not one of
    // the two ids set above.
    EXPECT_FALSE(s.GetSheetId(ZLXGameMode::Daily));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown game mode Daily"));
}
