/*
 * Holds the layer list in a static built on first use and hands it to the engine; a name's place
 * in the list decides what it draws over.
 */
#include "ui/kit/SpriteLayers.h"

#include "engine/render/SortingLayers.h"

namespace zelto::inline ui {

const std::vector<std::string>& SpriteLayers::Order() {
    static const std::vector<std::string> order{"Default",     BACKGROUND,   HINT,     PIECE_PLACED,
                                                PIECE_PLACING, PIECE_ACTIVE, PIECE_FX, GEM_COLLECT,
                                                EFFECTS,       UI,           UI_POPUP};
    return order;
}

void SpriteLayers::Apply() {
    engine::SortingLayers::SetOrder(Order());
}

}  // namespace zelto::inline ui
