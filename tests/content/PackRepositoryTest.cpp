/*
 * Runs the pack repository through loading, lookup and saving against a small catalogue of five
 * packs, using real files in a built-in folder and a writable one. A test first puts files or a
 * configuration in place, then loads, then asks the static repository, because the files are read
 * at load time. The manifest fixes pack order, and that order drives index and level lookups. The
 * later tests edit a loaded pack through its shared entry and follow the dirty mark until a save
 * has written it.
 */
#include "content/PackRepository.h"

#include "ContentFixture.h"

using namespace zelto;

namespace {

using engine::LogLevel;
using Cache = PackCache::CacheType;
namespace fs = std::filesystem;

class PackRepositoryTest : public ContentTest {};

TEST_F(PackRepositoryTest, LoadsTheBuiltInManifestAndEveryPackItLists) {
    const auto task = PackRepository::LoadAsync();
    // The task has already completed when LoadAsync returns, which is why the other tests query
    // the repository straight after the call without waiting.
    EXPECT_TRUE(task.isCompleted);
    EXPECT_FALSE(task.isFaulted);
    EXPECT_TRUE(PackRepository::isLoaded());
    EXPECT_EQ(PackRepository::packManifestId(), "test");
    // Counts manifest entries, not loaded packs, so an entry whose pack could not be found still
    // holds its index and later packs do not shift.
    EXPECT_EQ(PackRepository::numPacks(), 5);
    EXPECT_EQ(PackRepository::packs().size(), 4u);  // classic_3 has no pack file

    const auto entry = PackRepository::GetPackEntry(2);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->id, "classic_3");
    EXPECT_FALSE(PackRepository::GetPack(2));
    EXPECT_FALSE(PackRepository::GetPackEntry(-1));
    EXPECT_FALSE(PackRepository::GetPackEntry(5));
    EXPECT_FALSE(PackRepository::HasPack(5));

    const auto pack = PackRepository::GetPack("classic_1");
    ASSERT_TRUE(pack);
    // Compares the pointers, not the contents. Pack and catalogue must share one entry, since a
    // change marked through the pack is what saving later looks for.
    EXPECT_EQ(pack->entry, PackRepository::GetPackEntry(0));  // the very entry of the manifest
    EXPECT_EQ(PackRepository::GetPack(0), pack);
    EXPECT_EQ(PackRepository::GetPackIndex("daily_01_03"), 3);
    EXPECT_EQ(PackRepository::GetPackIndex("nope"), -1);
    int index = 0;
    EXPECT_FALSE(PackRepository::TryGetPackIndex("nope", index));
    EXPECT_TRUE(PackRepository::HasPack("special_spring"));
    // Lookups return the base entry type, and the game mode lives in the derived one, hence the
    // cast.
    EXPECT_EQ(std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(4))->gameMode,
              ZLXGameMode::SpecialEvent);
    EXPECT_TRUE(PackRepository::GetPuzzleLoadErrors(true).empty());
}

TEST_F(PackRepositoryTest, WritableCopyWinsWhenItReadsWhateverItsStamp) {
    // Stamp 1 is older than the built-in 5, yet this copy is used. It carries three puzzles
    // because the entry asks for three; a shorter list would be turned down for its size.
    WriteRemote("packs/classic_2.json",
                R"({"modified": 1, "puzzles": [{"prefix": "remote"}, {"prefix": "b"}, {"prefix": "c"}]})");
    WriteRemote("packs/classic_1.json", R"({"puzzles": [ broken)");
    // Capturing starts before the load so that messages logged during it are recorded.
    testsupport::LogCapture log;
    PackRepository::LoadAsync();
    auto remotePack = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack("classic_2"));
    ASSERT_TRUE(remotePack);
    EXPECT_EQ(remotePack->GetPuzzlePrefix(0), "remote");                  // built-in copy's stamp is 5
    EXPECT_EQ(PackRepository::GetPack("classic_1")->content.size(), 2u);  // the built-in copy
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error reading pack 'classic_1'"));
}

