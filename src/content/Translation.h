#pragma once
// The translation table: every text the game shows, by text key, one column
// per locale, read once at start-up from "copy.csv" in the content roots (the
// writable root's copy wins). Answers texts for the active locale (or another
// one), formats texts with arguments, fills date patterns, tells which gameplay
// language a locale uses and keeps the fonts of the locales.
//
// Texts are UTF-8. A key that the table does not hold answers "!!key!!" and
// logs "Null copy reference: key"; nothing here throws.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/GameTime.h"
#include "content/CompositeFormat.h"
#include "engine/core/Event.h"

namespace zelto::inline content {

class Translation {
public:
    static constexpr const char* COPY_ASSET_ID = "copy.csv";
    static constexpr const char* GAMEPLAY_LANGUAGE_KEY = "GAMEPLAY_LANGUAGE";
    static constexpr const char* DEFAULT_GAMEPLAY_LANGUAGE = "en";
    static constexpr const char* MANIFEST_FILE = "packs_list_{0}.json";
    static const std::vector<std::string> GAMEPLAY_LANGUAGES;
    static const std::vector<std::string> GAMEPLAY_SYSTEM_FONT_LANGUAGES;

    // An operating-system font chosen for a locale: its installed name, the
    // size to create it at and the style to draw it with.
    struct SystemFontInfo {
        std::string font;
        int size = 0;
        std::string fontStyle;
    };

    // One locale font setting of the main configuration.
    struct LocaleFontSetting {
        std::string id;                        // locale code
        std::string style;                     // font style of the system font
        std::vector<std::string> systemFonts;  // installed font name prefixes, in order of preference
        std::string fontAsset;                 // the text font asset of the locale
    };

    // Device languages that have a column of their own.
    enum class SystemLanguage {
        Unknown,
        English,
        Arabic,
        Dutch,
        French,
        German,
        Italian,
        Japanese,
        Korean,
        Portuguese,
        Russian,
        Spanish,
        Turkish,
        Chinese,
        ChineseSimplified,
        ChineseTraditional,
    };

    // Lists the names of the fonts installed on the device. None by default;
    // the text layer installs the real one.
    using InstalledFontLister = std::function<std::vector<std::string>()>;
    static void SetInstalledFontLister(InstalledFontLister lister);

    // Loads the table and the locale fonts once and raises onTranslationRefresh;
    // a second call does nothing. The first form takes the locale fonts and the
    // system font size from the main configuration.
    static void Init(const std::string& locale);
    static void Init(const std::string& locale, const std::vector<LocaleFontSetting>& localeFonts, int systemFontSize);
    static bool isInit();
    static const std::string& activeLocale();

    // The key's text in the override locale, else the active one; "" when that
    // row has no text for the locale; "!!key!!" for a key the table lacks.
    static std::string Get(const std::string& key, const std::optional<std::string>& overrideLocaleCode = {});
    static bool HasKey(const std::string& key);
    static std::string GetFormat(const std::string& key, const FormatArgs& args);
    static std::string GetFormatWithLocale(const std::optional<std::string>& locale, const std::string& key,
                                           const FormatArgs& args);

    // Fills "{d}", "{dd}", "{m}", "{mm}", "{mmm}", "{mmmm}" and "{yyyy}".
    static std::string FormatDateString(const std::string& pattern, DateTime date);
    // FormatDateString of the key's text; "!!key!!" for a key the table lacks.
    static std::string GetTranslatedDateString(const std::string& dateFormatKey, DateTime date);

    static std::string activeGameplayLanguage();
    static std::string GetGameplayLangauge(const std::optional<std::string>& localeOverride = {});
    static bool IsChinese(const std::optional<std::string>& gameplayLanguage = {});
    static bool UseSystemFont(const std::optional<std::string>& gameplayLanguage = {});

    // The locale's text font asset; "" (the text renderer's default font) when
    // the locale is empty or has none.
    static std::string GetLocaleTextFont(const std::string& locale);
    static std::optional<SystemFontInfo> GetSystemFont(const std::optional<std::string>& locale = {});

    static std::string GetLocaleCode(SystemLanguage language);
    // The locale code of the process's language (LC_ALL, LC_MESSAGES, LANG).
    static std::string GetSystemLocale();
    static void SetLocale(const std::string& locale);

    static bool IsLote();
    static bool IsGameplayLocalized();
    static std::string GetManifestFilename(const std::string& gameplayLanguage);
    static std::string GetManifestFilename();
    // Every distinct character (code point) of the texts of a locale's column,
    // or of all columns but one named "id", sorted by code point, as UTF-8.
    static std::string GetUniqueCharacters(const std::optional<std::string>& localeCode = {});

    // Raised at the end of Init and by SetLocale.
    static inline engine::Event<> onTranslationRefresh;

    // Forgets the table, the fonts and the locale (tests and tools).
    static void Reset();

private:
    static void LoadTable();
    static std::string ErrorResult(const std::string& key);
};

}  // namespace zelto::inline content
