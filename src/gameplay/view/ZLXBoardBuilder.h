#pragma once
// Builds a playable board (on the game's sorting layers, set at start-up):
// an event system when the scene has none, the board camera (with the
// raycaster through which presses find the pieces, and its pan, pinch and
// wheel input) and its screen area, and the board view with its piece and
// tile templates and designer values. The board camera's game context
// follows that view: the fit widens for the phrase's longest word, tutorial
// and early levels get the tutorial margins, and pan, pinch and wheel work
// only while the board is playing. The game scene and the board preview both
// build their board here.
//
//   ZLXBoardBuilder::Board board = ZLXBoardBuilder::Build(root, [&](ZLXGameView& v) { v.host = &myHost; });

#include <functional>
#include <memory>

#include "gameplay/view/ZLXBoardTemplates.h"

namespace engine {
class TextRenderer;
}
namespace zelto::inline gameplay {

class IZLXPieceLabel;
class ZLXGameView;

class ZLXBoardBuilder {
public:
    struct Board {
        ZLXBoardTemplates::BoardCamera camera;
        engine::ui::RectTransform* safeZone = nullptr;
        ZLXGameView* view = nullptr;  // on the object "Board"
    };

    // Builds the board under `parent` (the scene root when null). `configure`
    // sets the caller's values on the view before it wakes.
    static Board Build(engine::GameObject* parent, const std::function<void(ZLXGameView&)>& configure = {});

    // An inactive text renderer under `parent` with the piece label's font,
    // for measuring piece texts as the pieces show them.
    static engine::TextRenderer* PieceLabelMeasure(engine::GameObject* parent);
    // The piece models' label measuring with `label` while it lives (a width of 0 after).
    static std::unique_ptr<IZLXPieceLabel> PieceLabel(engine::TextRenderer* label);
};

}  // namespace zelto::inline gameplay
