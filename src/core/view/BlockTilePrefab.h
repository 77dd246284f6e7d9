#pragma once
// The block tile template drawn in code: a cell-sized tile (local x 0..1,
// y -1..0, as tile positions are cell corners) with a shadow, a content fill,
// border strips on its outer sides, connectors that close the gap toward the
// piece's own neighbours, corner fills and bridges, and a collider over the
// cell that takes the pointer. Colours come from the caller (the active
// theme's tile colours); the game adds its own tile view and letter on top.

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace Tarnwick::ZeltoCore {

class BlockTile;

struct BlockTileStyle {
    engine::Color fill{0.96f, 0.93f, 0.86f, 1.0f};
    engine::Color border{0.78f, 0.72f, 0.62f, 1.0f};
    engine::Color shadow{0.0f, 0.0f, 0.0f, 0.35f};
    float gap = 0.06f;          // space left between pieces, per side, in cells
    float borderWidth = 0.05f;  // in cells
    engine::Vector3 activeContentOffset{0.0f, 0.08f, 0.0f};
    engine::Vector3 activeShadowOffset{0.0f, -0.1f, 0.0f};
};

class BlockTilePrefab {
public:
    // Builds the tile under `parent` and returns its BlockTile (on the root).
    static BlockTile* Build(engine::GameObject* parent, const BlockTileStyle& style = {});
};

}  // namespace Tarnwick::ZeltoCore
