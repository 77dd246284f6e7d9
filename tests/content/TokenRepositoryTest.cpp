/*
 * Follows tokens from their JSON list through loading, lookup, unlocking and catch-up, and checks
 * how sprite sheet sizes are read from a folder. Loading compares each token's picture with the
 * sheet sizes the fixture supplies. Unlock state lives in the player data as one bit mask per set,
 * so tests change or clear the masks directly and see the effect through the repository. The
 * catch-up tests load packs as well, because the packs say which puzzle and phrase unlocks which
 * token.
 */
#include "content/TokenRepository.h"
#include "content/TokenSheets.h"
#include "engine/render/Bitmap.h"

#include "ContentFixture.h"

using namespace zelto;

namespace {

using engine::LogLevel;

class TokenRepositoryTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // Fixes the sheet sizes: "animals" has cells 0 to 3 and "plants" 0 to 2. It is set before
        // a test calls Load, which is when pictures are resolved.
        TokenRepository::SetSpriteSheetSource([] { return std::map<std::string, int>{{"animals", 4}, {"plants", 3}}; });
    }
};

TEST_F(TokenRepositoryTest, LoadsSetsTokensAndPictures) {
    testsupport::LogCapture log;
    ASSERT_TRUE(TokenRepository::Load());
    const auto sets = TokenRepository::GetSets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[1]->id, "flowers");
    EXPECT_EQ(sets[1]->gameMode, ZLXGameMode::SpecialEvent);
    EXPECT_FALSE(sets[1]->themeId.has_value());
    const auto cat = TokenRepository::Get("cat");
    ASSERT_TRUE(cat);
    // The link back to the set is a weak pointer, so a token does not keep its set alive and the
    // set has to be locked before use.
    EXPECT_EQ(cat->set.lock(), sets[0]);
    EXPECT_EQ(cat->setIndex, 1);
    EXPECT_EQ(cat->sprite, (TokenSprite{"animals", 1}));
    // "rose" points past the end of its sheet: no picture, one error.
    EXPECT_FALSE(TokenRepository::Get("rose")->sprite.has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite sheet index out of range for plants:10 for token 'rose'"));

    EXPECT_FALSE(TokenRepository::Get("unicorn"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown token id 'unicorn'"));
    EXPECT_FALSE(TokenRepository::GetSet("nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown set id 'nope'"));
    // Unknown ids are skipped rather than returned as empty entries: three ids in, two tokens out.
    EXPECT_EQ(TokenRepository::GetTokens({"dog", "unicorn", "owl"}).size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not find token id 'unicorn'"));

    engine::Random random(3);
    // Ten are asked for, but the draw does not repeat a token, so it stops when all seven loaded
    // tokens are used. The set of ids below would be smaller than seven if one came twice.
    const auto picks = TokenRepository::GetRandomTokens(10, random);
    EXPECT_EQ(picks.size(), 7u);
    std::set<std::string> distinct;
    for (const auto& t : picks) distinct.insert(*t->id);
    EXPECT_EQ(distinct.size(), 7u);
}

TEST_F(TokenRepositoryTest, MalformedSetsAndTokensAreLeftOutAndTheRestLoads) {
    // Set a keeps three tokens: both named a1, and a4, which merely loses its picture because its
    // sheet is unknown. a2 and a3 fall to their set index and a5 to its missing sheet.
    WriteRemote("tokens/tokens.json", R"([
        {"id": "a", "gameMode": 0, "themeId": "t", "tokens": [
            {"id": "a1", "sheet": "animals", "setIndex": 0, "sheetIndex": 0},
            {"id": "a2", "sheet": "animals", "setIndex": 32, "sheetIndex": 1},
            {"id": "a3", "sheet": "animals", "setIndex": -1, "sheetIndex": 1},
            {"id": "a4", "sheet": "nowhere", "setIndex": 4, "sheetIndex": 0},
            {"id": "a5", "setIndex": 5, "sheetIndex": 0},
            {"id": "a1", "sheet": "animals", "setIndex": 6, "sheetIndex": 2}]},
        {"id": "a", "gameMode": 1, "themeId": "t", "tokens": [{"id": "ghost", "sheet": "x", "setIndex": 0, "sheetIndex": 0}]},
        {"id": "b", "gameMode": 7, "themeId": "t", "tokens": []},
        {"id": "c", "gameMode": 0, "themeId": "t"},
        {"gameMode": 0, "themeId": "t", "tokens": []},
        "not a set",
        {"id": "d", "gameMode": 2, "themeId": 5, "tokens": []}])");
    testsupport::LogCapture log;
    ASSERT_TRUE(TokenRepository::Load());
    const auto sets = TokenRepository::GetSets();
    // Two of seven entries survive. The second a repeats an id, b has an unknown game mode, c has
    // no token list, one has no id and one is not an object. Set d stays although its themeId is a
    // number.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0]->id, "a");
    EXPECT_EQ(sets[1]->id, "d");
    // The set index is a bit of a 32-bit mask: 32 and -1 are refused.
    ASSERT_EQ(sets[0]->tokens.size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "set index 32, outside 0 to 31"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown sprite sheet 'nowhere' for token 'a4'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lacks \"sheet\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the set id 'a' was already read"));
    // 'ghost' was listed in the refused second set a; a refused set must not leave its tokens in
    // the lookup.
    EXPECT_FALSE(TokenRepository::Get("ghost"));
    // A later token of the same id wins the lookup; both stay in the set.
    EXPECT_EQ(TokenRepository::Get("a1")->setIndex, 6);
    EXPECT_EQ(sets[0]->tokens[0]->setIndex, 0);

    // A list is required at the top level. The failed load also clears the sets read before.
    WriteRemote("tokens/tokens.json", R"({"id": "not a list"})");
    EXPECT_FALSE(TokenRepository::Load());
    EXPECT_TRUE(TokenRepository::GetSets().empty());
    // This text breaks off inside a string, so it cannot be parsed at all; the failure has to
    // arrive as false and not as an exception.
    WriteRemote("tokens/tokens.json", R"([{"id": "trunc)");
    EXPECT_FALSE(TokenRepository::Load());
}

TEST_F(TokenRepositoryTest, UnlockStateIsReadFromThePlayerDataEveryTime) {
    TokenRepository::Load();
    std::vector<std::string> completed;
    auto sub = TokenRepository::onSetUnlock.Subscribe([&](auto set) { completed.push_back(set->id); });
    EXPECT_FALSE(TokenRepository::hasUnlockedTokens());
    TokenRepository::UnlockToken("owl", true);
    // A token's bit is 1 shifted by its set index: owl has index 2, which gives 0b100.
    EXPECT_EQ(player->masks["pets"], 0b100u);
    EXPECT_TRUE(TokenRepository::isTokenUnlocked("owl"));
    EXPECT_TRUE(TokenRepository::hasUnlockedTokens());
    const auto pets = TokenRepository::GetSet("pets");
    // In progress means started but not finished: one of the four pets is unlocked here.
    EXPECT_TRUE(TokenRepository::IsInProgress(*pets));

    // Together with owl these three fill the set. The list then holds "pets" once, so the steps on
    // the way raised no event.
    TokenRepository::UnlockToken("dog", true);
    TokenRepository::UnlockToken("cat", false);
    TokenRepository::UnlockToken("fox", true);
    EXPECT_EQ(completed, std::vector<std::string>{"pets"});
    TokenRepository::UnlockToken("fox", true);  // already unlocked: no second event
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(TokenRepository::IsSetComplete(*pets));

    player->masks.clear();  // a reset of the player data shows at once
    EXPECT_FALSE(TokenRepository::isTokenUnlocked("owl"));
    EXPECT_FALSE(TokenRepository::IsSetComplete(*pets));
    // A set without tokens has nothing left to unlock and counts as complete.
    EXPECT_TRUE(TokenRepository::IsSetComplete(TokenSetModel{}));
}

TEST_F(TokenRepositoryTest, ClassicCatchUpUnlocksTokensBeforeTheProgressOnly) {
    // The outer index is the puzzle and the keys under "phrases" are phrase numbers. Tokens are
    // spread over both packs so that the pack, puzzle and phrase limits can each be seen.
    WriteEmbedded("manifests/manifest_test.json", R"({"packs": [
        {"id": "classic_1", "totalPuzzles": 3, "name": "1", "tokenUnlocks": [
            {"puzzleIndex": 0, "phrases": {"0": "dog"}}, {"puzzleIndex": 2, "phrases": {"5": "cat"}}]},
        {"id": "classic_2", "totalPuzzles": 3, "name": "2", "tokenUnlocks": [
            {"puzzleIndex": 0, "phrases": {"3": "owl"}}, {"puzzleIndex": 1, "phrases": {"0": "tulip", "1": "daisy"}},
            {"puzzleIndex": 2, "phrases": {"0": "fox"}}]}]})");
    PackRepository::LoadAsync();
    TokenRepository::Load();
    // The arguments are pack, puzzle and phrase, and the position itself is excluded. All of
    // classic_1 lies before it, as does puzzle 0 of classic_2, even its phrase 3. In puzzle 1,
    // phrase 0 (tulip) counts and phrase 1 (daisy) does not; puzzle 2 (fox) is still ahead.
    TokenRepository::CheckClassicTokenUnlocks(1, 1, 1);
    for (const char* id : {"dog", "cat", "owl", "tulip"}) EXPECT_TRUE(TokenRepository::isTokenUnlocked(id)) << id;
    for (const char* id : {"daisy", "fox"}) EXPECT_FALSE(TokenRepository::isTokenUnlocked(id)) << id;

    player->masks.clear();
    // A negative pack unlocks nothing, whatever follows it. The very start unlocks nothing either,
    // although dog sits exactly at 0, 0, 0. The masks stay empty, without even a zero entry for a
    // set.
    TokenRepository::CheckClassicTokenUnlocks(-1, 5, 5);
    TokenRepository::CheckClassicTokenUnlocks(0, 0, 0);
    EXPECT_TRUE(player->masks.empty());
    TokenRepository::CheckClassicTokenUnlocks(9, 0, 0);  // past the last pack: everything
    EXPECT_TRUE(TokenRepository::isTokenUnlocked("fox"));
}

