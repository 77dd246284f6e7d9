#pragma once
// The look of the end-of-puzzle screens (the results panel, the token
// presentation and the chapter-progress screen): colours from the house
// popups' style and the theme, sizes on the 960 px reference height.

#include "engine/render/Rgba8.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

struct ResultsStyle {
    PopupStyle popup;

    // Colours.
    engine::Rgba8 banner{76, 104, 214};      // the completion ribbon
    engine::Rgba8 bannerShade{52, 74, 170};  // the ribbon's shadow
    engine::Rgba8 onBanner{255, 255, 255};
    engine::Rgba8 prompt{38, 42, 58};          // "Tap to continue" on the background
    engine::Rgba8 frost{246, 244, 252, 200};   // the presentation's veil over the screen
    engine::Rgba8 glow{255, 206, 84, 210};     // behind a presented token
    engine::Rgba8 screen{250, 246, 238, 245};  // the chapter screen's cover
    engine::Rgba8 slot{226, 230, 242};         // an empty token slot
    engine::Rgba8 confetti[5] = {{246, 190, 48}, {232, 84, 92}, {76, 160, 214}, {96, 196, 120}, {168, 110, 220}};

    // Sizes (reference 960 px high).
    float bannerWidth = 440.0f;
    float bannerHeight = 96.0f;
    float bannerTop = 190.0f;  // from the top to the banner's middle
    float bannerText = 44.0f;
    float phraseTop = 260.0f;  // the phrase box's results slot, from the top
    float promptBottom = 110.0f;
    float promptText = 30.0f;
    float promptPulseSeconds = 1.4f;
    float shareWidth = 180.0f;
    float shareHeight = 72.0f;
    float shareBottom = 200.0f;
    float tokenSize = 72.0f;  // a token view at scale 1
    float tokenSetBottom = 300.0f;
    float tokenSetWidth = 476.0f;
    float tokenSetHeight = 176.0f;
    float tokenSlotSize = 80.0f;
    float tokenSlotSpacing = 16.0f;
    float actionWidth = 260.0f;
    float presentationLift = 60.0f;  // the presentation spot, above the middle
    float actionDrop = 230.0f;       // the "Collect" button, below the spot
    float glowSize = 420.0f;
    float chapterTitleWidth = 420.0f;
    float chapterTitleHeight = 200.0f;
    float chapterTitleTop = 240.0f;
    float headerText = 48.0f;
    float dialogWidth = 440.0f;
    int confettiCount = 48;
    float confettiSize = 14.0f;
    float confettiSeconds = 2.6f;
    // Sorting order of the results panel's and chapter screen's canvases on
    // the "UI" layer (in front of the in-game interface, behind the popups).
    int panelOrder = 20;
    int chapterOrder = 30;

    static ResultsStyle Light() { return {}; }
    static ResultsStyle Dark() {
        ResultsStyle s;
        s.popup = PopupStyle::Dark();
        s.banner = {110, 136, 240};
        s.bannerShade = {76, 98, 196};
        s.prompt = {236, 238, 248};
        s.frost = {14, 16, 30, 200};
        s.screen = {18, 20, 34, 245};
        s.slot = {54, 60, 88};
        return s;
    }
};

}  // namespace zelto::inline ui
