#pragma once
// The look of the global popups, the coin header and the reward tokens:
// colours from the theme, sizes on the 960 px reference height.

#include "engine/render/Rgba8.h"

namespace zelto::inline ui {

struct PopupStyle {
    // Colours.
    engine::Rgba8 backdrop{20, 22, 34, 150};  // dims the screen behind a popup
    engine::Rgba8 card{255, 255, 255};
    engine::Rgba8 cardBorder{226, 230, 242};
    engine::Rgba8 shadow{10, 12, 30, 90};
    engine::Rgba8 ink{38, 42, 58};
    engine::Rgba8 muted{104, 110, 132};
    engine::Rgba8 primary{76, 104, 214};
    engine::Rgba8 onPrimary{255, 255, 255};
    engine::Rgba8 serious{206, 64, 58};
    engine::Rgba8 gold{246, 190, 48};
    engine::Rgba8 goldDark{196, 136, 20};
    engine::Rgba8 notification{232, 64, 56};
    engine::Rgba8 headerBar{255, 255, 255, 235};
    engine::Rgba8 cover{250, 246, 238};  // the fader's cover
    engine::Rgba8 advert{34, 38, 56};
    engine::Rgba8 onAdvert{255, 255, 255};

    // Sizes.
    float cardRadius = 24.0f;
    float cardWidth = 460.0f;
    float margin = 32.0f;
    float spacing = 16.0f;
    float shadowBlur = 18.0f;
    float heading = 44.0f;
    float body = 28.0f;
    float small = 22.0f;
    float buttonHeight = 88.0f;
    float buttonText = 30.0f;
    float headerHeight = 72.0f;
    float coinSize = 44.0f;
    float tokenSize = 44.0f;
    float indicatorSize = 96.0f;
    float enterSeconds = 0.25f;

    // The house's light and dark looks.
    static PopupStyle Light() { return {}; }
    static PopupStyle Dark() {
        PopupStyle s;
        s.backdrop = {0, 0, 6, 170};
        s.card = {34, 38, 60};
        s.cardBorder = {54, 60, 88};
        s.shadow = {0, 0, 0, 140};
        s.ink = {236, 238, 248};
        s.muted = {168, 174, 198};
        s.primary = {110, 136, 240};
        s.headerBar = {30, 34, 54, 235};
        s.cover = {14, 16, 28};
        s.advert = {18, 20, 32};
        return s;
    }
};

}  // namespace zelto::inline ui
