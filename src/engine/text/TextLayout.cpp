/*
 * Turns text into positioned glyphs in two passes. The first strips the markup into parallel
 * arrays of characters and styles, then takes one paragraph at a time: it picks fonts and
 * advances, wraps, and stores pending lines with their characters in drawing order. The second
 * pass runs once the widest line is known, because alignment without a wrap width depends on it,
 * and turns pending lines into final coordinates. Character indices refer to the stripped text
 * throughout, and the layout holds the shared fonts that the raw font pointers refer to.
 */
#include "engine/text/TextLayout.h"

#include <unicode/ubrk.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Stored at the same index as its character, so both arrays must grow together.
struct CharStyle {
    bool bold;
    Rgba8 color;
    int size;
};

// The no-break space counts too, so it is also trimmed at a line's end and never sent to a
// fallback font.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0;
}

// Format characters that take no room and have no glyph of their own.
bool IsInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0xFEFF;
}

// Splits rich text into characters and their styles; plain text keeps every
// character with the base style.
void ParseRichText(std::u32string_view text, const TextStyle& style, std::u32string& chars,
                   std::vector<CharStyle>& styles) {
    // Bold needs only a depth, since nested tags add nothing, but colours and sizes are stacks so
    // that a closing tag restores the enclosing value.
    int boldDepth = 0;
    std::vector<Rgba8> colours;
    std::vector<int> sizes;
    auto current = [&] {
        return CharStyle{style.bold || boldDepth > 0, colours.empty() ? style.color : colours.back(),
                         sizes.empty() ? style.size : sizes.back()};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (style.richText) {
            if (const std::optional<RichTextTag> tag = ReadRichTextTag(text, i)) {
                switch (tag->kind) {
                    case RichTextTag::Kind::Bold:
                        ++boldDepth;
                        break;
                    case RichTextTag::Kind::EndBold:
                        // Clamped so that a stray closing tag cannot cancel a later opening one.
                        boldDepth = std::max(0, boldDepth - 1);
                        break;
                    case RichTextTag::Kind::Colour:
                        colours.push_back(tag->colour);
                        break;
                    case RichTextTag::Kind::EndColour:
                        if (!colours.empty()) colours.pop_back();
                        break;
                    case RichTextTag::Kind::Size:
                        sizes.push_back(tag->size);
                        break;
                    case RichTextTag::Kind::EndSize:
                        if (!sizes.empty()) sizes.pop_back();
                        break;
                }
                // Moves to the closing bracket; the loop's own increment then steps past it. A
                // closing tag without a partner is removed from the text as well.
                i = tag->end;
                continue;
            }
        }
        chars.push_back(text[i]);
        styles.push_back(current());
    }
}

// Line-break opportunities of a paragraph as code point indices (the end of
// the paragraph included): after spaces, between ideographs and so on.
std::vector<int> BreakOpportunities(std::u32string_view paragraph) {
    // ICU works on UTF-16 offsets, so this copy is made together with a table leading back to code
    // point indices.
    std::vector<UChar> utf16;
    std::vector<int> toCodepoint;  // UTF-16 offset -> code point index
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        char32_t c = paragraph[i];
        // Invalid values are replaced in this copy alone, one for one, so the indices still match
        // the paragraph.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c > 0xFFFF) {
            // 0xD7C0 is 0xD800 less the 0x40 that the 0x10000 offset contributes after the shift.
            // U+1F600 gives 0xD7C0 + 0x7D = 0xD83D, then 0xDC00 | 0x200 = 0xDE00.
            utf16.push_back(static_cast<UChar>(0xD7C0 + (c >> 10)));
            utf16.push_back(static_cast<UChar>(0xDC00 | (c & 0x3FF)));
            toCodepoint.push_back(static_cast<int>(i));
            toCodepoint.push_back(static_cast<int>(i));
        } else {
            utf16.push_back(static_cast<UChar>(c));
            toCodepoint.push_back(static_cast<int>(i));
        }
    }
    // The extra entry serves the boundary ICU reports at the very end of the text.
    toCodepoint.push_back(static_cast<int>(paragraph.size()));
    std::vector<int> breaks;
    UErrorCode err = U_ZERO_ERROR;
    UBreakIterator* it = ubrk_open(UBRK_LINE, "en", utf16.data(), static_cast<int32_t>(utf16.size()), &err);
    if (U_SUCCESS(err) && it) {
        for (int32_t p = ubrk_next(it); p != UBRK_DONE; p = ubrk_next(it))
            breaks.push_back(toCodepoint[static_cast<std::size_t>(p)]);
    } else {
        // Without an iterator, lines may break after the last blank of a run: "a  b" gives 3, and
        // the end, 4, is added below.
        for (std::size_t i = 0; i < paragraph.size(); ++i)
            if (IsBlank(paragraph[i]) && (i + 1 == paragraph.size() || !IsBlank(paragraph[i + 1])))
                breaks.push_back(static_cast<int>(i + 1));
    }
    if (it) ubrk_close(it);
    // The wrapping loop relies on the last break being the paragraph's end; otherwise the tail
    // would be lost.
    if (breaks.empty() || breaks.back() != static_cast<int>(paragraph.size()))
        breaks.push_back(static_cast<int>(paragraph.size()));
    return breaks;
}

