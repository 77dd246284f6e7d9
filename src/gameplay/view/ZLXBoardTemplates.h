#pragma once
// The templates of the board's piece and tile views, built in code: node
// hierarchy, renderers drawn with the engine's Art in the board's colours,
// colliders at the piece's ends for snapping, the drop guides.

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Camera;
class SpriteRenderer;
class TextRenderer;
namespace ui {
class RectTransform;
}
}  // namespace engine
namespace Tarnwick::ZeltoCore {
class GameCamera;
}

namespace zelto::inline gameplay {

struct ZLXBoardStyle {
    engine::Color tile{0.99f, 0.97f, 0.92f, 1.0f};
    engine::Color border{0.80f, 0.74f, 0.64f, 1.0f};
    engine::Color ink{0.16f, 0.15f, 0.20f, 1.0f};
    engine::Color primary{0.25f, 0.47f, 0.85f, 1.0f};
    engine::Color token{0.98f, 0.80f, 0.35f, 1.0f};
    engine::Color shadow{0.0f, 0.0f, 0.0f, 0.28f};
};

class ZLXBoardTemplates {
public:
    // Pieces are 5 cells high and their letters about 62% of that.
    static constexpr float kPieceLetterSize = 5.0f * 0.62f;
    // The piece label's font: bold, kPieceLetterSize high.
    static void SetPieceLabelFont(engine::TextRenderer& label);

    // Builds a letter tile view (ZLXTileView with its BlockTile) under the parent.
    static engine::Prefab TileTemplate(const ZLXBoardStyle& style = {});
    // Builds a piece view (ZLXPieceView) under the parent.
    static engine::Prefab PieceTemplate(const ZLXBoardStyle& style = {});

    // The board camera under `parent` (the scene root when null): a GameCamera
    // whose "Offset" child holds a camera 60 cells high, with a soft gradient
    // behind the board that covers the view at any zoom. Lets the camera's fit
    // zoom out far enough for a whole phrase of 5-cell-high pieces.
    struct BoardCamera {
        Tarnwick::ZeltoCore::GameCamera* gameCamera = nullptr;
        engine::Camera* camera = nullptr;
        engine::GameObject* offset = nullptr;
        engine::SpriteRenderer* background = nullptr;
    };
    static BoardCamera BuildBoardCamera(engine::GameObject* parent);
    // Builds the board's screen area under the parent: a canvas on the board camera, 60 units high whatever the
    // zoom, holding a rect 38 units high, 2 units in from each side and 3 units below the middle (the header and the
    // phrase box sit above it, the footer below). It follows the camera's pan and zoom, so its world corners always
    // mark the same part of the screen.
    static engine::ui::RectTransform* SafeZone(engine::GameObject* parent, engine::Camera& boardCamera);
    // The board camera's view height in canvas units of the safe zone's canvas.
    static constexpr float kSafeZoneCanvasHeight = 60.0f;

    // The object layer of what the templates build ("Board"), and the mask of
    // the board's layers (with the pieces' snap targets): the board camera
    // draws them, other cameras leave them out.
    static int BoardLayer();
    static int BoardLayersMask();
};

}  // namespace zelto::inline gameplay
