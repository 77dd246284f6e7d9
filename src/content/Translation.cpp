/*
 * Holds the translation table and serves its texts by key and locale, along with formatted dates,
 * the fonts of a locale and the choice of pack manifest. Init reads the table, picks the fonts and
 * raises onTranslationRefresh; SetLocale switches the active locale over the same table. The
 * active locale and the gameplay language are separate: the second is itself a text in the table,
 * found under GAMEPLAY_LANGUAGE_KEY. Before Init the table is empty, so Get answers with an error
 * marker.
 */
#include "content/Translation.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <set>

#include <unicode/utf8.h>

#include "config/AppConfig.h"
#include "content/PackCache.h"
#include "content/TranslationKeys.h"
#include "engine/core/Log.h"
#include "platform/csv/CsvReader.h"

namespace zelto::inline content {

namespace {

using Row = std::unordered_map<std::string, std::string>;

struct State {
    std::unordered_map<std::string, Row> table;
    std::vector<std::string> columns;  // locale codes of the header, in order
    bool isInit = false;
    std::string activeLocale;
    std::unordered_map<std::string, std::string> textFonts;
    std::unordered_map<std::string, Translation::SystemFontInfo> systemFonts;
    Translation::InstalledFontLister fontLister;
};

State& S() {
    static State state;
    return state;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text would be found at every position and the loop might not end.
    if (from.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Continues after the inserted text, so a replacement that contains the search text is not
        // replaced again.
        pos += to.size();
    }
}

std::string TwoDigits(unsigned value) {
    std::string s = std::to_string(value);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

const std::vector<std::string> Translation::GAMEPLAY_LANGUAGES = {"en"};
const std::vector<std::string> Translation::GAMEPLAY_SYSTEM_FONT_LANGUAGES = {"zh-CN", "zh-TW", "ko", "ja"};

void Translation::SetInstalledFontLister(InstalledFontLister lister) {
    S().fontLister = std::move(lister);
}

void Translation::Init(const std::string& locale) {
    // Init takes effect once; a later call changes neither the table nor the locale until Reset
    // has run.
    if (S().isInit) return;
    const AppConfig& config = AppConfig::Get();
    std::vector<LocaleFontSetting> fonts;
    for (const auto& f : config.localeFonts) fonts.push_back({f.id, f.style, f.systemFonts, f.fontAsset});
    Init(locale, fonts, config.systemFontSize);
}

void Translation::Init(const std::string& locale, const std::vector<LocaleFontSetting>& localeFonts,
                       int systemFontSize) {
    State& s = S();
    if (s.isInit) return;
    // The table comes first, because the font loop below asks it for gameplay languages. isInit
    // turns true even when the table could not be read.
    LoadTable();
    s.isInit = true;
    s.activeLocale = locale;

    std::vector<std::string> installed;
    if (s.fontLister) installed = s.fontLister();
    std::string listing = "System Fonts";
    for (const auto& name : installed) listing += "\n" + name;
    listing += "\n" + std::to_string(installed.size()) + " System Fonts found";
    engine::Log::Info(listing);

    for (const auto& setting : localeFonts) {
        s.textFonts[setting.id] = setting.fontAsset;
        // The text font is recorded for each setting, but a system font is sought just for locales
        // whose gameplay language is in GAMEPLAY_SYSTEM_FONT_LANGUAGES.
        if (!UseSystemFont(GetGameplayLangauge(setting.id))) continue;
        std::optional<std::string> found;
        // Earlier prefixes are preferred, so they form the outer loop. With prefixes "Alpha",
        // "Beta" and installed fonts "Beta One", "Alpha Two", the result is "Alpha Two".
        for (const auto& prefix : setting.systemFonts) {
            for (const auto& name : installed) {
                if (name.compare(0, prefix.size(), prefix) == 0) {
                    found = name;
                    break;
                }
            }
            if (found) break;
        }
        if (!found) {
            engine::Log::Error("Coult not find system for for locale " + setting.id);
            continue;
        }
        s.systemFonts[setting.id] = SystemFontInfo{*found, systemFontSize, setting.style};
        engine::Log::Info("Creating system font " + *found + " for locale " + setting.id);
    }
    // Raised last, so listeners find the table, the locale and the fonts in place.
    onTranslationRefresh.Raise();
}

void Translation::LoadTable() {
    State& s = S();
    s.table.clear();
    s.columns.clear();
    const auto text = PackCache::GetText(COPY_ASSET_ID);
    if (!text) {
        engine::Log::Error(std::string("Translation::Init() could not read ") + COPY_ASSET_ID +
                           "; every text shows its key");
        return;
    }
    platform::CsvTable csv = platform::CsvReader::ParseTable(*text);
    // A parse error is logged, but the rows that came back are still used.
    if (!csv.error.empty()) engine::Log::Error(std::string("Translation::Init() ") + COPY_ASSET_ID + ": " + csv.error);
    if (csv.rows.empty()) {
        engine::Log::Error(std::string("Translation::Init() ") + COPY_ASSET_ID + " has no header row");
        return;
    }
    const auto& header = csv.rows[0];
    // Locale columns start at the third one; column 0 holds the key and column 1 is not loaded.
    for (std::size_t i = 2; i < header.size(); ++i) {
        std::string code = header[i];
        // "pt-BR" in the header becomes "ptBR", the form GetLocaleCode returns.
        code.erase(std::remove(code.begin(), code.end(), '-'), code.end());
        s.columns.push_back(std::move(code));
    }
    for (std::size_t r = 1; r < csv.rows.size(); ++r) {
        const auto& cells = csv.rows[r];
        Row row;
        for (std::size_t i = 2; i < header.size(); ++i) {
            // A row shorter than the header gets empty texts for its missing cells.
            std::string cell = i < cells.size() ? cells[i] : std::string();
            ReplaceAll(cell, "\\n", "\n");
            row[s.columns[i - 2]] = std::move(cell);
        }
        // A later row of the same key replaces the earlier one whole.
        s.table[cells[0]] = std::move(row);
    }
}

bool Translation::isInit() {
    return S().isInit;
}
const std::string& Translation::activeLocale() {
    return S().activeLocale;
}

std::string Translation::ErrorResult(const std::string& key) {
    engine::Log::Error("Null copy reference: " + key);
    return "!!" + key + "!!";
}

// An unknown key gives the "!!key!!" marker and a log line, while a known key with no column for
// the locale gives an empty text and logs nothing. An override is used as given, even when empty.
std::string Translation::Get(const std::string& key, const std::optional<std::string>& overrideLocaleCode) {
    const State& s = S();
    const auto it = s.table.find(key);
    if (it == s.table.end()) return ErrorResult(key);
    const std::string& locale = overrideLocaleCode ? *overrideLocaleCode : s.activeLocale;
    const auto cell = it->second.find(locale);
    return cell == it->second.end() ? std::string() : cell->second;
}

bool Translation::HasKey(const std::string& key) {
    return S().table.count(key) > 0;
}

std::string Translation::GetFormat(const std::string& key, const FormatArgs& args) {
    return GetFormatWithLocale(std::nullopt, key, args);
}

std::string Translation::GetFormatWithLocale(const std::optional<std::string>& locale, const std::string& key,
                                             const FormatArgs& args) {
    // Tested first, since Get would otherwise return its error marker and that would be formatted
    // as a pattern.
    if (!HasKey(key)) return ErrorResult(key);
    const std::string pattern = Get(key, locale);
    if (auto text = CompositeFormat::Format(pattern, args)) return *text;
    engine::Log::Error("Could not format localised string " + pattern);
    return ErrorResult(key);
}

// The braces are part of the search text, so "{d}" is not found inside "{dd}" and the two can be
// replaced in either order. Day 5 of month 3 with "{d}/{mm}" gives "5/03".
std::string Translation::FormatDateString(const std::string& pattern, DateTime dateTime) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(dateTime)};
    const unsigned day = static_cast<unsigned>(date.day());
    const unsigned month = static_cast<unsigned>(date.month());
    const int year = static_cast<int>(date.year());
    std::string text = pattern;
    ReplaceAll(text, "{d}", std::to_string(day));
    ReplaceAll(text, "{dd}", TwoDigits(day));
    ReplaceAll(text, "{m}", std::to_string(month));
    ReplaceAll(text, "{mm}", TwoDigits(month));
    // Month names only when the pattern asks for them, so a pattern without
    // them logs nothing for months the table lacks.
    if (text.find("{mmm}") != std::string::npos)
        ReplaceAll(text, "{mmm}", Get(*CompositeFormat::Format(TranslationKeys::MONTH_SHORT_ID, {month})));
    if (text.find("{mmmm}") != std::string::npos)
        ReplaceAll(text, "{mmmm}", Get(*CompositeFormat::Format(TranslationKeys::MONTH_ID, {month})));
    // The sign is kept apart so that the zeros go between it and the digits: 987 gives "0987" and
    // -44 gives "-0044".
    std::string yyyy = std::to_string(year < 0 ? -year : year);
    if (yyyy.size() < 4) yyyy.insert(0, 4 - yyyy.size(), '0');
    ReplaceAll(text, "{yyyy}", (year < 0 ? "-" : "") + yyyy);
    return text;
}

std::string Translation::GetTranslatedDateString(const std::string& dateFormatKey, DateTime date) {
    if (!HasKey(dateFormatKey)) return ErrorResult(dateFormatKey);
    return FormatDateString(Get(dateFormatKey), date);
}

std::string Translation::activeGameplayLanguage() {
    // HasKey comes first so that a table without this key gives the default quietly, not a marker
    // text.
    if (HasKey(GAMEPLAY_LANGUAGE_KEY)) return Get(GAMEPLAY_LANGUAGE_KEY);
    return DEFAULT_GAMEPLAY_LANGUAGE;
}

std::string Translation::GetGameplayLangauge(const std::optional<std::string>& localeOverride) {
    // No default here: a missing key gives the error marker and a locale without a column gives an
    // empty text. UseSystemFont is false for both.
    return Get(GAMEPLAY_LANGUAGE_KEY, localeOverride ? *localeOverride : S().activeLocale);
}

bool Translation::IsChinese(const std::optional<std::string>& gameplayLanguage) {
    const std::string language = gameplayLanguage ? *gameplayLanguage : activeGameplayLanguage();
    return language == "zh-CN" || language == "zh-TW";
}

bool Translation::UseSystemFont(const std::optional<std::string>& gameplayLanguage) {
    const std::string language = gameplayLanguage ? *gameplayLanguage : activeGameplayLanguage();
    return Contains(GAMEPLAY_SYSTEM_FONT_LANGUAGES, language);
}

std::string Translation::GetLocaleTextFont(const std::string& locale) {
    if (locale.empty()) return {};
    const auto it = S().textFonts.find(locale);
    return it == S().textFonts.end() ? std::string() : it->second;
}

std::optional<Translation::SystemFontInfo> Translation::GetSystemFont(const std::optional<std::string>& locale) {
    const std::string code = locale ? *locale : S().activeLocale;
    if (code.empty()) return std::nullopt;
    const auto it = S().systemFonts.find(code);
    if (it == S().systemFonts.end()) return std::nullopt;
    return it->second;
}

std::string Translation::GetLocaleCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Arabic:
            return "ar";
        case SystemLanguage::Dutch:
            return "nl";
        case SystemLanguage::French:
            return "frFR";
        case SystemLanguage::German:
            return "de";
        case SystemLanguage::Italian:
            return "it";
        case SystemLanguage::Japanese:
            return "ja";
        case SystemLanguage::Korean:
            return "ko";
        case SystemLanguage::Portuguese:
            return "ptBR";
        case SystemLanguage::Russian:
            return "ru";
        case SystemLanguage::Spanish:
            return "es";
        case SystemLanguage::Turkish:
            return "tr";
        case SystemLanguage::ChineseSimplified:
            return "zhHans";
        case SystemLanguage::ChineseTraditional:
            return "zhHant";
        // Also takes English, Unknown and plain Chinese, which have no case of their own.
        default:
            return "en";
    }
}

