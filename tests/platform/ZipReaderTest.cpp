/*
 * Runs the zip reader over archives built in memory by MakeZip and one deflated archive written by
 * python3. Bytes go into Open, which gives null and an error text when the structure is broken.
 * Otherwise Entries lists what the archive declares, and Read takes one of those entries with a
 * byte cap and returns its content or an empty optional. Damage to the content or a false size may
 * therefore show up as late as Read. Entry names pass through unchanged, and IsSafeEntryName is a
 * separate step for the caller.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/zip/ZipReader.h"
#include "support/TestSupport.h"
#include "support/ZipBuilder.h"

using platform::ZipReader;

namespace {

// The order matters: the tests take index 0 as the folder and index 1 as the JSON file. The PNG
// bytes need their explicit length of 10, because a plain literal would stop at the first NUL,
// after 8.
const std::vector<std::pair<std::string, std::string>> kParcel = {
    {"pack_01/", ""},
    {"pack_01/pack_01.json", R"({"id":"pack_01"})"},
    {"pack_01/cover.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
    {"__MACOSX/._cover.png", "meta"},
};

TEST(ZipReader, ListsAndReadsEntriesInArchiveOrder) {
    const std::string bytes = testsupport::MakeZip(kParcel);
    std::string error;
    auto zip = ZipReader::Open(bytes, &error);
    ASSERT_NE(zip, nullptr) << error;
    ASSERT_EQ(zip->Entries().size(), kParcel.size());
    for (std::size_t i = 0; i < kParcel.size(); ++i) {
        const auto& entry = zip->Entries()[i];
        EXPECT_EQ(entry.name, kParcel[i].first);
        EXPECT_EQ(entry.size, kParcel[i].second.size());
        EXPECT_EQ(entry.isDirectory, i == 0);
        if (!entry.isDirectory) {
            EXPECT_EQ(zip->Read(entry, 1 << 20, &error), kParcel[i].second) << error;
        }
    }
    EXPECT_FALSE(zip->Read(zip->Entries()[0], 1 << 20).has_value());  // a folder has no content

    // The same from a byte span, and the archive outlives the caller's buffer.
    std::vector<std::uint8_t> buffer(bytes.begin(), bytes.end());
    auto fromSpan = ZipReader::Open(std::span<const std::uint8_t>(buffer));
    // Overwrites the buffer in place after Open, so a reader that had kept the span instead of its
    // own copy would return zeros below.
    buffer.assign(buffer.size(), 0);
    ASSERT_NE(fromSpan, nullptr);
    EXPECT_EQ(fromSpan->Read(fromSpan->Entries()[1], 100), R"({"id":"pack_01"})");
}

TEST(ZipReader, DamagedArchivesAreErrors) {
    const std::string good = testsupport::MakeZip(kParcel);
    // The cuts hit different places: half the file and the last 10 bytes damage the directory
    // records a zip keeps at its end, while dropping the first 20 bytes shifts everything away
    // from its recorded offsets.
    const std::string damaged[] = {
        "",
        "not a zip archive at all",
        good.substr(0, good.size() / 2),
        good.substr(0, good.size() - 10),
        good.substr(20),
        std::string(200, '\0'),
    };
    for (const std::string& bytes : damaged) {
        // Fresh for each archive, so a message left by the previous one cannot satisfy the check
        // below.
        std::string error;
        EXPECT_EQ(ZipReader::Open(bytes, &error), nullptr) << bytes.size();
        EXPECT_FALSE(error.empty());
    }

    // Central directory intact, entry content altered: the checksum catches it.
    std::string flipped = good;
    const auto at = flipped.find(R"({"id")");
    ASSERT_NE(at, std::string::npos);
    // The match starts at the brace, so +2 is the "i" and the content becomes {"Xd":... with its
    // length unchanged. The search works because MakeZip leaves the content uncompressed.
    flipped[at + 2] = 'X';
    auto zip = ZipReader::Open(flipped);
    ASSERT_NE(zip, nullptr);
    std::string error;
    EXPECT_FALSE(zip->Read(zip->Entries()[1], 1 << 20, &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST(ZipReader, EntriesOverTheCapAreRefused) {
    auto zip = ZipReader::Open(testsupport::MakeZip({{"big.json", std::string(1000, 'a')}}));
    ASSERT_NE(zip, nullptr);
    std::string error;
    // The cap is inclusive: 1000 bytes are refused at 999 and returned at 1000.
    EXPECT_FALSE(zip->Read(zip->Entries()[0], 999, &error).has_value());
    EXPECT_NE(error.find("more than 999"), std::string::npos) << error;
    EXPECT_EQ(zip->Read(zip->Entries()[0], 1000)->size(), 1000u);
}

// A compressed entry that expands far beyond its few bytes, once with honest
// sizes and once with sizes patched to claim it is tiny.
TEST(ZipReader, CompressedEntryCannotExpandPastTheCap) {
    testsupport::TempDir dir;
    const auto path = dir / "bomb.zip";
    const std::string command = "python3 -c \"import zipfile; z = zipfile.ZipFile('" + path.string() +
                                "', 'w', zipfile.ZIP_DEFLATED); z.writestr('pack.json', b'0' * (4 << 20)); "
                                "z.close()\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string bytes = testsupport::ReadFile(path);
    // 4 MiB of one repeated character must shrink below 64 KiB, which shows that the entry really
    // was compressed.
    ASSERT_LT(bytes.size(), 64u * 1024u);

    auto honest = ZipReader::Open(bytes);
    ASSERT_NE(honest, nullptr);
    EXPECT_FALSE(honest->Read(honest->Entries()[0], 1 << 20).has_value());
    EXPECT_EQ(honest->Read(honest->Entries()[0], 4 << 20)->size(), 4u << 20);

    // Uncompressed size: offset 22 of the local header, 24 of the central one.
    const auto central = bytes.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    for (const std::size_t at : {std::size_t{22}, central + 24}) {
        // The size field is four bytes, little-endian, so 10, 0, 0, 0 declares 10 bytes for an
        // entry that expands to 4194304.
        bytes[at] = 10;
        bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0;
    }
    std::string error;
    auto lying = ZipReader::Open(bytes, &error);
    // Either outcome passes: Open may reject the patched archive, or accept it and leave the
    // refusal to Read. Both have to fill the same error string.
    if (lying != nullptr) {
        EXPECT_EQ(lying->Entries()[0].size, 10u);
        // The declared 10 bytes fit under the cap of 1000, so comparing the cap with the header
        // alone would let this entry through.
        EXPECT_FALSE(lying->Read(lying->Entries()[0], 1000, &error).has_value());
    }
    EXPECT_FALSE(error.empty());
    if (lying != nullptr) {
        // Under a generous cap the data still does not match the declared size.
        EXPECT_FALSE(lying->Read(lying->Entries()[0], 8 << 20).has_value());
    }
}

TEST(ZipReader, EntryNamesAreCheckedBeforeUse) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Two dots are refused as a whole path part, not as text: "a..b" passes and "packs/.." does
    // not. The NUL case needs its length, 9 + 1 + 4 = 14, or the literal would end at "pack.json"
    // and test an ordinary name.
    const Case cases[] = {
        {"pack_01.json", true},
        {"pack_01/cover.png", true},
        {"./pack.json", true},
        {"a..b/c.json", true},
        {"..", false},
        {"../pack.json", false},
        {"packs/../../prefs.json", false},
        {"packs/..", false},
        {"/etc/passwd", false},
        {"C:/pack.json", false},
        {"c:pack.json", false},
        {"packs\\pack.json", false},
        {"..\\..\\pack.json", false},
        {std::string("pack.json\0.png", 14), false},
        {"pack\n.json", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ZipReader::IsSafeEntryName(c.name), c.safe) << c.name;

    // Names come out of the archive exactly as stored, for the caller to check.
    auto zip = ZipReader::Open(testsupport::MakeZip({{"../evil.json", "{}"}, {"..\\evil.png", "x"}}));
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->Entries()[0].name, "../evil.json");
    EXPECT_EQ(zip->Entries()[1].name, "..\\evil.png");
    EXPECT_FALSE(ZipReader::IsSafeEntryName(zip->Entries()[0].name));
    EXPECT_FALSE(ZipReader::IsSafeEntryName(zip->Entries()[1].name));
}

}  // namespace
