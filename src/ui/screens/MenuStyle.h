#pragma once
// The look of the menu screens (title, welcome, settings, about, news,
// language): colours from the theme, sizes on the 960 px reference height.
// The popups' look supplies the shared colours and type sizes.

#include "engine/render/Rgba8.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

struct MenuStyle {
    PopupStyle popup;

    // Colours.
    engine::Rgba8 backgroundTop{250, 246, 238};
    engine::Rgba8 backgroundBottom{232, 238, 248};
    engine::Rgba8 tile{255, 255, 255};        // the letter tiles of the game's name
    engine::Rgba8 tileBorder{196, 204, 224};  // one shade darker than the tile
    engine::Rgba8 success{58, 160, 92};       // ticks of completed puzzles

    // Sizes.
    float columnWidth = 476.0f;  // the content column: fits 540 less the margins
    float barHeight = 96.0f;     // the top bar with its back button and heading
    float rowHeight = 96.0f;     // a toggle or link row
    float iconButton = 88.0f;    // a round button of the title's footer
    float iconGlyph = 40.0f;
    float dotSize = 26.0f;  // a notification dot
    float playWidth = 420.0f;
    float playHeight = 120.0f;
    float cardHeight = 104.0f;  // the daily and event buttons
    float tokenSize = 72.0f;
    float markTile = 64.0f;  // one letter tile of the game's name at scale 1
    float markGap = 6.0f;

    static MenuStyle Light() { return {}; }
    static MenuStyle Dark() {
        MenuStyle s;
        s.popup = PopupStyle::Dark();
        s.backgroundTop = {30, 36, 64};
        s.backgroundBottom = {10, 12, 24};
        s.tile = {54, 60, 92};
        s.tileBorder = {34, 38, 62};
        s.success = {96, 200, 128};
        return s;
    }
};

}  // namespace zelto::inline ui