std::string Translation::GetSystemLocale() {
    std::string name;
    // The first variable that is set and not empty wins. With none of them set the name stays
    // empty and the result is "en".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(var); v != nullptr && v[0] != '\0') {
            name = v;
            break;
        }
    }
    // "pt_BR.UTF-8" -> language "pt", region "BR"
    const std::string language = name.substr(0, name.find_first_of("_.@"));
    // For "zh_TW.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters give
    // "TW". Without a dot the length is huge and substr stops at the end of the name.
    std::string region;
    if (const auto us = name.find('_'); us != std::string::npos)
        region = name.substr(us + 1, name.find_first_of(".@", us) - us - 1);
    static const std::unordered_map<std::string, SystemLanguage> kLanguages = {
        {"en", SystemLanguage::English},  {"ar", SystemLanguage::Arabic},  {"nl", SystemLanguage::Dutch},
        {"fr", SystemLanguage::French},   {"de", SystemLanguage::German},  {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},  {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},  {"es", SystemLanguage::Spanish}, {"tr", SystemLanguage::Turkish},
    };
    // The region decides between the two scripts; with another region or none, plain Chinese gives
    // "en".
    if (language == "zh") {
        if (region == "CN" || region == "SG") return GetLocaleCode(SystemLanguage::ChineseSimplified);
        if (region == "TW" || region == "HK" || region == "MO")
            return GetLocaleCode(SystemLanguage::ChineseTraditional);
        return GetLocaleCode(SystemLanguage::Chinese);
    }
    const auto it = kLanguages.find(language);
    return GetLocaleCode(it == kLanguages.end() ? SystemLanguage::Unknown : it->second);
}

