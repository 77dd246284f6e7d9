// The facade's start-up (first run grants, cloud copies, older saves) and the
// soft and hard resets.

#include <gtest/gtest.h>

#include "PlayerDataTestSupport.h"
#include "gameplay/ports/IPlayerData.h"

using namespace zelto;

using namespace savetest;

namespace {

// Starts the facade from different stored states and then resets it, checking balances, log lines
// and the save file. The stored DATA_VERSION decides the path of Load(): none means a first run
// with start hints, an older one a migration without them, the current one neither. Reset() needs
// a loaded facade; it empties the sections one after another and grants the start hints again.
// NewRun() gives a fresh facade over the same storage, so what it reads after Load() was really
// kept.
class PlayerDataLoad : public PlayerDataFixture {};

TEST_F(PlayerDataLoad, AFirstRunGrantsTheStartHintsOnceAndSavesThemAtOnce) {
    testsupport::LogCapture log;
    EXPECT_FALSE(data->isInitialised());
    EXPECT_EQ(data->appTimers(), nullptr);
    Load();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PlayerData.Load: GetVersion=-1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PlayerData.Load: Initialising Data"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PlayerData::Load() Complete"));
    // The version is stored as part of the first run. The second run below reads 6 and so skips
    // the grant; without it each start would add another clue and powerup.
    EXPECT_EQ(platform::Preferences::GetInt("DATA_VERSION", -1), 6);
    EXPECT_EQ(data->GetClueBalance(), 1);
    EXPECT_EQ(data->GetPowerupBalance(), 1);
    // Written to the save file before any further change.
    const Dict saved = SavedFile();
    EXPECT_EQ(saved["CURRENCY"]["cle"], 1);
    EXPECT_EQ(saved["CURRENCY"]["cpe"], 1);
    EXPECT_TRUE(saved["TIMERS"].contains("fl"));
    EXPECT_TRUE(saved["TIMERS"].contains("uv_1.0.0"));

    NewRun();
    log.Clear();
    Load();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PlayerData.Load: GetVersion=6"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Initialising Data"));
    EXPECT_EQ(data->GetClueBalance(), 1);
    EXPECT_EQ(data->GetPowerupBalance(), 1);
}

