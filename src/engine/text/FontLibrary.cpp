/*
 * Finds font files through fontconfig and shares opened fonts. Family names or code points become
 * patterns, Match() turns a pattern into a file, and Get() opens that file once per pixel size.
 * Fallback() joins both halves for characters the text's own font lacks. The font cache, the
 * default family and the fallback files are kept for the whole process.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Takes copies, so lowering the case leaves the callers' strings alone.
bool SameName(std::string a, std::string b) {
    auto lower = [](std::string& s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    lower(a);
    lower(b);
    return a == b;
}

// The process's fontconfig setup, released again at exit (fontconfig keeps
// caches that would otherwise show up as leaks under the sanitizers).
FcConfig* Config() {
    // Runs once; if fontconfig fails to start, every later call answers null without another try.
    static const bool ready = [] {
        if (!FcInit()) return false;
        std::atexit([] { FcFini(); });
        return true;
    }();
    return ready ? FcConfigGetCurrent() : nullptr;
}

std::string PatternString(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, 0, &value) == FcResultMatch && value) return reinterpret_cast<const char*>(value);
    return {};
}

// Best match for a pattern; the matched family is returned through `family`.
std::string Match(FcPattern* pattern, std::string* family) {
    FcConfig* config = Config();
    if (!config) return {};
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match && result == FcResultMatch) {
        // The strings belong to the match, so they are copied out before it is destroyed.
        file = PatternString(match, FC_FILE);
        if (family) *family = PatternString(match, FC_FAMILY);
    }
    if (match) FcPatternDestroy(match);
    return file;
}

// Knows the DejaVu Sans names only and answers a path only if the file exists. It does not need
// fontconfig, so it also helps when that could not start.
std::string DebianPath(const std::string& family, bool bold) {
    std::string file;
    if (SameName(family, "DejaVu Sans"))
        file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    else if (SameName(family, "DejaVu Sans Bold"))
        file = "DejaVuSans-Bold.ttf";
    if (file.empty()) return {};
    std::error_code ec;
    const std::string path = std::string(FontLibrary::kDebianFontDir) + file;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

std::map<std::pair<std::string, int>, std::shared_ptr<Font>>& Fonts() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> fonts;
    return fonts;
}

}  // namespace

// Tries an exact fontconfig match, then the known Debian path, then whatever substitute fontconfig
// offered, with a warning. Empty only when all three fail.
std::string FontLibrary::FindFile(const std::string& family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    std::string matchedFamily;
    std::string file = Match(pattern, &matchedFamily);
    FcPatternDestroy(pattern);
    // Fontconfig answers with its nearest font even when the family is missing, so a file alone
    // proves nothing: the matched name has to be the one asked for.
    if (!file.empty() && SameName(matchedFamily, family)) return file;
    if (std::string debian = DebianPath(family, bold); !debian.empty()) return debian;
    if (!file.empty()) {
        Log::Warning("FontLibrary::FindFile() '" + family + "' is not installed, using '" + matchedFamily + "'");
        return file;
    }
    Log::Error("FontLibrary::FindFile() no font for '" + family + "'");
    return {};
}

FontFamily FontLibrary::Family(const std::string& name) {
    FontFamily f;
    f.name = name;
    f.regular = FindFile(name, false);
    f.bold = FindFile(name, true);
    if (f.bold.empty()) f.bold = f.regular;
    return f;
}

const FontFamily& FontLibrary::DefaultFamily() {
    // Resolved at the first call and then fixed; ClearCache() does not touch it.
    static const FontFamily family = Family(kDefaultFamily);
    return family;
}

std::vector<std::string> FontLibrary::InstalledFontNames() {
    std::set<std::string> names;
    FcConfig* config = Config();
    if (!config) return {};
    // An empty pattern matches every font, and the object set limits the answer to family names.
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(config, pattern, objects);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* value = nullptr;
            // A font can carry several family names, for example in different languages, so the
            // index runs until there is no further value. The set sorts them and removes
            // duplicates.
            for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &value) == FcResultMatch; ++n)
                if (value) names.insert(reinterpret_cast<const char*>(value));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return std::vector<std::string>(names.begin(), names.end());
}

// The answer is the best match, which need not contain the code point; Fallback() checks that on
// the opened font.
std::string FontLibrary::FindFileForCodepoint(char32_t codepoint, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, static_cast<FcChar32>(codepoint));
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    std::string file = Match(pattern, nullptr);
    // The pattern keeps its own reference to the set, so this one must be released separately.
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    return file;
}

std::shared_ptr<Font> FontLibrary::Get(const std::string& path, int pixelSize) {
    auto key = std::make_pair(path, pixelSize);
    auto& fonts = Fonts();
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    std::shared_ptr<Font> font = Font::Open(path, pixelSize);
    // Failures are not stored, so a path that cannot be opened is tried, and logged, again at each
    // call.
    if (font) fonts.emplace(key, font);
    return font;
}

std::shared_ptr<Font> FontLibrary::Get(const FontFamily& family, bool bold, int pixelSize) {
    return Get(bold && !family.bold.empty() ? family.bold : family.regular, pixelSize);
}

std::shared_ptr<Font> FontLibrary::Default(int pixelSize, bool bold) {
    return Get(DefaultFamily(), bold, pixelSize);
}

std::shared_ptr<Font> FontLibrary::Fallback(char32_t codepoint, int pixelSize, bool bold) {
    // One lookup per code point and weight; most texts never need one.
    static std::map<std::pair<char32_t, bool>, std::string> files;
    auto key = std::make_pair(codepoint, bold);
    auto it = files.find(key);
    // An empty answer is stored as well, so a code point without a font costs one fontconfig
    // search, not one per call.
    if (it == files.end()) it = files.emplace(key, FindFileForCodepoint(codepoint, bold)).first;
    if (it->second.empty()) return nullptr;
    std::shared_ptr<Font> font = Get(it->second, pixelSize);
    return font && font->HasGlyph(codepoint) ? font : nullptr;
}

// Drops only the cache's own references: a font held elsewhere lives on, and the next Get() for
// its path and size opens a separate one.
void FontLibrary::ClearCache() {
    Fonts().clear();
}

}  // namespace engine
