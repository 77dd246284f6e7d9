#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;
using engine::ui::Label;
using engine::ui::RectTransform;

class LabelTest : public uitest::UiTest {
protected:
    Label* MakeLabel(const std::string& text, Vector2 size, float fontSize = 28) {
        if (!canvas_) canvas_ = MakeCanvas();
        RectTransform* rt =
            MakeRect("Label", canvas_->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        auto* label = rt->gameObject()->AddComponent<Label>();
        label->SetText(text);
        label->fontSize = fontSize;
        return label;
    }

    // Draws a frame on a recording renderer of the screen's size and answers
    // the glyph quads drawn (their centres in target pixels).
    std::vector<Vector2> DrawnGlyphCentres() {
        NullRenderer renderer(Screen::width(), Screen::height());
        renderer.SetRecording(true);
        RenderPipeline::RenderFrame(renderer);
        std::vector<Vector2> centres;
        for (const auto& r : renderer.Records()) {
            if (r.texture == kNoTexture) continue;
            for (std::size_t i = 0; i + 3 < r.vertices.size(); i += 4) {
                float x = 0, y = 0;
                for (std::size_t k = 0; k < 4; ++k) {
                    x += r.vertices[i + k].x / 4;
                    y += r.vertices[i + k].y / 4;
                }
                centres.emplace_back(x, y);
            }
        }
        return centres;
    }

    // Groups glyph centres into rows at least `gap` apart.
    static int Rows(std::vector<Vector2> centres, float gap) {
        std::sort(centres.begin(), centres.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
        int rows = 0;
        float last = -1e9f;
        for (const Vector2& c : centres) {
            if (c.y - last > gap) ++rows;
            last = c.y;
        }
        return rows;
    }

    engine::ui::Canvas* canvas_ = nullptr;
};

const char* kParagraph =
    "Drag the letter pieces together so that they spell the words of the phrase, from left to right on one row.";

// The lines a label measures are the lines it draws, and neither changes with
// the screen's resolution (the canvas scale), fractional scales included.
TEST_F(LabelTest, MeasuresAndDrawsTheSameLinesAtAnyScale) {
    testsupport::LogCapture log;
    Label* label = MakeLabel(kParagraph, Vector2(300, 400));
    const int lines = label->lineCount();
    const std::vector<int> words = label->GetWordsPerLine();
    const Vector2 preferred = label->GetPreferredValues();
    ASSERT_GE(lines, 4);
    EXPECT_EQ(label->lineCount(), lines);  // asking again lays nothing out differently
    EXPECT_GT(preferred.x, 300.0f);        // one line would be wider than the rectangle
    EXPECT_NEAR(preferred.y, label->layout().height, 0.5f);
    EXPECT_EQ(Rows(DrawnGlyphCentres(), 28 * 0.5f), lines);

    for (Vector2 screen : {Vector2(1080, 1920), Vector2(731, 1300), Vector2(400, 711)}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        engine.Step();
        const float scale = canvas_->scaleFactor();
        EXPECT_EQ(label->lineCount(), lines) << screen.x;
        EXPECT_EQ(label->GetWordsPerLine(), words) << screen.x;
        EXPECT_FLOAT_EQ(label->GetPreferredWidth(), preferred.x) << screen.x;
        EXPECT_EQ(Rows(DrawnGlyphCentres(), 28 * 0.5f * scale), lines) << screen.x;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);  // drawn from glyphs of the target size, not scaled up
}

TEST_F(LabelTest, AutoSizePicksTheLargestSizeThatFits) {
    struct Case {
        const char* text;
        Vector2 rect;
        bool wrap;
        float min, max;
    };
    const Case cases[] = {
        {"Choose a chapter", {300, 60}, false, 10, 80},  // bounded by the width
        {"Choose a chapter", {600, 40}, false, 10, 80},  // bounded by the height
        {kParagraph, {300, 200}, true, 10, 80},          // wrapped: bounded by the lines' height
    };
    for (const Case& c : cases) {
        Label* label = MakeLabel(c.text, c.rect);
        label->enableWordWrapping = c.wrap;
        label->enableAutoSizing = true;
        label->fontSizeMin = c.min;
        label->fontSizeMax = c.max;
        const float size = label->fontSizeUsed();
        ASSERT_GT(size, c.min) << c.text;
        ASSERT_LT(size, c.max) << c.text;
        EXPECT_LE(label->layout().width, c.rect.x) << c.text;
        EXPECT_LE(label->layout().height, c.rect.y) << c.text;

        // One size larger no longer fits.
        Label* bigger = MakeLabel(c.text, c.rect, size + 1);
        bigger->enableWordWrapping = c.wrap;
        EXPECT_TRUE(bigger->layout().width > c.rect.x || bigger->layout().height > c.rect.y) << c.text;

        // Growing the rectangle lets the text grow with it.
        RectOf(label)->SetSizeDelta(Vector2(c.rect.x * 2, c.rect.y * 2));
        EXPECT_GT(label->fontSizeUsed(), size) << c.text;
    }

    // The limits hold: nothing fits a tiny box (the smallest size is used),
    // everything fits a huge one (the largest is).
    Label* tiny = MakeLabel(kParagraph, Vector2(40, 10));
    tiny->enableAutoSizing = true;
    tiny->fontSizeMin = 12;
    tiny->fontSizeMax = 40;
    EXPECT_EQ(tiny->fontSizeUsed(), 12.0f);
    Label* huge = MakeLabel("Hi", Vector2(500, 500));
    huge->enableAutoSizing = true;
    huge->fontSizeMin = 12;
    huge->fontSizeMax = 40;
    EXPECT_EQ(huge->fontSizeUsed(), 40.0f);
}

TEST_F(LabelTest, CountsLinesAndWordsPerLine) {
    // Wide enough for the widest word but never for two words: one word a line.
    Label* probe = MakeLabel("gamma", Vector2(1000, 100));
    const float widest = probe->GetPreferredWidth();

    struct Case {
        std::string text;
        float width;
        bool wrap;
        std::vector<int> words;
    };
    const std::vector<Case> cases = {
        {"", 300, true, {}},
        {"ONE TWO THREE", 300, false, {3}},
        {"A\nB C", 300, true, {1, 2}},
        {"  spaced   out  ", 300, true, {2}},
        {"alpha beta gamma", widest + 1, true, {1, 1, 1}},
        {"<b>Bold</b> and <color=#ff0000>red</color>", 400, true, {3}},
    };
    for (const Case& c : cases) {
        Label* label = MakeLabel(c.text, Vector2(c.width, 300));
        label->enableWordWrapping = c.wrap;
        EXPECT_EQ(label->lineCount(), static_cast<int>(c.words.size())) << c.text;
        EXPECT_EQ(label->GetWordsPerLine(), c.words) << c.text;
        EXPECT_EQ(label->GetLineWordCount(99), 0) << c.text;
    }
    Label* rich = MakeLabel("<b>Bold</b> <size=40>big</size>", Vector2(400, 300));
    EXPECT_EQ(rich->characterCount(), 8);  // tags are not characters
    rich->richText = false;
    EXPECT_EQ(rich->characterCount(), 31);
    Label* empty = MakeLabel("", Vector2(100, 100));
    EXPECT_EQ(empty->GetPreferredValues(), Vector2(0, 0));
}

// Character boxes are in world space, in reading order, inside the label, and
// follow the canvas scale; right-to-left strings run from the right.
TEST_F(LabelTest, CharacterWorldBounds) {
    Screen::SetSize(1080, 1920);  // canvas scale 2
    Label* label = MakeLabel("HI YOU", Vector2(300, 100), 40);
    label->alignment = TextAlign::Center;
    label->verticalAlignment = engine::ui::VerticalAlign::Middle;
    Vector3 tl0, br0, tl5, br5, ignore;
    ASSERT_TRUE(label->GetCharacterWorldBounds(0, tl0, br0));
    ASSERT_TRUE(label->GetCharacterWorldBounds(5, tl5, br5));
    EXPECT_FALSE(label->GetCharacterWorldBounds(2, ignore, ignore));  // the blank
    EXPECT_FALSE(label->GetCharacterWorldBounds(6, ignore, ignore));
    EXPECT_FALSE(label->GetCharacterWorldBounds(-1, ignore, ignore));
    EXPECT_LT(br0.x, tl5.x);
    EXPECT_GT(tl0.y, br0.y);
    // The line box is the line height, seen at the canvas scale.
    EXPECT_NEAR(tl0.y - br0.y, label->layout().lines[0].height * 2, 0.01f);
    // Centred in the label, which is centred on the 1080 x 1920 screen.
    EXPECT_NEAR((tl0.x + br5.x) / 2, 540.0f, 4.0f);
    EXPECT_NEAR((tl0.y + br0.y) / 2, 960.0f, 2.0f);
    const auto corners = RectOf(label)->GetWorldCorners();
    EXPECT_GT(tl0.x, corners[0].x);
    EXPECT_LT(br5.x, corners[2].x);

    // A reversed right-to-left string (as translated labels hand it over)
    // draws its first character at the right end; a logical-order Hebrew one
    // is reordered by the layout to the same effect.
    for (bool reversed : {true, false}) {
        Label* rtl = MakeLabel(reversed ? "\xD7\x9D\xD7\x95\xD7\x9C\xD7\xA9" : "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
                               Vector2(300, 100));
        rtl->isRightToLeftText = reversed;
        ASSERT_TRUE(rtl->GetCharacterWorldBounds(0, tl0, br0)) << reversed;
        ASSERT_TRUE(rtl->GetCharacterWorldBounds(3, tl5, br5)) << reversed;
        EXPECT_GT(tl0.x, br5.x) << reversed;
    }
}

// The label's colour reaches the glyphs as it changes; colour tags keep
// theirs; the alpha of both follows the label's.
TEST_F(LabelTest, DrawsInItsColourAndTheTagColours) {
    Label* label = MakeLabel("ab<color=#00ff00>c</color>", Vector2(400, 100));
    auto colours = [&] {
        NullRenderer renderer;
        renderer.SetRecording(true);
        RenderPipeline::RenderFrame(renderer);
        std::vector<Rgba8> out;
        for (const auto& r : renderer.Records())
            for (std::size_t i = 0; i < r.vertices.size(); i += 4) out.push_back(r.vertices[i].color);
        return out;
    };
    label->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(colours(), (std::vector<Rgba8>{Rgba8(255, 0, 0), Rgba8(255, 0, 0), Rgba8(0, 255, 0)}));
    label->SetColor(Color(0, 0, 1, 0.5f));
    EXPECT_EQ(colours(), (std::vector<Rgba8>{Rgba8(0, 0, 255, 128), Rgba8(0, 0, 255, 128), Rgba8(0, 255, 0, 128)}));
}

TEST_F(LabelTest, DrawsOnlyTheVisibleCharacters) {
    Label* label = MakeLabel("HELLO WORLD", Vector2(400, 100));
    EXPECT_EQ(DrawnGlyphCentres().size(), 10u);
    label->maxVisibleCharacters = 7;  // "HELLO W": six glyphs and a blank
    EXPECT_EQ(DrawnGlyphCentres().size(), 6u);
    label->maxVisibleCharacters = 0;
    EXPECT_TRUE(DrawnGlyphCentres().empty());
    label->maxVisibleCharacters = -1;
    label->SetColor(Color(1, 1, 1, 0));
    EXPECT_TRUE(DrawnGlyphCentres().empty());
}

// The glow: the outer strength draws a halo of the glow colour around each glyph (eight copies spread around it,
// fainter the weaker it is); the inner strength tints the glyphs themselves towards the glow colour.
TEST_F(LabelTest, TheGlowDrawsAHaloAroundAndATintIntoTheGlyphs) {
    Label* label = MakeLabel("ab", Vector2(400, 100));
    label->SetColor(Color(0, 0, 1, 1));
    label->glowColor = Color(1, 0, 0, 1);
    struct Quad {
        Rgba8 colour;
        Vector2 centre;
    };
    auto quads = [&] {
        NullRenderer renderer;
        renderer.SetRecording(true);
        RenderPipeline::RenderFrame(renderer);
        std::vector<Quad> out;
        for (const auto& r : renderer.Records())
            for (std::size_t i = 0; i + 3 < r.vertices.size(); i += 4)
                out.push_back({r.vertices[i].color, Vector2((r.vertices[i].x + r.vertices[i + 2].x) / 2,
                                                            (r.vertices[i].y + r.vertices[i + 2].y) / 2)});
        return out;
    };
    ASSERT_EQ(quads().size(), 2u);  // no glow: the two glyphs only

    label->glowOuter = 0.5f;
    std::vector<Quad> drawn = quads();
    ASSERT_EQ(drawn.size(), 2u * 9u);
    // The halo comes first, under the glyphs, in the glow colour and faint; the glyphs keep their own colour.
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(drawn[i].colour.r, 255);
        EXPECT_EQ(drawn[i].colour.b, 0);
        EXPECT_LT(drawn[i].colour.a, 160);
    }
    EXPECT_EQ(drawn[16].colour, Rgba8(0, 0, 255));
    EXPECT_GT(Vector2::Distance(drawn[0].centre, drawn[16].centre), 1.0f);
    const std::uint8_t halfAlpha = drawn[0].colour.a;
    label->glowOuter = 1.0f;
    EXPECT_GT(quads()[0].colour.a, halfAlpha);

    label->glowOuter = 0.0f;
    label->glowInner = 1.0f;
    drawn = quads();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].colour, Rgba8(255, 0, 0));
    label->glowInner = 0.5f;
    EXPECT_NEAR(quads()[0].colour.r, 128, 1);
    EXPECT_NEAR(quads()[0].colour.b, 128, 1);
}

}  // namespace
