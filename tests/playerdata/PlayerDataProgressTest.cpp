// Classic progress, level numbers, the chapters on offer and the chapter time
// lock of the player data facade.

#include <gtest/gtest.h>

#include "PlayerDataTestSupport.h"
#include "gameplay/ports/IPlayerData.h"

using namespace zelto;

using namespace savetest;
using ClassicMode = IPlayerData::ClassicMode;

namespace {

// Checks classic progress, level numbering, chapter counts and the chapter time lock through the
// player data facade. Each test begins with a facade that has finished loading, changes it through
// its setters, and reads the result back through its getters. Tests that number levels or count
// chapters first install a manifest, because those answers are computed from the order and sizes
// of the listed packs. The time lock test also looks into the store and the save file, and moves
// time by adding offsets to the game clock.
class PlayerDataProgress : public PlayerDataFixture {
protected:
    void SetUp() override {
        // The base fixture creates the facade that Load() starts up, so it has to run first.
        PlayerDataFixture::SetUp();
        Load();
    }
};

TEST_F(PlayerDataProgress, ClassicProgressNeverMovesBack) {
    data->SetClassicData({2, 3, 1});
    struct Case {
        ClassicMode offered;
        ClassicMode stored;
    };
    const Case cases[] = {
        {{2, 0, 0}, {2, 3, 1}},  // an earlier puzzle
        {{1, 9, 9}, {2, 3, 1}},  // an earlier chapter
        {{2, 3, 1}, {2, 3, 1}},  // the same
        {{2, 3, 2}, {2, 3, 2}},  // a later phrase
        {{3, 0, 0}, {3, 0, 0}},  // a later chapter
    };
    // The cases share one facade, so their order matters: the first three must leave {2, 3, 1} in
    // place before the last two move on. {1, 9, 9} loses to it because the chapter is compared
    // before puzzle and phrase.
    for (const Case& c : cases) {
        data->SetClassicData(c.offered);
        EXPECT_EQ(data->GetClassicData(), c.stored);
    }
    // The new run has a new facade over the same folder, so the triple read below must come from
    // what was saved.
    NewRun();
    Load();
    EXPECT_EQ(data->GetClassicData(), ClassicMode(3, 0, 0));
}

TEST_F(PlayerDataProgress, LevelNumbersCountThroughTheManifest) {
    UseManifest({{"classic_1", 10}, {"classic_2", 12}, {"classic_3", 8}});
    // A level number is the puzzles of all earlier packs plus the zero-based puzzle index plus
    // one, so pack 2, puzzle 7 gives 10 + 12 + 7 + 1 = 30.
    EXPECT_EQ(data->GetLevelProgress(0, 0), 1);
    EXPECT_EQ(data->GetLevelProgress(1, 0), 11);
    EXPECT_EQ(data->GetLevelProgress(2, 7), 30);
    struct Inverse {
        int level, pack, puzzle;
    };
    // The manifest holds 30 levels. Level 31 therefore maps to pack 3, puzzle 0, one past the last
    // pack, which callers must not use as an index unchecked.
    for (const Inverse c : {Inverse{1, 0, 0}, Inverse{11, 1, 0}, Inverse{30, 2, 7}, Inverse{31, 3, 0}}) {
        int pack = -1, puzzle = -1;
        data->GetLevelProgress(c.level, pack, puzzle);
        EXPECT_EQ(pack, c.pack) << c.level;
        EXPECT_EQ(puzzle, c.puzzle) << c.level;
    }
    data->SetClassicData({1, 4, 0});
    EXPECT_EQ(data->GetLevelProgress(), 15);
    EXPECT_EQ(PlayerData::GetLevelHeader(0, 3), "Tutorial 3");
    EXPECT_EQ(PlayerData::GetLevelHeader(4, 57), "Level 57");
    EXPECT_EQ(PlayerData::GetLevelText(57), "57");
}

TEST_F(PlayerDataProgress, ASavedChapterBeyondTheManifestCountsAsTheLastChapter) {
    UseManifest({{"classic_1", 10}, {"classic_2", 12}, {"daily_01_24", 31}});
    data->SetClassicData({40, 2, 0});  // a save from a larger content set
    testsupport::LogCapture log;
    EXPECT_EQ(data->GetLevelProgress(), 10 + 2 + 1);  // chapter 1, puzzle 2
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "beyond the manifest"));
    EXPECT_TRUE(data->AllClassicLevelsComplete());
    // Given an explicit chapter, the count is not pulled back to the last classic one: it runs
    // through the whole manifest, daily pack included, and gives 54.
    EXPECT_EQ(data->GetLevelProgress(40, 0), 10 + 12 + 31 + 1);  // only the listed packs count
}

