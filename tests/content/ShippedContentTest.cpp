// The shipped content root: the pack tool reproduces it byte for byte from the
// phrase sources, the game loads it without a complaint, and every shipped
// puzzle can be played to its end.

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ChapterTitleRepository.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/PackServerConfig.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/TokenSheets.h"
#include "content/Translation.h"
#include "content/TranslationKeys.h"
#include "content/ZLXPackEntryData.h"
#include "content/ZLXPackSerializer.h"
#include "gameplay/PuzzleDriver.h"
#include "gameplay/generator/PlayThrough.h"
#include "gameplay/model/ZLXModelParser.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"

using namespace zelto;

// POSIX leaves the declaration of this variable to the program. It is handed to the child process
// so that the tool runs with the same environment as the test.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Only these folders are compared, so other content kept under the shipped root does not count as
// a difference.
const char* const kToolFolders[] = {"manifests", "packs", "tokens", "specialEvents"};

// Points into the source tree through a path set by the build, so the tests judge the files that
// are kept there.
fs::path ShippedRoot() {
    return fs::path(ZELTO_SOURCE_DIR) / "content" / "streaming" / "embedded";
}

// Relative path -> bytes of every file in the folders the tool writes.
std::map<std::string, std::string> ToolFiles(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const char* folder : kToolFolders) {
        // A folder that does not exist adds no files instead of throwing, so its absence shows up
        // as missing names in the comparison.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& item : fs::directory_iterator(root / folder)) {
            if (item.is_regular_file())
                files[std::string(folder) + "/" + item.path().filename().string()] = testsupport::ReadFile(item.path());
        }
    }
    return files;
}

// Returns the tool's exit code, or -1 if it could not be started or did not exit normally. A crash
// can therefore not pass for the codes 1 and 2 that the tests expect from a refusal.
int RunTool(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string tool = ZELTO_PACKTOOL;
    argv.push_back(tool.data());
    // The argument array needs writable characters, which the constant input cannot give. The
    // pointers are taken once the copies are complete, and the vector is not resized afterwards,
    // so they stay valid until the tool has started.
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    // The argument list must end in a null pointer, which is how its length is found.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // This call does not search the PATH, so the tool has to be given by its path. A failure comes
    // back as a nonzero return value.
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // The exit status has meaning only if the process ended by exiting, so that is checked before
    // it is read.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The game's content start-up over the shipped built-in root, with an empty
// writable root of its own.
class ShippedContentTest : public ::testing::Test {
protected:
    // Puts the data path, the serializer and the configuration in place and loads nothing. A test
    // calls the loads it needs afterwards, when all three are ready.
    void SetUp() override {
        platform::Storage::SetDataPath(data_.Path());
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        std::string manifestId;
        for (const auto& item : fs::directory_iterator(ShippedRoot() / "manifests")) {
            // The manifest id is taken from the file name, so the tests need no change when the
            // content is rebuilt under another id. Only the first underscore splits: manifest_a_b
            // gives a_b.
            const std::string name = item.path().stem().string();  // manifest_<id>
            manifestId = name.substr(name.find('_') + 1);
        }
        auto config = std::make_unique<PackServerConfig>();
        config->manifestEndpoints = {{manifestId, ""}};
        PackServerConfig::Set(std::move(config));
    }
    // The repositories, the serializer and the configuration are static and outlive the fixture,
    // so they are put back here, or the next test in the process would start with this one's
    // content.
    void TearDown() override {
        PackRepository::Reset();
        TokenRepository::Reset();
        TokenRepository::SetSpriteSheetSource(nullptr);
        SpecialEventRepository::Reset();
        SpecialEventsManager::Reset();
        PackCache::SetPackSerializer(nullptr);
        PackServerConfig::Unload();
        platform::Storage::ResetToDefaults();
    }

    // The test library builds a new fixture for each test, so the writable root is a fresh folder
    // each time and no saved copy can shadow the shipped packs.
    testsupport::TempDir data_;
};

}  // namespace

