/*
 * Tests the board view itself: loading and reloading, the list of held pieces, removal, and the
 * conversions between screen, world, board and grid. Pieces are activated through the view's own
 * calls rather than by gestures. The view updates its lists at once, while the objects of removed
 * pieces disappear at the next step, so the tests look at the lists first and at weak references
 * after stepping.
 */
#include <gtest/gtest.h>

#include "core/view/BoardViewFixture.h"
#include "core/view/TarnWickUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace boardtest {
namespace {

TEST_F(BoardViewTest, LoadSizesTheMapAndLimitsFromThePlayArea) {
    gameView->zone.playArea.size = {9.6f, 14.2f};
    LoadBoard({"AA.", "..B"});

    const TileGraph& graph = board.graph();
    // The map may be larger than the play area, so only the lower bounds are checked.
    EXPECT_GE(graph.tileMapSize.row, 14);
    EXPECT_GE(graph.tileMapSize.col, 9);
    // The limits are row and column. Half of 14.2 is 7.1 and half of 9.6 is 4.8, which give 7 and
    // 4: the fraction is dropped, as rounding would give 5 columns.
    EXPECT_EQ(graph.limitsMin, Coord(-7, -4));
    EXPECT_EQ(graph.limitsMax, Coord(7, 4));
    ASSERT_EQ(gameView->pieces().size(), 2u);
    EXPECT_EQ(View('A').tiles().size(), 2u);
    EXPECT_EQ(View('A').state, PieceViewState::Placed);
    EXPECT_TRUE(board['A'].isReady());
    EXPECT_EQ(gameCamera->gameView(), gameView);
}

TEST_F(BoardViewTest, ReloadDestroysTheOldViewsAndEmptiesTheActivePieces) {
    LoadBoard({"A.B"});
    // A weak reference can still be asked after the object has been destroyed, which a plain
    // pointer could not.
    engine::Weak<PieceView> oldA = &View('A');
    gameView->SetActivePiece(View('B'));

    // Moving the first board out keeps its models alive while Load takes down the views that point
    // at them.
    Board first = std::move(board);
    LoadBoard({"C"});
    EXPECT_FALSE(gameView->hasActivePiece());
    ASSERT_EQ(gameView->pieces().size(), 1u);
    EXPECT_EQ(gameView->pieces()[0]->model, &board['C']);
    engine.Step();
    EXPECT_FALSE(oldA.IsAlive());
}

TEST_F(BoardViewTest, ActivePiecesKeepPickUpOrder) {
    LoadBoard({"A.B.C"});
    int activated = 0;
    int cleared = 0;
    auto s1 = gameView->onPieceActivate.Subscribe([&](PieceView&) { ++activated; });
    auto s2 = gameView->onPieceCleared.Subscribe([&](PieceView&) { ++cleared; });

    // Order 0 means the piece is not held. Held pieces count from 1.
    EXPECT_EQ(gameView->GetPieceOrder(View('A')), 0);
    // Clearing a piece that is not held raises no event.
    gameView->ClearActivePiece(View('A'));
    EXPECT_EQ(cleared, 0);

    gameView->SetActivePiece(View('A'));
    // Activating a held piece again neither raises the event nor gives it a new place, so four
    // calls make three activations.
    gameView->SetActivePiece(View('A'));
    gameView->SetActivePiece(View('B'));
    gameView->SetActivePiece(View('C'));
    EXPECT_EQ(activated, 3);
    EXPECT_FALSE(board['A'].isReady());
    EXPECT_EQ(gameView->GetPieceOrder(View('C')), 3);

    // Taking B out of the middle closes the gap: A stays 1 and C moves from 3 to 2.
    gameView->ClearActivePiece(View('B'));
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(gameView->GetPieceOrder(View('A')), 1);
    EXPECT_EQ(gameView->GetPieceOrder(View('C')), 2);
}

TEST_F(BoardViewTest, RemovingAHeldPieceLeavesNoActivePieceBehind) {
    LoadBoard({"A.B"});
    PieceView& a = View('A');
    engine::Weak<PieceView> weak = &a;
    gameView->SetActivePiece(a);

    board['A'].Remove();  // the graph raises its removal

    EXPECT_FALSE(gameView->hasActivePiece());
    // The lookup forgets the piece at once, although its object lives on until the step below.
    EXPECT_EQ(gameView->GetView(&board['A']), nullptr);
    ASSERT_EQ(gameView->pieces().size(), 1u);
    engine.Step();
    EXPECT_FALSE(weak.IsAlive());
    // The model outlives its view, so its tile can still be used as a key and must find nothing.
    EXPECT_EQ(gameView->GetView(board['A'].GetTileModels()[0]), nullptr);
}

TEST_F(BoardViewTest, ConversionsBetweenScreenWorldBoardAndGrid) {
    // The board sits off the origin; the camera looks at the origin.
    gameView->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    LoadBoard({"A"});
    struct Case {
        engine::Vector2 screen;
        engine::Vector3 world;
        engine::Vector3 local;
        Coord cell;
    };
    // Screen y grows upwards, and so does world y, while rows count downwards. In the last case
    // the pixel lies at world (2.4, -1.6), and taking away the board's (1, 2) leaves local (1.4,
    // -3.6). The nearest cell corner is (1, -4), which is row 4, column 1.
    const Case cases[] = {
        {{270, 480}, {0, 0, 0}, {-1, -2, 0}, {2, -1}},
        {{366, 576}, {1, 1, 0}, {0, -1, 0}, {1, 0}},
        {{270 + 96 * 2.4f, 480 - 96 * 1.6f}, {2.4f, -1.6f, 0}, {1.4f, -3.6f, 0}, {4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.ToString());
        const engine::Vector3 world = gameView->ScreenToWorldSpace(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        EXPECT_NEAR(world.z, 0.0f, 1e-4f);
        const engine::Vector3 local = gameView->ScreenToLocalSpace(c.screen);
        EXPECT_NEAR(local.x, c.local.x, 1e-4f);
        EXPECT_NEAR(local.y, c.local.y, 1e-4f);
        EXPECT_EQ(gameView->LocalToCoord(local), c.cell);
        EXPECT_EQ(gameView->WorldToCoord(world), c.cell);
        const engine::Vector3 back = gameView->LocalToWorld(local);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        const engine::Vector3 cellWorld = gameView->CoordToWorld(c.cell);
        // A column moves right from the board's x of 1 and a row moves down from its y of 2, so
        // {4, 1} starts at (2, -2).
        EXPECT_NEAR(cellWorld.x, 1.0f + c.cell.col, 1e-4f);
        EXPECT_NEAR(cellWorld.y, 2.0f - c.cell.row, 1e-4f);
    }
}

TEST_F(BoardViewTest, ScreenRayMissingTheBoardGivesZero) {
    LoadBoard({"A"});
    // Turned edge-on to the camera (its forward axis becomes x exactly): the
    // ray runs along the board's plane.
    gameView->transform()->SetRotation(engine::Quaternion(0.5f, 0.5f, 0.5f, 0.5f));
    const engine::Vector3 p = gameView->ScreenToWorldSpace({300, 500});
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, 0.0f);
    // Behind the camera.
    gameView->transform()->SetRotation(engine::Quaternion::identity());
    gameView->transform()->SetPosition({0.0f, 0.0f, -20.0f});
    // A hit on this board would report its own z of -20, so 0 shows that the miss was noticed.
    EXPECT_EQ(gameView->ScreenToWorldSpace({300, 500}).z, 0.0f);
}

TEST_F(BoardViewTest, CheckBoundsAgainstAWorldRect) {
    LoadBoard({"A"});
    const TileGraph& graph = board.graph();
    const engine::Vector3 topLeft(-3, 3, 0);
    const engine::Vector3 bottomRight(3, -3, 0);
    // The result is a set of side flags, and 0 means that no side is crossed. The rect reaches 3
    // units each way from the origin, so starting at -5 crosses the top and left, and 5 crosses
    // the bottom and right.
    EXPECT_EQ(TarnWickUtil::CheckBounds(graph, {-1, -1}, {2, 2}, topLeft, bottomRight), 0);
    EXPECT_EQ(TarnWickUtil::CheckBounds(graph, {-5, -5}, {2, 2}, topLeft, bottomRight),
              TarnWickUtil::Up | TarnWickUtil::Left);
    EXPECT_EQ(TarnWickUtil::CheckBounds(graph, {0, 0}, {5, 5}, topLeft, bottomRight),
              TarnWickUtil::Down | TarnWickUtil::Right);

    engine::Vector3 tl, br;
    // With the pivot at the top-left corner the rect hangs right and down from the origin, so the
    // corners become (0, 0) and (5.625, -10). This shows that the bounds take the pivot into
    // account.
    safeZone->SetPivot({0.0f, 1.0f});
    TarnWickUtil::GetUIRectBounds(*safeZone, tl, br);
    EXPECT_NEAR(tl.x, 0.0f, 1e-5f);
    EXPECT_NEAR(tl.y, 0.0f, 1e-5f);
    EXPECT_NEAR(br.x, 5.625f, 1e-5f);
    EXPECT_NEAR(br.y, -10.0f, 1e-5f);
}

}  // namespace
}  // namespace boardtest
