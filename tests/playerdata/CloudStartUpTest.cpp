// The save store's start-up: every state the local file can be in against
// every answer the cloud can give.

#include <gtest/gtest.h>

#include "CloudTestSupport.h"

using namespace zelto;

using namespace savetest;
using Outcome = ScriptedCloud::Outcome;

namespace {

struct FileState {
    const char* name;
    const char* file;  // nullptr: absent
    const char* bak;
    int coins;   // the local coins the start-up finds
    bool hints;  // the local save holds HINTS (never lost to the cloud)
};

struct CloudState {
    const char* name;
    Outcome outcome;
    const char* snapshot;
    int coins;  // -1: the cloud adds nothing
};

class CloudStartUp : public CloudFixture {};

TEST_F(CloudStartUp, LocalFileAgainstEveryCloudAnswer) {
    const char* kBak = R"({"CURRENCY":{"coe":30,"__ts":5},"HINTS":{"hu":4,"__ts":5}})";
    const FileState files[] = {
        {"absent (legacy preferences migrate)", nullptr, nullptr, 20, false},
        {"zero bytes", "", nullptr, 0, false},
        {"zero bytes with a good backup", "", kBak, 30, true},
        {"corrupt with a good backup", R"({"CURRENCY":{"co)", kBak, 30, true},
        {"valid", R"({"CURRENCY":{"coe":50,"__ts":7},"HINTS":{"hu":4,"__ts":7}})", kBak, 50, true},
    };
    const CloudState clouds[] = {
        {"empty", Outcome::Success, "", -1},
        {"null", Outcome::Success, "null", -1},
        {"{}", Outcome::Success, "{}", -1},
        {"older", Outcome::Success, R"({"CURRENCY":{"coe":10,"__ts":3}})", 10},
        {"newer", Outcome::Success, R"({"CURRENCY":{"coe":90,"__ts":99},"PROGRESS":{"ci":3}})", 90},
        {"failing", Outcome::Error, "", -1},
        {"never answering", Outcome::NoAnswer, "", -1},
    };
    for (const FileState& f : files) {
        for (const CloudState& c : clouds) {
            SCOPED_TRACE(std::string(f.name) + " / cloud " + c.name);
            Restart();
            std::filesystem::remove_all(dir / "savegames");
            platform::Preferences::SetString("CURRENCY", R"({"coe":20})");
            if (f.file) testsupport::WriteFile(SavePath(), f.file);
            if (f.bak) testsupport::WriteFile(SavePath().string() + ".bak", f.bak);
            cloud->fallback.outcome = c.outcome;
            cloud->snapshot = c.snapshot;

            const double took = StartUp();

            const int want = std::max(f.coins, c.coins);
            EXPECT_EQ(store->currency.GetCoinEarn(), want);
            EXPECT_EQ(store->progress.GetChapterIndex(), c.coins == 90 ? 3 : 0);
            EXPECT_EQ(store->hints.GetCluesUsed(), f.hints ? 4 : 0);
            if (c.outcome == Outcome::NoAnswer) {
                EXPECT_NEAR(took, SynchronisedData::INITIAL_SYNC_WAIT, 0.6);
            } else {
                EXPECT_LT(took, 2.0);
            }
            // The save holds what the start-up merged, when anything was there to hold.
            if (want > 0) {
                EXPECT_EQ(SavedFile()["CURRENCY"]["coe"], want);
            }
            // The legacy preferences stay where they were.
            EXPECT_TRUE(platform::Preferences::HasKey("CURRENCY"));
        }
    }
}

TEST_F(CloudStartUp, ALateCloudAnswerIsMergedIntoThePlayingGame) {
    testsupport::WriteFile(SavePath(), R"({"CURRENCY":{"coe":50}})");
    cloud->snapshot = R"({"CURRENCY":{"coe":70},"TOKENUNLOCKS":{"set":6}})";
    // Each answer comes within its own time-out, all of them after the start-up's bound.
    cloud->signIns.push_back({Outcome::Success, 6.0f, {}});
    cloud->opens.push_back({Outcome::Success, 3.0f, {}});
    cloud->reads.push_back({Outcome::Success, 3.0f, {}});
    cloud->fallback.outcome = Outcome::Error;  // so commits add nothing
    EXPECT_NEAR(StartUp(), SynchronisedData::INITIAL_SYNC_WAIT, 0.6);
    EXPECT_EQ(store->currency.GetCoinEarn(), 50);

    store->tokenUnlocks.SetTokenUnlockMask("set", 1);  // writing goes on meanwhile
    EXPECT_EQ(SavedFile()["TOKENUNLOCKS"]["set"], 1);
    Run(3.0f);
    EXPECT_EQ(store->currency.GetCoinEarn(), 70);
    EXPECT_EQ(store->tokenUnlocks.GetTokenUnlockMask("set"), 7u);
    EXPECT_EQ(SavedFile()["TOKENUNLOCKS"]["set"], 7);
    EXPECT_EQ(cloud->Count("read"), 1);
}

}  // namespace