TEST_F(ShippedContentTest, ThePackToolReproducesTheShippedFiles) {
    testsupport::TempDir out;
    // Without a source option the tool works from its default sources, and only the output is sent
    // elsewhere, so the shipped files are not touched.
    ASSERT_EQ(RunTool({"--out", out.Path().string()}), 0);
    const auto built = ToolFiles(out.Path());
    const auto shipped = ToolFiles(ShippedRoot());
    // Two empty results would compare as equal, so an empty build has to fail here.
    ASSERT_FALSE(built.empty());
    std::set<std::string> builtNames;
    std::set<std::string> shippedNames;
    for (const auto& [name, text] : built) builtNames.insert(name);
    for (const auto& [name, text] : shipped) shippedNames.insert(name);
    // The names must agree before the contents are compared. This reports missing and surplus
    // files in one message and guarantees that the lookup by name below finds its file.
    ASSERT_EQ(builtNames, shippedNames) << "run zelto_packtool to rebuild the shipped content";
    // Compares with a plain true or false so that a mismatch prints the file name and not the full
    // text of both files.
    for (const auto& [name, text] : built)
        EXPECT_TRUE(text == shipped.at(name)) << name << " differs from what zelto_packtool writes; run it again";
}

TEST_F(ShippedContentTest, ThePackToolRefusesBrokenSources) {
    testsupport::TempDir source;
    testsupport::TempDir out;
    fs::copy(fs::path(ZELTO_SOURCE_DIR) / "content" / "source" / "tokens.json", source / "tokens.json");
    const std::string good =
        R"({"id": "classic_0", "name": "A", "puzzles": [{"phrases": [{"phrase": "GOOD DAY", "portions": [0, 1]}]}]})";
    testsupport::WriteFile(source / "classic_0.json", good);
    // The good source has to build on its own first. Only then can a failure below be put down to
    // the one broken file added to it.
    ASSERT_EQ(RunTool({"--source", source.Path().string(), "--out", out.Path().string()}), 0);
    EXPECT_TRUE(fs::exists(out / "packs" / "classic_0.json"));

    struct Case {
        std::string file;
        std::string text;
    };
    // One case gives classic_1.json the id classic_2, so file name and id must agree, and another
    // breaks off in the middle of the JSON. GOOD DAY has two words: [0] is one number short, [1,
    // 1] does not start at 0, and [0, 2] skips 1.
    const std::vector<Case> broken = {
        {"daily_01_13.json", R"({"id": "daily_01_13", "name": "B", "puzzles": [{"phrases": []}]})"},
        {"classic_1.json", R"({"id": "classic_2", "name": "C", "puzzles": [{"phrases": []}]})"},
        {"classic_1.json", R"({"id": "classic_1", "name": "C", "puzzles": [{"phrases": [{"text": "X"}]}]})"},
        {"classic_1.json", R"({"id": "classic_1", "name": "C", "puzzles": [{"phrases": [{"phrase": "A B",)"},
        {"special_x.json", R"({"id": "special_x", "name": "D", "puzzles": [{"phrases": []}]})"},
        // Portions: one per word, from 0, growing by at most 1.
        {"classic_1.json",
         R"({"id": "classic_1", "name": "C", "puzzles": [{"phrases": [{"phrase": "GOOD DAY", "portions": [0]}]}]})"},
        {"classic_1.json",
         R"({"id": "classic_1", "name": "C", "puzzles": [{"phrases": [{"phrase": "GOOD DAY", "portions": [1, 1]}]}]})"},
        {"classic_1.json",
         R"({"id": "classic_1", "name": "C", "puzzles": [{"phrases": [{"phrase": "GOOD DAY", "portions": [0, 2]}]}]})"},
        {"classic_1.json",
         R"({"id": "classic_1", "name": "C", "puzzles": [{"phrases": [{"phrase": "GOOD DAY", "portions": "0 1"}]}]})"},
    };
    for (const Case& c : broken) {
        // Each case gets its own folders, so a file from an earlier case can neither cause a
        // failure nor leave output behind.
        testsupport::TempDir bad;
        testsupport::TempDir badOut;
        fs::copy(source / "tokens.json", bad / "tokens.json");
        testsupport::WriteFile(bad / "classic_0.json", good);
        testsupport::WriteFile(bad / c.file, c.text);
        EXPECT_EQ(RunTool({"--source", bad.Path().string(), "--out", badOut.Path().string()}), 1) << c.text;
        // The refusal covers the whole run: the good classic_0 is not written either, so a failed
        // build cannot leave a half-updated content folder.
        EXPECT_TRUE(fs::is_empty(badOut.Path())) << c.text;
    }
    // The manifest id becomes a file name.
    EXPECT_EQ(RunTool({"--out", out.Path().string(), "--manifest-id", "../x"}), 2);
}

