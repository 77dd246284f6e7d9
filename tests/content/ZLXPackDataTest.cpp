/*
 * Tests what a pack and its manifest entry work out from their data: time locks, token unlocks,
 * phrase counts, added puzzles and regenerated phrase pieces. An entry answers the lock question
 * from its id and the current player data, so a hand-built entry is enough there. A pack limits
 * its answers by both its own content and the size in its entry. The pieces generator is a static
 * hook shared by all packs, so the test that installs one also clears it.
 */
#include "content/ZLXPackData.h"

#include "ContentFixture.h"

using namespace zelto;

namespace {

using engine::LogLevel;
using Throttle = ZLXPackEntryData::ThrottleState;

class ZLXPackDataTest : public ContentTest {
protected:
    // The serializer returns a more general type, hence the cast. The check is an EXPECT because
    // ASSERT_TRUE cannot be used in a function that returns a value.
    std::shared_ptr<ZLXPackData> Pack(const char* json) {
        ZLXPackSerializer serializer;
        auto pack = std::dynamic_pointer_cast<ZLXPackData>(serializer.PackFromJson(PackJson::parse(json)));
        EXPECT_TRUE(pack);
        return pack;
    }
};

TEST_F(ZLXPackDataTest, ThrottleStateFollowsTheChapterTimeLock) {
    struct Case {
        const char* id;
        // The chapter the lock stands at. Without one, classic_11 is Locked; at 11 it opens. The
        // next chapter, 12, then depends on the time, and 13 stays Locked even when the time has
        // run out.
        std::optional<int> lockedChapter;
        // Zero and negative both mean the wait is over: classic_12 opens at 0 and at -5 seconds.
        // No value is not the same as zero and gives Pending.
        std::optional<TimeSpan> timeLeft;
        // Matters while time is left: with 60 seconds to go, classic_12 is Throttled at 12 and
        // Pending at 11.
        int classicChapter;
        Throttle expected;
    };
    using std::chrono::seconds;
    const Case cases[] = {
        {"daily_01_01", std::nullopt, std::nullopt, 0, Throttle::Unlocked},
        {"classic_10", std::nullopt, std::nullopt, 0, Throttle::Unlocked},  // below the first locked chapter (11)
        {"classic_11", std::nullopt, std::nullopt, 0, Throttle::Locked},
        {"classic_20", std::nullopt, std::nullopt, 0, Throttle::Locked},
        {"classic_11", 11, std::nullopt, 0, Throttle::Unlocked},
        {"classic_13", 11, seconds{0}, 12, Throttle::Locked},
        {"classic_12", 11, seconds{0}, 11, Throttle::Unlocked},
        {"classic_12", 11, seconds{-5}, 11, Throttle::Unlocked},
        {"classic_12", 11, seconds{60}, 12, Throttle::Throttled},
        {"classic_12", 11, seconds{60}, 11, Throttle::Pending},
        {"classic_12", 11, std::nullopt, 11, Throttle::Pending},
        {"classic_x", std::nullopt, std::nullopt, 0, Throttle::Unlocked},  // no chapter number
    };
    for (const auto& c : cases) {
        // GetThrottleState reads the player data when it is called, so all three values are set
        // anew for each case.
        player->throttleChapter = c.lockedChapter;
        player->throttleLeft = c.timeLeft;
        player->classicChapter = c.classicChapter;
        ZLXPackEntryData entry;
        entry.id = c.id;
        // Assigning the id does not set the game mode, so it is derived from the id here.
        entry.gameMode = ZLXPackEntryData::GameModeFromId(c.id);
        EXPECT_EQ(entry.GetThrottleState(), c.expected) << c.id << " lock " << c.lockedChapter.value_or(-1);
    }
}

TEST_F(ZLXPackDataTest, ComingSoonAndTokensOfAnEntry) {
    ZLXPackEntryData entry;
    entry.id = "classic_16";
    EXPECT_TRUE(entry.isComingSoon());
    entry.id = "classic_15";
    EXPECT_FALSE(entry.isComingSoon());
    // The number is again 16, but "coming soon" concerns classic chapters, and the game mode takes
    // this entry out.
    entry.id = "special_16_x";
    entry.gameMode = ZLXGameMode::SpecialEvent;
    EXPECT_FALSE(entry.isComingSoon());

    EXPECT_FALSE(entry.hasTokenUnlock());
    EXPECT_FALSE(entry.GetDisplayToken().has_value());
    // The outer key is the puzzle and the inner one the phrase. The order of insertion does not
    // matter: puzzle 2, phrase 4 comes first although it is added last.
    entry.tokenUnlocks[3][1] = "cat";
    entry.tokenUnlocks[2][5] = "missing";
    // A phrase can be listed without a token id. It still counts as the first entry and is logged
    // with an empty id.
    entry.tokenUnlocks[2][4] = std::nullopt;
    EXPECT_TRUE(entry.HasToken("cat"));
    EXPECT_FALSE(entry.HasToken("dog"));
    // The display token is the lowest phrase of the lowest puzzle: here one without a token.
    testsupport::LogCapture log;
    EXPECT_FALSE(entry.GetDisplayToken().has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing token id ''"));
}

TEST_F(ZLXPackDataTest, PhraseCountAndPrefixAreBoundedByThePack) {
    auto pack = Pack(R"({"puzzles": [{"prefix": "Clue", "phrases": [{}, {}]}, {"prefix": 4}, {}]})");
    auto entry = std::make_shared<ZLXPackEntryData>();
    entry->size = 2;  // the manifest says 2: puzzle 2 is out of range
    pack->entry = entry;
    EXPECT_EQ(pack->GetPhraseCount(0), 2);
    EXPECT_EQ(pack->GetPhraseCount(1), 0);
    // -1 means there is no such puzzle, while 0 above means the puzzle exists but has no phrases.
    EXPECT_EQ(pack->GetPhraseCount(-1), -1);
    EXPECT_EQ(pack->GetPhraseCount(2), -1);
    EXPECT_EQ(pack->GetPuzzlePrefix(0), "Clue");
    // No value stands for a puzzle whose prefix is not text; an index out of range gives an empty
    // text instead.
    EXPECT_EQ(pack->GetPuzzlePrefix(1), std::nullopt);
    EXPECT_EQ(pack->GetPuzzlePrefix(2), "");
    // A manifest that claims more puzzles than the pack holds reads no further than the pack.
    entry->size = 10;
    // Index 3 is within the claimed 10 but past the three puzzles the pack holds.
    EXPECT_EQ(pack->GetPhraseCount(3), -1);
    EXPECT_EQ(pack->GetPuzzlePrefix(7), "");
}

TEST_F(ZLXPackDataTest, CreateOrUpdateContentAppendsEmptyPuzzlesAndMarksTheEntry) {
    PackRepository::Load();
    auto pack = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack("classic_2"));
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->content.size(), 3u);
    auto record = std::make_shared<PackJson>(PackJson::parse(R"({"prefix": "New"})"));
    // Index 5 in a pack of three fills places 3 and 4 with empty puzzles and puts the record at 5,
    // so content and entry both grow to 6.
    EXPECT_TRUE(pack->CreateOrUpdateContent(5, record));
    EXPECT_EQ(pack->content.size(), 6u);
    EXPECT_EQ(pack->entry->size, 6);
    EXPECT_TRUE(pack->entry->isDirty);
    // Pack and entry carry the same change time after an edit.
    EXPECT_EQ(pack->entry->modified, pack->modified);
    const PackJson written = PackCache::packSerializer()->PackToJson(*pack);
    EXPECT_EQ(written["puzzles"][3], PackJson::object());
    EXPECT_EQ(written["puzzles"][5]["prefix"], "New");
    EXPECT_FALSE(pack->CreateOrUpdateContent(-1, record));
}

