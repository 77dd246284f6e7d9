// After the start-up: commits and their timing, periodic reads, conflicts and
// writes that meet a read.

#include <gtest/gtest.h>

#include "CloudTestSupport.h"

using namespace zelto;

using namespace savetest;
using Outcome = ScriptedCloud::Outcome;

namespace {

class CloudSync : public CloudFixture {
protected:
    // A started game whose cloud answers everything at once.
    void Started(const char* snapshot = "") {
        cloud->snapshot = snapshot;
        StartUp();
        cloud->calls.clear();
    }
    double Now() const { return engine::Time::unscaledTimeAsDouble(); }
};

TEST_F(CloudSync, WritesWithinTheCommitDelayShareOneCommit) {
    Started();
    store->currency.EarnCoins(5);
    Run(0.3f);
    store->hints.SetClueUsed();
    Run(0.3f);
    store->tokenUnlocks.SetTokenUnlockMask("set", 2);
    // Every write reached the file at once.
    EXPECT_EQ(SavedFile()["TOKENUNLOCKS"]["set"], 2);
    EXPECT_EQ(cloud->Count("open"), 0);
    Run(1.0f);
    ASSERT_EQ(cloud->committed.size(), 1u);
    const Dict sent = J(cloud->committed[0]);
    EXPECT_EQ(sent["CURRENCY"]["coe"], 5);
    EXPECT_EQ(sent["HINTS"]["hu"], 1);
    EXPECT_EQ(sent["TOKENUNLOCKS"]["set"], 2);
    EXPECT_FALSE(Cloud().dataHasChanged());
}

TEST_F(CloudSync, AWriteDuringACommitIsCommittedByTheNextTurnInsteadOfARead) {
    Started();
    cloud->commits.push_back({Outcome::Success, 2.0f, {}});
    store->currency.EarnCoins(5);
    Run(1.5f);  // the commit has been sent and is not answered yet
    ASSERT_EQ(cloud->Count("commit"), 1);
    store->currency.EarnCoins(7);
    Run(2.0f);
    ASSERT_EQ(cloud->committed.size(), 1u);
    EXPECT_EQ(J(cloud->committed[0])["CURRENCY"]["coe"], 5);
    EXPECT_TRUE(Cloud().dataHasChanged());

    cloud->calls.clear();
    Run(31.0f);
    ASSERT_EQ(cloud->committed.size(), 2u);
    EXPECT_EQ(J(cloud->committed[1])["CURRENCY"]["coe"], 12);
    // That turn committed: it opened once for the commit and read only what the commit opened.
    EXPECT_EQ(cloud->Count("open"), 1);
    EXPECT_EQ(cloud->Count("read"), 1);
}

TEST_F(CloudSync, FailedTurnsRetryEvery32SecondsAndCommitsNeverSignIn) {
    cloud->fallback.outcome = Outcome::Error;
    StartUp();
    const double started = cloud->Times("signin").at(0);
    Run(100.0f);
    const auto signIns = cloud->Times("signin");
    ASSERT_EQ(signIns.size(), 4u);
    for (std::size_t i = 1; i < signIns.size(); ++i) EXPECT_NEAR(signIns[i] - signIns[i - 1], 32.0, 0.2);
    EXPECT_NEAR(signIns[1] - started, 32.0, 0.2);

    // Once something is written, every turn tries a commit, and no read or sign-in.
    store->currency.EarnCoins(1);
    cloud->calls.clear();
    Run(100.0f);
    EXPECT_EQ(cloud->Count("signin"), 0);
    EXPECT_GE(cloud->Count("open"), 3);
    EXPECT_TRUE(Cloud().dataHasChanged());
    EXPECT_EQ(SavedFile()["CURRENCY"]["coe"], 1);
}

TEST_F(CloudSync, EveryRequestHasATimeOut) {
    Started();
    cloud->opens.push_back({Outcome::NoAnswer, 0.0f, {}});
    store->currency.EarnCoins(3);
    Run(1.0f + PlaySavedGames::REQUEST_TIMEOUT + 0.5f);
    EXPECT_FALSE(Cloud().saveInProgress());
    EXPECT_TRUE(Cloud().dataHasChanged());
    Run(31.0f);  // the next turn commits
    ASSERT_EQ(cloud->committed.size(), 1u);
    EXPECT_EQ(J(cloud->committed[0])["CURRENCY"]["coe"], 3);
}

TEST_F(CloudSync, PeriodicReadsMergeTheCloudIntoTheLiveSections) {
    Started(R"({"CURRENCY":{"coe":40,"cos":10}})");
    store->currency.EarnCoins(30);
    Run(2.0f);
    cloud->snapshot = R"({"CURRENCY":{"coe":80,"cos":10},"DAILYPUZZLES":{"2024_3":6}})";
    Run(31.0f);
    EXPECT_GE(cloud->Count("read"), 1);
    EXPECT_EQ(store->currency.GetCoinBalance(), 70);
    EXPECT_EQ(store->dailyPuzzles.GetCompleteMask(2024, 3), 6u);
    // The merged sections went back into the save.
    EXPECT_EQ(SavedFile()["CURRENCY"]["coe"], 80);
    EXPECT_EQ(SavedFile()["DAILYPUZZLES"]["2024_3"], 6);
}

TEST_F(CloudSync, AWriteDuringAnOpenReadSurvivesARestart) {
    Started(R"({"CURRENCY":{"coe":10}})");
    Run(2.0f);
    cloud->reads.push_back({Outcome::Success, 3.0f, {}});
    Run(30.0f);  // the periodic read is open
    ASSERT_TRUE(Cloud().readInProgress());
    store->hints.SetPowerupUsed();
    store->currency.EarnCoins(1);
    Run(3.0f);
    ASSERT_FALSE(Cloud().readInProgress());
    EXPECT_EQ(store->hints.GetPowerupsUsed(), 1);
    EXPECT_EQ(store->currency.GetCoinEarn(), 11);
    EXPECT_EQ(SavedFile()["HINTS"]["pu"], 1);
    Run(2.0f);
    ASSERT_FALSE(cloud->committed.empty());
    EXPECT_EQ(J(cloud->committed.back())["HINTS"]["pu"], 1);

    Restart();
    cloud->fallback.outcome = Outcome::Error;
    StartUp();
    EXPECT_EQ(store->hints.GetPowerupsUsed(), 1);
    EXPECT_EQ(store->currency.GetCoinEarn(), 11);
}

TEST_F(CloudSync, ConflictsAreMergedSectionBySection) {
    Started();
    const char* first = R"({"HINTS":{"hu":3,"pu":1},"CURRENCY":{"coe":100,"cos":40},"PROGRESS":{"ci":2},
                           "NEWS":{"lrv":1,"__ts":5},"FUTURE":{"x":1}})";
    const char* second = R"({"HINTS":{"hu":5},"CURRENCY":{"coe":500,"__tr":"soon"},"NEWS":{"lrv":4,"__ts":9},
                            "TIMERS":{"fl":7}})";
    cloud->opens.push_back({Outcome::Success, 0.0f, std::make_pair(first, second)});
    cloud->opens.push_back({Outcome::Success, 0.0f, std::make_pair("", second)});
    store->news.SetLastReadNewsVersion(2);
    Run(2.0f);
    store->news.SetLastReadNewsVersion(3);
    Run(2.0f);
    ASSERT_EQ(cloud->resolutions.size(), 2u);

    const Dict resolved = J(cloud->resolutions[0]);
    EXPECT_EQ(resolved["HINTS"]["hu"], 5);
    EXPECT_EQ(resolved["HINTS"]["pu"], 1);
    // A copy that cannot be read leaves the first version's section as it was.
    EXPECT_TRUE(SameContent(resolved["CURRENCY"], J(R"({"coe":100,"cos":40})")));
    EXPECT_TRUE(SameContent(resolved["PROGRESS"], J(R"({"ci":2})")));
    EXPECT_EQ(resolved["TIMERS"]["fl"], 7);
    EXPECT_EQ(resolved["NEWS"]["lrv"], 4);  // the later write of a section without a field merge
    EXPECT_EQ(resolved["FUTURE"]["x"], 1);

    // Empty data for one version: the resolution is the other one's sections.
    const Dict alone = J(cloud->resolutions[1]);
    EXPECT_EQ(alone["HINTS"]["hu"], 5);
    EXPECT_EQ(alone["TIMERS"]["fl"], 7);
    EXPECT_FALSE(alone.contains("PROGRESS"));
}

