#pragma once
// The user-interface gallery: builds a widget, popup or screen on a fresh
// canvas, lets it run headless, and writes what it shows as one picture per
// theme and screen size:
//
//   build/test/gallery/<name>_<theme>_<w>x<h>.png
//
// for the light and the dark house theme at 540 x 960 and 960 x 540. Each
// gallery file adds its own entries as TEST_F(UiGallery, ...):
//
//   TEST_F(UiGallery, Buttons) {
//       auto shots = Render("buttons", [](const gallery::Shot& shot) {
//           RectTransform* column = gallery::Column(shot);
//           ...build into column...
//       });
//       EXPECT_EQ(shots[0].At(x, y), ...);   // light 540 x 960 first
//   }
//
// Open the pictures and look at them as a player would.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Rgba8.h"
#include "engine/ui/UiFixture.h"
#include "ui/popups/PopupStyle.h"

namespace gallery {

// The house colours of one theme (the themes under content/resources/Themes
// may change these; shapes and spacing stay).
struct Theme {
    std::string name;  // "light" or "dark", as in the file names
    bool isDark = false;
    engine::Rgba8 backgroundTop;
    engine::Rgba8 backgroundBottom;
    engine::Rgba8 panel;    // cards and popups
    engine::Rgba8 tile;     // board tiles
    engine::Rgba8 ink;      // text on the background and on panels
    engine::Rgba8 muted;    // small print
    engine::Rgba8 primary;  // primary buttons, found words
    engine::Rgba8 onPrimary;
    engine::Rgba8 accent;   // coins, highlights
    engine::Rgba8 herring;  // refusals, the herring flash
};

const Theme& Light();
const Theme& Dark();

// One picture being built: the root canvas (scaled from the 540 x 960
// design), its theme and the screen size in pixels.
struct Shot {
    engine::GameObject* canvas = nullptr;
    const Theme& theme;
    int width = 0;
    int height = 0;
    bool portrait() const { return height >= width; }
};

// A rectangle covering `parent` inset by the house margin (32), with a
// top-aligned vertical layout (spacing 24) for widgets laid one under another.
engine::ui::RectTransform* Column(const Shot& shot, float margin = 32.0f);
// One column in portrait; in landscape two side by side (left, right) for
// entries too tall for 540 px.
std::vector<engine::ui::RectTransform*> Columns(const Shot& shot, float margin = 32.0f);
// A row of the column `height` high holding one widget (it stretches across
// the row unless the widget sets its own size).
engine::ui::RectTransform* Row(engine::ui::RectTransform* column, const std::string& name, float height);
// A caption in small print over a row, in the theme's muted colour.
engine::ui::Label* Caption(engine::ui::RectTransform* column, const std::string& text, const Theme& theme);

// The folder the pictures go to.
std::filesystem::path OutputFolder();

class UiGallery : public uitest::UiTest {
protected:
    using Build = std::function<void(const Shot&)>;

    // Builds the scene once per theme and size, runs it for `settleSeconds`
    // of game time (at least one frame), draws it and writes the picture.
    // Answers the frames in the order light 540x960, light 960x540, dark
    // 540x960, dark 960x540. Every object the build made is destroyed before
    // the next picture.
    std::vector<engine::Bitmap> Render(const std::string& name, const Build& build, float settleSeconds = 0.25f);

    // The frame after `Render` for a theme and orientation.
    static constexpr int kLightPortrait = 0;
    static constexpr int kLightLandscape = 1;
    static constexpr int kDarkPortrait = 2;
    static constexpr int kDarkLandscape = 3;
};

// The popups' look in a gallery theme's colours.
inline zelto::ui::PopupStyle PopupStyleOf(const Theme& theme) {
    using zelto::ui::PopupStyle;
    PopupStyle style = theme.isDark ? PopupStyle::Dark() : PopupStyle::Light();
    style.card = theme.panel;
    style.ink = theme.ink;
    style.muted = theme.muted;
    style.primary = theme.primary;
    style.onPrimary = theme.onPrimary;
    style.gold = theme.accent;
    style.serious = theme.herring;
    return style;
}

}  // namespace gallery

using gallery::UiGallery;
