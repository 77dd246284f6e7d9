/*
 * Builds a block tile's object tree in code: a root, a shadow, a content node holding the coloured
 * rectangles, and a collider. Each rectangle goes through one helper that turns two corners into a
 * position and a size, and they share a single white sprite tinted per renderer. The rectangles
 * that depend on neighbours are handed to the BlockTile's lists, while the plain fill is kept in
 * none of them.
 */
#include "core/view/BlockTilePrefab.h"

#include <memory>
#include <string>

#include "core/view/BlockTile.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::ZeltoCore {

namespace {

// The sprite is made on the first call and kept in a static, so each rectangle of each tile shares
// it; the colour must therefore be set on the renderer, not on the sprite.
std::shared_ptr<engine::Sprite> WhiteSprite() {
    static std::shared_ptr<engine::Sprite> sprite = [] {
        auto image = engine::Art::Gradient(4, 4, engine::Paint::Solid(engine::Rgba8::White()));
        return engine::Sprite::FromBitmap(*image, 4.0f);
    }();
    return sprite;
}

// A tinted rectangle from (x0, y0) to (x1, y1) in the tile's local space.
engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, float x0, float y0, float x1, float y1,
                         engine::Color colour, int order) {
    auto* go = engine::GameObject::Create(name, parent);
    // The node sits at the rectangle's centre. With a gap of 0.06 the fill runs from (0.06, -0.94)
    // to (0.94, -0.06), giving position (0.5, -0.5) and size 0.88 x 0.88. Corners must come
    // lower-left first or the size turns negative.
    go->transform()->SetLocalPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0.0f});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = WhiteSprite();
    r->drawMode = engine::SpriteDrawMode::Sliced;
    r->SetSize({x1 - x0, y1 - y0});
    r->color = colour;
    r->SetSortingOrder(order);
    return go;
}

}  // namespace

BlockTile* BlockTilePrefab::Build(engine::GameObject* parent, const BlockTileStyle& s) {
    auto* root = engine::GameObject::Create("Block tile", parent);
    const float m = s.gap;
    const float b = s.borderWidth;

    // Orders stack the parts: shadow 0, fill and connectors 1, borders, notches and bridges 2. The
    // shadow hangs on the root, not on the content, so the two can be offset separately, and it
    // starts inactive.
    auto* shadow = Rect(root, "Shadow", m, -1 + m, 1 - m, -m, s.shadow, 0);
    shadow->SetActive(false);
    auto* content = engine::GameObject::Create("Content", root);
    // The content's children are placed in tile space; the node itself sits at the origin.
    Rect(content, "Fill", m, -1 + m, 1 - m, -m, s.fill, 1);

    return root->AddComponentWith<BlockTile>([&](BlockTile& t) {
        t.contentTransform = content->transform();
        t.shadowTransform = shadow->transform();
        t.activeContentOffset = s.activeContentOffset;
        t.activeShadowOffset = s.activeShadowOffset;
        // Connectors close the gap toward an own neighbour.
        t.connectorLeft = {Rect(content, "Connector L", 0, -1 + m, m, -m, s.fill, 1)};
        // With the default gap this strip spans x 0.94 to 1, and the right neighbour's left
        // connector spans its own 0 to 0.06, so together they fill the 0.12 between the two fills.
        t.connectorRight = {Rect(content, "Connector R", 1 - m, -1 + m, 1, -m, s.fill, 1)};
        t.connectorUp = {Rect(content, "Connector U", m, -m, 1 - m, 0, s.fill, 1)};
        t.connectorDown = {Rect(content, "Connector D", m, -1, 1 - m, -1 + m, s.fill, 1)};
        t.connectorTopLeft = {Rect(content, "Connector TL", 0, -m, m, 0, s.fill, 1)};
        t.connectorTopRight = {Rect(content, "Connector TR", 1 - m, -m, 1, 0, s.fill, 1)};
        t.connectorBottomLeft = {Rect(content, "Connector BL", 0, -1, m, -1 + m, s.fill, 1)};
        t.connectorBottomRight = {Rect(content, "Connector BR", 1 - m, -1, 1, -1 + m, s.fill, 1)};
        // Borders run inside the outer sides.
        t.borderFillLeft = {Rect(content, "Border L", m, -1 + m, m + b, -m, s.border, 2)};
        // Starts at the fill's edge and grows inward: x 0.89 to 0.94 with the default gap and
        // border width.
        t.borderFillRight = {Rect(content, "Border R", 1 - m - b, -1 + m, 1 - m, -m, s.border, 2)};
        t.borderFillUp = {Rect(content, "Border U", m, -m - b, 1 - m, -m, s.border, 2)};
        t.borderFillDown = {Rect(content, "Border D", m, -1 + m, 1 - m, -1 + m + b, s.border, 2)};
        // The notch of an inner corner: its border corner.
        t.borderFillTopLeft = {Rect(content, "Notch TL", 0, -m, m, 0, s.border, 2)};
        // Covers the same square as the top right connector, but at order 2, so the notch hides
        // the connector when both are shown.
        t.borderFillTopRight = {Rect(content, "Notch TR", 1 - m, -m, 1, 0, s.border, 2)};
        t.borderFillBottomLeft = {Rect(content, "Notch BL", 0, -1, m, -1 + m, s.border, 2)};
        t.borderFillBottomRight = {Rect(content, "Notch BR", 1 - m, -1, 1, -1 + m, s.border, 2)};
        // Bridges carry a side's border across the gap toward a neighbour.
        t.borderLeftBridgeTop = {Rect(content, "Bridge L top", 0, -m - b, m, -m, s.border, 2)};
        // Has the same height as the bottom border strip and ends where it begins, so the two read
        // as one line.
        t.borderLeftBridgeBottom = {Rect(content, "Bridge L bottom", 0, -1 + m, m, -1 + m + b, s.border, 2)};
        t.borderRightBridgeTop = {Rect(content, "Bridge R top", 1 - m, -m - b, 1, -m, s.border, 2)};
        t.borderRightBridgeBottom = {Rect(content, "Bridge R bottom", 1 - m, -1 + m, 1, -1 + m + b, s.border, 2)};
        t.borderTopBridgeLeft = {Rect(content, "Bridge U left", m, -m, m + b, 0, s.border, 2)};
        t.borderTopBridgeRight = {Rect(content, "Bridge U right", 1 - m - b, -m, 1 - m, 0, s.border, 2)};
        t.borderBottomBridgeLeft = {Rect(content, "Bridge D left", m, -1, m + b, -1 + m, s.border, 2)};
        t.borderBottomBridgeRight = {Rect(content, "Bridge D right", 1 - m - b, -1, 1 - m, -1 + m, s.border, 2)};
        auto* collider = root->AddComponent<engine::BoxCollider2D>();
        collider->offset = {0.5f, -0.5f};
    });
}

}  // namespace Tarnwick::ZeltoCore