TEST_F(ZLXPackDataTest, RegenerationPicksThePhrasesThatNeedPieces) {
    struct Call {
        std::string phrase;
        std::optional<std::string> slicing;
    };
    // The generator below holds a reference to this list, so it has to be cleared before the list
    // goes out of scope.
    std::vector<Call> calls;
    ZLXPackData::SetPiecesGenerator(
        {[](const std::string& phrase) { return phrase.size() < 5; },
         [&](const std::string& phrase, int, const std::optional<std::string>&, int seed, bool, bool, bool,
             const std::optional<std::string>& slicing) -> std::optional<PackJson> {
             EXPECT_GE(seed, 0);
             calls.push_back({phrase, slicing});
             // Refusing this slicing makes the pack ask again, the second time without one.
             if (slicing && *slicing == "BAD") return std::nullopt;
             return PackJson::array({phrase});
         }});
    const char* json = R"({"puzzles": [{"phrases": [
        {"phrase": "HAS PIECES", "pieces": []},
        {"phrase": "NO PIECES"},
        {"phrase": "SLICED", "slicing": "SLI|CED", "pieces": []},
        {"phrase": "BAD SLICE", "slicing": "BAD"}]}]})";
    engine::Random random(7);
    auto phrasesOf = [](const ZLXPackData& p) { return p.content[0].data->at("phrases"); };

    auto pack = Pack(json);
    testsupport::LogCapture log;
    // The result counts phrases and not generator calls: BAD SLICE needs two calls but counts
    // once.
    EXPECT_EQ(pack->RegeneratePhrasesData(0, false, false, false, random), 2);
    ASSERT_EQ(calls.size(), 3u);  // NO PIECES; BAD SLICE twice (the slicing, then a random cut)
    EXPECT_EQ(calls[0].phrase, "NO PIECES");
    EXPECT_EQ(calls[2].slicing, std::nullopt);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Bad slicing 'BAD' for phrase 'BAD SLICE'. Ignoring and using random slicing."));
    EXPECT_EQ(phrasesOf(*pack)[1]["pieces"], PackJson::array({"NO PIECES"}));
    // An empty list of pieces still counts as having pieces, so this phrase was left alone.
    EXPECT_EQ(phrasesOf(*pack)[0]["pieces"], PackJson::array());

    calls.clear();
    // Parsed afresh, because regeneration changes the pack in place.
    pack = Pack(json);
    // The first flag adds phrases that have pieces but no slicing. SLICED has both and is still
    // skipped, which leaves three.
    EXPECT_EQ(pack->RegeneratePhrasesData(0, true, false, false, random), 3);  // + HAS PIECES (no slicing)
    EXPECT_EQ(calls.front().phrase, "HAS PIECES");

    calls.clear();
    pack = Pack(json);
    EXPECT_EQ(pack->RegeneratePhrasesData(0, false, true, false, random), 4);  // every phrase, slicings ignored
    for (const auto& call : calls) EXPECT_EQ(call.slicing, std::nullopt);

    // An empty generator makes no pieces: the count is 0 and the phrase is named in an error.
    ZLXPackData::SetPiecesGenerator({});
    pack = Pack(json);
    EXPECT_EQ(pack->RegeneratePhrasesData(0, false, false, false, random), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not generate puzzle data for phrase: NO PIECES"));
    // The pack holds one puzzle, so index 4 is out of range and nothing is regenerated.
    EXPECT_EQ(pack->RegeneratePhrasesData(4, false, false, false, random), 0);
}

}  // namespace
