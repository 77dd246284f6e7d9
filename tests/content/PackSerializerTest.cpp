/*
 * Checks how manifests and packs turn from JSON into objects and back, and how time stamps convert
 * to dates. Round trips compare the exact output text, so key order and written defaults are part
 * of the contract. Tables of malformed records then show that one bad field refuses the whole
 * document and leaves a reason in the error text. The inputs are literals held in memory, so no
 * files or repository state are involved.
 */
#include "content/ZLXPackSerializer.h"

#include <gtest/gtest.h>

using namespace zelto;

namespace {

PackJson J(const char* text) {
    return PackJson::parse(text);
}

class PackSerializerTest : public ::testing::Test {
protected:
    ZLXPackSerializer serializer;

    // Uses EXPECT because the fatal assertions of the test library work only in functions
    // returning void. A refused entry is reported with the serializer's own reason.
    std::shared_ptr<ZLXPackEntryData> Entry(const char* text) {
        std::string error;
        auto entry = std::dynamic_pointer_cast<ZLXPackEntryData>(serializer.PackEntryFromJson(J(text), &error));
        EXPECT_TRUE(entry) << error;
        return entry;
    }
};

TEST_F(PackSerializerTest, ManifestRoundTripKeepsKeyOrderAndSortsUnlocks) {
    auto manifest = serializer.PackManifestFromJson(J(R"({"packs": [
        {"name": "One", "id": "classic_1", "totalPuzzles": 2,
         "tokenUnlocks": [{"puzzleIndex": 4, "phrases": {"2": "b", "0": "a"}}, {"puzzleIndex": 1, "phrases": {"10": 7}}]},
        {"id": "daily_01_02", "totalPuzzles": 28, "name": 5, "modified": 9}]})"));
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->packs.size(), 2u);
    EXPECT_FALSE(manifest->modified.has_value());
    // The output is normalised, not echoed. Unlocks are ordered by puzzle index (1 before 4) and
    // phrases by number (0 before 2), values that are not texts (7 and 5) become null, and a
    // missing stamp is null for the manifest but 0 for an entry.
    EXPECT_EQ(serializer.PackManifestToJson(*manifest).dump(),
              R"({"modified":null,"packs":[)"
              R"({"id":"classic_1","totalPuzzles":2,"name":"One","modified":0,"tokenUnlocks":[)"
              R"({"puzzleIndex":1,"phrases":{"10":null}},{"puzzleIndex":4,"phrases":{"0":"a","2":"b"}}]},)"
              R"({"id":"daily_01_02","totalPuzzles":28,"name":null,"modified":9,"tokenUnlocks":[]}]})");
}

TEST_F(PackSerializerTest, LaterUnlockOfAPuzzleReplacesTheEarlierWhole) {
    auto entry = Entry(R"({"id": "x", "totalPuzzles": 1, "name": "X", "tokenUnlocks": [
        {"puzzleIndex": 0, "phrases": {"0": "a", "1": "b"}}, {"puzzleIndex": 0, "phrases": {"3": "c"}}]})");
    ASSERT_EQ(entry->tokenUnlocks.size(), 1u);
    // The two records are not merged: phrases 0 and 1 of the first are gone and only phrase 3
    // remains.
    EXPECT_EQ(entry->tokenUnlocks[0].size(), 1u);
    EXPECT_EQ(entry->tokenUnlocks[0][3], "c");
}

