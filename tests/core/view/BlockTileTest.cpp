/*
 * Checks how a block tile's parts, sorting and offsets follow its neighbours and the state of its
 * piece. Boards are built from text pictures, with rows running downwards and cells given as row
 * and column. The tile's parts are either empty objects rigged up by the test or the drawn
 * template. Loading or refreshing the board applies the neighbours, and pressing or releasing a
 * piece changes its state, which the tests read back from active flags, renderers and local
 * positions.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/view/BlockTile.h"
#include "core/view/BoardViewFixture.h"
#include "core/view/SpriteSortingLayers.h"
#include "core/view/TileView.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace boardtest {
namespace {

class BlockTileTest : public BoardViewTest {
protected:
    BlockTile& TileAt(Coord cell) {
        // The cell is looked up in puzzle space, so whichever piece comes first can serve as the
        // way in to another piece's tile. The cell must hold a tile, since the result is
        // dereferenced unchecked.
        PieceView* any = gameView->pieces().front();
        TileView* view = any->GetTileView(cell, CoordSpace::Puzzle);
        return *view->GetComponent<BlockTile>();
    }
    // Gives the block tile one object for every part it shows or hides.
    std::map<std::string, engine::GameObject*> Rig(BlockTile& t) {
        std::map<std::string, engine::GameObject*> parts;
        auto make = [&](const std::string& name) {
            auto* go = engine::GameObject::Create(name, t.gameObject());
            parts[name] = go;
            return go;
        };
        // Connectors and borders are lists of objects, and each gets a single entry here, while a
        // collider is one object. The map returned to the test finds both kinds by field name.
        auto arr = [&](const std::string& name, BlockTile::Objects& field) { field = {make(name)}; };
        t.colliderLeft = make("colliderLeft");
        t.colliderRight = make("colliderRight");
        t.colliderUp = make("colliderUp");
        t.colliderUpLeft = make("colliderUpLeft");
        arr("connectorLeft", t.connectorLeft);
        arr("connectorRight", t.connectorRight);
        arr("connectorUp", t.connectorUp);
        arr("connectorTopLeft", t.connectorTopLeft);
        arr("borderFillLeft", t.borderFillLeft);
        arr("borderFillRight", t.borderFillRight);
        arr("borderFillUp", t.borderFillUp);
        arr("borderFillDown", t.borderFillDown);
        arr("borderFillTopLeft", t.borderFillTopLeft);
        arr("borderLeftBridgeTop", t.borderLeftBridgeTop);
        arr("borderTopBridgeLeft", t.borderTopBridgeLeft);
        arr("borderLeftBridgeBottom", t.borderLeftBridgeBottom);
        return parts;
    }
};

TEST_F(BlockTileTest, BordersConnectorsAndCollidersFollowTheNeighbours) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        Coord cell;
        // Only the parts listed for a case are compared. A name that Rig does not create, such as
        // connectorDown, makes parts.at throw.
        std::map<std::string, bool> shown;
    };
    // In "AB" the border on A's right is shown but the collider is not: a border separates pieces,
    // while a collider is dropped where another tile adjoins. In the L, cell {1, 1} has its own
    // piece above and to the left but not diagonally, so both connectors meet an inner corner that
    // needs its own fill and bridges. The full block closes that corner with connectorTopLeft.
    const Case cases[] = {
        {"own right neighbour",
         {"AA"},
         {0, 0},
         {{"connectorRight", true},
          {"borderFillRight", false},
          {"colliderRight", false},
          {"borderFillLeft", true},
          {"colliderLeft", true},
          {"connectorLeft", false}}},
        {"right neighbour of another piece",
         {"AB"},
         {0, 0},
         {{"colliderRight", false}, {"borderFillRight", true}, {"connectorRight", false}}},
        {"inner corner of an L",
         {".A", "AA"},
         {1, 1},
         {{"borderFillTopLeft", true},
          {"borderLeftBridgeTop", true},
          {"borderTopBridgeLeft", true},
          {"connectorTopLeft", false},
          {"connectorUp", true},
          {"connectorLeft", true},
          {"borderLeftBridgeBottom", true},
          {"borderFillDown", true},
          {"colliderUpLeft", true}}},
        {"full 2 x 2 block",
         {"AA", "AA"},
         {1, 1},
         {{"connectorTopLeft", true},
          {"borderFillTopLeft", false},
          {"borderLeftBridgeTop", false},
          {"borderTopBridgeLeft", false},
          {"borderFillUp", false},
          {"colliderUpLeft", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadBoard(c.picture);
        BlockTile& tile = TileAt(c.cell);
        // Each load makes new tiles, so the parts have to be rigged again for each case.
        auto parts = Rig(tile);
        // The parts did not exist when the board was loaded. Without this refresh they would all
        // still be active, as created.
        gameView->RefreshPieces();
        for (const auto& [part, shown] : c.shown) {
            EXPECT_EQ(parts.at(part)->activeSelf(), shown) << part;
        }
    }
}

TEST_F(BlockTileTest, SortingFollowsPieceOrderRowAndState) {
    // B stands in row 3 so that the row's share of the sorting order is not zero.
    LoadBoard({"A", ".", ".", "B"});
    BlockTile& b = TileAt({3, 0});
    auto* sprite = b.GetComponent<engine::SpriteRenderer>();
    const int placed = engine::SortingLayers::NameToId("PiecePlaced");
    const int active = engine::SortingLayers::NameToId("PieceActive");
    const int fx = engine::SortingLayers::NameToId("PieceFX");
    // Designed on the default layer (id 0): it still moves to the state's layer.
    EXPECT_EQ(sprite->sortingLayerID(), placed);
    // The fixture's sprite has order 2 and row 3 adds 30, which makes 32.
    EXPECT_EQ(sprite->sortingOrder(), 32);

    auto* glowObject = engine::GameObject::Create("Glow", b.gameObject());
    auto* glow = glowObject->AddComponent<engine::SpriteRenderer>();
    glow->SetSortingLayerID(fx);
    glow->SetSortingOrder(5);
    // The layer and order must be set before registering, because these are the values that
    // deregistering gives back.
    b.RegisterRenderer(glow);
    b.RegisterRenderer(glow);  // listed once

    // A is picked up first only to make B the second held piece.
    Press(View('A'), ScreenOfCell({0, 0}));
    Press(View('B'), ScreenOfCell({3, 0}));
    EXPECT_EQ(sprite->sortingLayerID(), active);
    // Being second in pick-up order adds 200 to the placed order: 200 + 30 + 2 = 232. The glow,
    // with its own order of 5, comes to 235.
    EXPECT_EQ(sprite->sortingOrder(), 232);
    // A renderer designed on a layer other than the default keeps it in every state tested here,
    // and only its order moves.
    EXPECT_EQ(glow->sortingLayerID(), fx);
    EXPECT_EQ(glow->sortingOrder(), 235);

    Release(View('B'), ScreenOfCell({3, 0}));
    // The placing layer lasts until the next step, so it has to be checked before stepping.
    EXPECT_EQ(sprite->sortingLayerID(), engine::SortingLayers::NameToId("PiecePlacing"));
    engine.Step();
    EXPECT_EQ(sprite->sortingLayerID(), placed);
    EXPECT_EQ(sprite->sortingOrder(), 32);

    auto* stranger = b.gameObject()->AddComponent<engine::SpriteRenderer>();
    stranger->SetSortingOrder(9);
    // This renderer was never registered, so nothing was recorded to restore. Its order must stay
    // 9 and the list must not shrink.
    b.DeregisterRenderer(stranger);
    EXPECT_EQ(stranger->sortingOrder(), 9);
    // The tile's own sprite and the glow make two, which also shows that the second registration
    // of the glow added nothing.
    EXPECT_EQ(b.renderers.size(), 2u);
    b.DeregisterRenderer(glow);
    EXPECT_EQ(glow->sortingOrder(), 5);
    EXPECT_EQ(glow->sortingLayerID(), fx);
    EXPECT_EQ(b.renderers.size(), 1u);
}

TEST_F(BlockTileTest, HeldPieceLiftsItsContentAndShowsItsShadow) {
    LoadBoard({"A"});
    BlockTile& t = TileAt({0, 0});
    auto* content = engine::GameObject::Create("Content", t.gameObject());
    auto* shadow = engine::GameObject::Create("Shadow", t.gameObject());
    // The rest position is not zero in z, so the test can tell an offset added to it from one that
    // replaces it.
    content->transform()->SetLocalPosition({0, 0, -0.1f});
    t.contentTransform = content->transform();
    t.shadowTransform = shadow->transform();
    // This has to come after the position and both transform fields are set. The tile already
    // existed without them, so there was nothing to record earlier.
    t.Awake();  // records the rest positions, as a designed template does when it wakes
    t.activeContentOffset = {0, 0.2f, 0};
    t.activeShadowOffset = {0.05f, -0.05f, 0};

    Press(View('A'), ScreenOfCell({0, 0}));
    EXPECT_TRUE(shadow->activeSelf());
    EXPECT_NEAR(content->transform()->localPosition().y, 0.2f, 1e-6f);
    // The offset has no z part, so the rest value of -0.1 must survive the lift.
    EXPECT_NEAR(content->transform()->localPosition().z, -0.1f, 1e-6f);
    EXPECT_NEAR(shadow->transform()->localPosition().x, 0.05f, 1e-6f);
    Release(View('A'), ScreenOfCell({0, 0}));
    EXPECT_FALSE(shadow->activeSelf());
    // The content returns to the recorded rest position, so repeated pick-ups cannot add up.
    EXPECT_NEAR(content->transform()->localPosition().y, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace boardtest

namespace boardtest {
namespace {

TEST_F(BlockTileTest, DrawnTemplateJoinsTheTilesOfAPiece) {
    // The flag is read while tiles are created, so it must be set before the board is loaded.
    gameView->drawnTiles = true;
    LoadBoard({"AA", ".B"});
    BlockTile& left = TileAt({0, 0});
    BlockTile& right = TileAt({0, 1});
    // A loose lower bound shows that the template registered its many renderers without tying the
    // test to its exact number of parts.
    EXPECT_GT(left.renderers.size(), 20u);
    EXPECT_FALSE(left.shadowTransform->gameObject()->activeSelf());
    EXPECT_TRUE(left.connectorRight[0]->activeSelf());
    EXPECT_FALSE(left.borderFillRight[0]->activeSelf());
    EXPECT_TRUE(left.borderFillDown[0]->activeSelf());
    EXPECT_TRUE(right.connectorLeft[0]->activeSelf());
    EXPECT_TRUE(right.borderFillDown[0]->activeSelf());  // the tile below is another piece's
    EXPECT_FALSE(right.connectorDown[0]->activeSelf());

    Press(View('A'), ScreenOfCell({0, 0}));
    EXPECT_TRUE(left.shadowTransform->gameObject()->activeSelf());
    // Parts hidden at the moment must move too if they are listed, or they would show on the wrong
    // layer when a refresh turns them on.
    for (auto* r : left.renderers) EXPECT_EQ(r->sortingLayerID(), engine::SortingLayers::NameToId("PieceActive"));
}

}  // namespace
}  // namespace boardtest
