#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UiFixture.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace {

using namespace engine;
using engine::ui::Label;
using engine::ui::RectTransform;

using uitest::kInk;
using uitest::kMuted;
using uitest::kPrimary;

class UiDemo : public uitest::UiDemoTest {
protected:
    // A rectangle pinned to its parent's top edge, inset from both sides.
    static RectTransform* TopRow(const std::string& name, GameObject* parent, float top, float height, float side) {
        RectTransform* rt = MakeRect(name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * side, height});
        return rt;
    }
    // A card with its soft shadow, as panels and popups look.
    static RectTransform* Card(const std::string& name, GameObject* parent, float top, float height) {
        const SlicedImage shadowArt = Art::SlicedShadow(24, 12, Rgba8(30, 30, 60, 70));
        RectTransform* shadow = TopRow(name + "Shadow", parent, top - shadowArt.padding + 6,
                                       height + 2 * shadowArt.padding, 32 - shadowArt.padding);
        Sliced(shadow->gameObject(), shadowArt)->raycastTarget = false;
        RectTransform* card = TopRow(name, parent, top, height, 32);
        Sliced(card->gameObject(), Art::SlicedRoundedRect(24, Paint::Solid(Rgba8::White())));
        return card;
    }
    static RectTransform* Button(const std::string& name, GameObject* parent, float top, const std::string& text,
                                 bool primary) {
        RectTransform* rt = TopRow(name, parent, top, 96, 32);
        Sliced(rt->gameObject(),
               primary ? Art::SlicedRoundedRect(48, Paint::Solid(kPrimary))
                       : Art::SlicedRoundedRect(48, Paint::Solid(Rgba8::White()), 3, Paint::Solid(kPrimary)));
        Label* label =
            Text("Label", rt->gameObject(), text, 30, true, primary ? Rgba8::White() : kPrimary, TextAlign::Center);
        label->verticalAlignment = ui::VerticalAlign::Middle;
        return rt;
    }
};

// The house style on a canvas, drawn headless to a picture for people to
// look at: a header, a card, buttons, text of two sizes, a wrapped
// paragraph, an auto-sized line and a Hebrew line.
TEST_F(UiDemo, RendersTheHouseStyleToAPng) {
    RendererSettings settings;
    settings.headless = true;
    auto renderer = SdlRenderer::Create(settings);
    ASSERT_TRUE(renderer);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(0, 0, -10));
    cam->AddComponent<Camera>()->backgroundColor = Color::black();

    ui::Canvas* canvas = MakeCanvas();
    GameObject* root = canvas->gameObject();
    auto* bg = MakeRect("Background", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                   ->gameObject()
                   ->AddComponent<ui::RawImage>();
    bg->texture = std::make_shared<Texture2D>(
        Bitmap(*Art::Gradient(54, 96, Paint::Vertical(Rgba8(252, 248, 240), Rgba8(234, 230, 247)))));

    // Header.
    RectTransform* header = TopRow("Header", root, 40, 64, 32);
    Text("Title", header->gameObject(), "Zelto Phrases", 44, true, kInk);
    RectTransform* sub = TopRow("Subtitle", root, 104, 32, 32);
    Text("Text", sub->gameObject(), "Chapter 3 \xC2\xB7 Puzzle 12", 22, false, kMuted);

    // The card and what is on it.
    RectTransform* card = Card("Card", root, 160, 450);
    GameObject* c = card->gameObject();
    Text("Heading", TopRow("HeadingRow", c, 32, 48, 32)->gameObject(), "Daily puzzle", 36, true, kInk);
    Label* paragraph = Text("Paragraph", TopRow("ParagraphRow", c, 96, 140, 32)->gameObject(),
                            "Drag the letter pieces so that their tiles join, left to right on one row, into the "
                            "words of the phrase.",
                            28, false, kInk);
    RectTransform* fitBox = TopRow("FitBox", c, 256, 48, 32);
    auto* fitBack = fitBox->gameObject()->AddComponent<ui::Image>();
    fitBack->sprite = Sprite::FromArt(Art::SlicedRoundedRect(10, Paint::Solid(Rgba8(240, 238, 252))), 100);
    fitBack->type = ui::Image::Type::Sliced;
    Label* fitted = Text("Fitted", fitBox->gameObject(), "A long chapter title that has to fit on one line", 36, false,
                         kPrimary, TextAlign::Center);
    RectOf(fitted)->SetSizeDelta(Vector2(-24, -8));
    fitted->enableWordWrapping = false;
    fitted->enableAutoSizing = true;
    fitted->fontSizeMin = 14;
    fitted->fontSizeMax = 36;
    fitted->verticalAlignment = ui::VerticalAlign::Middle;
    Label* hebrew = Text("Hebrew", TopRow("HebrewRow", c, 328, 40, 32)->gameObject(),
                         "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D! \xD7\x91\xD7\xA8\xD7\x95\xD7\x9B\xD7\x99\xD7\x9D "
                         "\xD7\x94\xD7\x91\xD7\x90\xD7\x99\xD7\x9D",
                         28, false, kInk, TextAlign::Right);
    Text("Small", TopRow("SmallRow", c, 386, 32, 32)->gameObject(), "Small print comes in 22 units.", 22, false,
         kMuted);

    // Buttons.
    Button("Play", root, 648, "Play", true);
    Button("Settings", root, 764, "Settings", false);
    Text("Footer", TopRow("FooterRow", root, 890, 32, 32)->gameObject(), "Version 1.0", 22, false, kMuted,
         TextAlign::Center);

    engine.Step();
    const Bitmap frame = RenderPipeline::Capture(*renderer);
    const std::filesystem::path out = std::filesystem::path(ZELTO_BINARY_DIR) / "ui_demo.png";
    ASSERT_TRUE(frame.SavePng(out));

    // Nothing is cut: the paragraph wraps inside its row, the fitted line
    // shrank to fit its box, the Hebrew line ends at the right margin.
    EXPECT_LE(paragraph->layout().height, 140.0f);
    EXPECT_GE(paragraph->lineCount(), 3);
    EXPECT_LT(fitted->fontSizeUsed(), 36.0f);
    EXPECT_LE(fitted->layout().width, RectOf(fitted)->rect().width);
    Vector3 tl, br;
    ASSERT_TRUE(hebrew->GetCharacterWorldBounds(0, tl, br));  // the first letter, drawn rightmost
    EXPECT_NEAR(br.x, 540 - 32 - 32, 8.0f);                   // the card's inner right margin
    // The primary button is its colour around its label, the card white,
    // the background the light gradient.
    const Rgba8 button = frame.At(60, 648 + 48);
    EXPECT_NEAR(button.r, kPrimary.r, 2);
    EXPECT_NEAR(button.b, kPrimary.b, 2);
    int white = 0;
    for (int x = 200; x < 340; ++x) white += frame.At(x, 648 + 48) == Rgba8::White() ? 1 : 0;
    EXPECT_GT(white, 5);
    EXPECT_EQ(frame.At(270, 160 + 440), Rgba8::White());
    EXPECT_GT(frame.At(5, 5).r, 240);
}

}  // namespace