TEST_F(TokenRepositoryTest, SpecialEventCatchUpFollowsThePhraseProgress) {
    // The manager's events need their pack entries, so packs, tokens and events are all loaded
    // before the manager.
    PackRepository::LoadAsync();
    TokenRepository::Load();
    SpecialEventRepository::Load();
    SpecialEventsManager::Load();
    const auto events = SpecialEventsManager::GetEvents();
    ASSERT_FALSE(events.empty());
    // A progress of 2 means phrases 0 and 1 are done, which covers tulip and daisy but not rose.
    player->eventProgress["special_spring"] = 2;
    TokenRepository::CheckSpecialEventTokensUnlocked(events);
    EXPECT_TRUE(TokenRepository::isTokenUnlocked("tulip"));
    EXPECT_TRUE(TokenRepository::isTokenUnlocked("daisy"));
    EXPECT_FALSE(TokenRepository::isTokenUnlocked("rose"));
    EXPECT_TRUE(TokenRepository::IsSpecialStarted(*events[0]));
    EXPECT_FALSE(TokenRepository::IsSpecialComplete(*events[0]));

    player->eventProgress["special_spring"] = 2000000000;  // a huge progress is not a huge loop
    TokenRepository::CheckSpecialEventTokensUnlocked(events);
    EXPECT_TRUE(TokenRepository::IsSpecialComplete(*events[0]));
}

