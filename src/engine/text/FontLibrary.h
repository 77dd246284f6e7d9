#pragma once
// Finds fonts installed on the system (fontconfig) and shares opened fonts by
// file and size. The game's faces are DejaVu Sans and DejaVu Sans Bold; when
// fontconfig cannot name them, Debian's own path is used. Characters the
// chosen font lacks are drawn from a fallback font that has them (Noto and
// the like, where installed).

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

// A family's files for the regular and the bold weight.
struct FontFamily {
    std::string name;
    std::string regular;
    std::string bold;
    bool Valid() const { return !regular.empty(); }
    friend bool operator==(const FontFamily&, const FontFamily&) = default;
};

class FontLibrary {
public:
    static constexpr const char* kDefaultFamily = "DejaVu Sans";
    static constexpr const char* kDebianFontDir = "/usr/share/fonts/truetype/dejavu/";

    // The file of an installed family in the given weight. When that family
    // is not installed, a warning names the substitute fontconfig chose; empty
    // when there is no font at all.
    static std::string FindFile(const std::string& family, bool bold);
    // Both weights of a family (bold falls back to regular).
    static FontFamily Family(const std::string& name);
    // The game's DejaVu Sans family.
    static const FontFamily& DefaultFamily();
    // Every installed family name, sorted, each once.
    static std::vector<std::string> InstalledFontNames();
    // A font file that has a glyph for the code point; empty when none does.
    static std::string FindFileForCodepoint(char32_t codepoint, bool bold);

    // Shared fonts: the same file and size give the same object.
    static std::shared_ptr<Font> Get(const std::string& path, int pixelSize);
    static std::shared_ptr<Font> Get(const FontFamily& family, bool bold, int pixelSize);
    static std::shared_ptr<Font> Default(int pixelSize, bool bold = false);
    // A font of that size able to draw the code point, or null.
    static std::shared_ptr<Font> Fallback(char32_t codepoint, int pixelSize, bool bold);

    // Drops the shared fonts (their atlas textures stay with their renderers).
    static void ClearCache();
};

}  // namespace engine
