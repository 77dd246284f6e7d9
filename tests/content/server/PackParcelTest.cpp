// Importing zipped pack parcels into the writable root.

#include <gtest/gtest.h>

#include "../ContentFixture.h"
#include "ServerTestSupport.h"
#include "content/server/PackParcel.h"
#include "support/ZipBuilder.h"

using namespace zelto;

namespace {

using servertest::PackJsonText;
using servertest::Snapshot;
using testsupport::MakeZip;
using Type = PackCache::CacheType;

// Builds small zip archives in memory and hands them to StoreCompressedPack, then judges the
// outcome from three sides: the returned flag, what PackCache can read back, and a listing of the
// files under the roots. Accepted parcels must leave the pack and its images in the remote root.
// The refused parcels must leave the roots as they were and name their reason in the log.
class PackParcelTest : public ContentTest {};

TEST_F(PackParcelTest, StoresThePackAndItsImagesAndSkipsTheRest) {
    // One usable pack entry and two usable images sit among entries that must be passed over. The
    // pack entry is named anything.json, so the stored name has to come from the pack id given
    // below.
    const std::string parcel = MakeZip({
        {"export/anything.json", PackJsonText("A DOG")},
        {"export/art/cover.png", "png-bytes"},
        {"photo.jpeg", "jpeg-bytes"},
        {"Cover.PNG", "capital extension"},
        {"__MACOSX/export/._anything.json", "resource fork"},
        {"export/.hidden.json", "{}"},
        {".DS_Store", "x"},
        {"export/readme.txt", "notes"},
        {"export/", ""},
    });
    ASSERT_TRUE(PackParcel::StoreCompressedPack("classic_9", parcel, Type::Remote));

    std::shared_ptr<PackData> pack;
    ASSERT_TRUE(PackCache::TryGetPack("classic_9", Type::Remote, pack));
    EXPECT_EQ(pack->id, "classic_9");
    EXPECT_EQ(pack->modified, 7);
    ASSERT_EQ(pack->content.size(), 1u);
    EXPECT_EQ((*pack->content[0].data)["phrases"][0]["phrase"], "A DOG");

    const auto files = Snapshot(remote);
    // Three files out of nine entries: the pack and two images. The count is what proves that
    // Cover.PNG, the hidden and resource fork files, the text file and the bare directory were
    // skipped.
    EXPECT_EQ(files.size(), 3u);
    EXPECT_EQ(files.count("packs/classic_9.json"), 1u);
    // The image loses its export/art/ directories and lands directly in the directory named after
    // the pack id.
    EXPECT_EQ(files.at("packs/classic_9/cover.png"), "png-bytes");
    EXPECT_EQ(files.at("packs/classic_9/photo.jpeg"), "jpeg-bytes");
    // Written anew by the serializer, not copied.
    EXPECT_TRUE(files.at("packs/classic_9.json").starts_with(R"({"puzzles":[{"prefix":"Pets")"));
}

TEST_F(PackParcelTest, OfTwoPackEntriesTheLaterWins) {
    // Both entries map to the one file for classic_9, so archive order decides: b.json comes
    // second and its phrase is the one read back.
    const std::string parcel = MakeZip({{"a.json", PackJsonText("FIRST")}, {"b.json", PackJsonText("SECOND")}});
    ASSERT_TRUE(PackParcel::StoreCompressedPack("classic_9", parcel, Type::Remote));
    std::shared_ptr<PackData> pack;
    ASSERT_TRUE(PackCache::TryGetPack("classic_9", Type::Remote, pack));
    EXPECT_EQ((*pack->content[0].data)["phrases"][0]["phrase"], "SECOND");
}

// Each parcel starts with a good pack entry: a refused parcel writes nothing at all.
TEST_F(PackParcelTest, RefusesHostileOrDamagedParcelsWithoutWritingAnything) {
    const std::string good = PackJsonText();
    // The logged field holds a piece of the expected error, which ties each refusal to its own
    // reason and not just to a false result.
    struct Case {
        const char* name;
        std::string packId;
        std::string bytes;
        Type root;
        const char* logged;
    };
    // The entry names cover parent steps, a leading slash, a drive prefix and backslashes. The
    // oversized image is one byte over kMaxEntryBytes, the smallest size that must fail.
    const Case cases[] = {
        {"entry climbing out", "classic_9", MakeZip({{"p.json", good}, {"../../evil.json", good}}), Type::Remote,
         "could leave the content root"},
        {"absolute entry", "classic_9", MakeZip({{"p.json", good}, {"/etc/evil.png", "x"}}), Type::Remote,
         "could leave the content root"},
        {"drive entry", "classic_9", MakeZip({{"p.json", good}, {"C:evil.png", "x"}}), Type::Remote,
         "could leave the content root"},
        {"backslash entry", "classic_9", MakeZip({{"p.json", good}, {"a\\..\\..\\evil.json", good}}), Type::Remote,
         "could leave the content root"},
        {"oversized entry", "classic_9",
         MakeZip({{"p.json", good}, {"big.png", std::string(PackParcel::kMaxEntryBytes + 1, 'x')}}), Type::Remote,
         "more than"},
        {"not a zip", "classic_9", R"({"status": 1, "message": "no such pack"})", Type::Remote,
         "not a readable zip archive"},
        {"hostile pack id", "../x", MakeZip({{"p.json", good}}), Type::Remote, "refused the pack id"},
        {"absolute pack id", "/etc/y", MakeZip({{"p.json", good}}), Type::Remote, "refused the pack id"},
        {"built-in root", "classic_9", MakeZip({{"p.json", good}}), Type::Embedded, "read-only"},
    };
    const auto embeddedBefore = Snapshot(embedded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps an error from an earlier case from satisfying this
        // one.
        testsupport::LogCapture log;
        EXPECT_FALSE(PackParcel::StoreCompressedPack(c.packId, c.bytes, c.root));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        // Remote starts out empty, so an empty listing also shows that the good p.json, which
        // comes first in the zipped cases, was not written before the refusal.
        EXPECT_TRUE(Snapshot(remote).empty());
        EXPECT_TRUE(Snapshot(temp_.Path() / "data").empty());
        EXPECT_EQ(Snapshot(embedded), embeddedBefore);
    }
}

TEST_F(PackParcelTest, APackEntryThatDoesNotParseFails) {
    testsupport::LogCapture log;
    // The first text is not JSON at all. The second is valid JSON, but its puzzles value is a
    // number, so the content has to be checked after parsing too.
    for (const std::string& text : {std::string("{not json"), std::string(R"({"puzzles": 3})")}) {
        EXPECT_FALSE(PackParcel::StoreCompressedPack("classic_9", MakeZip({{"p.json", text}}), Type::Remote));
    }
    // The capture spans both rounds of the loop, hence two errors, one for each text.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not parse puzzle pack classic_9: "), 2);
    EXPECT_FALSE(PackCache::HasPack("classic_9", Type::Remote));
}

}  // namespace
