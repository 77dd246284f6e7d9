// Solving phrases in the game model against the real player data: what the
// solve records ends up in the save file.

#include <gtest/gtest.h>

#include "PlayerDataTestSupport.h"
#include "gameplay/GameplayFakes.h"
#include "gameplay/PuzzleDriver.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IZLXTokenRepository.h"
#include "support/GameStandIn.h"
#include "utility/Services.h"

using namespace zelto;

using namespace savetest;
using testsupport::PuzzleDriver;
using testsupport::RecordBuilder;

namespace {

// Solves phrases through a real game model and checks what then stands in the save file. SetUp
// installs a loaded PlayerData as the service, with a fake token repository and a fake level
// beside it. A test sets the level's indices or date, calls Model() to start at a phrase, solves
// it and reads SavedFile(). With two phrases per puzzle, index 0 leaves the puzzle open and index
// 1 finishes it.
engine::json::OrderedJson TwoPhrases() {
    RecordBuilder b;
    b.Add({"GOOD LUCK", "GO|OD LU|CK", {}, "", ""});
    b.Add({"SEE YOU", "SE|E YO|U", {}, "", ""});
    return b.Build();
}

class PhraseSolveSaved : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        data.reset();
        player = &PlayerData::Install();
        bool loaded = false;
        player->Load([&loaded] { loaded = true; });
        // Load() reports through its callback, so the engine has to run until that arrives; a
        // solve before then would meet a facade without its store.
        ASSERT_TRUE(engine->RunUntil([&] { return loaded; }, 30.0f, 0.05f));
        auto tokens = std::make_unique<testsupport::FakeTokens>();
        Services::Install<IZLXTokenRepository>(std::move(tokens));
        testsupport::GameStandIn().level = &level;
        level.packSize = 10;
    }
    void TearDown() override {
        // The driver goes first, while the token repository and the level it was played with are
        // still in place.
        driver.reset();
        Services::Install<IZLXTokenRepository>(nullptr);
        testsupport::GameStandIn().level = nullptr;
        PlayerDataFixture::TearDown();
    }
    ZLXGameModel& Model(ZLXGameMode mode, int phraseIndex) {
        PuzzleDriver::Options options;
        options.gameMode = mode;
        // Assigning alone would build the new driver while the old one still exists. A model
        // returned earlier is invalid from here on.
        driver.reset();
        driver = std::make_unique<PuzzleDriver>(TwoPhrases(), phraseIndex, options);
        level.phraseIndex = phraseIndex;
        return driver->model();
    }

    PlayerData* player = nullptr;
    testsupport::FakeLevel level;
    std::unique_ptr<PuzzleDriver> driver;
};

TEST_F(PhraseSolveSaved, AClassicSolveSavesTheProgressAndTheReward) {
    level.packIndex = 2;
    level.puzzleIndex = 4;
    Model(ZLXGameMode::Classic, 0).SolvePhrase();
    EXPECT_EQ(SavedFile()["PROGRESS"]["phi"], 1);
    EXPECT_EQ(SavedFile()["PROGRESS"]["pzi"], 4);

    Model(ZLXGameMode::Classic, 1).SolvePhrase();
    // The last phrase moves the saved place on: puzzle 4 becomes 5 and the phrase index returns
    // from 1 to 0.
    const Dict saved = SavedFile();
    EXPECT_EQ(saved["PROGRESS"]["ci"], 2);
    EXPECT_EQ(saved["PROGRESS"]["pzi"], 5);
    EXPECT_EQ(saved["PROGRESS"]["phi"], 0);
    EXPECT_EQ(saved["CURRENCY"]["coe"], 5);  // the classic reward
    EXPECT_TRUE(level.result->didCompleteNewPuzzle);
    EXPECT_EQ(level.result->endCoins, 5);

    // Replaying an earlier puzzle moves nothing back and earns nothing.
    level.packIndex = 0;
    level.puzzleIndex = 0;
    Model(ZLXGameMode::Classic, 1).SolvePhrase();
    EXPECT_EQ(player->GetClassicData(), IPlayerData::ClassicMode(2, 5, 0));
    EXPECT_EQ(player->GetCoinBalance(), 5);
}

TEST_F(PhraseSolveSaved, DailyAndSpecialEventSolvesAreSaved) {
    level.dailyPuzzleDate = Day(2024, 4, 9);
    Model(ZLXGameMode::Daily, 0).SolvePhrase();
    EXPECT_EQ(SavedFile()["DAILYPUZZLES"]["ldpi"], 1);
    Model(ZLXGameMode::Daily, 1).SolvePhrase();
    // Day n of a month is bit n - 1, so 9 April is bit 8.
    EXPECT_EQ(SavedFile()["DAILYPUZZLES"]["2024_4"], 1u << 8);
    EXPECT_EQ(SavedFile()["DAILYPUZZLES"]["ldpi"], 0);
    EXPECT_EQ(player->GetDailyPuzzleCompleteCount(), 1);
    EXPECT_EQ(player->GetCoinBalance(), AppConfig::Get().rewards.dailyCoinReward);

    level.dailyPuzzleDate.reset();
    level.specialEventPackId = "special_spring";
    Model(ZLXGameMode::SpecialEvent, 0).SolvePhrase();
    EXPECT_EQ(SavedFile()["SPECIALEVENTS"]["special_spring"], 1);
}

}  // namespace
