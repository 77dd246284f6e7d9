#pragma once
// The visual of one tile of a piece: a content part and a shadow, colliders on
// the sides where no tile lies, and the border, connector and bridge parts
// that make the tiles of one piece read as one joined block. Its renderers
// draw on the layer of the piece's state at
//   100 x piece order + 10 x the tile's row + the renderer's own order,
// so a piece picked up later draws above one picked up earlier and a lower
// row draws above the row above it.

#include <map>
#include <vector>

#include "core/view/PieceViewState.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RendererComponent;
class Transform;
}  // namespace engine

namespace Tarnwick::ZeltoCore {

class TileView;

class BlockTile : public engine::Component {
public:
    using Objects = std::vector<engine::GameObject*>;

    TileView* view = nullptr;
    int currentOrderInLayer = 0;
    engine::Vector3 activeContentOffset;
    engine::Vector3 activeShadowOffset;
    engine::Transform* contentTransform = nullptr;
    engine::Transform* shadowTransform = nullptr;
    engine::Vector3 contentPosition;
    engine::Vector3 shadowPosition;
    PieceViewState state = PieceViewState::Placed;
    std::vector<engine::RendererComponent*> renderers;
    std::map<engine::RendererComponent*, int> rendererSortOrders;
    std::map<engine::RendererComponent*, int> rendererSortLayers;

    engine::GameObject* colliderLeft = nullptr;
    engine::GameObject* colliderRight = nullptr;
    engine::GameObject* colliderUp = nullptr;
    engine::GameObject* colliderDown = nullptr;
    engine::GameObject* colliderUpLeft = nullptr;
    engine::GameObject* colliderUpRight = nullptr;
    engine::GameObject* colliderDownLeft = nullptr;
    engine::GameObject* colliderDownRight = nullptr;

    Objects borderFillLeft, borderFillRight, borderFillUp, borderFillDown;
    Objects borderFillTopLeft, borderFillTopRight, borderFillBottomLeft, borderFillBottomRight;

    Objects borderLeftBridgeTop, borderLeftBridgeBottom, borderRightBridgeTop, borderRightBridgeBottom;
    Objects borderTopBridgeLeft, borderTopBridgeRight, borderBottomBridgeLeft, borderBottomBridgeRight;

    Objects connectorLeft, connectorRight, connectorUp, connectorDown;
    Objects connectorTopLeft, connectorTopRight, connectorBottomLeft, connectorBottomRight;

    void Bind(TileView* tileView) { view = tileView; }
    void SetState(PieceViewState newState);
    void Refresh();
    void RefreshSortingOrders();
    void RefreshBorders();
    void LoadSpriteRenderers();
    void RegisterRenderer(engine::RendererComponent* renderer);
    void DeregisterRenderer(engine::RendererComponent* renderer);
    static void EnableObjects(const Objects& sprites, bool isEnabled);

    void Awake() override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::ZeltoCore
