#pragma once
// The look of the phrase box and its word slots: sizes on the 960 px
// reference height, colours of the house (the card takes the active theme's
// primary colour when the box loads, the token style its accent colour).

#include "engine/render/Rgba8.h"

namespace zelto::inline ui {

struct UIClassicPhraseStyle {
    // The box: a card across the top of its parent.
    float margin = 24.0f;          // to the parent's left and right edges
    float top = 150.0f;            // from the parent's top edge to the card's
    float defaultHeight = 190.0f;  // before the first layout
    float cardRadius = 24.0f;
    float shadowBlur = 14.0f;
    float linesInset = 20.0f;  // between the card's sides and the widest line
    engine::Rgba8 card{76, 104, 214};
    engine::Rgba8 shadow{10, 12, 30, 80};
    engine::Rgba8 onCard{255, 255, 255};
    engine::Rgba8 captionColour{255, 255, 255, 215};

    // The clue header and the caption.
    float clueHeight = 48.0f;
    float clueText = 32.0f;
    float captionSize = 22.0f;
    float captionPadding = 4.0f;  // above and below the caption's text

    // Word slots.
    float slotHeight = 56.0f;
    float slotText = 30.0f;
    float slotPadding = 18.0f;  // between a slot's text and its ends
    float slotMinWidth = 64.0f;
    float slotOutline = 2.5f;
    float wordSpacing = 12.0f;
    float lineSpacing = 10.0f;
    engine::Rgba8 slotOutlineColour{255, 255, 255, 190};
    engine::Rgba8 slotEmptyFill{255, 255, 255, 26};
    engine::Rgba8 slotSolvedFill{255, 255, 255, 60};
    engine::Rgba8 accent{245, 184, 61};
    engine::Rgba8 onAccent{58, 40, 8};
    engine::Rgba8 marker{255, 214, 90};
    engine::Rgba8 glow{255, 255, 255, 235};
    engine::Rgba8 hintPulse{255, 232, 150};

    // The progress pips.
    float pipSize = 14.0f;
    int maxPips = 8;
};

}  // namespace zelto::inline ui
