// The local cloud folder that stands in for the platform's cloud saved games.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "platform/cloud/LocalCloudSavedGames.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Drives LocalCloudSavedGames with two temporary data folders playing two devices that share one
// cloud folder. The helpers turn each callback request into a plain call: they start it, step the
// engine until the answer arrives and return the result. A test signs in, opens the saved game to
// get its metadata, and passes that metadata on to reads and commits. UseDevice must run before a
// request whenever the acting device changes.
CloudBytes Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}
std::string Text(const CloudBytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

class LocalCloud : public ::testing::Test {
protected:
    void SetUp() override { UseDevice(deviceA); }
    void TearDown() override {
        Storage::ResetToDefaults();
        Preferences::Reload();
    }

    // Switches to a device's data folder, whose setting points at the shared cloud folder.
    void UseDevice(const testsupport::TempDir& device) {
        // The order matters: the setting has to land in this device's preferences, not in those of
        // the device used before.
        Storage::SetDataPath(device.Path());
        Preferences::Reload();
        Preferences::SetString(LocalCloudSavedGames::kFolderPreference, cloudDir.Path().string());
    }

    // Runs frames until `done` is set (answers arrive through the main thread).
    void Await(const bool& done) {
        // `done` is taken by reference because the callback sets it while the engine runs; a copy
        // would stay false until the time limit.
        ASSERT_TRUE(engine.RunUntil([&] { return done; }, 1.0f));
    }

    // Needed before Open, which otherwise answers AuthenticationError.
    void SignIn(LocalCloudSavedGames& cloud) {
        bool done = false;
        cloud.Authenticate([&](SignInStatus s) {
            EXPECT_EQ(s, SignInStatus::Success);
            done = true;
        });
        Await(done);
    }

    // `meta` is overwritten whatever the status, so a failed open replaces it too. The empty
    // default for `onConflict` suits opens where no conflict is expected.
    SavedGameRequestStatus Open(LocalCloudSavedGames& cloud, SavedGameMetadata& meta, ConflictCallback onConflict = {},
                                const std::string& name = "game.save") {
        bool done = false;
        SavedGameRequestStatus status{};
        cloud.OpenWithManualConflictResolution(name, DataSource::ReadNetworkOnly, true, onConflict,
                                               [&](SavedGameRequestStatus s, const SavedGameMetadata& m) {
                                                   status = s;
                                                   meta = m;
                                                   done = true;
                                               });
        Await(done);
        return status;
    }

    std::string Read(LocalCloudSavedGames& cloud, const SavedGameMetadata& meta) {
        bool done = false;
        std::string data;
        cloud.ReadBinaryData(meta, [&](SavedGameRequestStatus s, const CloudBytes& d) {
            EXPECT_EQ(s, SavedGameRequestStatus::Success);
            data = Text(d);
            done = true;
        });
        Await(done);
        return data;
    }

    // A successful commit moves `meta` on to the new version, so it can be the base of the next
    // one. After a refusal it still describes what the caller opened.
    SavedGameRequestStatus Commit(LocalCloudSavedGames& cloud, SavedGameMetadata& meta, const std::string& data) {
        bool done = false;
        SavedGameRequestStatus status{};
        SavedGameMetadataUpdate update;
        update.description = "Saved game at now";
        cloud.CommitUpdate(meta, update, Bytes(data), [&](SavedGameRequestStatus s, const SavedGameMetadata& m) {
            status = s;
            if (s == SavedGameRequestStatus::Success) meta = m;
            done = true;
        });
        Await(done);
        return status;
    }

    engine::Engine engine;
    testsupport::TempDir cloudDir, deviceA, deviceB;
};

TEST_F(LocalCloud, AnswersOnTheMainThreadAfterTheCall) {
    LocalCloudSavedGames cloud;
    bool signedIn = false;
    cloud.Authenticate([&](SignInStatus) { signedIn = true; });
    // The answer is queued rather than given inside the call, so callers may rely on Authenticate
    // returning first; a single frame delivers it.
    EXPECT_FALSE(signedIn);
    engine.Step();
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(cloud.IsAuthenticated());
}

TEST_F(LocalCloud, CommitsNumberedVersionsWithDescriptions) {
    LocalCloudSavedGames cloud;
    SavedGameMetadata meta;
    EXPECT_EQ(Open(cloud, meta), SavedGameRequestStatus::AuthenticationError);
    SignIn(cloud);
    ASSERT_EQ(Open(cloud, meta), SavedGameRequestStatus::Success);
    // Version 0 means nothing has been committed yet; opening still succeeds and reads as empty
    // text.
    EXPECT_EQ(meta.version, 0);
    EXPECT_EQ(Read(cloud, meta), "");

    // This copy stays at version 0 while Commit moves `meta` to 1, which makes it the stale base
    // for the refused commit below.
    SavedGameMetadata opened = meta;
    ASSERT_EQ(Commit(cloud, meta, "{\"a\":1}"), SavedGameRequestStatus::Success);
    EXPECT_EQ(meta.version, 1);
    EXPECT_EQ(meta.description, "Saved game at now");
    EXPECT_EQ(testsupport::ReadFile(cloudDir / "game.save" / "1.data"), "{\"a\":1}");
    // A commit on a snapshot that changed since it was opened is refused.
    EXPECT_EQ(Commit(cloud, opened, "{\"a\":0}"), SavedGameRequestStatus::ConflictError);

    // Reopening shows that the refused commit left both the version number and the text alone.
    ASSERT_EQ(Open(cloud, meta), SavedGameRequestStatus::Success);
    EXPECT_EQ(meta.version, 1);
    EXPECT_EQ(Read(cloud, meta), "{\"a\":1}");

    // Together with the first commit this writes versions 1 to 13. Only the newest kVersionsKept
    // data files stay, and version 3 is among those removed.
    for (int i = 2; i <= 13; ++i) {
        ASSERT_EQ(Open(cloud, meta), SavedGameRequestStatus::Success);
        ASSERT_EQ(Commit(cloud, meta, std::to_string(i)), SavedGameRequestStatus::Success);
    }
    int versions = 0;
    // Counts the data files alone, so anything else kept in the folder does not matter.
    for (const auto& e : fs::directory_iterator(cloudDir / "game.save")) versions += e.path().extension() == ".data";
    EXPECT_EQ(versions, LocalCloudSavedGames::kVersionsKept);
    EXPECT_FALSE(fs::exists(cloudDir / "game.save" / "3.data"));
}

TEST_F(LocalCloud, ASnapshotChangedSinceThisDeviceSawItIsAConflict) {
    LocalCloudSavedGames a;
    SignIn(a);
    SavedGameMetadata meta;
    Open(a, meta);
    Commit(a, meta, "a1");

    UseDevice(deviceB);
    LocalCloudSavedGames b;
    SignIn(b);
    SavedGameMetadata seenByB;
    int conflicts = 0;
    const ConflictCallback counting = [&](ISavedGameConflictResolver&, const SavedGameMetadata&, const CloudBytes&,
                                          const SavedGameMetadata&, const CloudBytes&) { ++conflicts; };
    ASSERT_EQ(Open(b, seenByB, counting), SavedGameRequestStatus::Success);  // a new device has seen nothing
    EXPECT_EQ(Read(b, seenByB), "a1");
    EXPECT_EQ(conflicts, 0);

    // Device A moves the cloud to version 2 while B has last seen version 1; that gap is what
    // makes B's next open a conflict.
    UseDevice(deviceA);
    Open(a, meta);
    Commit(a, meta, "a2");

    UseDevice(deviceB);
    // Unresolved, the open fails and nothing is written.
    EXPECT_EQ(Open(b, seenByB, counting), SavedGameRequestStatus::InternalError);
    // The callback ran once but did not call the resolver, and that alone makes the open fail.
    EXPECT_EQ(conflicts, 1);

    std::string original, unmerged;
    const ConflictCallback resolving = [&](ISavedGameConflictResolver& resolver, const SavedGameMetadata& first,
                                           const CloudBytes& firstData, const SavedGameMetadata& second,
                                           const CloudBytes& secondData) {
        // The first copy is the version this device last saw, the second the one now in the cloud.
        // Seeing 1 and 2 here also shows that the failed open before did not mark version 2 as
        // seen.
        EXPECT_EQ(first.version, 1);
        EXPECT_EQ(second.version, 2);
        original = Text(firstData);
        unmerged = Text(secondData);
        SavedGameMetadataUpdate update;
        update.description = "resolved";
        resolver.ResolveConflict(first, update, Bytes("a1+a2"));
    };
    ASSERT_EQ(Open(b, seenByB, resolving), SavedGameRequestStatus::Success);
    EXPECT_EQ(original, "a1");
    EXPECT_EQ(unmerged, "a2");
    // The merged text becomes a new version above both, 3, although version 1's metadata was
    // handed to the resolver.
    EXPECT_EQ(seenByB.version, 3);
    EXPECT_EQ(seenByB.description, "resolved");
    EXPECT_EQ(Read(b, seenByB), "a1+a2");
    // Resolved, B is up to date.
    ASSERT_EQ(Open(b, seenByB, counting), SavedGameRequestStatus::Success);
    // The count is still 1: the resolving open used another callback, and the open after it met no
    // conflict.
    EXPECT_EQ(conflicts, 1);
}

TEST_F(LocalCloud, RefusesNamesThatAreNotPlainFileNames) {
    LocalCloudSavedGames cloud;
    SignIn(cloud);
    SavedGameMetadata meta;
    // Covers an empty name, a step up to the parent folder, a subfolder, a leading dot and a
    // space.
    for (const char* name : {"", "../escape", "a/b", ".hidden", "x y"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Open(cloud, meta, {}, name), SavedGameRequestStatus::BadInputError);
    }
    // The place "../escape" would have reached from the cloud folder.
    EXPECT_FALSE(fs::exists(cloudDir.Path().parent_path() / "escape"));
}

}  // namespace