void Translation::SetLocale(const std::string& locale) {
    engine::Log::Info("Loading Locale " + locale);
    // Set before the event, so listeners read texts in the new locale. The code is not checked
    // against the table, and one without a column makes Get return empty texts.
    S().activeLocale = locale;
    onTranslationRefresh.Raise();
}

bool Translation::IsLote() {
    // Asks for the gameplay language, unlike IsGameplayLocalized, which tests the active locale.
    return activeGameplayLanguage() != "en";
}

bool Translation::IsGameplayLocalized() {
    return Contains(GAMEPLAY_LANGUAGES, S().activeLocale);
}

std::string Translation::GetManifestFilename(const std::string& gameplayLanguage) {
    // Dereferenced directly, so MANIFEST_FILE must stay a pattern that formats with one text.
    return *CompositeFormat::Format(MANIFEST_FILE, {gameplayLanguage});
}

std::string Translation::GetManifestFilename() {
    const std::string name = GetManifestFilename(activeGameplayLanguage());
    // Falls back to the English name when the cache has no manifest for the gameplay language;
    // that name is returned untested.
    if (PackCache::HasManifest(name)) return name;
    return GetManifestFilename("en");
}

std::string Translation::GetUniqueCharacters(const std::optional<std::string>& localeCode) {
    // The set drops repeats and sorts by code point, so "cab" and "abba" give "abc".
    std::set<UChar32> points;
    auto collect = [&points](const std::string& text) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        const auto length = static_cast<int32_t>(text.size());
        int32_t i = 0;
        while (i < length) {
            UChar32 c = 0;
            U8_NEXT(bytes, i, length, c);
            if (c >= 0) points.insert(c);  // a malformed sequence gives c < 0
        }
    };
    for (const auto& [key, row] : S().table) {
        for (const auto& [locale, text] : row) {
            // With a locale just that column counts; without one, every column except "id".
            if (localeCode ? locale == *localeCode : locale != "id") collect(text);
        }
    }
    std::string out;
    for (UChar32 c : points) {
        char buffer[U8_MAX_LENGTH];
        // U8_APPEND moves n on by the bytes written, so it starts at 0 for each character.
        int32_t n = 0;
        UBool error = false;
        U8_APPEND(reinterpret_cast<uint8_t*>(buffer), n, U8_MAX_LENGTH, c, error);
        if (!error) out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

void Translation::Reset() {
    // The lister is installed from outside, so it is carried over; the cleared isInit lets the
    // next Init run in full.
    InstalledFontLister lister = std::move(S().fontLister);
    S() = State{};
    S().fontLister = std::move(lister);
}

}  // namespace zelto::inline content