TEST_F(PlayerDataProgress, ChaptersOnOfferStopAtTheCapAndAtTheFirstOtherMode) {
    std::vector<std::pair<std::string, int>> packs;
    // Pack i holds i puzzles, so the first n packs hold n * (n + 1) / 2 and a wrong cut-off shows
    // in the level count.
    for (int i = 1; i <= 20; ++i) packs.push_back({"classic_" + std::to_string(i), i});
    packs.push_back({"daily_01_24", 31});
    UseManifest(packs);
    EXPECT_EQ(data->GetChapterCount(true), 20);
    EXPECT_EQ(data->GetChapterCount(false), 16);
    EXPECT_TRUE(data->HasComingSoonChapters());
    EXPECT_EQ(data->GetLevelCount(false), 16 * 17 / 2);  // the first 16 packs
    EXPECT_EQ(data->GetLevelCount(true), 20 * 21 / 2);

    // Chapter indices start at zero: 15 is the last of the 16 on offer, and only 16 means that all
    // are done.
    data->SetClassicData({15, 0, 0});
    EXPECT_FALSE(data->AllClassicLevelsComplete());
    data->SetClassicData({16, 0, 0});
    EXPECT_TRUE(data->AllClassicLevelsComplete());

    // The daily pack lands after classic_6, so the 14 classic packs behind it no longer count, and
    // 1 + 2 + ... + 6 = 21 levels remain.
    packs.insert(packs.begin() + 6, {"daily_02_24", 29});
    UseManifest(packs);
    EXPECT_EQ(data->GetChapterCount(true), 6);
    EXPECT_EQ(data->GetChapterCount(false), 6);
    EXPECT_EQ(data->GetLevelCount(true), 21);
    EXPECT_FALSE(data->HasComingSoonChapters());
}

TEST_F(PlayerDataProgress, TheChapterTimeLockRunsOnTheGameClock) {
    EXPECT_FALSE(data->GetNextChapterThrottleExpiry());
    EXPECT_FALSE(data->GetNextChapterThrottleExpiryDate());
    // With no lock started, the time taken is TimeSpan::min(), a marker that must not be used in
    // arithmetic.
    EXPECT_EQ(data->GetChapterTimeTaken(), TimeSpan::min());
    EXPECT_FALSE(data->HasCompletedAllAvailable());

    data->StartThrottleChapter(11);
    EXPECT_EQ(data->GetThrottleChapterIndex(), 11);
    EXPECT_DOUBLE_EQ(Store().progress.GetThrottleStartTimestamp().value_or(0), 1700000000.0);
    EXPECT_DOUBLE_EQ(SavedFile()["PROGRESS"]["thcst"].get<double>(), 1700000000.0);

    GameTime::AddOffset(Secs(100000));
    // The lock lasts 259200 seconds, three days, so 259200 - 100000 = 159200 are left.
    EXPECT_NEAR(InSeconds(*data->GetNextChapterThrottleExpiry()), 159200, 1e-3);
    EXPECT_NEAR(InSeconds(data->GetChapterTimeTaken()), 100000, 1e-3);
    EXPECT_NEAR(InSeconds(*data->GetNextChapterThrottleExpiryDate() - GameTime::Now()), 159200, 1e-3);
    GameTime::AddOffset(Secs(200000));
    // After 300000 seconds the remainder is 259200 - 300000 = -40800: an expired lock goes
    // negative and is not cut off at zero.
    EXPECT_NEAR(InSeconds(*data->GetNextChapterThrottleExpiry()), -40800, 1e-3);

    // The lock was started for chapter 11. A position inside that chapter is not enough; the start
    // of chapter 12 is.
    data->SetClassicData({11, 4, 0});
    EXPECT_FALSE(data->HasCompletedAllAvailable());
    data->SetClassicData({12, 0, 0});
    EXPECT_TRUE(data->HasCompletedAllAvailable());

    // A stored start so early that the lock ended before 1970 reads as open.
    Store().progress.SetThrottleStartTimestamp(UtcDateTime{} - Secs(400000));
    // The lock would end at -400000 + 259200 = -140800, before 1970, so the answer is exactly zero
    // and not a negative span.
    EXPECT_EQ(data->GetNextChapterThrottleExpiry(), TimeSpan::zero());
    EXPECT_EQ(data->GetChapterTimeTaken(), TimeSpan::min());
}

TEST_F(PlayerDataProgress, AChapterBoughtWithCoinsIsRecordedOnce) {
    data->AddPurchasedChapter("classic_12");
    data->AddPurchasedChapter("classic_13");
    // The repeat is not adjacent to its first entry, so comparing with the latest purchase alone
    // would not catch it.
    data->AddPurchasedChapter("classic_12");
    EXPECT_EQ(data->GetPurchasedChapterCount(), 2);
    EXPECT_TRUE(data->HasPurchasedChapter("classic_13"));
    EXPECT_FALSE(data->HasPurchasedChapter("classic_14"));
}

}  // namespace
