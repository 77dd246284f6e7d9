#pragma once
// The level theme switch of the game screen, on the board's background: makes
// the level's theme active and saved (its music, sounds and themed texts
// follow), shows its background picture behind the board and loads the
// animated background. The in-game interface (UIGame) builds it on the game
// root and hands its theme changes to it.

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "ui/kit/BackgroundThemeFX.h"

namespace zelto::inline ui {

class ThemeData;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

class BoardTheme : public engine::Component {
public:
    // The board's background sprite, and its animated layer.
    engine::Weak<engine::SpriteRenderer> background;
    engine::Weak<BackgroundThemeFX> backgroundFX;

    // SetTheme(theme), the background picture, then BackgroundThemeFX::Load.
    void LoadTheme(const ThemeData* theme);

    // Puts the background sprite on the background layer, adds the animated
    // layer "Theme FX" under it (kept the size of the camera's view) and a
    // BoardTheme on `root`.
    static BoardTheme* Build(engine::GameObject* root, engine::SpriteRenderer* background);
};

}  // namespace zelto::inline ui
