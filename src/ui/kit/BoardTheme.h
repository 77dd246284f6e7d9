#pragma once
// The level theme switch of the game screen, on the board's background: makes
// the level's theme active and saved (its music, sounds and themed texts
// follow), shows its background picture behind the board and loads the
// animated background. It answers the game screen's other calls neutrally
// until the game screen's own widgets take them over.
//
// Attach builds it into the game scene, after the board:
//
//   BoardTheme::Attach(game, boardView, boardBackground);

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "gameplay/ports/IUIGame.h"
#include "ui/kit/BackgroundThemeFX.h"

class GameController;
class ZLXGameView;

namespace zelto::ui {

class BoardTheme : public engine::Component, public IUIGame {
public:
    // The board's background sprite, and its animated layer.
    engine::Weak<engine::SpriteRenderer> background;
    engine::Weak<BackgroundThemeFX> backgroundFX;

    // SetTheme(theme), the background picture, then BackgroundThemeFX::Load.
    void LoadTheme(const ThemeData* theme) override;

    // Puts the background sprite on the background layer, adds the animated
    // layer "Theme FX" under it (kept the size of the camera's view) and a
    // BoardTheme on `root`.
    static BoardTheme* Build(engine::GameObject* root, engine::SpriteRenderer* background);
    // Builds it on the game root, where the controller and the board view use
    // it as their game screen.
    static BoardTheme* Attach(GameController& game, ZLXGameView* view, engine::SpriteRenderer* background);
};

}  // namespace zelto::ui