TEST_F(PackRepositoryTest, AWritableCopyShorterThanItsEntryGivesWayToTheBuiltInOne) {
    WriteRemote("packs/classic_1.json", R"({"modified": 1, "puzzles": []})");
    WriteRemote("packs/classic_2.json", R"({"modified": 1, "puzzles": [{"prefix": "remote"}]})");
    // No built-in copy of classic_3: a short download is still better than nothing.
    WriteRemote("packs/classic_3.json", R"({"modified": 1, "puzzles": []})");
    testsupport::LogCapture log;
    PackRepository::LoadAsync();
    auto one = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack("classic_1"));
    auto two = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack("classic_2"));
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->content.size(), 2u);
    EXPECT_EQ(two->content.size(), 3u);
    EXPECT_EQ(two->GetPuzzlePrefix(0), "One");
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "the downloaded pack 'classic_1' holds 0 puzzles, its manifest entry says 2"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "the downloaded pack 'classic_2' holds 1 puzzles, its manifest entry says 3"));
    // The entry promises 1 puzzle and this copy has 0, so it fails the same size test as the other
    // two, but there is nothing to fall back to.
    ASSERT_TRUE(PackRepository::GetPack("classic_3"));
    EXPECT_TRUE(PackRepository::GetPack("classic_3")->content.empty());
}

TEST_F(PackRepositoryTest, ManifestComesOnlyFromTheBuiltInRoot) {
    WriteRemote("manifests/manifest_test.json", R"({"packs": []})");
    PackRepository::LoadAsync();
    EXPECT_EQ(PackRepository::numPacks(), 5);

    // A later load whose manifest is missing keeps the catalogue as it was.
    fs::remove(embedded / "manifests/manifest_test.json");
    testsupport::LogCapture log;
    // Failure is reported through the return value, while the loaded state and the old entries
    // stay usable.
    EXPECT_FALSE(PackRepository::Load());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not find manifest test"));
    EXPECT_TRUE(PackRepository::isLoaded());
    EXPECT_EQ(PackRepository::numPacks(), 5);
    EXPECT_TRUE(PackRepository::GetPack("classic_1"));
}

TEST_F(PackRepositoryTest, WithoutAManifestEveryLookupAnswersNone) {
    // Replaces the configuration before loading, since the load takes the manifest name from it.
    PackServerConfig::Set(std::make_unique<PackServerConfig>());  // names no manifest
    testsupport::LogCapture log;
    PackRepository::LoadAsync();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "names no manifest"));
    // Loaded means that a load has run, not that it found anything: the catalogue is empty here
    // and lookups still answer without failing.
    EXPECT_TRUE(PackRepository::isLoaded());
    EXPECT_EQ(PackRepository::numPacks(), 0);
    EXPECT_FALSE(PackRepository::GetPackEntry(0));
    EXPECT_FALSE(PackRepository::GetPackEntry("classic_1"));
    std::shared_ptr<PackEntryData> entry;
    int puzzle = 0;
    EXPECT_FALSE(PackRepository::FindPackByLevel(0, entry, puzzle));
}

// Load goes further than LoadAsync: the unreadable writable file is deleted from disk, and the
// built-in copy with its 2 puzzles takes its place.
TEST_F(PackRepositoryTest, LoadWithValidationDropsUnreadableWritablePacks) {
    WriteRemote("packs/classic_1.json", "not json");
    PackRepository::Load();
    EXPECT_FALSE(fs::exists(remote / "packs/classic_1.json"));
    EXPECT_EQ(PackRepository::GetPack("classic_1")->content.size(), 2u);
}

