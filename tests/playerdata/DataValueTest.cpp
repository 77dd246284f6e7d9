// The reset rule every section merge starts with, and the write gate and reset
// of the save store.

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"

using namespace zelto;

using namespace savetest;
using engine::LogLevel;

namespace {

// Pins down three behaviours of the save store: how reset stamps decide a merge, when a changed
// section reaches storage, and what a reset leaves behind. Most tests change a section through the
// fixture's store and then compare the section's values with what the storage received. In the
// stored members, "__tr" is the time of the last reset and "__ts" the time of the last write. The
// version test stands apart, with its own store over a temporary folder.
class ResetRule : public StoreFixture {};

// Each row holds a label, the two copies and the expected merge, where "none" stands for no copy
// or no decision. The limit is strict: 100 against 101.5 differs by 1.5 s and the later copy wins
// whole, while 100 against 101 differs by exactly 1 s and stays undecided.
TEST_F(ResetRule, DecidesByResetTimesAlone) {
    // NEWS has no field merge, so it shows the bare rule.
    ExpectMerges(store.news,
                 {
                     {"both missing", "none", "none", "none"},
                     {"one missing", "none", R"({"lrv":2,"__ts":5})", R"({"lrv":2,"__ts":5})"},
                     {"neither reset", R"({"lrv":1})", R"({"lrv":2})", "none"},
                     {"reset beats no reset, whatever else", R"({"lrv":1,"__tr":50})", R"({"lrv":9,"__ts":99})",
                      R"({"lrv":1,"__tr":50})"},
                     {"later reset more than 1 s apart wins whole", R"({"lrv":1,"__tr":100})",
                      R"({"lrv":7,"__tr":101.5})", R"({"lrv":7,"__tr":101.5})"},
                     {"resets within 1 s are undecided", R"({"lrv":1,"__tr":100})", R"({"lrv":7,"__tr":101})", "none"},
                     {"a zero stamp is no reset", R"({"lrv":1,"__tr":0})", R"({"lrv":7})", "none"},
                     {"a negative stamp is no reset", R"({"lrv":1,"__tr":-3})", R"({"lrv":7})", "none"},
                 });
}

// With resets this close the fields are merged one by one: "hu" becomes the larger of 3 and 5,
// counters that neither copy has are written as 0, "__ts" is dropped and the later stamp, 100.5,
// is kept. Two zero stamps leave no "__tr" at all.
TEST_F(ResetRule, FieldMergeCarriesTheLaterCloseReset) {
    ExpectMerges(
        store.hints,
        {
            {"0.5 s apart", R"({"hu":3,"__tr":100,"__ts":1})", R"({"hu":5,"__tr":100.5,"__ts":2})",
             R"({"hu":5,"pu":0,"htc":0,"htp":0,"__tr":100.5})"},
            {"both zero stamps", R"({"hu":3,"__tr":0})", R"({"hu":1,"__tr":0})", R"({"hu":3,"pu":0,"htc":0,"htp":0})"},
        });
}

TEST_F(ResetRule, UnreadableCopyFailsOnlyItsSection) {
    testsupport::LogCapture log;
    Seed("CURRENCY", R"({"coe":10})");
    store.LoadAll(false);
    // A reset time given as text cannot be compared. Merge throws, while MergeIntoSection turns
    // that into a false result and an error log, so the local 10 coins stand instead of 99.
    const Dict badStamp = J(R"({"coe":99,"__tr":"yesterday"})");
    EXPECT_THROW(store.currency.Merge(&*store.currency.values(), &badStamp), SaveReadError);
    EXPECT_FALSE(store.MergeIntoSection(store.currency, &badStamp, "Test"));
    EXPECT_EQ(store.currency.GetCoinEarn(), 10);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CURRENCY keeps its local values"));

    const Dict notAnObject = J("[1,2]");
    EXPECT_FALSE(store.MergeIntoSection(store.hints, &notAnObject, "Test"));
    // The refusal leaves nothing behind: the same section accepts the next readable copy.
    const Dict good = J(R"({"hu":4})");
    EXPECT_TRUE(store.MergeIntoSection(store.hints, &good, "Test"));
    EXPECT_EQ(store.hints.GetCluesUsed(), 4);
}

class WriteGate : public StoreFixture {};

TEST_F(WriteGate, WritesHeldBackUntilSavingIsEnabledAreWrittenThen) {
    testsupport::LogCapture log;
    SynchronisedData fresh;
    fresh.SetStorage(&storage);
    // With the sync marked as received, EnableSaving is the one gate still closed.
    fresh.InitialSyncReceived();
    fresh.LoadAll(true);
    fresh.currency.EarnCoins(50);  // a first-start grant
    fresh.hints.SetClueUsed();
    EXPECT_TRUE(storage.writes.empty());
    // Holding a write back is silent, unlike the refusal during the sync wait, which logs.
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(fresh.currency.GetCoinEarn(), 50);

    fresh.EnableSaving();
    // Only the two changed sections are written; loading the others did not mark them for saving.
    EXPECT_EQ(storage.writes, (std::vector<std::string>{"CURRENCY", "HINTS"}));
    EXPECT_EQ(storage.data["CURRENCY"]["coe"], 50);
    EXPECT_EQ(storage.data["CURRENCY"]["__ts"], now);
}

TEST_F(WriteGate, RefusesWhileTheInitialSyncIsAwaitedAndWithoutData) {
    testsupport::LogCapture log;
    SynchronisedData waiting;
    waiting.SetStorage(&storage);
    // Saving is enabled but InitialSyncReceived was never called, so the sync gate is what refuses
    // here.
    waiting.EnableSaving();
    waiting.hints.SetClueUsed();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SynchronisedData::SaveDataValue(): NOT SAVING WAITING FOR INITIAL SYNC"));
    EXPECT_TRUE(storage.writes.empty());

    store.news.Invalidate();
    store.news.Save(false);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SynchronisedData::SaveDataValue(): NOT SAVING DATA IS NULL"));
    EXPECT_TRUE(storage.writes.empty());
}

TEST_F(WriteGate, StampsTheWriteIntoTheSectionAndTheStore) {
    store.LoadAll(true);
    SetNow(1234.5);
    store.tokenUnlocks.SetTokenUnlockMask("set", 3);
    EXPECT_EQ((*store.tokenUnlocks.values())["__ts"], 1234.5);
    EXPECT_TRUE(SameContent(storage.data["TOKENUNLOCKS"], J(R"({"set":3,"__ts":1234.5})")));
}

TEST_F(WriteGate, SectionThatIsNotAnObjectIsDroppedWithALog) {
    testsupport::LogCapture log;
    // A number where an object belongs loads as an empty section, and the next change writes a
    // proper object over it.
    storage.data["HINTS"] = 5;
    store.LoadAll(true);
    EXPECT_EQ(store.hints.GetCluesUsed(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SynchronisedData::DictForKey(HINTS)"));
    store.hints.SetClueUsed();
    EXPECT_EQ(storage.data["HINTS"]["hu"], 1);
}

class StoreReset : public StoreFixture {};

TEST_F(StoreReset, SectionResetHoldsOnlyItsStamps) {
    Seed("PROGRESS", R"({"ci":4,"pzi":2,"x":1})");
    SetNow(2000.25);
    // The reset time is the caller's, the write time the clock's, hence 1999.0 beside 2000.25.
    // Members the section does not know, such as "x", go as well.
    store.progress.Reset(1999.0);
    EXPECT_TRUE(SameContent(*store.progress.values(), J(R"({"__tr":1999.0,"__ts":2000.25})")));
    EXPECT_TRUE(SameContent(storage.data["PROGRESS"], *store.progress.values()));
}

TEST_F(StoreReset, SoftResetKeepsPurchasesAndHardResetEmptiesAll) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard" : "soft");
        storage.data = J(R"({"HINTS":{"hu":2},"PURCHASES":{"aft":5000.5,"pc":"classic_11"},
                             "CURRENCY":{"coe":300,"cos":20},"TIMERS":{"fl":7}})");
        store.LoadAll(true);
        // Moving the clock on each pass keeps the stamps of the soft pass from matching in the
        // hard one.
        SetNow(now + 10);
        store.ResetData(hard);
        for (DataValue* section : store.allValues) {
            SCOPED_TRACE(section->key());
            const Dict& stored = storage.data[section->key()];
            if (!hard && section == &store.purchases) {
                EXPECT_EQ(stored["pc"], "classic_11");
                // A reset stamp here would let this copy win whole over an unreset one in a later
                // merge.
                EXPECT_FALSE(stored.contains("__tr"));
            } else {
                EXPECT_TRUE(SameContent(stored, Dict{{"__tr", now}, {"__ts", now}})) << stored.dump();
            }
        }
    }
}

TEST(StoreVersion, StoresTheCurrentVersionAndLogsMigrations) {
    testsupport::TempDir dir;
    platform::Storage::SetDataPath(dir.Path());
    // Preferences are reloaded after the path changes, so that they come from the empty folder.
    platform::Preferences::Reload();
    SynchronisedData store;
    EXPECT_EQ(store.GetVersion(), -1);
    store.SetVersion(3);
    // The store's current version, 6, is recorded whatever number is passed in.
    EXPECT_EQ(store.GetVersion(), 6);

    testsupport::LogCapture log;
    // Version 7 is above the current 6, so one record is logged and no migration; 5 is below it
    // and does migrate.
    store.MigrateData(7);
    EXPECT_EQ(log.Records().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SynchronisedData.MigrateData()"));
    log.Clear();
    store.MigrateData(5);
    EXPECT_EQ(log.Count(LogLevel::Info, "MIGRATING DATA"), 2);

    platform::Storage::ResetToDefaults();
    platform::Preferences::Reload();
}

}  // namespace
