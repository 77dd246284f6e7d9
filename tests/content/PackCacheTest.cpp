/*
 * Checks the file cache behind packs and manifests, which has a built-in root and a writable one.
 * Reads that name no root try the writable copy first and then the built-in one, while stores,
 * removals and clearing here work on the writable root. The tests put files straight into either
 * root, call PackCache, and then look at the result, the log and the files left on disk.
 */
#include "content/PackCache.h"

#include "ContentFixture.h"

using namespace zelto;

namespace {

using engine::LogLevel;
using Cache = PackCache::CacheType;
namespace fs = std::filesystem;

class PackCacheTest : public ContentTest {};

TEST_F(PackCacheTest, RootsAndPaths) {
    // The empty last part makes the expected path end in a separator, and std::filesystem treats a
    // path with and without it as different.
    EXPECT_EQ(PackCache::CachePath(Cache::Embedded), temp_.Path() / "content" / "streaming" / "embedded" / "");
    EXPECT_EQ(PackCache::CachePath(Cache::Remote), temp_.Path() / "data" / "remote" / "");
    EXPECT_EQ(PackCache::ManifestPath("test"), "manifests/manifest_test.json");
    EXPECT_EQ(PackCache::PackPath("classic_1"), "packs/classic_1.json");
}

TEST_F(PackCacheTest, WritableRootIsReadFirstAndAnEmptyFileCounts) {
    // No writable copy exists yet, so the built-in text is returned; after the next write the same
    // call gives "[]".
    EXPECT_EQ(PackCache::GetText("tokens/tokens.json"), testsupport::ReadFile(embedded / "tokens/tokens.json"));
    WriteRemote("tokens/tokens.json", "[]");
    EXPECT_EQ(PackCache::GetText("tokens/tokens.json"), "[]");
    // Naming a root turns the search order off, so the writable copy is not seen.
    EXPECT_NE(PackCache::GetText("tokens/tokens.json", Cache::Embedded), "[]");

    // An empty writable file is found as an empty text: no manifest from it,
    // while an empty writable pack falls back to the built-in copy.
    WriteRemote("manifests/manifest_test.json", "");
    WriteRemote("packs/classic_1.json", "");
    EXPECT_EQ(PackCache::GetText("manifests/manifest_test.json"), "");
    EXPECT_FALSE(PackCache::GetManifest("test"));
    testsupport::LogCapture log;
    std::shared_ptr<PackData> pack;
    // The empty writable pack is reported as an error, and the call still succeeds with the two
    // puzzles of the built-in pack.
    ASSERT_TRUE(PackCache::TryGetPack("classic_1", pack));
    EXPECT_EQ(pack->id, "classic_1");
    EXPECT_EQ(pack->content.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error reading pack 'classic_1'"));
    EXPECT_FALSE(PackCache::GetText("no/such.file").has_value());
}

TEST_F(PackCacheTest, UnreadableManifestIsReportedAndDuplicateEntriesAreLeftOut) {
    // The text breaks off inside a key, as a file cut short would.
    WriteEmbedded("manifests/manifest_cut.json", R"({"packs": [{"id": "a", "totalPu)");
    testsupport::LogCapture log;
    EXPECT_FALSE(PackCache::GetManifest("cut", Cache::Embedded));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error reading manifest 'cut'"));

    WriteEmbedded("manifests/manifest_dup.json", R"({"packs": [
        {"id": "a", "totalPuzzles": 1, "name": "first"}, {"id": "b", "totalPuzzles": 1, "name": "b"},
        {"id": "a", "totalPuzzles": 9, "name": "second"}]})");
    const auto manifest = PackCache::GetManifest("dup", Cache::Embedded);
    ASSERT_TRUE(manifest);
    // Three entries shrink to two: the first "a" stays, and the later one with 9 puzzles is
    // dropped and reported.
    ASSERT_EQ(manifest->packs.size(), 2u);
    EXPECT_EQ(manifest->packs[0]->name, "first");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lists pack 'a' twice"));
}

TEST_F(PackCacheTest, IdsAndPathsThatCouldLeaveTheRootAreRefused) {
    // From the packs folder "../secret" would lead to exactly this file. Since it exists and
    // parses, a false result cannot simply mean that nothing was found.
    WriteEmbedded("secret.json", R"({"puzzles": []})");
    testsupport::LogCapture log;
    std::shared_ptr<PackData> pack;
    for (const std::string id : {"../secret", "a/b", "a\\b", "C:evil", "/etc/passwd", "..", "", "x\ny"}) {
        EXPECT_FALSE(PackCache::TryGetPack(id, Cache::Embedded, pack)) << id;
        EXPECT_FALSE(PackCache::StorePack(id, PackJson::parse(R"({"puzzles": []})"), Cache::Remote)) << id;
        EXPECT_FALSE(PackCache::GetManifest(id)) << id;
    }
    // A lower bound, because each of the eight ids goes through several calls that may each log.
    EXPECT_GE(log.Count(LogLevel::Error, "refused the pack id"), 8);
    for (const std::string path : {"../data/prefs.json", "/etc/hostname", "packs/../../x", "a\\..\\b"}) {
        EXPECT_FALSE(PackCache::GetText(path, Cache::Embedded).has_value()) << path;
        EXPECT_FALSE(PackCache::StoreText(path, "x", Cache::Remote)) << path;
    }
    // From the writable root "packs/../../x" would end up here, so this shows that the refused
    // store wrote nothing outside.
    EXPECT_FALSE(fs::exists(temp_.Path() / "data" / "x"));
    EXPECT_TRUE(PackCache::IsSafeId("classic_12"));
}

