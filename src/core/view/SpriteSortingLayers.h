#pragma once
// Which sorting layer a piece's renderers draw on in each piece state, so a
// held piece draws above the resting ones. Renderers designed on the effects
// layer "PieceFX" keep it in every state.

#include <map>

#include "core/view/PieceViewState.h"

namespace engine {
class RendererComponent;
}

namespace Tarnwick::ZeltoCore {

class SpriteSortingLayers {
public:
    static constexpr const char* kPiecePlaced = "PiecePlaced";
    static constexpr const char* kPiecePlacing = "PiecePlacing";
    static constexpr const char* kPieceActive = "PieceActive";
    static constexpr const char* kPieceFX = "PieceFX";

    static inline bool isLoaded = false;
    static inline std::map<PieceViewState, int> sortingLayers;
    static inline int fxLayer = 0;

    // Reads the layer ids from the renderer's layer setup.
    static void Load();
    // Moves the renderer to the state's layer unless it draws on the effects layer.
    static void UpdatePieceLayer(engine::RendererComponent& renderer, PieceViewState toState);
    // Forgets the table, so the next use loads it again (after the layer setup changed).
    static void Unload();
};

}  // namespace Tarnwick::ZeltoCore