TEST_F(PackRepositoryTest, FindsPacksByLevelAndByToken) {
    PackRepository::LoadAsync();
    struct Case {
        int level;
        bool found;
        const char* id;
        int puzzle;
    };
    // Sizes in manifest order: 2, 3, 1, 31, 1.
    const Case cases[] = {{0, true, "classic_1", 0},       {1, true, "classic_1", 1}, {2, true, "classic_2", 0},
                          {4, true, "classic_2", 2},       {5, true, "classic_3", 0}, {6, true, "daily_01_03", 0},
                          {37, true, "special_spring", 0}, {38, false, "", 0},        {-1, false, "", 0}};
    for (const auto& c : cases) {
        std::shared_ptr<PackEntryData> entry;
        // Starts at a value no case expects, which proves that the lookup writes 0 to the puzzle
        // index even when it finds nothing.
        int puzzle = -9;
        EXPECT_EQ(PackRepository::FindPackByLevel(c.level, entry, puzzle), c.found) << c.level;
        EXPECT_EQ(puzzle, c.puzzle) << c.level;
        if (c.found) {
            EXPECT_EQ(entry->id, c.id) << c.level;
        }
    }
    std::shared_ptr<PackData> pack;
    int puzzle = 0;
    // Level 5 has an entry, as the table above shows, but this overload needs the pack itself and
    // so fails.
    EXPECT_FALSE(PackRepository::FindPackByLevel(5, pack, puzzle));  // classic_3 is not loaded
    EXPECT_TRUE(PackRepository::FindPackByLevel(3, pack, puzzle));
    EXPECT_EQ(pack->id, "classic_2");

    std::shared_ptr<ZLXPackEntryData> entry;
    ASSERT_TRUE(PackRepository::FindPackByToken("fox", entry));
    EXPECT_EQ(entry->id, "classic_2");
    EXPECT_TRUE(PackRepository::FindPackByToken("daisy", entry));
    EXPECT_EQ(entry->id, "special_spring");
    EXPECT_FALSE(PackRepository::FindPackByToken("unicorn", entry));
    // A failed search clears the result, so the special_spring entry from the call before does not
    // linger.
    EXPECT_FALSE(entry);
}

TEST_F(PackRepositoryTest, SavingDirtyDataStoresChangedPacksAndClearsOnlyWhatWasWritten) {
    PackRepository::LoadAsync();
    const ZLXPackSerializer serializer;
    testsupport::LogCapture log;
    EXPECT_FALSE(PackRepository::SaveDirtyData(serializer, Cache::Embedded));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Embedded cache saving is only allowed in the editor"));

    // Nothing dirty: nothing written, not even the manifest.
    EXPECT_TRUE(PackRepository::SaveDirtyData(serializer, Cache::Remote));
    EXPECT_FALSE(fs::exists(remote));

    auto pack = PackRepository::GetPack("classic_2");
    // One call on the pack updates the shared entry as well: it takes the new stamp and the dirty
    // mark that saving relies on.
    pack->SetModified(42);
    EXPECT_TRUE(pack->entry->isDirty);
    EXPECT_EQ(pack->entry->modified, 42);

    // A writable root that cannot take the file: the pack stays dirty.
    testsupport::WriteFile(remote.parent_path().parent_path() / "remote", "a file where the folder should be");
    EXPECT_FALSE(PackRepository::SaveDirtyData(serializer, Cache::Remote));
    EXPECT_TRUE(pack->entry->isDirty);

    // The blocking file has to go before the retry, or the folders could not be created in its
    // place.
    fs::remove(remote.parent_path().parent_path() / "remote");
    EXPECT_TRUE(PackRepository::SaveDirtyData(serializer, Cache::Remote));
    EXPECT_FALSE(pack->entry->isDirty);
    EXPECT_TRUE(fs::exists(remote / "packs/classic_2.json"));
    EXPECT_FALSE(fs::exists(remote / "packs/classic_1.json"));
    // An entry without a loaded pack is skipped with an information message and does not make the
    // save fail.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Skipping pack classic_3 because it is not in the repository"));
    const auto saved = PackCache::GetManifest("test", Cache::Remote);
    ASSERT_TRUE(saved);
    // Index 1 is classic_2 in manifest order. The manifest is saved with the pack, so the new
    // stamp reaches disk in both.
    EXPECT_EQ(saved->packs[1]->modified, 42);
}

}  // namespace
