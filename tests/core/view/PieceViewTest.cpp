/*
 * Drives piece views through pick up, drag, release and landing on a small board and checks the
 * view, the model and the tile map at each stage. A press lifts the piece, a release picks the
 * landing cell and updates the model's coordinate at once, and frames stepped afterwards carry the
 * view there and mark the model ready. Most tests send presses straight to a piece, while the last
 * one goes through injected touches and an event system. Frames advance only through `engine.Step`
 * and `engine.RunFor`, so what is expected right after a release differs from what is expected a
 * frame later.
 */
#include <gtest/gtest.h>

#include "core/view/BoardViewFixture.h"
#include "core/view/TileView.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"

namespace boardtest {
namespace {

class PieceDragTest : public BoardViewTest {
protected:
    void SetUp() override {
        BoardViewTest::SetUp();
        LoadBoard({"A..", "...", "..B"}, {-1, -1});  // A at (-1, -1), B at (1, 1); limits rows +-4, cols +-2
    }
    // Picks A up at its cell and lets go over `cell`.
    void DragAndDrop(PieceView& piece, Coord from, Coord cell) {
        // The frame between drag and release lets the held piece catch up with the pointer, so the
        // glide starts from the drop point and not from the cell it was picked up at.
        Press(piece, ScreenOfCell(from));
        DragTo(piece, ScreenOfCell(cell));
        engine.Step();
        Release(piece, ScreenOfCell(cell));
    }
};

TEST_F(PieceDragTest, DropOnAFreeCellGlidesThereAndMarksTheModelReady) {
    auto& a = static_cast<TestPieceView&>(View('A'));
    Press(a, ScreenOfCell({-1, -1}));
    EXPECT_EQ(a.state, PieceViewState::Active);
    EXPECT_TRUE(gameView->hasActivePiece());
    EXPECT_EQ(board.graph().GetTile({-1, -1}), nullptr);  // lifted out of the tile map

    DragTo(a, ScreenOfCell({0, 1}));
    engine.Step();  // the held piece follows the pointer after the camera's update
    // Columns run along x and rows run down against y, so cell (0, 1) is at local (1, 0) and cell
    // (-1, -1) is at (-1, 1).
    EXPECT_NEAR(a.localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(a.localPosition().y, 0.0f, 1e-4f);

    // Only the increase is checked, so ready calls made while the board loaded do not matter.
    const int readyBefore = board['A'].readyCalls;
    Release(a, ScreenOfCell({0, 1}));
    EXPECT_EQ(a.state, PieceViewState::Placing);
    // The model takes its new cell on release, while readiness waits for the view to land.
    EXPECT_EQ(board['A'].puzzleCoord, Coord(0, 1));
    EXPECT_FALSE(board['A'].isReady());
    EXPECT_EQ(gameView->GetPieceOrder(a), 1);  // drawn above resting pieces until it lands

    engine.Step();
    EXPECT_EQ(a.state, PieceViewState::Placed);
    EXPECT_TRUE(board['A'].isReady());
    EXPECT_EQ(board['A'].readyCalls, readyBefore + 1);
    EXPECT_FALSE(gameView->hasActivePiece());
    // Each pair reads new state, then old state. Only the last three are compared, which leaves
    // out changes from loading.
    const std::vector<std::pair<PieceViewState, PieceViewState>> expected = {
        {PieceViewState::Active, PieceViewState::Placed},
        {PieceViewState::Placing, PieceViewState::Active},
        {PieceViewState::Placed, PieceViewState::Placing}};
    EXPECT_EQ(std::vector(a.stateChanges.end() - 3, a.stateChanges.end()), expected);
}

TEST_F(PieceDragTest, DropBeyondTheLimitsLandsInsideThemAtThePlacementSpeed) {
    PieceView& a = View('A');
    DragAndDrop(a, {-1, -1}, {0, 6});
    const Coord landed = board['A'].puzzleCoord;
    EXPECT_TRUE(board.graph().isInBounds(landed));  // the search stays inside the limits (cols up to 2)
    // The exact cell is left open; it only has to lie on the side of the board towards the drop.
    EXPECT_GE(landed.col, 1);

    const engine::Vector3 start = a.placeStart();
    const engine::Vector3 target = gameView->CoordToLocal(landed);
    const float distance = (target - start).magnitude();
    // The glide runs at 25 units a second, so a distance of 4 takes 0.16 seconds.
    EXPECT_NEAR(a.placeDuration(), distance / 25.0f, 1e-5f);
    // Guards the next step: at 0.1 seconds or less, a 0.05 second frame would no longer be clearly
    // in mid glide.
    ASSERT_GT(a.placeDuration(), 0.1f);

    engine.Step(0.05f);
    const float travelled = (a.localPosition() - start).magnitude();
    // 25 units a second for 0.05 seconds is 1.25 units from the start.
    EXPECT_NEAR(travelled, 25.0f * 0.05f, 1e-3f);
    EXPECT_EQ(a.state, PieceViewState::Placing);
    EXPECT_FALSE(board['A'].isReady());

    // A whole duration on top of the 0.05 seconds already run is sure to pass the end of the
    // glide.
    engine.RunFor(a.placeDuration());
    EXPECT_EQ(a.state, PieceViewState::Placed);
    EXPECT_NEAR((a.localPosition() - target).magnitude(), 0.0f, 1e-5f);
    EXPECT_TRUE(board['A'].isReady());
}

TEST_F(PieceDragTest, DropOnAnOccupiedCellTakesAFreeCellNearby) {
    DragAndDrop(View('A'), {-1, -1}, {1, 1});
    const Coord landed = board['A'].puzzleCoord;
    EXPECT_NE(landed, Coord(1, 1));
    // Row and column steps are added up: (0, 1) is 1 away from the drop cell and (0, 0) is 2 away.
    EXPECT_LE(std::abs(landed.row - 1) + std::abs(landed.col - 1), 2);
    EXPECT_EQ(board['B'].puzzleCoord, Coord(1, 1));
    EXPECT_EQ(board.graph().GetTile({1, 1})->piece(), &board['B']);
}

TEST_F(PieceDragTest, ForbiddenMoveGoesBackToWhereThePieceWas) {
    // Only the starting cell is allowed, so the free cell (0, 1) is refused and no other cell can
    // be taken instead.
    board.model->allow = [](PieceModel&, Coord c) { return c == Coord(-1, -1); };
    PieceView& a = View('A');
    DragAndDrop(a, {-1, -1}, {0, 1});
    EXPECT_EQ(board['A'].puzzleCoord, Coord(-1, -1));
    engine.RunFor(0.5f);
    EXPECT_EQ(a.state, PieceViewState::Placed);
    EXPECT_NEAR(a.localPosition().x, -1.0f, 1e-5f);
    EXPECT_NEAR(a.localPosition().y, 1.0f, 1e-5f);
    EXPECT_EQ(board.graph().GetTile({-1, -1})->piece(), &board['A']);
}

TEST_F(PieceDragTest, DropOnItsOwnCellIsPlacedOnTheNextFrame) {
    PieceView& a = View('A');
    Press(a, ScreenOfCell({-1, -1}));
    Release(a, ScreenOfCell({-1, -1}));
    // With no drag there is no distance to cover, yet landing still happens in the frame update
    // and not inside the release.
    EXPECT_EQ(a.placeDuration(), 0.0f);
    engine.Step();
    EXPECT_EQ(a.state, PieceViewState::Placed);
    EXPECT_TRUE(board['A'].isReady());
}

TEST_F(PieceDragTest, PickUpIsRefusedWhenThePieceMayNotMove) {
    struct Case {
        const char* name;
        // Runs after the board is reloaded and looks up its piece at that moment, so it acts on
        // the new board and not on a former one.
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"board complete", [this] { board.model->Complete(); }},
        {"model not ready", [this] { board['A'].SetReady(false); }},
        {"interaction off", [this] { View('A').allowInteraction = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case undoes what the case before it arranged.
        LoadBoard({"A..", "...", "..B"}, {-1, -1});
        c.arrange();
        Press(View('A'), ScreenOfCell({-1, -1}));
        EXPECT_NE(View('A').state, PieceViewState::Active);
        EXPECT_FALSE(gameView->hasActivePiece());
        Release(View('A'), ScreenOfCell({0, 1}));  // a release while not held does nothing
        EXPECT_EQ(board['A'].puzzleCoord, Coord(-1, -1));
    }
}

TEST_F(PieceDragTest, TwoHeldPiecesEachBecomeReadyOnTheirOwnArrival) {
    PieceView& a = View('A');
    PieceView& b = View('B');
    Press(a, ScreenOfCell({-1, -1}));
    Press(b, ScreenOfCell({1, 1}));
    // B was picked up second and is drawn above A; once A has landed, B's order falls back to 1.
    EXPECT_EQ(gameView->GetPieceOrder(b), 2);
    Release(a, ScreenOfCell({-1, -1}));
    engine.Step();
    EXPECT_TRUE(board['A'].isReady());
    // A's landing must not mark B ready, as B is still held.
    EXPECT_FALSE(board['B'].isReady());
    EXPECT_EQ(gameView->GetPieceOrder(b), 1);
    Release(b, ScreenOfCell({1, 1}));
    engine.Step();
    EXPECT_TRUE(board['B'].isReady());
    EXPECT_FALSE(gameView->hasActivePiece());
}

TEST_F(PieceDragTest, HeldPieceStaysUnderAStillFingerWhileTheCameraScrolls) {
    PieceView& a = View('A');
    const engine::Vector2 finger(10.0f, 480.0f);  // inside the left edge band
    Press(a, ScreenOfCell({-1, -1}));
    DragTo(a, finger);
    const float panBefore = gameCamera->pan().x;
    // No pointer event is sent during this time, so the piece has to be repositioned as the camera
    // moves, not just when the finger does.
    engine.RunFor(0.5f);
    EXPECT_LT(gameCamera->pan().x, panBefore - 0.5f);

    // The grab point stays under the finger.
    const engine::Vector3 grabWorld = gameView->LocalToWorld(a.localPosition() + a.pieceGrabOffset);
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(grabWorld);
    EXPECT_NEAR(onScreen.x, finger.x, 0.05f);
    EXPECT_NEAR(onScreen.y, finger.y, 0.05f);
}

TEST_F(PieceDragTest, MergedTilesMoveToTheReceivingView) {
    LoadBoard({"AB.", "C.."});
    PieceView& a = View('A');
    // Tile pointers are taken before the merge, since the views of B and C are gone from the game
    // view after it while their tiles live on under A.
    TileView* bTile = View('B').tiles()[0];
    TileView* cTile = View('C').tiles()[0];
    TileView* aTile = a.tiles()[0];

    board['A'].Merge({&board['B'], &board['C']});

    ASSERT_EQ(a.tiles().size(), 3u);
    // The receiver's own tile stays first and the others follow in the order of the merge list.
    EXPECT_EQ(a.tiles()[0], aTile);
    EXPECT_EQ(a.tiles()[1], bTile);
    EXPECT_EQ(a.tiles()[2], cTile);
    EXPECT_EQ(bTile->piece(), &a);
    EXPECT_EQ(bTile->transform()->parent(), a.transform());
    EXPECT_EQ(a.state, PieceViewState::Placed);
    EXPECT_EQ(gameView->pieces().size(), 1u);  // the emptied views left with their models
}

TEST_F(PieceDragTest, TileLookupBySpace) {
    LoadBoard({"AB"});
    PieceView& a = View('A');
    EXPECT_EQ(a.GetTileView({0, 0}, CoordSpace::Piece), a.tiles()[0]);
    // Piece space counts from the piece itself, and A has just one tile. The same coordinate in
    // puzzle space is a board cell, so asking A finds B's tile.
    EXPECT_EQ(a.GetTileView({0, 1}, CoordSpace::Piece), nullptr);
    EXPECT_EQ(a.GetTileView({0, 1}, CoordSpace::Puzzle), View('B').tiles()[0]);
}

}  // namespace
}  // namespace boardtest

namespace boardtest {
namespace {

// Touch input through the event system: the piece takes the gesture, the
// camera leaves it alone.
TEST_F(PieceDragTest, InjectedTouchDragsThePieceNotTheView) {
    auto* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::ui::EventSystem>();
    engine.Step();
    PieceView& a = View('A');

    const engine::Vector2 from = ScreenOfCell({-1, -1});
    const engine::Vector2 to = ScreenOfCell({0, 1});
    engine::Input::InjectTouchBegan(0, from);
    engine.Step();
    EXPECT_EQ(a.state, PieceViewState::Active);
    // Moves by quarters of the way, one per frame, with the last (i = 4) exactly on the target.
    for (int i = 1; i <= 4; ++i) {
        engine::Input::InjectTouchMoved(0, from + (to - from) * (i / 4.0f));
        engine.Step();
    }
    EXPECT_NEAR(a.localPosition().x, 1.0f, 1e-3f);
    engine::Input::InjectTouchEnded(0, to);
    engine.RunFor(0.2f);
    EXPECT_EQ(board['A'].puzzleCoord, Coord(0, 1));
    EXPECT_EQ(a.state, PieceViewState::Placed);
    EXPECT_TRUE(board['A'].isReady());
    // Any pan at all would mean the camera had also acted on the gesture.
    EXPECT_FLOAT_EQ(gameCamera->pan().x, 0.0f);
    EXPECT_FLOAT_EQ(gameCamera->pan().y, 0.0f);
}

}  // namespace
}  // namespace boardtest