// One character ready for placing. The glyph is null for invisible characters, and the advance
// includes kerning towards the next character. The glyph pointer is used again in the second pass,
// so it must outlast later glyph requests to the same font.
struct Shaped {
    char32_t cp;
    Font* font;
    const Glyph* glyph;
    float advance;
};

}  // namespace

TextLayout LayoutText(std::string_view utf8, const TextStyle& style) {
    return LayoutText(DecodeUtf8(utf8), style);
}

TextLayout LayoutText(std::u32string_view text, const TextStyle& style) {
    TextLayout layout;
    const FontFamily& family = style.family.Valid() ? style.family : FontLibrary::DefaultFamily();
    // Failed lookups are remembered as null too, so a missing weight or size is requested once per
    // layout.
    std::map<std::pair<bool, int>, Font*> fontCache;
    auto fontFor = [&](bool bold, int size) -> Font* {
        auto key = std::make_pair(bold, size);
        auto it = fontCache.find(key);
        if (it != fontCache.end()) return it->second;
        std::shared_ptr<Font> f = FontLibrary::Get(family, bold, size);
        if (!f && bold) f = FontLibrary::Get(family, false, size);
        // Taken before the shared pointer is moved into the layout, which then keeps the font
        // alive.
        Font* raw = f.get();
        if (f) layout.fonts.push_back(std::move(f));
        fontCache.emplace(key, raw);
        return raw;
    };
    auto keep = [&](const std::shared_ptr<Font>& f) {
        if (std::find(layout.fonts.begin(), layout.fonts.end(), f) == layout.fonts.end()) layout.fonts.push_back(f);
    };
    Font* baseFont = fontFor(style.bold, std::clamp(style.size, 1, 512));
    if (!baseFont) {
        Log::Error("TextLayout::LayoutText() no font to lay text out with");
        return layout;
    }

    std::u32string chars;
    std::vector<CharStyle> styles;
    ParseRichText(text, style, chars, styles);
    layout.characterCount = static_cast<int>(chars.size());

    struct PendingLine {
        TextLine line;
        std::vector<int> visual;  // character indices in drawing order
    };
    std::vector<PendingLine> pending;
    // Entries for line-break characters keep a null font; no line range includes them, so they are
    // never read.
    std::vector<Shaped> shaped(chars.size());

    std::size_t paraStart = 0;
    // The comparison includes the end so that empty text, or text after a final line break, still
    // yields an empty line.
    while (paraStart <= chars.size()) {
        std::size_t paraEnd = paraStart;
        while (paraEnd < chars.size() && chars[paraEnd] != U'\n' && chars[paraEnd] != U'\r') ++paraEnd;
        const std::u32string_view para(chars.data() + paraStart, paraEnd - paraStart);
        const int n = static_cast<int>(para.size());

        BidiParagraph bidi;
        bool mixed = false;
        // The characters are taken as given and the levels stay empty; the order is simply
        // reversed per line further down.
        if (style.rightToLeft) {
            bidi.shaped.assign(para);
            bidi.rightToLeft = true;
        } else {
            bidi = Bidi::Analyse(para, style.direction);
            // Odd levels run right to left. A paragraph with none of them skips the visual
            // reordering.
            for (std::uint8_t level : bidi.levels) mixed = mixed || (level & 1);
            if (bidi.rightToLeft) mixed = true;
        }

        // Glyphs and advances, with a fallback font for missing characters.
        for (int i = 0; i < n; ++i) {
            const std::size_t gi = paraStart + static_cast<std::size_t>(i);
            const CharStyle& cs = styles[gi];
            const char32_t cp =
                bidi.shaped.empty() ? para[static_cast<std::size_t>(i)] : bidi.shaped[static_cast<std::size_t>(i)];
            Font* font = fontFor(cs.bold, cs.size);
            if (!font) font = baseFont;
            Shaped s{cp, font, nullptr, 0};
            // The font is still recorded, because the line height is computed from it, but there
            // is no glyph and no advance.
            if (IsInvisible(cp)) {
                shaped[gi] = s;
                continue;
            }
            // When no fallback exists either, the glyph comes from the chosen font, whatever it
            // supplies for a missing character.
            if (!IsBlank(cp) && !font->HasGlyph(cp)) {
                if (auto fb = FontLibrary::Fallback(cp, font->PixelSize(), cs.bold)) {
                    keep(fb);
                    s.font = fb.get();
                }
            }
            s.glyph = &s.font->GetGlyph(cp);
            s.advance = cp == U'\t' ? s.font->GetGlyph(U' ').advance * 4 : s.glyph->advance;
            // Kerning is added to the previous character's advance, which is right only where
            // logical neighbours are also neighbours on screen from left to right. Pairs from
            // different fonts get none.
            const bool ltrPair = bidi.levels.empty() || (i > 0 && (bidi.levels[static_cast<std::size_t>(i)] & 1) == 0 &&
                                                         (bidi.levels[static_cast<std::size_t>(i - 1)] & 1) == 0);
            if (i > 0 && ltrPair && !style.rightToLeft && shaped[gi - 1].font == s.font && shaped[gi - 1].glyph)
                shaped[gi - 1].advance += s.font->Kerning(shaped[gi - 1].cp, cp);
            shaped[gi] = s;
        }

        // Greedy wrapping on break opportunities; a word wider than the line
        // is cut between characters.
        auto width = [&](int from, int to, bool trimTrailing) {
            // Trailing blanks do not count, so a word fits even when the space after it would not.
            if (trimTrailing)
                while (to > from && IsBlank(para[static_cast<std::size_t>(to - 1)])) --to;
            float w = 0;
            for (int i = from; i < to; ++i) w += shaped[paraStart + static_cast<std::size_t>(i)].advance;
            return w;
        };
        std::vector<std::pair<int, int>> ranges;
        if (style.maxWidth <= 0 || n == 0) {
            ranges.emplace_back(0, n);
        } else {
            const std::vector<int> breaks = BreakOpportunities(para);
            // With a width of 50 and every character 10 wide, "aaa bbb cccccccc" has breaks at 4,
            // 8 and 16. Break 4 fits; 8 would need 70, so 0-4 is emitted. At 16 the range 4-8 is
            // emitted, and the long word is cut into 8-13 and the remaining 13-16.
            int lineStart = 0, lineEnd = 0;  // lineEnd: the last break that still fits
            for (int b : breaks) {
                if (width(lineStart, b, true) <= style.maxWidth) {
                    lineEnd = b;
                    continue;
                }
                if (lineEnd > lineStart) {
                    ranges.emplace_back(lineStart, lineEnd);
                    lineStart = lineEnd;
                }
                while (width(lineStart, b, true) > style.maxWidth) {
                    // Takes at least one character even if it is wider than the line, so the loop
                    // always advances.
                    int end = lineStart + 1;
                    while (end < b && width(lineStart, end + 1, true) <= style.maxWidth) ++end;
                    ranges.emplace_back(lineStart, end);
                    lineStart = end;
                }
                lineEnd = b;
            }
            // Nothing is left over when the last cut ended exactly at the paragraph's end.
            if (lineEnd > lineStart || ranges.empty()) ranges.emplace_back(lineStart, lineEnd);
        }

        for (auto [from, to] : ranges) {
            PendingLine pl;
            // The range keeps trailing blanks, although the width and the drawing order leave them
            // out.
            pl.line.firstCharacter = static_cast<int>(paraStart) + from;
            pl.line.endCharacter = static_cast<int>(paraStart) + to;
            pl.line.rightToLeft = bidi.rightToLeft;
            pl.line.width = width(from, to, true);
            int visibleEnd = to;
            while (visibleEnd > from && IsBlank(para[static_cast<std::size_t>(visibleEnd - 1)])) --visibleEnd;
            std::vector<int> order;
            if (style.rightToLeft) {
                for (int i = visibleEnd - 1; i >= from; --i) order.push_back(i);
            } else if (mixed) {
                for (int i : Bidi::VisualOrder(bidi, from, to))
                    if (i < visibleEnd) order.push_back(i);
            } else {
                for (int i = from; i < visibleEnd; ++i) order.push_back(i);
            }
            // Fallback fonts and trailing blanks take part, so either can make a line taller.
            float ascent = 0, height = 0;
            for (int i = from; i < to; ++i) {
                const Font* f = shaped[paraStart + static_cast<std::size_t>(i)].font;
                ascent = std::max(ascent, static_cast<float>(f->Ascent()));
                height = std::max(height, static_cast<float>(f->LineHeight()));
            }
            // An empty line has no characters to measure and takes the base font's height.
            if (height == 0) {
                ascent = static_cast<float>(baseFont->Ascent());
                height = static_cast<float>(baseFont->LineHeight());
            }
            // Relative to the line's own top until the second pass adds the vertical position.
            pl.line.baseline = ascent;
            pl.line.height = height;
            for (int i : order) pl.visual.push_back(static_cast<int>(paraStart) + i);
            pending.push_back(std::move(pl));
        }

        if (paraEnd >= chars.size()) break;
        // "\r\n" is one break.
        paraStart =
            paraEnd + ((chars[paraEnd] == U'\r' && paraEnd + 1 < chars.size() && chars[paraEnd + 1] == U'\n') ? 2 : 1);
    }

    for (const PendingLine& pl : pending) layout.width = std::max(layout.width, pl.line.width);
    const float box = style.maxWidth > 0 ? style.maxWidth : layout.width;
    float y = 0;
    for (std::size_t li = 0; li < pending.size(); ++li) {
        TextLine line = pending[li].line;
        line.top = y;
        line.baseline += y;
        float x = 0;
        if (style.align == TextAlign::Center)
            x = std::round((box - line.width) * 0.5f);
        else if (style.align == TextAlign::Right)
            x = std::round(box - line.width);
        line.x = x;
        float pen = x;
        for (int ci : pending[li].visual) {
            const Shaped& s = shaped[static_cast<std::size_t>(ci)];
            // Blanks and invisible characters place no glyph but still move the pen by their
            // advance.
            if (s.glyph && s.glyph->width > 0) {
                PlacedGlyph g;
                g.codepoint = s.cp;
                g.font = s.font;
                g.x = pen + static_cast<float>(s.glyph->offsetX);
                g.y = line.baseline + static_cast<float>(s.glyph->offsetY);
                g.width = static_cast<float>(s.glyph->width);
                g.height = static_cast<float>(s.glyph->height);
                g.page = s.glyph->page;
                g.atlasRect = s.glyph->atlasRect;
                g.color = styles[static_cast<std::size_t>(ci)].color;
                // A logical index, so in reordered lines the glyph list does not ascend by it.
                g.characterIndex = ci;
                layout.glyphs.push_back(g);
            }
            pen += s.advance;
        }
        layout.lines.push_back(line);
        const bool last = li + 1 == pending.size();
        // Spacing applies between lines, not after the last: two lines of height 30 at spacing 1.5
        // give 45 + 30 = 75.
        y += last ? line.height : std::round(line.height * style.lineSpacing);
    }
    layout.height = y;
    layout.ascent = layout.lines.empty() ? 0 : layout.lines.front().baseline;
    return layout;
}

// Runs the complete layout and keeps the size alone, so it costs as much as laying out.
TextSize MeasureText(std::string_view utf8, const TextStyle& style) {
    const TextLayout layout = LayoutText(utf8, style);
    return TextSize{layout.width, layout.height};
}

}  // namespace engine
