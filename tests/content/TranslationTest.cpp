/*
 * Covers the copy table: reading texts by key and locale, filling number and date patterns, and
 * choosing fonts and the gameplay language of a locale. The state is static. Init reads the table
 * and sets the active locale, a second Init is ignored until Reset, and SetLocale is the way to
 * switch in between. Tests with their own rows or fonts therefore put these in place before Init.
 */
#include "content/Translation.h"

#include "ContentFixture.h"
#include "content/TranslationKeys.h"

using namespace zelto;

namespace {

using engine::LogLevel;
using namespace std::chrono;

class TranslationTest : public ContentTest {};

TEST_F(TranslationTest, ReadsTheTableByKeyAndLocale) {
    Translation::Init("en");
    EXPECT_TRUE(Translation::isInit());
    EXPECT_EQ(Translation::activeLocale(), "en");
    // Without a locale argument the active one is used.
    EXPECT_EQ(Translation::Get("cta_ok"), "OK");
    // The header's "pt-BR" names the column "ptBR"; quoted cells keep commas and quotes.
    EXPECT_EQ(Translation::Get("cta_ok", "ptBR"), "Ok");
    EXPECT_EQ(Translation::Get("greeting"), "Hello, \"friend\"");
    EXPECT_EQ(Translation::Get("greeting", "ptBR"), "Olá");
    // A quoted real line break stays; backslash-n becomes one.
    EXPECT_EQ(Translation::Get("two_lines"), "First\r\nSecond");
    EXPECT_EQ(Translation::Get("two_lines", "ptBR"), "Um\nDois");
    // A row without a cell for a locale, and a locale without a column, give "".
    EXPECT_EQ(Translation::Get("level", "frFR"), "");
    EXPECT_EQ(Translation::Get("cta_ok", "xx"), "");
    EXPECT_TRUE(Translation::HasKey("cta_ok"));
    EXPECT_FALSE(Translation::HasKey("note"));
}

TEST_F(TranslationTest, UnknownKeyAnswersTheKeyMarkedAndLogsOnce) {
    Translation::Init("en");
    testsupport::LogCapture log;
    EXPECT_EQ(Translation::Get("nope"), "!!nope!!");
    // Errors are counted per call and not per key: the same unknown key brings the total to 2
    // after GetFormat.
    EXPECT_EQ(log.Count(LogLevel::Error, "Null copy reference: nope"), 1);
    EXPECT_EQ(Translation::GetFormat("nope", {1}), "!!nope!!");
    EXPECT_EQ(log.Count(LogLevel::Error, "Null copy reference: nope"), 2);
}

TEST_F(TranslationTest, WritableRootWinsAndLaterRowsReplaceEarlierOnes) {
    WriteRemote("copy.csv",
                "id,note,en,de\n"
                "k,,first-en,first-de\n"
                "k,,second-en\n"
                "short,x\n");
    Translation::Init("en");
    EXPECT_FALSE(Translation::HasKey("cta_ok"));  // the built-in table was not read
    EXPECT_EQ(Translation::Get("k"), "second-en");
    EXPECT_EQ(Translation::Get("k", "de"), "");  // replaced whole
    // This row ends after the note. Its key is known, so the answer is an empty text and not
    // "!!short!!".
    EXPECT_EQ(Translation::Get("short"), "");
    EXPECT_EQ(Translation::Get("short", "de"), "");
}

TEST_F(TranslationTest, FormatsWithArgumentsAndFallsBackOnBadPatterns) {
    WriteRemote("copy.csv",
                "id,note,en\n"
                "level,,Level {0:N0} of {1}\n"
                "broken,,Level {2}\n"
                "month_{0:00},,literal key\n");
    Translation::Init("en");
    // N0 groups the digits in thousands and writes no decimals, so 12345 becomes 12,345. Numbers
    // and texts can be mixed as arguments.
    EXPECT_EQ(Translation::GetFormat("level", {12345, "many"}), "Level 12,345 of many");
    testsupport::LogCapture log;
    // {2} asks for a third argument where one is given. The caller gets the marked key, and two
    // errors are logged, one with the pattern and one with the key.
    EXPECT_EQ(Translation::GetFormat("broken", {1}), "!!broken!!");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not format localised string Level {2}"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Null copy reference: broken"));
    // A text from the table is a pattern for composite formatting only.
    EXPECT_EQ(Translation::Get("month_{0:00}"), "literal key");
}

