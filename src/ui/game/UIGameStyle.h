#pragma once
// The look of the in-game interface (header, footer, hint buttons and their
// badges, the hint selector, the tutorial finger): colours from the theme,
// sizes on the 960 px reference height.

#include "engine/render/Rgba8.h"

namespace zelto::inline ui {

class ThemeData;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

struct UIGameStyle {
    // Colours.
    engine::Rgba8 ink{38, 42, 58};
    engine::Rgba8 muted{104, 110, 132};
    engine::Rgba8 panel{255, 255, 255};
    engine::Rgba8 panelBorder{226, 230, 242};
    engine::Rgba8 shadow{10, 12, 30, 90};
    engine::Rgba8 primary{76, 104, 214};
    engine::Rgba8 onPrimary{255, 255, 255};
    engine::Rgba8 accent{245, 184, 61};
    engine::Rgba8 accentDark{196, 136, 20};
    engine::Rgba8 herring{224, 72, 62};
    engine::Rgba8 dim{20, 22, 34, 150};  // the selector's dimming layer
    engine::Rgba8 marker{246, 190, 48};  // the selection marker's ring
    engine::Rgba8 skin{247, 214, 186};   // the tutorial fingertip
    engine::Rgba8 skinShade{214, 160, 128};
    engine::Rgba8 nail{255, 236, 228};

    // Sizes.
    float margin = 24.0f;
    float spacing = 12.0f;
    float coinBarHeight = 72.0f;  // the coin header above the heading
    float headingHeight = 60.0f;
    float headingText = 34.0f;
    float streakSize = 56.0f;
    float streakText = 26.0f;
    float phraseBoxHeight = 200.0f;  // the room the phrase box takes under the heading at its default size
    float footerHeight = 120.0f;
    float roundButton = 88.0f;
    float hintWidth = 132.0f;
    float hintHeight = 88.0f;
    float hintText = 30.0f;
    float badgeHeight = 40.0f;
    float badgeWidth = 84.0f;
    float badgeText = 22.0f;
    float coinGlyph = 26.0f;
    float markerPadding = 10.0f;
    float markerRing = 5.0f;
    float fingerSize = 120.0f;
    float radius = 24.0f;
    float fadeSeconds = 0.25f;

    // The house's light and dark looks, and the look of a theme (its
    // darkness, primary, accent, ink and herring colours).
    static UIGameStyle Light() { return {}; }
    static UIGameStyle Dark();
    static UIGameStyle ForTheme(const ThemeData* theme);
};

}  // namespace zelto::inline ui
