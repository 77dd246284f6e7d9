/*
 * Checks fonts from file lookup to glyph pixels. FontLibrary resolves a family to a file and
 * shares one Font for each file, size and weight, while Font::Open loads a file directly and
 * returns null with a logged error when it can't. A Font renders glyphs on first request into
 * atlas pages, which a renderer then sees as textures, either plain or inked in a text colour.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/NullRenderer.h"
#include "engine/text/FontLibrary.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;

TEST(FontLibrary, FindsTheGameFacesAndListsInstalledFamilies) {
    const FontFamily& family = FontLibrary::DefaultFamily();
    ASSERT_TRUE(family.Valid());
    EXPECT_NE(family.regular.find("DejaVuSans.ttf"), std::string::npos) << family.regular;
    EXPECT_NE(family.bold.find("DejaVuSans-Bold.ttf"), std::string::npos) << family.bold;
    const auto names = FontLibrary::InstalledFontNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "DejaVu Sans"), names.end());
    // In a sorted list equal names are neighbours, so finding no equal pair of neighbours means
    // there are no duplicates.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());

    testsupport::LogCapture log;
    // An unknown family still yields a usable path, so callers notice the substitution only
    // through the warning.
    EXPECT_FALSE(FontLibrary::FindFile("No Such Family 1234", false).empty());  // a substitute
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'No Such Family 1234' is not installed"));
}

TEST(FontLibrary, SharesFontsByFileAndSize) {
    const auto a = FontLibrary::Default(20);
    const auto b = FontLibrary::Default(20);
    const auto c = FontLibrary::Default(21);
    const auto d = FontLibrary::Default(20, true);
    ASSERT_TRUE(a && c && d);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_NE(a.get(), d.get());
    EXPECT_EQ(a->FamilyName(), "DejaVu Sans");
}

TEST(Font, BadFilesAndSizesGiveNoFont) {
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "junk.ttf", "not a font at all");
    EXPECT_EQ(Font::Open((dir / "junk.ttf").string(), 20), nullptr);
    EXPECT_EQ(Font::Open((dir / "missing.ttf").string(), 20), nullptr);
    // Sizes 0 and 513 are both refused, although the file itself is good. With the two bad files
    // that makes the four errors counted below.
    EXPECT_EQ(Font::Open(FontLibrary::DefaultFamily().regular, 0), nullptr);
    EXPECT_EQ(Font::Open(FontLibrary::DefaultFamily().regular, 513), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Font::Open()"), 4);
}

TEST(Font, GlyphsSitOnTheBaselineInTheAtlas) {
    auto font = Font::Open(FontLibrary::DefaultFamily().regular, 40);
    ASSERT_TRUE(font);
    EXPECT_GT(font->Ascent(), 0);
    EXPECT_GT(font->Descent(), 0);
    EXPECT_GE(font->LineHeight(), font->Ascent() + font->Descent());

    const Glyph& a = font->GetGlyph(U'A');
    const Glyph& y = font->GetGlyph(U'y');
    const Glyph& space = font->GetGlyph(U' ');
    EXPECT_TRUE(a.provided);
    EXPECT_GT(a.advance, 0);
    // 'A' stands on the baseline; 'y' reaches below it.
    EXPECT_NEAR(a.offsetY + a.height, 0, 1);
    // Offsets are measured downward from the baseline to the glyph's top edge, so offsetY + height
    // is its bottom edge: about 0 for 'A', positive for a descender. A top edge above the baseline
    // is negative.
    EXPECT_GT(y.offsetY + y.height, 4);
    EXPECT_LT(a.offsetY, -20);
    EXPECT_EQ(space.width, 0);
    EXPECT_GT(space.advance, 0);
    // Comparing addresses also shows that a glyph reference stays valid while other glyphs are
    // added, here 'y' and the blank.
    EXPECT_EQ(&font->GetGlyph(U'A'), &a);  // rendered once

    // The bitmap in the atlas holds the glyph's ink and is white.
    ASSERT_EQ(a.page, 0);
    const Bitmap& page = font->Page(0);
    int ink = 0;
    for (int py = a.atlasRect.y; py < a.atlasRect.y + a.atlasRect.h; ++py)
        for (int px = a.atlasRect.x; px < a.atlasRect.x + a.atlasRect.w; ++px)
            if (page.At(px, py).a > 128) {
                ++ink;
                EXPECT_EQ(page.At(px, py).r, 255);
            }
    EXPECT_GT(ink, 50);
    // The column left of the glyph must stay empty, or filtered sampling at the edge would pick up
    // a neighbour's ink.
    EXPECT_EQ(page.At(a.atlasRect.x - 1, a.atlasRect.y).a, 0);  // padding
    EXPECT_FALSE(font->HasGlyph(0x10FFFD));
}

// Pages inked in a text's colour keep the glyphs' coverage; a few inks are
// kept per page, and the stalest gives way once it has gone unused.
TEST(Font, InkedPagesCarryTheColourAndTheCoverage) {
    auto font = Font::Open(FontLibrary::DefaultFamily().regular, 41);
    ASSERT_TRUE(font);
    const Glyph& a = font->GetGlyph(U'A');
    NullRenderer renderer;
    renderer.SetRecording(true);
    // White ink needs no copy: the plain page is already white with its coverage in alpha.
    EXPECT_EQ(font->InkedPageTexture(renderer, a.page, Rgba8::White()), font->PageTexture(renderer, a.page));
    const TextureId red = font->InkedPageTexture(renderer, a.page, Rgba8(200, 10, 20));
    ASSERT_NE(red, kNoTexture);
    const Bitmap* inked = renderer.TexturePixels(red);
    ASSERT_NE(inked, nullptr);
    const Bitmap& page = font->Page(a.page);
    for (int y = a.atlasRect.y; y < a.atlasRect.y + a.atlasRect.h; ++y)
        for (int x = a.atlasRect.x; x < a.atlasRect.x + a.atlasRect.w; ++x)
            ASSERT_EQ(inked->At(x, y), Rgba8(200, 10, 20, page.At(x, y).a));
    // The same ink, any alpha, is the same texture; a new glyph updates it.
    EXPECT_EQ(font->InkedPageTexture(renderer, a.page, Rgba8(200, 10, 20, 7)), red);
    const Glyph& b = font->GetGlyph(U'B');
    // The check below reads the red copy of this page, so it means something only if 'B' landed on
    // the same page as 'A'.
    ASSERT_EQ(b.page, a.page);
    font->InkedPageTexture(renderer, a.page, Rgba8(200, 10, 20));
    // Samples near the middle of the top edge and of the left edge, where a 'B' has strokes. The
    // alphas are added as ints, so one inked sample is enough and the sum can't wrap.
    EXPECT_GT(renderer.TexturePixels(red)->At(b.atlasRect.x + b.atlasRect.w / 2, b.atlasRect.y + 2).a +
                  renderer.TexturePixels(red)->At(b.atlasRect.x + 2, b.atlasRect.y + b.atlasRect.h / 2).a,
              0);

    // Red already holds one place, so starting at 1 adds kInksPerPage - 1 further inks and fills
    // the page's quota exactly.
    for (int i = 1; i < Font::kInksPerPage; ++i)
        EXPECT_NE(font->InkedPageTexture(renderer, a.page, Rgba8(0, 0, static_cast<std::uint8_t>(i))), kNoTexture);
    // With every place held by a recently used ink, a further colour gets no texture, and the
    // caller has to cope with kNoTexture.
    EXPECT_EQ(font->InkedPageTexture(renderer, a.page, Rgba8(1, 2, 3)), kNoTexture);  // tinted instead
    // Asking only for red ages all the other inks past the stale limit while red stays fresh. The
    // next new colour can therefore take a place, but not red's.
    for (std::uint64_t i = 0; i <= Font::kInksPerPage * Font::kInkStaleRequests; ++i)
        font->InkedPageTexture(renderer, a.page, Rgba8(200, 10, 20));
    const TextureId taken = font->InkedPageTexture(renderer, a.page, Rgba8(1, 2, 3));
    ASSERT_NE(taken, kNoTexture);
    EXPECT_NE(taken, red);
    EXPECT_EQ(renderer.TexturePixels(taken)->At(0, 0), Rgba8(1, 2, 3, page.At(0, 0).a));
}

TEST(Font, AtlasGrowsIntoNewPagesWhenFull) {
    auto font = Font::Open(FontLibrary::DefaultFamily().regular, 60);
    ASSERT_TRUE(font);
    // U+0021 to U+024F is 559 characters, more than one page holds at 60 pixels.
    for (char32_t c = 0x21; c < 0x250; ++c) font->GetGlyph(c);
    EXPECT_GT(font->PageCount(), 1);
    // No two glyph rectangles overlap.
    std::vector<std::pair<int, PixelRect>> rects;
    for (char32_t c = 0x21; c < 0x250; ++c) {
        const Glyph& g = font->GetGlyph(c);
        // A negative page marks a glyph with no place in the atlas, so it has no rectangle to
        // compare.
        if (g.page < 0) continue;
        for (const auto& [page, r] : rects) {
            if (page != g.page) continue;
            const PixelRect& q = g.atlasRect;
            // Edges are half-open, so rectangles that only touch do not overlap: with x 0, width
            // 10 beside x 10, the test 10 < 10 fails.
            const bool overlap = q.x < r.x + r.w && r.x < q.x + q.w && q.y < r.y + r.h && r.y < q.y + q.h;
            ASSERT_FALSE(overlap) << "U+" << std::hex << static_cast<int>(c);
        }
        // Adding the rectangle after its own check compares each pair once and never a glyph with
        // itself.
        rects.emplace_back(g.page, g.atlasRect);
    }
}

}  // namespace