TEST_F(TranslationTest, FillsDatePatterns) {
    Translation::Init("en");
    // A local date carries no time zone, so formatting cannot shift it to a neighbouring day.
    const local_days march5{2024y / March / 5};
    // A doubled letter pads to two digits: day 5 is "5" for {d} and "05" for {dd}.
    EXPECT_EQ(Translation::FormatDateString("{d}|{dd}|{m}|{mm}|{yyyy}", march5), "5|05|3|03|2024");
    // Three letters give the short month name, four the full one.
    EXPECT_EQ(Translation::FormatDateString("{mmm} {mmmm}", march5), "Mar March");
    EXPECT_EQ(Translation::GetTranslatedDateString(TranslationKeys::DATE_LONG, march5), "March 5 2024");
    // Characters outside the braces, such as these dots, are copied as they stand.
    EXPECT_EQ(Translation::FormatDateString("{dd}.{mm}.", local_days{2023y / December / 31}), "31.12.");
}

TEST_F(TranslationTest, SecondInitChangesNothingAndRaisesNoEvent) {
    int refreshes = 0;
    // Subscribed before the first Init so that its event is counted too.
    auto sub = Translation::onTranslationRefresh.Subscribe([&] { ++refreshes; });
    Translation::Init("en");
    EXPECT_EQ(refreshes, 1);
    // The whole call is ignored, its locale included: the active locale stays "en" until SetLocale
    // changes it and raises the second event.
    Translation::Init("ptBR");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Translation::activeLocale(), "en");
    Translation::SetLocale("ptBR");
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(Translation::Get("cta_ok"), "Ok");
}

TEST_F(TranslationTest, MissingTableOrHeaderLeavesEveryKeyUnknown) {
    // With the embedded table removed and no writable one, there is nothing left to read.
    std::filesystem::remove(embedded / "copy.csv");
    testsupport::LogCapture log;
    Translation::Init("en");
    // Init counts as done even without a table, so lookups answer with marked keys and the
    // gameplay language falls back to "en".
    EXPECT_TRUE(Translation::isInit());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "copy.csv"));
    EXPECT_EQ(Translation::Get("cta_ok"), "!!cta_ok!!");
    EXPECT_EQ(Translation::activeGameplayLanguage(), "en");

    // Without this the next Init would be ignored as a repeat and the empty table not read.
    Translation::Reset();
    WriteRemote("copy.csv", "");
    Translation::Init("en");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no header row"));
    EXPECT_FALSE(Translation::HasKey("cta_ok"));
}