TEST_F(PackSerializerTest, GameModeFollowsTheCaseSensitiveIdPrefix) {
    // The last three stay Classic because the match is exact: a capital letter breaks it, and
    // "dailies" departs from "daily" at its fifth letter.
    const std::pair<const char*, ZLXGameMode> cases[] = {
        {"daily_01_03", ZLXGameMode::Daily}, {"special_spring", ZLXGameMode::SpecialEvent},
        {"classic_4", ZLXGameMode::Classic}, {"Daily_01_03", ZLXGameMode::Classic},
        {"SPECIAL_x", ZLXGameMode::Classic}, {"dailies", ZLXGameMode::Classic},
    };
    for (const auto& [id, mode] : cases) {
        auto entry = Entry((std::string(R"({"id": ")") + id + R"(", "totalPuzzles": 1, "name": "n"})").c_str());
        EXPECT_EQ(entry->gameMode, mode) << id;
    }
}

TEST_F(PackSerializerTest, PackRoundTripKeepsRecordsTagsFlagAndPublished) {
    auto pack = serializer.PackFromJson(J(R"({"published": null, "puzzles": [
        {"prefix": "P", "tags": ["A", "B"], "flag": 3, "phrases": []},
        {"caption": "c"}]})"));
    ASSERT_TRUE(pack);
    // The input has no stamp, so it reads as 0, and it is written out below as 0, whereas an unset
    // published date is left out altogether.
    EXPECT_EQ(pack->modified, 0);
    EXPECT_FALSE(pack->published.has_value());
    ASSERT_EQ(pack->content.size(), 2u);
    EXPECT_EQ(pack->content[0].tags, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(pack->content[0].flag, 3);
    // Tags and flag come first, then the record's keys in their order.
    pack->content[1].tags = {"NEW"};
    // The second record has no tags or flag of its own, so the values set in memory are the ones
    // written.
    pack->content[1].flag = 7;
    EXPECT_EQ(serializer.PackToJson(*pack).dump(),
              R"({"puzzles":[{"tags":["A","B"],"flag":3,"prefix":"P","phrases":[]},)"
              R"({"tags":["NEW"],"flag":7,"caption":"c"}],"modified":0})");
    // The record's own "tags" win over the ones in memory.
    pack->content[0].tags = {"MEM"};
    EXPECT_EQ(serializer.PackToJson(*pack)["puzzles"][0]["tags"], PackJson::parse(R"(["A","B"])"));
    // Zero is a real value here and differs from unset, so the key must appear.
    pack->published = 0;
    EXPECT_EQ(serializer.PackToJson(*pack)["published"], 0);
}

TEST_F(PackSerializerTest, PuzzleRecordIsSharedNotCopied) {
    auto pack = serializer.PackFromJson(J(R"({"puzzles": [{"phrases": [{"phrase": "A B"}]}]})"));
    ASSERT_TRUE(pack);
    // Copies the pointer, not the record. An edit through it therefore shows in the pack and in
    // whatever is serialized from it afterwards.
    auto record = pack->content[0].data;
    (*record)["phrases"][0]["pieces"] = PackJson::array();
    EXPECT_TRUE(pack->content[0].data->at("phrases")[0].contains("pieces"));
    EXPECT_EQ(serializer.PackToJson(*pack)["puzzles"][0]["phrases"][0]["pieces"], PackJson::array());
}

// A label for the failure message and the JSON that must be refused. The texts parse as JSON; it
// is their shape or values that are wrong.
struct BadRecord {
    const char* what;
    const char* json;
};

TEST_F(PackSerializerTest, MalformedManifestsAreRefusedWithAReason) {
    // The size 4294967296 is 2 to the power 32, which would wrap to 0 in a 32-bit integer, so the
    // range has to be checked before narrowing. A missing name is refused, although a name of the
    // wrong type is accepted as null in the round trip above.
    const BadRecord cases[] = {
        {"no packs", R"({"modified": 1})"},
        {"packs not a list", R"({"packs": {}})"},
        {"entry not an object", R"({"packs": [3]})"},
        {"no id", R"({"packs": [{"totalPuzzles": 1, "name": "n"}]})"},
        {"no name", R"({"packs": [{"id": "a", "totalPuzzles": 1}]})"},
        {"no size", R"({"packs": [{"id": "a", "name": "n"}]})"},
        {"size not a number", R"({"packs": [{"id": "a", "totalPuzzles": "3", "name": "n"}]})"},
        {"size beyond 32 bits", R"({"packs": [{"id": "a", "totalPuzzles": 4294967296, "name": "n"}]})"},
        {"negative size", R"({"packs": [{"id": "a", "totalPuzzles": -1, "name": "n"}]})"},
        {"fractional modified", R"({"modified": 1.5, "packs": []})"},
        {"unlock without phrases",
         R"({"packs": [{"id": "a", "totalPuzzles": 1, "name": "n", "tokenUnlocks": [{"puzzleIndex": 0}]}]})"},
        {"phrase key not decimal",
         R"({"packs": [{"id": "a", "totalPuzzles": 1, "name": "n", "tokenUnlocks": [{"puzzleIndex": 0, "phrases": {"one": "t"}}]}]})"},
        {"manifest not an object", R"([1, 2])"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(serializer.PackManifestFromJson(J(c.json), &error)) << c.what;
        // A refusal without a reason counts as a failure too, since callers have only this text to
        // report.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST_F(PackSerializerTest, MalformedPacksAreRefused) {
    // The third case has a good puzzle before the bad one, which shows that a pack is not loaded
    // in part. The last value exceeds the signed 32-bit limit of 2147483647.
    const BadRecord cases[] = {
        {"no puzzles", R"({"modified": 1})"},
        {"puzzles not a list", R"({"puzzles": {"a": 1}})"},
        {"puzzle not an object", R"({"puzzles": [{}, "x"]})"},
        {"tag not a text", R"({"puzzles": [{"tags": ["a", 1]}]})"},
        {"flag not an integer", R"({"puzzles": [{"flag": "high"}]})"},
        {"published beyond 32 bits", R"({"puzzles": [], "published": 3000000000})"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(serializer.PackFromJson(J(c.json), &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(PackTimeStamp, ConvertsWholeSecondsSince1970) {
    using namespace std::chrono;
    EXPECT_EQ(PackTimeStamp::TimeStampToDateTime(86400), sys_days{1970y / January / 2});
    // Midnight is 1709596800, and 1.5 seconds later gives 801 at the end: the fraction is cut off,
    // not rounded up.
    EXPECT_EQ(PackTimeStamp::DateTimeToTimeStamp(sys_days{2024y / March / 5} + 1500ms), 1709596801);
    // Half a second before the epoch is -0.5, which becomes 0. The cut goes towards zero; rounding
    // down would give -1.
    EXPECT_EQ(PackTimeStamp::DateTimeToTimeStamp(sys_days{1969y / December / 31} + 23h + 59min + 59s + 500ms), 0);
    // The year 2100 lies beyond what 32 signed bits can count in seconds, so the result stops at
    // the maximum instead of wrapping to a negative number.
    EXPECT_EQ(PackTimeStamp::DateTimeToTimeStamp(sys_days{2100y / January / 1}), INT32_MAX);
}

}  // namespace
