#pragma once

namespace Tarnwick::ZeltoCore {

enum class PieceViewState {
    Placed = 0,    // resting on the grid
    Placing = 1,   // gliding to its cell after a drop
    Spawning = 2,  // just created, not yet shown as placed
    Merging = 3,   // receiving the tiles of merged pieces
    Active = 4,    // held by the player
};

}  // namespace Tarnwick::ZeltoCore