TEST_F(TranslationTest, GameplayLanguageAndSystemFonts) {
    WriteRemote("copy.csv",
                "id,note,en,ja,zhHans\n"
                "GAMEPLAY_LANGUAGE,,en,ja,zh-CN\n");
    // Replaces the list of installed fonts so that the result does not depend on the machine. Init
    // asks for the list, so the lister has to be set first.
    Translation::SetInstalledFontLister([] { return std::vector<std::string>{"DejaVu Sans", "Noto Sans CJK JP"}; });
    testsupport::LogCapture log;
    // Each entry gives the locale, the style, the wanted system fonts in order, and the text font.
    // For ja, "Missing" is passed over and "Noto Sans CJK" matches part of the installed name
    // "Noto Sans CJK JP". The final 20 becomes the font size.
    Translation::Init("en",
                      {{"en", "Normal", {}, "latin-font"},
                       {"ja", "Bold", {"Missing", "Noto Sans CJK"}, "jp-font"},
                       {"zhHans", "Normal", {"Nothing"}, "zh-font"}},
                      20);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "System Fonts\nDejaVu Sans\nNoto Sans CJK JP\n2 System Fonts found"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Creating system font Noto Sans CJK JP for locale ja"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Coult not find system for for locale zhHans"));

    const auto ja = Translation::GetSystemFont("ja");
    ASSERT_TRUE(ja.has_value());
    EXPECT_EQ(ja->font, "Noto Sans CJK JP");
    EXPECT_EQ(ja->size, 20);
    EXPECT_EQ(ja->fontStyle, "Bold");
    EXPECT_FALSE(Translation::GetSystemFont("zhHans").has_value());
    EXPECT_FALSE(Translation::GetSystemFont().has_value());  // English uses no system font
    EXPECT_EQ(Translation::GetLocaleTextFont("ja"), "jp-font");
    // An empty locale is not taken as the active one, or "latin-font" would come back here.
    EXPECT_EQ(Translation::GetLocaleTextFont(""), "");
    EXPECT_EQ(Translation::GetLocaleTextFont("ko"), "");

    EXPECT_EQ(Translation::activeGameplayLanguage(), "en");
    EXPECT_FALSE(Translation::IsLote());
    // Reads the row for the given locale without making that locale active.
    EXPECT_EQ(Translation::GetGameplayLangauge("zhHans"), "zh-CN");
    EXPECT_TRUE(Translation::IsChinese("zh-TW"));
    // Without an argument the active gameplay language is tested, still "en" at this point.
    EXPECT_FALSE(Translation::IsChinese());
    Translation::SetLocale("zhHans");
    EXPECT_TRUE(Translation::IsChinese());
    EXPECT_TRUE(Translation::UseSystemFont());
    // The lister is static and would outlast this test.
    Translation::SetInstalledFontLister(nullptr);
}

TEST_F(TranslationTest, TakesTheLocaleFontsOfTheMainConfiguration) {
    auto config = std::make_unique<AppConfig>();
    AppConfig::LocaleFontConfig latin;
    latin.id = "en";
    latin.fontAsset = "latin-font";
    config->localeFonts = {latin};
    // Takes over the configuration and must come before Init, which uses its localeFonts when no
    // fonts are passed.
    AppConfig::Set(std::move(config));
    Translation::Init("en");
    EXPECT_EQ(Translation::GetLocaleTextFont("en"), "latin-font");
}

TEST_F(TranslationTest, MissingGameplayLanguageKeyLogsOncePerLocaleFontSetting) {
    WriteRemote("copy.csv", "id,note,en\nk,,v\n");
    testsupport::LogCapture log;
    Translation::Init("en", {{"en", "Normal", {}, ""}, {"de", "Normal", {}, ""}}, 16);
    // The key is looked up once for each of the two font entries, and each miss is logged. The
    // count is taken before activeGameplayLanguage is called.
    EXPECT_EQ(log.Count(LogLevel::Error, "Null copy reference: GAMEPLAY_LANGUAGE"), 2);
    EXPECT_EQ(Translation::activeGameplayLanguage(), "en");
}

TEST_F(TranslationTest, LocaleCodesAndUniqueCharacters) {
    using L = Translation::SystemLanguage;
    EXPECT_EQ(Translation::GetLocaleCode(L::Portuguese), "ptBR");
    EXPECT_EQ(Translation::GetLocaleCode(L::ChineseSimplified), "zhHans");
    // Plain Chinese, with no script named, falls back to English like an unknown language.
    EXPECT_EQ(Translation::GetLocaleCode(L::Chinese), "en");
    EXPECT_EQ(Translation::GetLocaleCode(L::Unknown), "en");

    WriteRemote("copy.csv", "id,note,en,id\na,,bca,zz\nb,,éa\n");
    Translation::Init("en");
    // Each character appears once and in sorted order: "bca" and "éa" give "abcé". In UTF-8 é
    // takes two bytes, so the texts have to be split by character and not by byte.
    EXPECT_EQ(Translation::GetUniqueCharacters("en"), "abcé");
    EXPECT_EQ(Translation::GetUniqueCharacters(), "abcé");  // never the column named "id"
    // The table has two columns headed "id". Asking by name reads the second, where "zz" gives
    // "z", and not the keys in the first.
    EXPECT_EQ(Translation::GetUniqueCharacters("id"), "z");
    EXPECT_EQ(Translation::GetManifestFilename("fr"), "packs_list_fr.json");
}

}  // namespace