TEST_F(ShippedContentTest, TheGameLoadsTheShippedContentWithoutErrors) {
    // Every token finds its picture among the shipped token sheets.
    TokenRepository::SetSpriteSheetSource(TokenSheets::FromResources);
    // Recording starts before the first load, so the error count covers all four of them.
    testsupport::LogCapture log;
    ASSERT_TRUE(TokenRepository::Load());
    ASSERT_TRUE(PackRepository::Load());
    ASSERT_TRUE(SpecialEventRepository::Load());
    SpecialEventsManager::Load();
    // The count gives the verdict, and the loop after it adds the text of each error, so that a
    // failing run says what went wrong.
    const int errors = log.Errors();
    EXPECT_EQ(errors, 0);
    for (const auto& r : log.Records())
        if (r.level == engine::LogLevel::Error) ADD_FAILURE() << r.text;

    EXPECT_EQ(PackRepository::numPacks(), 21);
    // The position in the manifest doubles as the chapter number, as the title lookup below shows.
    // The seven classic packs must therefore take 0 to 6, which puts the first daily pack at 7.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(PackRepository::GetPackEntry(i)->id, "classic_" + std::to_string(i));
    EXPECT_EQ(PackRepository::GetPackIndex("daily_01_01"), 7);
    EXPECT_EQ(SpecialEventsManager::GetEvents().size(), 2u);
    for (const auto& token : TokenRepository::GetTokens({"critters_01", "winter_fair_05"}))
        EXPECT_TRUE(token && token->sprite.has_value());
    for (int chapter = 0; chapter < PackRepository::numPacks(); ++chapter) {
        const auto entry = PackRepository::GetPackEntry(chapter);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. Packs of other kinds are not required to have a title picture.
        if (entry && entry->id.rfind("classic_", 0) == 0) {
            EXPECT_TRUE(ChapterTitleRepository::Get(chapter).has_value()) << "no title picture for " << entry->id;
        }
    }
}

