#pragma once
// Lays text out into lines of placed glyphs: measuring (advance widths, line
// height, ascent), wrapping at a width on line-break opportunities, alignment,
// right-to-left paragraphs in visual order, and a small rich-text subset:
// <b>...</b>, <color=#RRGGBB>...</color> (or #RRGGBBAA) and <size=N>...</size>
// with N in pixels. Anything else in angle brackets is shown as it stands.
// Works without a renderer or a window.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Rgba8.h"
#include "engine/text/Bidi.h"
#include "engine/text/FontLibrary.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    FontFamily family;  // empty: DejaVu Sans
    int size = 28;      // pixels
    bool bold = false;
    Rgba8 color = Rgba8::Black();
    float maxWidth = 0;  // wrap width in pixels; 0 or less: lines break only at '\n'
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.0f;  // multiple of the line height
    bool richText = false;
    // Paragraph direction for the reordering of mixed text.
    TextDirection direction = TextDirection::Auto;
    // The string holds right-to-left text already in reverse visual order:
    // its first character is drawn at the right end of the line, lines fill
    // from right to left and no reordering or shaping is applied.
    bool rightToLeft = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct PlacedGlyph {
    char32_t codepoint = 0;  // as drawn (Arabic joining forms included)
    Font* font = nullptr;    // kept alive by the layout
    // The bitmap's rectangle in layout pixels (x right, y down from the top
    // of the first line); zero size for blanks.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int page = -1;
    PixelRect atlasRect;
    Rgba8 color;
    int characterIndex = 0;  // position among the text's characters (tags not counted)
};

struct TextLine {
    float x = 0;  // left end of the line's visible glyphs
    float top = 0;
    float baseline = 0;
    float width = 0;         // without trailing blanks
    float height = 0;        // the line height of its largest font
    int firstCharacter = 0;  // logical range of the text's characters
    int endCharacter = 0;
    bool rightToLeft = false;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // from the first line's top to the last line's bottom
    float ascent = 0;  // of the first line
    int characterCount = 0;
    std::vector<std::shared_ptr<Font>> fonts;
};

TextLayout LayoutText(std::u32string_view text, const TextStyle& style);
TextLayout LayoutText(std::string_view utf8, const TextStyle& style);

struct TextSize {
    float width = 0;
    float height = 0;
};
TextSize MeasureText(std::string_view utf8, const TextStyle& style);

}  // namespace engine
