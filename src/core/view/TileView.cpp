/*
 * Binds a tile view to one piece view and ties its event hooks to that bond. Load and MoveTo
 * deregister before piece_ changes and register after it, so each hook sees the piece it belongs
 * to.
 */
#include "core/view/TileView.h"

#include "core/view/PieceView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::ZeltoCore {

void TileView::Load(PieceView& pieceView, TileModel& tile) {
    baseModel_ = &tile;
    if (piece_.Get()) DeregisterEvents();
    piece_ = &pieceView;
    OnLoad();
    RegisterEvents();
}

void TileView::Unload() {
    OnUnload();
}

void TileView::MoveTo(PieceView& other) {
    if (piece_.Get()) DeregisterEvents();
    if (engine::Transform* parent = other.tileRoot()) {
        gameObject()->SetParent(parent->gameObject(), true);
    }
    piece_ = &other;
    RegisterEvents();
}

void TileView::OnEnable() {
    // Before Load there is no piece, so enabling registers nothing.
    if (piece_.Get()) RegisterEvents();
}

void TileView::OnDisable() {
    if (piece_.Get()) DeregisterEvents();
}

}  // namespace Tarnwick::ZeltoCore