// Every puzzle of every shipped pack, played in the model from its first
// phrase, ends with every word found.
TEST_F(ShippedContentTest, EveryShippedPuzzlePlaysToTheEnd) {
    ASSERT_TRUE(PackRepository::Load());
    int puzzles = 0;
    int laterPortions = 0;  // portions after a phrase's first
    int earlySpawns = 0;    // pieces that come with the phrase before their own
    for (int p = 0; p < PackRepository::numPacks(); ++p) {
        const auto entry = std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(p));
        const auto pack = PackRepository::GetPack(p);
        // Shipped content may not have gaps: unlike the small test catalogue, an entry without its
        // pack is an error here.
        ASSERT_TRUE(entry && pack);
        for (std::size_t i = 0; i < pack->content.size(); ++i) {
            const std::string where = entry->id + " puzzle " + std::to_string(i);
            const PackJson& record = *pack->content[i].data;
            std::size_t words = 0;
            for (const auto& phrase : record["phrases"]) {
                std::vector<std::string> w;
                std::vector<std::string> shown;
                // The game's own parser splits the phrase, so the expected number of words follows
                // the same rules as the puzzle that is played.
                ZLXModelParser::ParsePhraseText(phrase["phrase"].get<std::string>(), w, shown);
                words += w.size();
                // Adds one for a piece that spawns before the phrase it solves: spawn 0 and solve
                // 1 counts, spawn 1 and solve 1 does not.
                for (const auto& piece : phrase["pieces"])
                    earlySpawns += piece["phraseSpawnIndex"].get<int>() < piece["phraseSolveIndex"].get<int>();
            }
            testsupport::PuzzleDriver::Options options;
            // The driver gets the pack's own id and mode, so each puzzle is played as the kind of
            // puzzle it ships as.
            options.packId = entry->id;
            options.gameMode = entry->gameMode;
            testsupport::PuzzleDriver driver(record, 0, options);
            // Stops the test, since a driver that is not ready cannot be played. The checks after
            // it let the run go on, so one pass lists all puzzles that fail them.
            ASSERT_TRUE(driver.ok()) << where;
            driver.Start();
            EXPECT_TRUE(testsupport::PlayThrough(driver)) << where;
            // Reaching the end is not enough on its own: the number of words found must match the
            // number counted from the phrases.
            EXPECT_EQ(driver.foundWords.size(), words) << where;
            // Portions are numbered from 0 within a phrase, so a phrase with portions 0, 1 and 2
            // adds two.
            for (const auto& portion : driver.portions) laterPortions += portion.portionIndex > 0;
            ++puzzles;
        }
    }
    // Guards against a pass with too little content to prove anything. These are lower bounds, so
    // adding puzzles does not break the test.
    EXPECT_GT(puzzles, 400);
    // The last puzzle of each chapter plays its phrases in several portions,
    // with pieces that spawn early.
    EXPECT_GE(laterPortions, 18);
    EXPECT_GE(earlySpawns, 12);
}

// The board tutorial knows its first puzzle by these pieces and portions.
TEST_F(ShippedContentTest, TheTutorialPuzzleIsGoodLuckInTwoPortions) {
    ASSERT_TRUE(PackRepository::Load());
    const auto pack = PackRepository::GetPack("classic_0");
    ASSERT_TRUE(pack);
    // The checked access throws if the pack is empty, so a missing first puzzle shows up as a test
    // failure.
    const PackJson& record = *pack->content.at(0).data;
    ASSERT_EQ(record["phrases"].size(), 1u);
    EXPECT_EQ(record["phrases"][0]["phrase"], "GOOD LUCK");
    EXPECT_FALSE(record.contains("prefix"));
    testsupport::PuzzleDriver driver(record);
    ASSERT_TRUE(driver.ok());
    driver.Start();
    ASSERT_TRUE(testsupport::PlayThrough(driver));
    ASSERT_EQ(driver.portions.size(), 2u);
    // The order of the pieces inside a portion is not part of what is promised, so both sides are
    // compared sorted. The order of the portions does matter and is kept.
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(driver.portions[0].pieces), (std::vector<std::string>{"GO", "OD"}));
    // LUCK is made of LU and CK, and sorting puts CK first. GOOD, the first word, has to be the
    // first portion.
    EXPECT_EQ(sorted(driver.portions[1].pieces), (std::vector<std::string>{"CK", "LU"}));
}