TEST_F(PlayerDataLoad, ARestoredCloudCopyIsGrantedOnlyWhatItLacks) {
    struct Case {
        const char* name;
        const char* cloudCurrency;
        int clues, powerups;
    };
    // The grant fills only a balance that is empty: 5 clues stay 5, while 0 powerups become 1.
    const Case cases[] = {
        {"both held", R"({"cle":3,"cpe":2,"__ts":9})", 3, 2},
        {"powerups missing", R"({"cle":5,"cpe":0,"__ts":9})", 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        // With the preferences and the save folder gone, the device looks like a first run and the
        // cloud snapshot is the only source of balances. Anything left from the previous case
        // would hide what the snapshot brings.
        platform::Preferences::DeleteAll();
        std::filesystem::remove_all(dir / "savegames");
        cloud->snapshot = std::string(R"({"CURRENCY":)") + c.cloudCurrency + "}";
        Load();
        EXPECT_EQ(data->GetClueBalance(), c.clues);
        EXPECT_EQ(data->GetPowerupBalance(), c.powerups);
    }
}

TEST_F(PlayerDataLoad, AnOlderSaveIsMigratedWithoutGrantsAndSavingIsEnabled) {
    platform::Preferences::SetInt("DATA_VERSION", 5);
    testsupport::LogCapture log;
    Load();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PlayerData.Load: Migrating Data"));
    // A first run would have given 1 here, so 0 shows that the migration path grants nothing.
    EXPECT_EQ(data->GetClueBalance(), 0);
    // A change made after the migration has to reach the file, which shows that saving was
    // switched on along this path too.
    data->EarnCoins(7, false);
    EXPECT_EQ(SavedFile()["CURRENCY"]["coe"], 7);
}

class PlayerDataReset : public PlayerDataFixture {
protected:
    void Fill() {
        data->EarnCoins(300, false);
        // Uses up the granted clue, so a balance of 1 after a reset can only come from a new
        // grant.
        data->SpendClue(1);
        data->SetHintUsed(HintType::Clue);
        data->SetClassicData({3, 2, 1});
        data->StartThrottleChapter(3);
        data->SetDailyPuzzleComplete(Day(2024, 5, 3));
        data->SetSpecialEventProgress("special_x", 4);
        data->SetTokenUnlockMask("set_a", 5);
        data->SetNewsLastReadVersion(9);
        data->AddAdFreeDays(2, true);
        data->AddPurchasedChapter("classic_12");
        data->SetActiveTheme("THEME_03");
        data->SetSocialRewardClaimedMask(6);
        platform::Preferences::SetInt("HINT_TUTORIAL_COMPLETE", 1);
    }
};

TEST_F(PlayerDataReset, SoftAndHardResetsClearTheGameAndGrantAgain) {
    struct Case {
        bool hard;
        bool keepCurrencyFlag;
        bool keepsPurchases;
        bool keepsSocialMask;
    };
    // A soft reset keeps purchases and a hard one clears them. Of the values checked below, the
    // currency flag changes only the social reward mask; the coin balance is 0 in all three cases.
    const Case cases[] = {{false, false, true, false}, {true, false, false, false}, {false, true, true, true}};
    double clock = 1700000000.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hard ? "hard" : "soft") + (c.keepCurrencyFlag ? " keeping currency" : ""));
        NewRun();
        Load();
        Fill();
        // Copied before the reset, because the timers it comes from start over.
        const DateTime firstLaunch = data->appTimers()->FirstLaunch();
        DebugFlags::KEEP_CURRENCY_FOR_SOFT_RESET = c.keepCurrencyFlag;
        // The clock moves on an hour in each case, so the new first launch is later than the old
        // one. An hour is also far less than the two ad-free days from Fill(), so kept days cannot
        // run out by themselves.
        SetClock(clock += 3600.0);

        EXPECT_TRUE(data->Reset(c.hard));

        EXPECT_EQ(data->GetCoinBalance(), 0);
        EXPECT_EQ(data->GetClueBalance(), 1);  // granted again
        EXPECT_EQ(data->GetPowerupBalance(), 1);
        EXPECT_EQ(data->GetHintsUsed(HintType::Clue), 0);
        EXPECT_EQ(data->GetClassicData(), IPlayerData::ClassicMode(0, 0, 0));
        EXPECT_FALSE(data->GetThrottleChapterIndex());
        EXPECT_FALSE(data->GetDailyPuzzleComplete(Day(2024, 5, 3)));
        EXPECT_EQ(data->GetDailyPuzzleCompleteCount(), 0);
        EXPECT_EQ(data->GetSpecialEventProgress("special_x"), 0);
        EXPECT_EQ(data->GetTokenUnlockMask("set_a"), 0u);
        EXPECT_EQ(data->GetNewsLastReadVersion(), 0);
        EXPECT_FALSE(platform::Preferences::HasKey("PLAYER_DATA_ACTIVE_THEME"));
        EXPECT_FALSE(platform::Preferences::HasKey("HINT_TUTORIAL_COMPLETE"));
        EXPECT_EQ(data->HasAdFreeDaysRemaining(), c.keepsPurchases);
        EXPECT_EQ(data->HasPurchasedChapter("classic_12"), c.keepsPurchases);
        EXPECT_EQ(data->GetSocialRewardClaimedMask(), c.keepsSocialMask ? 6 : 0);
        // The timers start over: a new first launch, so a new welcome period.
        EXPECT_GT(data->appTimers()->FirstLaunch(), firstLaunch);
        EXPECT_TRUE(data->isInitialised());
        // What the reset left is what the save file holds.
        EXPECT_EQ(SavedFile()["CURRENCY"]["cle"], 1);
        // The progress section is left without its keys, not filled with zeros; GetClassicData()
        // reads the missing values as 0.
        EXPECT_FALSE(SavedFile()["PROGRESS"].contains("ci"));
    }
}

// Fails the write number `failing` (counting from 1); accepts every other one.
class FailingStorage : public ISaveStorage {
public:
    explicit FailingStorage(int failing) : failing_(failing) {}
    bool IsSupported() const override { return true; }
    std::optional<Dict> GetDict(const std::string&) override { return std::nullopt; }
    void SetDict(const std::string& key, const Dict&) override {
        // The count rises before the comparison, so with 4 the first three writes pass and the
        // fourth throws. Later writes pass again, since the count equals the number only once.
        if (++writes_ == failing_) throw std::runtime_error("disk full writing " + key);
    }
    void DeleteAll() override {}

private:
    int failing_;
    int writes_ = 0;
};

TEST_F(PlayerDataReset, AResetThatFailsPartWayIsReportedAsAFailure) {
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(data->Reset(false));  // nothing loaded to reset
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayerData::Reset()"));
    }
    Load();
    Fill();
    // Must outlive its use by the store, which is given its address on the next line.
    FailingStorage storage(4);  // a section in the middle of the reset
    Store().SetStorage(&storage);
    testsupport::LogCapture log;
    // The exception from the storage does not leave Reset(); it is logged and turned into false.
    EXPECT_FALSE(data->Reset(true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "disk full"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayerData::Reset()"));
    // Part of the save was emptied (hints come first), part was not.
    EXPECT_EQ(data->GetHintsUsed(HintType::Clue), 0);
    // Nothing is rolled back: the hints are already cleared while the 300 coins remain. A false
    // result can therefore mean a half-emptied save, not an untouched one.
    EXPECT_EQ(data->GetCoinBalance(), 300);
    // Puts the usual storage back before the local one goes out of scope, so the store is not left
    // pointing at a destroyed object.
    Store().SetStorage(&Cloud());
}

}  // namespace
