#pragma once
// Small builders the in-game interface shares: round icon buttons, pills,
// badges, labels and the glyphs drawn in code (back chevron, token star,
// coin, clue lens, powerup bolt, close cross, fingertip). Glyphs are drawn in
// white where a widget tints them, so a theme change recolours them through
// the image's colour.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/game/UIGameStyle.h"

namespace zelto::inline ui {

class ZLXButton;

class HudParts {
public:
    enum class Glyph { Back, Star, Coin, Lens, Bolt, Cross };

    // A glyph drawn at `pixels` square, white unless it has colours of its own (the coin).
    static std::shared_ptr<const engine::Bitmap> GlyphArt(Glyph glyph, int pixels);
    // The tutorial's fingertip pointing up, `pixels` square.
    static engine::Bitmap FingerArt(const UIGameStyle& style, int pixels);

    // An image of `art` filling `go`, taking no taps.
    static engine::ui::Image* Picture(engine::GameObject* go, const engine::Bitmap& art, engine::Rgba8 tint);
    // A pill filling `go` (sliced, so it stretches), tinted `fill`.
    static engine::ui::Image* Pill(engine::GameObject* go, float height, engine::Rgba8 fill, float border = 0,
                                   engine::Rgba8 borderColour = {});
    // A one-line label filling `go`, centred, shrinking to fit, rich text off.
    static engine::ui::Label* Text(engine::GameObject* go, const std::string& text, float size, bool bold,
                                   engine::Rgba8 colour);
    // A round button named `name`: a soft shadow, a disc in the panel colour
    // and a glyph in the primary colour; `onClick` for the button's life.
    static ZLXButton* RoundButton(const std::string& name, engine::GameObject* parent, const UIGameStyle& style,
                                  Glyph glyph, std::function<void()> onClick);
    // The button's glyph image (tinted on theme changes).
    static engine::ui::Image* GlyphOf(ZLXButton& button);
};

}  // namespace zelto::inline ui
