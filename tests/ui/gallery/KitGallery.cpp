// Gallery pictures of the widget kit: labels, buttons, the tooltip and the
// countdown formats, each in both house themes and both orientations.

#include <string>

#include "engine/render/Art.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/gallery/Gallery.h"

namespace {

using engine::Rgba8;
using engine::ui::RectTransform;

engine::Color C(Rgba8 c) {
    return engine::Color::FromBytes(c.r, c.g, c.b, c.a);
}

// The house colours of each theme as swatches with their names, so the
// pictures of the two themes can be told apart at a glance.
TEST_F(UiGallery, HouseColours) {
    auto frames = Render("house_colours", [](const gallery::Shot& shot) {
        RectTransform* column = gallery::Column(shot);
        const std::pair<const char*, Rgba8> swatches[] = {
            {"Panel", shot.theme.panel},     {"Tile", shot.theme.tile},     {"Ink", shot.theme.ink},
            {"Primary", shot.theme.primary}, {"Accent", shot.theme.accent}, {"Herring", shot.theme.herring}};
        gallery::Caption(column, "House colours: " + shot.theme.name, shot.theme);
        for (const auto& [name, colour] : swatches) {
            RectTransform* row = gallery::Row(column, name, shot.portrait() ? 64 : 48);
            auto* image = row->gameObject()->AddComponent<engine::ui::Image>();
            image->sprite =
                engine::Sprite::FromArt(engine::Art::SlicedRoundedRect(24, engine::Paint::Solid(colour)), 100);
            image->type = engine::ui::Image::Type::Sliced;
            auto* text = MakeRect("Name", row->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-48, 0})
                             ->gameObject()
                             ->AddComponent<engine::ui::Label>();
            text->SetText(name);
            text->bold = true;
            text->verticalAlignment = engine::ui::VerticalAlign::Middle;
            const bool darkSwatch = colour.r + colour.g + colour.b < 3 * 150;
            text->SetColor(C(darkSwatch ? Rgba8::White() : Rgba8(38, 40, 58)));
        }
    });
    ASSERT_EQ(frames.size(), 4u);
    // The background shows the theme's gradient; the first swatch (under the
    // caption at 32 + 28 + 24) is the panel colour.
    EXPECT_EQ(frames[kLightPortrait].At(4, 4), gallery::Light().backgroundTop);
    EXPECT_EQ(frames[kDarkLandscape].At(4, 4), gallery::Dark().backgroundTop);
    EXPECT_EQ(frames[kDarkPortrait].At(540 - 40, 32 + 28 + 24 + 32), gallery::Dark().panel);
    EXPECT_EQ(frames[kLightLandscape].At(960 - 40, 32 + 28 + 24 + 32), gallery::Light().panel);
}

}  // namespace
