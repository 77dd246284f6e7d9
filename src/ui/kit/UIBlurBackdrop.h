#pragma once
// A graphic that shows what was drawn behind it, blurred: when its canvas
// draws it, it reads the target back, blurs it (engine::ScreenBlur) and
// draws the result over its rectangle, each pixel from where it stands on
// the target. Overlays that dim the screen put it under their tint. Where
// the renderer cannot read back (the null renderer), it draws nothing.
//
// It reads the whole target back each frame it is visible, so it is meant
// for short-lived overlays.

#include "engine/ui/Graphic.h"

namespace zelto::inline ui {

class UIBlurBackdrop : public engine::ui::Graphic {
public:
    // Halvings of the blur (1..6; more blurs more).
    int levels = 3;

    void DrawGraphic(const engine::ui::UIDrawContext& context) override;
};

}  // namespace zelto::inline ui
