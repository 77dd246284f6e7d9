/*
 * Draws one tile of a piece: its sorting, its lifted look while active, its edge colliders and its
 * borders. Awake records the designed positions, sorting orders and layers, and later changes are
 * computed from these records rather than from what is on display. SetState handles the piece's
 * state, and Refresh follows the tile model and its neighbours. Both end up in
 * RefreshSortingOrders, which needs the view and its model and does nothing without them.
 */
#include "core/view/BlockTile.h"

#include <algorithm>

#include "core/view/GameView.h"
#include "core/view/PieceView.h"
#include "core/view/SpriteSortingLayers.h"
#include "core/view/TileView.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::ZeltoCore {

namespace {
// Object slots may be left empty; a null is skipped.
void ShowIf(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void BlockTile::Awake() {
    LoadSpriteRenderers();
    if (contentTransform) contentPosition = contentTransform->localPosition();
    if (shadowTransform) shadowPosition = shadowTransform->localPosition();
}

void BlockTile::Start() {
    RefreshSortingOrders();
}

void BlockTile::OnDestroy() {
    // Only the lists are dropped; the renderers themselves are not touched.
    renderers.clear();
    rendererSortOrders.clear();
    rendererSortLayers.clear();
}

void BlockTile::LoadSpriteRenderers() {
    // Puts the recorded values back before reading them anew. Otherwise a renderer of base order 3
    // showing 23 in row 2 would be recorded as 23 and next show 43. The pointers are used here, so
    // every listed renderer must still be alive.
    for (engine::RendererComponent* r : renderers) {
        if (auto it = rendererSortOrders.find(r); it != rendererSortOrders.end()) r->SetSortingOrder(it->second);
        if (auto it = rendererSortLayers.find(r); it != rendererSortLayers.end()) r->SetSortingLayerID(it->second);
    }
    renderers.clear();
    rendererSortOrders.clear();
    rendererSortLayers.clear();
    // Collects inactive children too. Their orders stay at the base values until the next
    // RefreshSortingOrders, which Start does after Awake.
    renderers = GetComponentsInChildren<engine::RendererComponent>(true);
    for (engine::RendererComponent* r : renderers) {
        rendererSortOrders[r] = r->sortingOrder();
        rendererSortLayers[r] = r->sortingLayerID();
        SpriteSortingLayers::UpdatePieceLayer(*r, state);
    }
}

void BlockTile::RefreshSortingOrders() {
    if (!view || !view->baseModel()) return;
    const int row = view->baseModel()->puzzleCoord().row;
    for (engine::RendererComponent* r : renderers) {
        // Piece, row and base order add up: piece order 2, row 3 and base 4 give 200 + 30 + 4 =
        // 234. Bands stay apart while base orders and rows keep within 0 to 9.
        r->SetSortingOrder(currentOrderInLayer + 10 * row + rendererSortOrders[r]);
    }
}

void BlockTile::SetState(PieceViewState newState) {
    state = newState;
    PieceView* piece = view ? view->piece() : nullptr;
    // Without a piece or its game the tile sorts by row and base order alone.
    currentOrderInLayer = piece && piece->game ? 100 * piece->game->GetPieceOrder(*piece) : 0;
    for (engine::RendererComponent* r : renderers) SpriteSortingLayers::UpdatePieceLayer(*r, state);
    // Back to the recorded positions first, so entering Active twice does not add the offsets
    // twice. This relies on Awake having recorded them.
    if (contentTransform) contentTransform->SetLocalPosition(contentPosition);
    if (shadowTransform) {
        shadowTransform->SetLocalPosition(shadowPosition);
        shadowTransform->gameObject()->SetActive(state == PieceViewState::Active);
    }
    if (state == PieceViewState::Active) {
        if (contentTransform) contentTransform->SetLocalPosition(contentPosition + activeContentOffset);
        if (shadowTransform) shadowTransform->SetLocalPosition(shadowPosition + activeShadowOffset);
    }
    RefreshSortingOrders();
}

void BlockTile::Refresh() {
    TileModel* tile = view ? view->baseModel() : nullptr;
    PieceView* piece = view ? view->piece() : nullptr;
    if (!tile) return;
    transform()->SetLocalPosition(tile->piecePosition());
    if (piece) {
        const Coord c = tile->puzzleCoord();
        // True where this piece has no tile next door, so colliders appear only along its outline.
        // Neighbours are asked for in puzzle coordinates here, but in piece coordinates in
        // RefreshBorders.
        auto empty = [&](Coord d) { return piece->GetTileView(c + d, CoordSpace::Puzzle) == nullptr; };
        ShowIf(colliderLeft, empty(Coord::left));
        ShowIf(colliderRight, empty(Coord::right));
        ShowIf(colliderUp, empty(Coord::up));
        ShowIf(colliderDown, empty(Coord::down));
        ShowIf(colliderUpLeft, empty(Coord::upleft));
        ShowIf(colliderUpRight, empty(Coord::upright));
        ShowIf(colliderDownLeft, empty(Coord::downleft));
        ShowIf(colliderDownRight, empty(Coord::downright));
    }
    RefreshSortingOrders();
    RefreshBorders();
}

void BlockTile::RefreshBorders() {
    TileModel* tile = view ? view->baseModel() : nullptr;
    PieceView* piece = view ? view->piece() : nullptr;
    if (!tile || !piece) return;
    const Coord c = tile->pieceCoord();
    auto own = [&](Coord d) { return piece->GetTileView(c + d, CoordSpace::Piece) != nullptr; };
    const bool L = own(Coord::left), R = own(Coord::right), U = own(Coord::up), D = own(Coord::down);
    const bool UL = own(Coord::upleft), UR = own(Coord::upright), DL = own(Coord::downleft), DR = own(Coord::downright);
    // A corner is joined only when the diagonal and both sides next to it belong to the piece; a
    // diagonal tile alone does not count.
    const bool TL = UL && L && U, TR = UR && R && U, BL = DL && L && D, BR = DR && R && D;

    // The top left tile of a 2x2 block has R, D and DR. It shows the right, down and bottom right
    // connectors, the left and up fills, the right bridge at the top and the bottom bridge at the
    // left.
    EnableObjects(connectorLeft, L);
    EnableObjects(connectorRight, R);
    EnableObjects(connectorUp, U);
    EnableObjects(connectorDown, D);
    EnableObjects(connectorTopLeft, TL);
    EnableObjects(connectorTopRight, TR);
    EnableObjects(connectorBottomLeft, BL);
    EnableObjects(connectorBottomRight, BR);
    EnableObjects(borderFillLeft, !L);
    EnableObjects(borderFillRight, !R);
    EnableObjects(borderFillDown, !D);
    EnableObjects(borderFillUp, !U);
    // An inner corner: both sides are there but the diagonal is missing, as at the bend of an L
    // shape.
    EnableObjects(borderFillTopLeft, U && L && !UL);
    EnableObjects(borderFillBottomLeft, D && L && !DL);
    EnableObjects(borderFillTopRight, U && R && !UR);
    EnableObjects(borderFillBottomRight, D && R && !DR);
    EnableObjects(borderLeftBridgeTop, L && !TL);
    EnableObjects(borderLeftBridgeBottom, L && !BL);
    EnableObjects(borderRightBridgeTop, R && !TR);
    EnableObjects(borderRightBridgeBottom, R && !BR);
    EnableObjects(borderTopBridgeLeft, U && !TL);
    EnableObjects(borderTopBridgeRight, U && !TR);
    EnableObjects(borderBottomBridgeLeft, D && !BL);
    EnableObjects(borderBottomBridgeRight, D && !BR);
}

void BlockTile::RegisterRenderer(engine::RendererComponent* renderer) {
    // A second registration would record the already shifted order as the base, so duplicates are
    // turned away.
    if (!renderer || std::find(renderers.begin(), renderers.end(), renderer) != renderers.end()) return;
    rendererSortOrders[renderer] = renderer->sortingOrder();
    SpriteSortingLayers::UpdatePieceLayer(*renderer, state);
    renderers.push_back(renderer);
    RefreshSortingOrders();
}

// Call it while the renderer still exists, since its recorded order is written back. A renderer
// that is not listed is ignored.
void BlockTile::DeregisterRenderer(engine::RendererComponent* renderer) {
    auto it = std::find(renderers.begin(), renderers.end(), renderer);
    if (it == renderers.end()) return;
    if (auto o = rendererSortOrders.find(renderer); o != rendererSortOrders.end()) {
        renderer->SetSortingOrder(o->second);
        rendererSortOrders.erase(o);
    }
    renderers.erase(it);
}

void BlockTile::EnableObjects(const Objects& sprites, bool isEnabled) {
    for (engine::GameObject* object : sprites) ShowIf(object, isEnabled);
}

}  // namespace Tarnwick::ZeltoCore