TEST_F(PackCacheTest, StorePackWritesTheSerializersFormWholeOrNothing) {
    EXPECT_TRUE(
        PackCache::StorePack("fresh", PackJson::parse(R"({"extra": 1, "puzzles": [{"prefix": "p"}]})"), Cache::Remote));
    // The stored text comes from the serializer and not from the input: the unknown "extra" is
    // gone and "modified" is added as 0.
    EXPECT_EQ(testsupport::ReadFile(remote / "packs/fresh.json"), R"({"puzzles":[{"prefix":"p"}],"modified":0})");
    testsupport::LogCapture log;
    EXPECT_FALSE(PackCache::StorePack("fresh", PackJson::parse(R"({"puzzles": 3})"), Cache::Remote));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not parse puzzle pack fresh: {\"puzzles\":3}"));
    // The refused second store must leave the earlier file as it was, byte for byte.
    EXPECT_EQ(testsupport::ReadFile(remote / "packs/fresh.json"), R"({"puzzles":[{"prefix":"p"}],"modified":0})");
    for (const auto& file : fs::recursive_directory_iterator(remote)) {
        if (file.is_regular_file()) {
            EXPECT_EQ(file.path().extension(), ".json") << file.path();  // no temporary left behind
        }
    }

    EXPECT_TRUE(PackCache::HasPack("fresh", Cache::Remote));
    EXPECT_TRUE(PackCache::RemovePack("fresh", Cache::Remote));
    // Without a root both places are searched, and there is no built-in pack of this name to fall
    // back on.
    EXPECT_FALSE(PackCache::HasPack("fresh"));
}

TEST_F(PackCacheTest, ManifestStoreAndRemove) {
    const auto manifest = PackCache::GetManifest("test", Cache::Embedded);
    ASSERT_TRUE(manifest);
    EXPECT_FALSE(PackCache::HasManifest("test", Cache::Remote));
    ASSERT_TRUE(PackCache::StoreManifest("test", *manifest, Cache::Remote));
    const auto again = PackCache::GetManifest("test", Cache::Remote);
    ASSERT_TRUE(again);
    // Both manifests are compared in their JSON form, which covers every field that is written to
    // disk.
    EXPECT_EQ(PackCache::packSerializer()->PackManifestToJson(*again),
              PackCache::packSerializer()->PackManifestToJson(*manifest));
    EXPECT_TRUE(PackCache::RemoveManifest("test", Cache::Remote));
    EXPECT_FALSE(PackCache::HasManifest("test", Cache::Remote));
    // Only the writable copy was removed, so the search still finds the built-in manifest.
    EXPECT_TRUE(PackCache::HasManifest("test"));
}

TEST_F(PackCacheTest, ClearingDeletesOnlyTheWritableRoot) {
    WriteRemote("packs/a.json", "{}");
    WriteRemote("packs/img/a.png", "png");
    // This file sits next to the writable root, and would be lost if clearing went one folder too
    // high.
    testsupport::WriteFile(temp_.Path() / "data" / "prefs.json", "{}");
    EXPECT_TRUE(PackCache::ClearCache(Cache::Remote, "packs/img"));
    EXPECT_FALSE(fs::exists(remote / "packs/img"));
    EXPECT_TRUE(fs::exists(remote / "packs/a.json"));
    // A subfolder that points to the parent is refused, whereas leaving the subfolder out on the
    // next line deletes the whole root.
    EXPECT_FALSE(PackCache::ClearCache(Cache::Remote, "../"));
    EXPECT_TRUE(PackCache::ClearCache(Cache::Remote));
    EXPECT_FALSE(fs::exists(remote));
    EXPECT_TRUE(fs::exists(temp_.Path() / "data" / "prefs.json"));

    testsupport::LogCapture log;
    // The built-in root cannot be cleared, and its files must still be there afterwards.
    EXPECT_FALSE(PackCache::ClearCache(Cache::Embedded));
    EXPECT_TRUE(fs::exists(embedded / "copy.csv"));
}

TEST_F(PackCacheTest, ValidationRemovesUnreadableWritablePacks) {
    WriteRemote("packs/classic_1.json", R"({"puzzles": [)");
    // An empty puzzle list is still readable, so this pack must survive, unlike the cut one above.
    WriteRemote("packs/classic_2.json", R"({"puzzles": []})");
    testsupport::LogCapture log;
    PackCache::ValidateRemoteData(*PackCache::GetManifest("test"));
    EXPECT_FALSE(fs::exists(remote / "packs/classic_1.json"));
    EXPECT_TRUE(fs::exists(remote / "packs/classic_2.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Removing unreadable pack 'classic_1'"));
    // Validation deletes just the writable copy, so later reads of classic_1 get the built-in
    // pack.
    EXPECT_TRUE(fs::exists(embedded / "packs/classic_1.json"));
}

}  // namespace