TEST_F(ShippedContentTest, TheTranslationTableHoldsEveryTextTheCodeAsksFor) {
    testsupport::LogCapture log;
    // Reports no installed fonts, so the outcome does not depend on the machine that runs the
    // test.
    Translation::SetInstalledFontLister([] { return std::vector<std::string>{}; });
    Translation::Init("en", {}, 0);
    ASSERT_TRUE(Translation::isInit());
    // The list is kept by hand: a new key in the code is covered only once it is added here. The
    // month names follow separately because their keys are built from a number.
    std::vector<std::string> keys = {TranslationKeys::DATE_LONG,
                                     TranslationKeys::DATE_SHORT,
                                     TranslationKeys::TIME_HOURS,
                                     TranslationKeys::TIME_DAYS,
                                     TranslationKeys::OK,
                                     TranslationKeys::CANCEL,
                                     TranslationKeys::CONFIRM,
                                     TranslationKeys::YES,
                                     TranslationKeys::SUBMIT,
                                     TranslationKeys::LEVEL_NUMBER,
                                     TranslationKeys::CHAPTER_TITLE,
                                     TranslationKeys::CHAPTER_TUTORIAL,
                                     TranslationKeys::SPECIAL_EVENT,
                                     TranslationKeys::SPECIAL_EVENT_LEVEL,
                                     TranslationKeys::SPECIAL_EVENT_BODY_DEFAULT,
                                     TranslationKeys::SPECIAL_EVENT_ENDING_SOON,
                                     TranslationKeys::SPECIAL_EVENT_ENDING_SOON_BODY,
                                     TranslationKeys::LEVEL_SELECT_TITLE,
                                     TranslationKeys::LEVEL_SELECT_BODY,
                                     TranslationKeys::LEVEL_SELECT_QUESTION,
                                     TranslationKeys::RESTART_TITLE,
                                     TranslationKeys::RESTART_BODY,
                                     TranslationKeys::NOTIFICATION_PROMPT,
                                     TranslationKeys::NOTIFICATION_PROMPT_HEADER,
                                     TranslationKeys::HINT_ACTION_CLUE,
                                     TranslationKeys::HINT_ACTION_POWERUP,
                                     TranslationKeys::HINT_TUTORIAL_CLUE,
                                     TranslationKeys::HINT_TUTORIAL_POWERUP,
                                     TranslationKeys::STORE_COLLECT,
                                     TranslationKeys::NOTIFICATION_REMINDER_CLASSIC_TITLE,
                                     TranslationKeys::NOTIFICATION_REMINDER_DAILY_TITLE,
                                     TranslationKeys::NOTIFICATION_REMINDER_COINS_TITLE,
                                     TranslationKeys::NOTIFICATION_REMINDER_COINS_BODY,
                                     TranslationKeys::NOTIFICATION_UNLOCK_CLASSIC_TITLE,
                                     TranslationKeys::NOTIFICATION_UNLOCK_CLASSIC_BODY};
    // Months count from 1, as in the calendar. Each adds a long and a short name, 24 keys in all.
    for (int month = 1; month <= 12; ++month) {
        keys.push_back(CompositeFormat::Format(TranslationKeys::MONTH_ID, {month}).value_or(""));
        keys.push_back(CompositeFormat::Format(TranslationKeys::MONTH_SHORT_ID, {month}).value_or(""));
    }
    for (const std::string& key : keys) {
        // Two checks, because a key can be present in the table with a blank text.
        EXPECT_TRUE(Translation::HasKey(key)) << key;
        EXPECT_FALSE(Translation::Get(key).empty()) << key;
    }
    EXPECT_EQ(Translation::activeGameplayLanguage(), "en");
    EXPECT_EQ(Translation::GetFormat(TranslationKeys::CHAPTER_TITLE, {4}), "Chapter 4");
    // Built from a local calendar day, so the expected date does not shift with the time zone of
    // the machine.
    EXPECT_EQ(Translation::GetTranslatedDateString(TranslationKeys::DATE_LONG,
                                                   DateTime(std::chrono::local_days{std::chrono::year(2024) / 3 / 5})),
              "March 5, 2024");
    // The right-to-left column answers its own texts, and falls back to nothing where it has none.
    EXPECT_EQ(Translation::Get(TranslationKeys::OK, std::string("ar")), "\u062D\u0633\u0646\u064B\u0627");
    EXPECT_TRUE(Translation::Get(TranslationKeys::STORE_COLLECT, std::string("ar")).empty());
    // Checked after the lookups, so it also shows that asking for the blank text above does not
    // log an error.
    EXPECT_EQ(log.Errors(), 0);
    // The shared clean-up does not cover the translation state, so this test undoes its own
    // changes, including the font lister.
    Translation::Reset();
    Translation::SetInstalledFontLister(nullptr);
}
