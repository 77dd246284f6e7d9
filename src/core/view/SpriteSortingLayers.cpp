#include "core/view/SpriteSortingLayers.h"

#include "engine/render/RendererComponent.h"
#include "engine/render/SortingLayers.h"

namespace Tarnwick::ZeltoCore {

void SpriteSortingLayers::Load() {
    isLoaded = true;
    fxLayer = engine::SortingLayers::NameToId(kPieceFX);
    const int placed = engine::SortingLayers::NameToId(kPiecePlaced);
    sortingLayers = {
        {PieceViewState::Placed, placed},
        {PieceViewState::Merging, placed},
        {PieceViewState::Spawning, placed},
        {PieceViewState::Placing, engine::SortingLayers::NameToId(kPiecePlacing)},
        {PieceViewState::Active, engine::SortingLayers::NameToId(kPieceActive)},
    };
}

void SpriteSortingLayers::Unload() {
    isLoaded = false;
    sortingLayers.clear();
    fxLayer = 0;
}

void SpriteSortingLayers::UpdatePieceLayer(engine::RendererComponent& renderer, PieceViewState toState) {
    if (!isLoaded) Load();
    // Compare by name as well: when the layer setup lacks "PieceFX" its id
    // reads as the default layer, and default-layer renderers must still move.
    if (renderer.sortingLayerID() == fxLayer && engine::SortingLayers::IsValid(fxLayer) &&
        engine::SortingLayers::IdToName(fxLayer) == kPieceFX) {
        return;
    }
    auto it = sortingLayers.find(toState);
    if (it != sortingLayers.end()) renderer.SetSortingLayerID(it->second);
}

}  // namespace Tarnwick::ZeltoCore
