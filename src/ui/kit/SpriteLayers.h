#pragma once
// The sorting layers of the game, by name, and their one drawing order from
// back to front. Apply() sets that order on the engine at start-up, before
// any scene is built; everything that draws names its layer from here.

#include <string>
#include <vector>

namespace zelto::ui {

class SpriteLayers {
public:
    static constexpr const char* BACKGROUND = "Background";
    static constexpr const char* HINT = "Hint";
    static constexpr const char* PIECE_PLACED = "PiecePlaced";
    static constexpr const char* PIECE_PLACING = "PiecePlacing";
    static constexpr const char* PIECE_ACTIVE = "PieceActive";
    // The board's own piece effects (the meld flash), in front of every piece.
    static constexpr const char* PIECE_FX = "PieceFX";
    static constexpr const char* GEM_COLLECT = "GemCollect";
    static constexpr const char* EFFECTS = "Effects";
    static constexpr const char* UI = "UI";
    static constexpr const char* UI_POPUP = "UIPopup";

    // Back to front; "Default", where anything unassigned draws, is at the back.
    static const std::vector<std::string>& Order();
    static void Apply();
};

}  // namespace zelto::ui