TEST_F(CloudSync, AConflictResolvedOnTheCommitPathIsKept) {
    Started(R"({"CURRENCY":{"coe":10}})");
    const char* other = R"({"CURRENCY":{"coe":500},"TOKENUNLOCKS":{"set":8}})";
    cloud->opens.push_back({Outcome::Success, 0.0f, std::make_pair(R"({"CURRENCY":{"coe":10}})", other)});
    store->tokenUnlocks.SetTokenUnlockMask("set", 1);
    Run(2.0f);
    ASSERT_EQ(cloud->committed.size(), 1u);
    const Dict sent = J(cloud->committed[0]);
    EXPECT_EQ(sent["CURRENCY"]["coe"], 500);
    EXPECT_EQ(sent["TOKENUNLOCKS"]["set"], 9);
    EXPECT_EQ(store->currency.GetCoinEarn(), 500);
    EXPECT_EQ(SavedFile()["TOKENUNLOCKS"]["set"], 9);
}

TEST_F(CloudSync, AResetOnOneDeviceMeetsProgressOnAnother) {
    Started(R"({"PROGRESS":{"ci":4,"__ts":10},"PURCHASES":{"pc":"classic_11","__ts":10}})");
    store->progress.SetClassicProgress(5, 1, 0);
    Run(2.0f);
    // Another device reset the game (purchases survive a soft reset).
    const double resetAt = 1700000500.0;
    cloud->snapshot = Dict{{"PROGRESS", {{"__tr", resetAt}, {"__ts", resetAt}}},
                           {"CURRENCY", {{"__tr", resetAt}, {"coe", 25}}},
                           {"PURCHASES", {{"pc", "classic_11"}, {"__ts", 10}}}}
                          .dump();
    Run(31.0f);
    // Progress made before this device saw the reset goes with it.
    EXPECT_EQ(store->progress.GetChapterIndex(), 0);
    EXPECT_EQ(store->currency.GetCoinEarn(), 25);
    EXPECT_TRUE(store->purchases.HasPurchasedChapter("classic_11"));

    // Progress made after it survives the next merge with the reset copy.
    store->progress.SetClassicProgress(0, 2, 1);
    Run(2.0f);
    Run(31.0f);
    EXPECT_EQ(store->progress.GetPuzzleIndex(), 2);
    EXPECT_EQ(J(cloud->snapshot)["PROGRESS"]["pzi"], 2);
    EXPECT_EQ(J(cloud->snapshot)["PROGRESS"]["__tr"], resetAt);
}

}  // namespace