// No Load comes before Validate, so it has to read the token list itself.
TEST_F(TokenRepositoryTest, ValidationReportsDuplicateSetsAndMissingTokens) {
    WriteRemote("tokens/tokens.json", R"([
        {"id": "a", "gameMode": 0, "themeId": "t", "tokens": [{"id": "dog", "sheet": "animals", "setIndex": 0, "sheetIndex": 0}]},
        {"id": "b", "gameMode": 0, "themeId": "t", "tokens": []},
        {"id": "a", "gameMode": 0, "themeId": "t", "tokens": []}])");
    PackRepository::LoadAsync();
    testsupport::LogCapture log;
    TokenRepository::Validate();
    // The message counts the sets that carry a repeated id, not the repeated ids: two sets named a
    // give 2 and [a,a].
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Found 2 duplicate token set ids: [a,a]"));
    // classic_1 unlocks cat, which this token list lacks. dog is in set a and must not be
    // reported.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing token 'cat' in pack 'classic_1'"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Missing token 'dog'"));
}

}  // namespace

// The cell count is width divided by height, as cells are square: 300 / 100 = 3 and 64 / 64 = 1.
// At 50 by 100 not one whole cell fits, so tall.png is no sheet.
TEST(TokenSheetsTest, CountsSquareCellsAndLeavesOutFilesThatAreNotSheets) {
    testsupport::TempDir folder;
    ASSERT_TRUE(engine::Bitmap(300, 100).SavePng(folder / "three.png"));
    ASSERT_TRUE(engine::Bitmap(64, 64).SavePng(folder / "one.png"));
    ASSERT_TRUE(engine::Bitmap(50, 100).SavePng(folder / "tall.png"));
    testsupport::WriteFile(folder / "broken.png", "not a picture");
    testsupport::WriteFile(folder / "notes.txt", "ignored");
    testsupport::LogCapture log;
    const auto sheets = TokenSheets::FromFolder(folder.Path());
    EXPECT_EQ(sheets, (std::map<std::string, int>{{"one", 1}, {"three", 3}}));
    // One error each for tall.png and broken.png; notes.txt is passed over in silence. The count
    // is taken before the missing folder is tried.
    EXPECT_EQ(log.Errors(), 2);
    // A folder that does not exist gives an empty map.
    EXPECT_TRUE(TokenSheets::FromFolder(folder / "missing").empty());
}

namespace {

TEST_F(TokenRepositoryTest, ASetKeepsAtMostTheDisplaysFiveTokens) {
    std::string tokens;
    // Builds t0 to t6 with a comma before each but the first. Their set indexes and sheet cells
    // are all valid, so the size limit is the one reason to refuse a token.
    for (int i = 0; i < 7; ++i) {
        tokens += std::string(i ? "," : "") + R"({"id": "t)" + std::to_string(i) +
                  R"(", "sheet": "animals", "setIndex": )" + std::to_string(i) + R"(, "sheetIndex": 0})";
    }
    testsupport::WriteFile(PackCache::EMBEDDED_ASSET_PATH() / "tokens/tokens.json",
                           R"([{"id": "many", "gameMode": 0, "themeId": null, "tokens": [)" + tokens + "]}]");
    testsupport::LogCapture log;
    ASSERT_TRUE(TokenRepository::Load());
    EXPECT_EQ(TokenRepository::GetSet("many")->tokens.size(), static_cast<std::size_t>(TokenSetModel::SIZE));
    // t5 and t6 are over the limit, and each raises its own error.
    EXPECT_EQ(log.Count(LogLevel::Error, "has more than 5 tokens"), 2);
    // A token cut from its set is gone from the lookup as well.
    EXPECT_FALSE(TokenRepository::Get("t5"));
}

}  // namespace
