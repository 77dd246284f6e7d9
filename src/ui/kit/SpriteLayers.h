#pragma once
// The sorting layers of the game, by name, and their one drawing order from
// back to front. Apply() sets that order on the engine at start-up, before
// any scene is built; everything that draws names its layer from here.

#include <string>
#include <vector>

#include "core/view/SpriteSortingLayers.h"

namespace zelto::inline ui {

class SpriteLayers {
public:
    static constexpr const char* BACKGROUND = "Background";
    static constexpr const char* HINT = "Hint";
    // The piece layers are the board views' own.
    static constexpr const char* PIECE_PLACED = Tarnwick::ZeltoCore::SpriteSortingLayers::kPiecePlaced;
    static constexpr const char* PIECE_PLACING = Tarnwick::ZeltoCore::SpriteSortingLayers::kPiecePlacing;
    static constexpr const char* PIECE_ACTIVE = Tarnwick::ZeltoCore::SpriteSortingLayers::kPieceActive;
    // The board's own piece effects (the meld flash), in front of every piece.
    static constexpr const char* PIECE_FX = Tarnwick::ZeltoCore::SpriteSortingLayers::kPieceFX;
    static constexpr const char* GEM_COLLECT = "GemCollect";
    static constexpr const char* EFFECTS = "Effects";
    static constexpr const char* UI = "UI";
    static constexpr const char* UI_POPUP = "UIPopup";

    // Back to front; "Default", where anything unassigned draws, is at the back.
    static const std::vector<std::string>& Order();
    static void Apply();
};

}  // namespace zelto::inline ui
