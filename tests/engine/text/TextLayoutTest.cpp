/*
 * Checks the path of a string to the screen: UTF-8 is decoded, bidirectional text is reordered and
 * shaped, lines are wrapped and aligned, and the placed glyphs are drawn as quads. Most
 * expectations are computed from the font's own metrics or from other measurements rather than
 * fixed pixel widths. Two helpers view a laid out line either by glyph position or as the source
 * characters it covers, since the two orders differ in right-to-left text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/text/Utf8.h"

namespace {

using namespace engine;

// A maxWidth of 0 means no wrapping; the box is then as wide as the widest line.
TextStyle Style(int size = 28, float maxWidth = 0) {
    TextStyle s;
    s.size = size;
    s.maxWidth = maxWidth;
    return s;
}

// The characters of a line as drawn, left to right.
std::u32string VisualLine(const TextLayout& layout, int line) {
    // Glyphs are matched to the line by vertical overlap with its band; one that merely touches
    // the edge is left out. Blanks have no placed glyph, so they are missing from the result.
    const TextLine& l = layout.lines[static_cast<std::size_t>(line)];
    std::vector<const PlacedGlyph*> glyphs;
    for (const PlacedGlyph& g : layout.glyphs)
        if (g.y + g.height > l.top && g.y < l.top + l.height) glyphs.push_back(&g);
    // Sorting by x gives the order on screen whatever order the layout stores, and the stable sort
    // keeps glyphs at equal x in stored order.
    std::stable_sort(glyphs.begin(), glyphs.end(), [](auto* a, auto* b) { return a->x < b->x; });
    std::u32string out;
    for (auto* g : glyphs) out.push_back(g->codepoint);
    return out;
}

// Cuts the line's range, end exclusive, out of the source. The text must be the very string that
// was laid out, or the indices point at the wrong characters.
std::u32string Logical(const TextLayout& layout, int line, std::u32string_view text) {
    const TextLine& l = layout.lines[static_cast<std::size_t>(line)];
    return std::u32string(text.substr(static_cast<std::size_t>(l.firstCharacter),
                                      static_cast<std::size_t>(l.endCharacter - l.firstCharacter)));
}

TEST(TextMeasure, WidthsAddUpFromAdvancesAndKerning) {
    auto font = FontLibrary::Default(28);
    ASSERT_TRUE(font);
    const TextStyle s = Style();
    const float av = MeasureText("AV", s).width;
    // Kerning is added once between the two letters, and being negative for this pair it pulls
    // them together.
    EXPECT_FLOAT_EQ(av, font->GetGlyph(U'A').advance + font->Kerning(U'A', U'V') + font->GetGlyph(U'V').advance);
    EXPECT_LT(font->Kerning(U'A', U'V'), 0);  // kerning is applied
    // Stable: the same text measures the same, and parts add up.
    EXPECT_EQ(MeasureText("Hello world", s).width, MeasureText("Hello world", s).width);
    // The sum holds only because neither 'o' with the blank nor the blank with 'w' adds any
    // kerning.
    EXPECT_FLOAT_EQ(MeasureText("Hello world", s).width,
                    MeasureText("Hello", s).width + font->GetGlyph(U' ').advance + MeasureText("world", s).width);
    // Trailing blanks do not count; leading ones do.
    EXPECT_FLOAT_EQ(MeasureText("Hello   ", s).width, MeasureText("Hello", s).width);
    EXPECT_GT(MeasureText("  Hello", s).width, MeasureText("Hello", s).width);

    TextStyle bold = s;
    bold.bold = true;
    EXPECT_GT(MeasureText("Hello", bold).width, MeasureText("Hello", s).width);
    const float big = MeasureText("Hello world", Style(56)).width;
    // The tolerance allows for advances that do not scale exactly between the two sizes.
    EXPECT_NEAR(big / MeasureText("Hello world", s).width, 2.0f, 0.06f);

    EXPECT_EQ(MeasureText("Hi", s).height, font->LineHeight());
    EXPECT_EQ(LayoutText("Hi", s).ascent, font->Ascent());
    TextStyle spaced = s;
    spaced.lineSpacing = 1.5f;
    // Spacing stretches the step from one line to the next, not the last line. With a line height
    // of 33 the total would be round(49.5) + 33 = 83.
    EXPECT_EQ(MeasureText("a\nb", spaced).height, std::round(font->LineHeight() * 1.5f) + font->LineHeight());
    // The carriage return and line feed count as one break; two breaks would give three lines.
    EXPECT_EQ(MeasureText("a\r\nb", s).height, 2 * font->LineHeight());
    EXPECT_EQ(MeasureText("", s).width, 0);
    // Empty text still has one line's height, so a field does not collapse when it is cleared.
    EXPECT_EQ(MeasureText("", s).height, font->LineHeight());
}

TEST(TextWrap, BreaksBetweenWordsAndCutsWordsTooLongForALine) {
    const std::u32string text = U"the quick brown fox jumps";
    // The wider of the two expected lines sets the limit, so both fit. The assertion after it
    // makes sure a third word does not, and the extra pixel keeps rounding from forcing an early
    // break.
    const float two = std::max(MeasureText("the quick", Style()).width, MeasureText("brown fox", Style()).width);
    ASSERT_GT(MeasureText("the quick brown", Style()).width, two + 1);
    const TextLayout layout = LayoutText(text, Style(28, two + 1));
    ASSERT_EQ(layout.lines.size(), 3u);
    // The blank at a break stays with the line before it, so the ranges cover the whole text, but
    // it does not count towards that line's width.
    EXPECT_EQ(Logical(layout, 0, text), U"the quick ");
    EXPECT_EQ(Logical(layout, 1, text), U"brown fox ");
    EXPECT_EQ(Logical(layout, 2, text), U"jumps");
    for (const TextLine& l : layout.lines) EXPECT_LE(l.width, two + 1);

    // A word wider than the line is cut, and nothing is lost.
    const std::u32string word = U"abcdefghijklmnopqrstuvwxyz";
    // The limit is the width of seven letters, and 26 letters at about seven a line need at least
    // four lines.
    const float narrow = MeasureText("abcdefg", Style()).width;
    const TextLayout cut = LayoutText(word, Style(28, narrow));
    EXPECT_GE(cut.lines.size(), 4u);
    std::u32string joined;
    for (std::size_t i = 0; i < cut.lines.size(); ++i) {
        EXPECT_LE(cut.lines[i].width, narrow);
        joined += Logical(cut, static_cast<int>(i), word);
    }
    EXPECT_EQ(joined, word);
    EXPECT_EQ(cut.glyphs.size(), word.size());

    // Narrower than one character: one character per line, no endless loop.
    EXPECT_EQ(LayoutText(U"abc", Style(28, 1)).lines.size(), 3u);
    // Explicit breaks stay; an empty line keeps its height.
    EXPECT_EQ(LayoutText(U"one\n\nthree", Style(28, 1000)).lines.size(), 3u);
}

TEST(TextAlign, LinesArePlacedInTheirBox) {
    TextStyle s = Style(28, 300);
    const float w = MeasureText("Hello", s).width;
    s.align = TextAlign::Center;
    // The offset is rounded to a whole pixel: a width of 71 gives (300 - 71) / 2 = 114.5, placed
    // at 115.
    EXPECT_FLOAT_EQ(LayoutText("Hello", s).lines[0].x, std::round((300 - w) / 2));
    s.align = TextAlign::Right;
    EXPECT_FLOAT_EQ(LayoutText("Hello", s).lines[0].x, std::round(300 - w));
    // Without a wrap width the box is the widest line.
    TextStyle free = Style();
    free.align = TextAlign::Right;
    const TextLayout two = LayoutText("a\nwide line", free);
    // The widest line fills the box and starts at 0, and the shorter one is pushed right by the
    // difference.
    EXPECT_FLOAT_EQ(two.lines[1].x, 0);
    EXPECT_FLOAT_EQ(two.lines[0].x, two.width - two.lines[0].width);
}

TEST(TextBidi, HebrewWithDigitsIsDrawnInVisualOrder) {
    // "shalom 123 olam": a right-to-left paragraph whose number stays left to right.
    const std::u32string text = U"\u05E9\u05DC\u05D5\u05DD 123 \u05E2\u05D5\u05DC\u05DD";
    EXPECT_TRUE(Bidi::IsRightToLeft(text));
    // The first character with a strong direction decides. Digits have none, so 'a' makes this
    // left-to-right despite the Hebrew at the end.
    EXPECT_FALSE(Bidi::IsRightToLeft(U"123 abc \u05E9"));
    const std::u32string visual = U"\u05DD\u05DC\u05D5\u05E2 123 \u05DD\u05D5\u05DC\u05E9";
    EXPECT_EQ(Bidi::LogicalToVisual(text), visual);
    const TextLayout layout = LayoutText(text, Style());
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.lines[0].rightToLeft);
    std::u32string noSpaces;
    for (char32_t c : visual)
        if (c != U' ') noSpaces.push_back(c);
    // The blanks are taken out of the expected string because they leave no glyph to find.
    EXPECT_EQ(VisualLine(layout, 0), noSpaces);

    // Hebrew inside a left-to-right sentence; brackets of a right-to-left
    // paragraph are mirrored.
    EXPECT_EQ(Bidi::LogicalToVisual(U"abc \u05D0\u05D1 def"), U"abc \u05D1\u05D0 def");
    // Reversing the characters alone would give ")", bet, "(", alef; mirroring each bracket makes
    // the pair enclose the bet again.
    EXPECT_EQ(Bidi::LogicalToVisual(U"\u05D0(\u05D1)"), U"(\u05D1)\u05D0");
    // Forcing the paragraph direction does not change the direction inside a Hebrew run, which is
    // still reversed.
    EXPECT_EQ(Bidi::LogicalToVisual(U"\u05D0\u05D1", TextDirection::LeftToRight), U"\u05D1\u05D0");
}

TEST(TextBidi, RightToLeftParagraphsWrapFromTheRight) {
    // Three Hebrew words; wrapped, the first line holds the first words and
    // the line's start is at its right end.
    const std::u32string text = U"\u05D0\u05D0\u05D0 \u05D1\u05D1\u05D1 \u05D2\u05D2\u05D2";
    const float two = MeasureText(EncodeUtf8(U"\u05D0\u05D0\u05D0 \u05D1\u05D1\u05D1"), Style()).width;
    const TextLayout layout = LayoutText(text, Style(28, two + 1));
    ASSERT_EQ(layout.lines.size(), 2u);
    // Read from the left, the second word comes first, because the line starts at its right end.
    EXPECT_EQ(VisualLine(layout, 0), U"\u05D1\u05D1\u05D1\u05D0\u05D0\u05D0");
    EXPECT_EQ(VisualLine(layout, 1), U"\u05D2\u05D2\u05D2");

    // A string already in reverse visual order, drawn from the right.
    TextStyle flagged = Style();
    flagged.rightToLeft = true;
    // The flag reverses even Latin letters, which ordinary bidirectional ordering would leave as
    // "abc".
    EXPECT_EQ(VisualLine(LayoutText(U"abc", flagged), 0), U"cba");
}

TEST(TextBidi, ArabicLettersTakeTheirJoiningForms) {
    // seen, lam, alef, meem: initial, medial, final, isolated forms.
    const BidiParagraph p = Bidi::Analyse(U"\u0633\u0644\u0627\u0645");
    // Lam and alef stay two entries instead of merging into a ligature, so shaped characters match
    // the source one to one.
    ASSERT_EQ(p.shaped.size(), 4u);
    EXPECT_TRUE(p.rightToLeft);
    EXPECT_EQ(p.shaped[0], U'\uFEB3');  // seen, initial
    EXPECT_EQ(p.shaped[1], U'\uFEE0');  // lam, medial
    EXPECT_EQ(p.shaped[2], U'\uFE8E');  // alef, final
    EXPECT_EQ(p.shaped[3], U'\uFEE1');  // meem, isolated (alef does not join left)
}

TEST(RichText, TagsStyleRunsAndUnknownTagsStayText) {
    TextStyle s = Style();
    s.richText = true;
    s.color = Rgba8(10, 10, 10);
    const TextLayout layout = LayoutText("<b>Hi</b> <color=#FF0000>red</color> <size=40>big</size>", s);
    EXPECT_EQ(layout.characterCount, 10);  // "Hi red big"
    // Ten characters less two blanks leave eight glyphs: 0 and 1 are "Hi", 2 to 4 "red" and 5 to 7
    // "big". The indices below rely on this.
    ASSERT_EQ(layout.glyphs.size(), 8u);
    EXPECT_NE(layout.glyphs[0].font->Path().find("Bold"), std::string::npos);
    EXPECT_EQ(layout.glyphs[2].font->Path().find("Bold"), std::string::npos);
    EXPECT_EQ(layout.glyphs[2].color, Rgba8(255, 0, 0));
    EXPECT_EQ(layout.glyphs[1].color, Rgba8(10, 10, 10));
    EXPECT_EQ(layout.glyphs[5].font->PixelSize(), 40);
    EXPECT_EQ(layout.glyphs[4].font->PixelSize(), 28);

    // All 23 characters survive: the unknown i tags, the lone bracket and the size tag whose value
    // is not a number.
    EXPECT_EQ(LayoutText("a <i>b</i> < c <size=x>", s).characterCount, 23);
    EXPECT_EQ(LayoutText("</b></color>x", s).characterCount, 1);  // stray closings vanish
    s.richText = false;
    EXPECT_EQ(LayoutText("<b>Hi</b>", s).characterCount, 9);
}

TEST(TextDraw, DrawsGlyphsFromTheAtlasUpToTheVisibleCount) {
    NullRenderer null;
    null.SetRecording(true);
    const TextLayout layout = LayoutText("Hello there", Style());
    DrawText(null, layout, 0, 0, Rgba8::White(), 0);
    EXPECT_TRUE(null.Records().empty());
    DrawText(null, layout, 0, 0, Rgba8::White(), 3);
    ASSERT_EQ(null.Records().size(), 1u);
    // Each glyph is a quad of four vertices, so three visible characters give 12, all in one draw.
    EXPECT_EQ(null.Records()[0].vertices.size(), 12u);
    null.ClearRecords();
    // Leaving the count out draws the whole text.
    DrawText(null, layout, 0, 0);
    ASSERT_EQ(null.Records().size(), 1u);
    EXPECT_EQ(null.Records()[0].vertices.size(), 40u);  // ten letters, the blank draws nothing

    // Into pixels: dark ink inside the text's box, none outside it.
    RendererSettings settings;
    settings.width = 200;
    settings.height = 60;
    settings.headless = true;
    auto r = SdlRenderer::Create(settings);
    ASSERT_TRUE(r);
    r->Clear(Rgba8::White());
    TextStyle s = Style();
    s.color = Rgba8(0, 0, 0);
    const TextLayout hi = LayoutText("Hi", s);
    DrawText(*r, hi, 10, 10);
    const Bitmap px = r->ReadPixels();
    int dark = 0, stray = 0;
    for (int y = 0; y < px.Height(); ++y)
        for (int x = 0; x < px.Width(); ++x) {
            // The box is half-open, so the pixel just past its right or bottom edge already counts
            // as outside.
            const bool inside = x >= 10 && x < 10 + hi.width && y >= 10 && y < 10 + hi.height;
            // Only pixels well below the white background count, so faint smoothed edges are
            // ignored on both sides.
            if (px.At(x, y).r < 100) (inside ? dark : stray)++;
        }
    EXPECT_GT(dark, 100);
    EXPECT_EQ(stray, 0);
}

TEST(Utf8, DecodesAnyBytesAndRoundTrips) {
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A, e-acute, euro, emoji
    EXPECT_EQ(DecodeUtf8(text), (std::u32string{U'A', 0xE9, 0x20AC, 0x1F600}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // The literal is split because 'a' is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "a"),
              (std::u32string{0xFFFD, U'a'}));
    // A sequence cut short gives one replacement character in total, not one for each byte.
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), (std::u32string{0xFFFD}));      // truncated
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD}));      // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD}));  // surrogate
    EXPECT_EQ(DecodeUtf8("\xE2\x82"
                         "b"),
              (std::u32string{0xFFFD, U'b'}));  // broken, then text
    // 0x110000 is one past the last Unicode code point, so it is written as the three bytes of
    // U+FFFD.
    EXPECT_EQ(EncodeUtf8(std::u32string{0x110000}), "\xEF\xBF\xBD");
}

}  // namespace
