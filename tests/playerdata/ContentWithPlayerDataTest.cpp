// The content rules that read the player data, against the real facade: the
// chapter time lock's states, token unlocks and daily completion end up in
// the save.

#include <gtest/gtest.h>

#include "PlayerDataTestSupport.h"
#include "content/DailyPuzzleRepository.h"
#include "content/TokenRepository.h"

using namespace zelto;

using namespace savetest;
using ThrottleState = ZLXPackEntryData::ThrottleState;

namespace {

// Runs the pack, token and daily puzzle repositories against a loaded PlayerData facade. A test
// changes state through the facade or a repository, then reads it back from a repository's answer
// or from the save file. SetUp installs the facade and steps the engine until its load has called
// back, so no test starts on half-loaded data.
class ContentWithPlayerData : public PlayerDataFixture {
protected:
    // The base set-up has to come first, because the load below runs on its engine. Its own `data`
    // is let go before the facade is installed.
    void SetUp() override {
        PlayerDataFixture::SetUp();
        data.reset();
        player = &PlayerData::Install();
        bool loaded = false;
        player->Load([&loaded] { loaded = true; });
        ASSERT_TRUE(engine->RunUntil([&] { return loaded; }, 30.0f, 0.05f));
    }
    void TearDown() override {
        TokenRepository::Reset();
        PlayerDataFixture::TearDown();
    }
    // `packIndex` must name a pack whose entry is a ZLXPackEntryData, since the cast result is
    // used directly.
    ThrottleState State(int packIndex) {
        const auto entry = std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(packIndex));
        return entry->GetThrottleState();
    }
    PlayerData* player = nullptr;
};

TEST_F(ContentWithPlayerData, TheChapterAfterTheLockedOneOpensWhenItsTimeIsUp) {
    std::vector<std::pair<std::string, int>> packs;
    for (int i = 0; i < 14; ++i) packs.push_back({"classic_" + std::to_string(i), 2});
    UseManifest(packs);
    EXPECT_EQ(State(10), ThrottleState::Unlocked);
    EXPECT_EQ(State(12), ThrottleState::Locked);  // no lock recorded yet

    // The lock is started for chapter 11 but shows on chapter 12, which is Pending until 11 is
    // finished, then Throttled until 259200 seconds have passed. Chapter 13 stays Locked
    // throughout, as no lock was started for 12.
    player->StartThrottleChapter(11);
    EXPECT_EQ(State(11), ThrottleState::Unlocked);
    EXPECT_EQ(State(12), ThrottleState::Pending);
    EXPECT_EQ(State(13), ThrottleState::Locked);
    player->SetClassicData({12, 0, 0});  // chapter 11 finished
    EXPECT_EQ(State(12), ThrottleState::Throttled);

    GameTime::AddOffset(Secs(259200));
    EXPECT_EQ(State(12), ThrottleState::Unlocked);
    EXPECT_EQ(State(13), ThrottleState::Locked);
}

TEST_F(ContentWithPlayerData, TokenUnlocksAndDailyCompletionAreSaved) {
    UseTestContent();
    {
        testsupport::LogCapture quiet;  // the test tokens have no sprite sheets
        ASSERT_TRUE(TokenRepository::Load());
    }
    TokenRepository::UnlockToken("cat", false);
    TokenRepository::UnlockToken("fox", false);
    // One bit for each of the two unlocked tokens; the unlock itself writes the file, with no save
    // call here.
    EXPECT_EQ(SavedFile()["TOKENUNLOCKS"]["pets"], 0b1010u);
    EXPECT_TRUE(TokenRepository::isTokenUnlocked("fox"));
    EXPECT_FALSE(TokenRepository::isTokenUnlocked("dog"));

    DailyPuzzleRepository::SetDailyPuzzleComplete(Day(2024, 3, 2));
    EXPECT_TRUE(DailyPuzzleRepository::GetDailyComplete(Day(2024, 3, 2)));
    // Keyed by year and month, with bit day - 1: 2 March sets 1 << 1, which is 0b10.
    EXPECT_EQ(SavedFile()["DAILYPUZZLES"]["2024_3"], 0b10u);
}

}  // namespace
