#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using engine::ui::Label;
using engine::ui::RectTransform;

using uitest::kInk;
using uitest::kMuted;
using uitest::kPrimary;
const Rgba8 kTrackOff(206, 206, 222);

// A menu screen built from the layout kit: a header bar, a scrolling list of
// a card of toggle rows and pill buttons, and a footer; drawn headless to a
// picture for people to look at.
class UiLayoutDemo : public uitest::UiDemoTest {
protected:
    static RectTransform* Item(const std::string& name, GameObject* parent, float height) {
        RectTransform* rt = MakeRect(name, parent, {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {100, height});
        rt->gameObject()->AddComponent<ui::LayoutElement>()->SetPreferredHeight(height);
        return rt;
    }
    // A single line, centred on its row.
    static Label* Line(GameObject* parent, const std::string& text, float size, bool bold, Rgba8 colour,
                       TextAlign align) {
        Label* label = Text("Label", parent, text, size, bold, colour, align);
        label->verticalAlignment = ui::VerticalAlign::Middle;
        label->enableWordWrapping = false;
        return label;
    }
    static void Button(GameObject* list, const std::string& text, bool primary) {
        RectTransform* rt = Item(text, list, 96);
        Sliced(rt->gameObject(),
               primary ? Art::SlicedRoundedRect(48, Paint::Solid(kPrimary))
                       : Art::SlicedRoundedRect(48, Paint::Solid(Rgba8::White()), 3, Paint::Solid(kPrimary)));
        Line(rt->gameObject(), text, 30, true, primary ? Rgba8::White() : kPrimary, TextAlign::Center);
        rt->gameObject()->AddComponent<ui::Button>();
    }
    // A switch at twice its 88 x 48 size: a pill track and a white knob at
    // its end.
    static Bitmap Switch(bool on) {
        Bitmap img(176, 96);
        Art::FillRoundedRect(img, RectF{0, 0, 176, 96}, CornerRadii::Uniform(48),
                             Paint::Solid(on ? kPrimary : kTrackOff));
        Art::FillCircle(img, on ? 128.0f : 48.0f, 48, 40, Paint::Solid(Rgba8::White()));
        return img;
    }
    // A row of a card: its text on the left, a switch on the right.
    static void ToggleRow(GameObject* card, const std::string& text, bool on) {
        RectTransform* row = Item(text, card, 88);
        auto* h = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
        h->childAlignment = ui::TextAnchor::MiddleLeft;
        h->childForceExpandWidth = false;
        h->childForceExpandHeight = false;
        h->spacing = 16;
        RectTransform* textBox = MakeRect("Text", row->gameObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {1, 1});
        auto* te = textBox->gameObject()->AddComponent<ui::LayoutElement>();
        te->SetFlexibleWidth(1);
        te->SetPreferredHeight(88);
        Line(textBox->gameObject(), text, 28, false, kInk, TextAlign::Left);
        RectTransform* track = MakeRect("Switch", row->gameObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {1, 1});
        auto* se = track->gameObject()->AddComponent<ui::LayoutElement>();
        se->SetPreferredWidth(88);
        se->SetPreferredHeight(48);
        // The switch off, and over it (shown while on) the switch on.
        track->gameObject()->AddComponent<ui::Image>()->sprite = Sprite::FromBitmap(Switch(false), 200);
        auto* onImage = Stretch("On", track->gameObject())->gameObject()->AddComponent<ui::Image>();
        onImage->sprite = Sprite::FromBitmap(Switch(true), 200);
        track->gameObject()->AddComponentWith<ui::Toggle>([&](ui::Toggle& t) {
            t.graphic = onImage;
            t.SetIsOnWithoutNotify(on);
        });
    }
};

TEST_F(UiLayoutDemo, MenuScreenRendersToAPng) {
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
    Stretch("Background", root)->gameObject()->AddComponent<ui::RawImage>()->texture = std::make_shared<Texture2D>(
        Bitmap(*Art::Gradient(54, 96, Paint::Vertical(Rgba8(252, 248, 240), Rgba8(234, 230, 247)))));

    // The list between the header and the footer, clipped to its rectangle.
    RectTransform* scrollRect = Stretch("Scroll", root);
    scrollRect->SetOffsetMin(Vector2(0, 72));
    scrollRect->SetOffsetMax(Vector2(0, -112));
    scrollRect->gameObject()->AddComponent<ui::RectMask2D>();
    RectTransform* content = MakeRect("Content", scrollRect->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* list = content->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    list->padding = {32, 32, 32, 32};
    list->spacing = 16;
    list->childForceExpandHeight = false;
    content->gameObject()->AddComponent<ui::ContentSizeFitter>()->verticalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = scrollRect->gameObject()->AddComponent<ui::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;

    RectTransform* heading = Item("Heading", content->gameObject(), 40);
    Line(heading->gameObject(), "Sound and play", 22, true, kMuted, TextAlign::Left);
    RectTransform* card = Item("Card", content->gameObject(), 3 * 88 + 16);
    Sliced(card->gameObject(), Art::SlicedRoundedRect(24, Paint::Solid(Rgba8::White())));
    auto* rows = card->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    rows->padding = {24, 24, 8, 8};
    rows->childForceExpandHeight = false;
    ToggleRow(card->gameObject(), "Music", true);
    ToggleRow(card->gameObject(), "Sound effects", true);
    ToggleRow(card->gameObject(), "Hints", false);
    const char* labels[] = {"Play", "Daily puzzle", "Collection", "Coin store", "News", "About", "Reset game"};
    for (int i = 0; i < 7; ++i) Button(content->gameObject(), labels[i], i < 2);

    // Header and footer over the list.
    RectTransform* header = MakeRect("Header", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 112});
    header->gameObject()->AddComponent<ui::Image>()->SetColor(C(kPrimary));
    Line(header->gameObject(), "Settings", 44, true, Rgba8::White(), TextAlign::Center);
    RectTransform* footer = MakeRect("Footer", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 72});
    Line(footer->gameObject(), "Version 1.0", 22, false, kMuted, TextAlign::Center);

    engine.Step();
    const Bitmap frame = RenderPipeline::Capture(*renderer);
    const std::filesystem::path out = std::filesystem::path(ZELTO_BINARY_DIR) / "ui_layout_demo.png";
    ASSERT_TRUE(frame.SavePng(out));

    // The list laid itself out: 32 + 40 + 16 + 280 + 16 + 7 x 96 + 6 x 16 + 32.
    EXPECT_NEAR(content->rect().height, 32 + 40 + 16 + 280 + 16 + 7 * 96 + 6 * 16 + 32, 0.01f);
    // The header is the primary colour; the first button (top 112 + 384) too, round its label.
    EXPECT_EQ(frame.At(20, 50), kPrimary);
    EXPECT_EQ(frame.At(60, 112 + 384 + 48), kPrimary);
    // The switches: on at the right end of the first row, off in the third.
    EXPECT_EQ(frame.At(540 - 32 - 24 - 78, 112 + 88 + 8 + 44), kPrimary);
    EXPECT_EQ(frame.At(540 - 32 - 24 - 14, 112 + 88 + 8 + 2 * 88 + 44), kTrackOff);
    // The list is cut at the footer: nothing of the buttons below it shows there.
    for (int y = 960 - 70; y < 960; y += 4) {
        EXPECT_NE(frame.At(60, y), kPrimary) << y;
        EXPECT_NE(frame.At(60, y), Rgba8::White()) << y;
    }
}

}  // namespace
