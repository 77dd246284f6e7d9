// Dropping pieces: snapping beside a neighbour, shoving pieces in the way, the
// drag clamp and the drop guides.

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/view/BoardFixture.h"
#include "gameplay/view/ZLXBoardSounds.h"

using namespace zelto;

namespace boardzlx {
namespace {

using testsupport::RecordBuilder;

engine::json::OrderedJson Pieces() {
    // Six pieces 5 columns wide; no two of them spell a word side by side in the tests below.
    RecordBuilder b;
    b.Add({"ABCD EFGH IJKL", "AB|CD EF|GH IJ|KL", {}, "", ""});
    return b.Build();
}

class SnapTest : public BoardTest {
protected:
    // Drags a piece by its origin cell and lets go over `cell`.
    void Drop(ZLXPieceView& piece, Coord cell) {
        const Coord from = piece.model->puzzleCoord;
        Press(piece, ScreenOfCell(from));
        DragTo(piece, ScreenOfCell(cell));
        engine.Step();
        Release(piece, ScreenOfCell(cell));
    }
    void Settle() {
        engine.RunUntil([this] { return !view->hasActivePiece(); }, 3.0f);
        engine.Step();
    }
};

TEST_F(SnapTest, APieceDroppedNearAnotherSnapsDirectlyBesideIt) {
    struct Case {
        const char* name;
        Coord dropAt;    // where the dragged piece GH is let go
        Coord expected;  // where it lands
    };
    // AB stands at (10, -10) and spans columns -10..-6; its right end lies at column -5.
    const Case cases[] = {
        {"left end near AB's right end", {11, -4}, {10, -5}},
        {"right end near AB's left end", {9, -16}, {10, -15}},
        {"out of reach: no snap", {12, 4}, {12, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LoadRecord(Pieces());
        SpawnAll();
        ZLXPieceView* ab = View("AB");
        ZLXPieceView* cd = View("GH");
        ASSERT_TRUE(ab && cd);
        Place(*ab, {10, -10});
        Place(*cd, {18, 8});
        Drop(*cd, c.dropAt);
        Settle();
        EXPECT_EQ(cd->model->puzzleCoord, c.expected);
        EXPECT_EQ(cd->state, PieceViewState::Placed);
        EXPECT_TRUE(cd->model->isReady());
        EXPECT_EQ(cd->placementSpeed, config->puzzlePieces.placementSpeed);
        TearDown();
    }
    SetUp();  // for the fixture's own TearDown
}

TEST_F(SnapTest, AnInjectedTouchDragSnapsThePieceBesideItsNeighbour) {
    auto* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::ui::EventSystem>();
    LoadRecord(Pieces());
    SpawnAll();
    ZLXPieceView* ab = View("AB");
    ZLXPieceView* gh = View("GH");
    Place(*ab, {0, -10});
    Place(*gh, {0, 5});
    engine.Step();
    const engine::Vector2 from = ScreenOfCell({2, 7});  // inside GH's body
    const engine::Vector2 to = ScreenOfCell({3, -2});   // GH's origin over (1, -4), its left end near AB's right end
    engine::Input::InjectTouchBegan(0, from);
    engine.Step();
    ASSERT_EQ(gh->state, PieceViewState::Active);
    for (int i = 1; i <= 6; ++i) {
        engine::Input::InjectTouchMoved(0, from + (to - from) * (static_cast<float>(i) / 6.0f));
        engine.Step();
    }
    engine::Input::InjectTouchEnded(0, to);
    Settle();
    EXPECT_EQ(gh->model->puzzleCoord, Coord(0, -5));
    EXPECT_EQ(gh->state, PieceViewState::Placed);
    engine::DestroyImmediate(events);
}

// Side by side, each piece's border collider reaches over its neighbour's
// edge: a press inside a piece's body takes that piece, whichever came first.
TEST_F(SnapTest, APressInsideAPieceTakesItAndNotTheNeighbourWhoseBorderReachesOver) {
    auto* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::ui::EventSystem>();
    LoadRecord(Pieces());
    SpawnAll();
    ZLXPieceView* ab = View("AB");
    ZLXPieceView* gh = View("GH");
    Place(*ab, {0, -10});  // columns -10..-6
    Place(*gh, {0, -5});   // columns -5..-1
    engine.Step();
    const struct {
        const char* name;
        Coord cell;
        ZLXPieceView* pressed;
        ZLXPieceView* other;
    } cases[] = {{"AB by its right edge", {2, -6}, ab, gh}, {"GH by its left edge", {2, -5}, gh, ab}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector2 at = ScreenOfCell(c.cell);
        engine::Input::InjectTouchBegan(0, at);
        engine.Step();
        EXPECT_EQ(c.pressed->state, PieceViewState::Active);
        EXPECT_NE(c.other->state, PieceViewState::Active);
        engine::Input::InjectTouchEnded(0, at);
        Settle();
    }
    engine::DestroyImmediate(events);
}

TEST_F(SnapTest, EqualDistancesPreferTheLeftEndScan) {
    LoadRecord(Pieces());
    SpawnAll();
    ZLXPieceView* ab = View("AB");
    ZLXPieceView* cd = View("GH");
    ZLXPieceView* ef = View("KL");
    // A gap of exactly one piece between AB and EF: dropped into it, GH is as near to both.
    Place(*ab, {10, -10});
    Place(*ef, {10, 0});
    Place(*cd, {18, 8});
    const auto candidates = [&] {
        cd->SetLocalPosition(view->CoordToLocal({10, -5}));
        return cd->GetSnapCandidates();
    }();
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_TRUE(candidates.front().isLeft);
    EXPECT_EQ(candidates.front().targetPiece, ab);
    EXPECT_FLOAT_EQ(candidates[0].distance, candidates[1].distance);
}

TEST_F(SnapTest, HeldAndConsumedPiecesAreNoSnapTargets) {
    LoadRecord(Pieces());
    SpawnAll();
    ZLXPieceView* ab = View("AB");
    ZLXPieceView* cd = View("GH");
    Place(*ab, {10, -10});
    Place(*cd, {10, -4});
    EXPECT_FALSE(cd->GetSnapCandidates().empty());
    ab->isRemovedFromPlay = true;
    EXPECT_TRUE(cd->GetSnapCandidates().empty());
    ab->isRemovedFromPlay = false;
    ab->state = PieceViewState::Active;
    EXPECT_TRUE(cd->GetSnapCandidates().empty());
    ab->state = PieceViewState::Placed;
    for (const auto& c : ab->GetSnapCandidates()) EXPECT_NE(c.targetPiece, ab);
}

TEST_F(SnapTest, ASnappedDropShovesThePieceInTheWayWhichSnapsBesideThePusher) {
    std::vector<ZLXBoardSound> sounds;
    ZLXBoardSounds::SetPlayer([&](ZLXBoardSound s) { sounds.push_back(s); });
    LoadRecord(Pieces());
    SpawnAll();
    ZLXPieceView* ab = View("AB");
    ZLXPieceView* cd = View("GH");
    ZLXPieceView* ef = View("KL");
    Place(*ab, {10, -10});
    Place(*ef, {10, -3});  // stands where GH will snap
    Place(*cd, {18, 8});
    sounds.clear();
    Drop(*cd, {11, -4});
    // The pushed piece glides at the shove speed, the pusher at its own.
    EXPECT_EQ(ef->placementSpeed, config->puzzlePieces.placementShoveSpeed);
    EXPECT_EQ(ef->state, PieceViewState::Placing);
    Settle();
    EXPECT_EQ(cd->model->puzzleCoord, Coord(10, -5));
    EXPECT_EQ(ef->model->puzzleCoord, Coord(10, 0));  // directly right of GH
    EXPECT_FALSE(cd->isDropped || cd->isShove || ef->isDropped || ef->isShove);
    // The body went back to its place within the drop.
    EXPECT_NEAR(cd->pieceBody->localPosition().x, 0.0f, 1e-5);
    // Only the dragged piece plays a drop sound.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), ZLXBoardSound::Drop), 1);
    ZLXBoardSounds::SetPlayer({});
}

TEST_F(SnapTest, ADropWithoutSnapOntoAPieceShovesNothing) {
    LoadRecord(Pieces());
    SpawnAll();
    ZLXPieceView* ab = View("AB");
    ZLXPieceView* cd = View("GH");
    Place(*ab, {10, 0});
    Place(*cd, {18, 8});
    config->puzzlePieces.snapThreshold = 0.1f;
    Drop(*cd, {10, 1});
    Settle();
    EXPECT_EQ(ab->model->puzzleCoord, Coord(10, 0));
    EXPECT_NE(cd->model->puzzleCoord, Coord(10, 1));
    std::vector<Tarnwick::ZeltoCore::PieceModel*> overlaps;
    model->tileGraph()->CheckOverlap(*cd->model, cd->model->puzzleCoord, overlaps);
    EXPECT_EQ(std::count(overlaps.begin(), overlaps.end(), ab->model), 0);
}

TEST_F(SnapTest, NoPieceCanBePickedUpWhileTheBoardIsNotPlaying) {
    LoadRecord(Pieces(), false);
    engine.Step();
    ZLXPieceView* ab = View("AB");
    ab->model->SetReady(true);
    ab->state = PieceViewState::Placed;
    ASSERT_FALSE(view->isPlaying());
    EXPECT_FALSE(ab->AllowInteraction());
    Press(*ab, ScreenOfCell(ab->model->puzzleCoord));
    EXPECT_NE(ab->state, PieceViewState::Active);
}

TEST_F(SnapTest, ADraggedPieceStaysInsideTheLimitsAndNotesThePhraseView) {
    LoadRecord(Pieces());
    SpawnAll();
    ZLXPieceView* ab = View("AB");
    Place(*ab, {10, -10});
    const engine::Vector3 tl = view->limitsTopLeft();
    const engine::Vector3 br = view->limitsBottomRight();
    ASSERT_LT(tl.x, br.x);
    Press(*ab, ScreenOfCell({10, -10}));
    EXPECT_FALSE(ab->isDraggingOverPhraseView);
    // Far above the top limit: the top edge stays on the limit.
    ab->SetLocalPosition({-10.0f, tl.y + 30.0f, 0.0f});
    ab->OnUpdatePosition();
    EXPECT_TRUE(ab->isDraggingOverPhraseView);
    EXPECT_NEAR(ab->localPosition().y, tl.y, 1e-4);
    // Past the right and bottom limits: the far edges stay on them.
    ab->SetLocalPosition({br.x + 10.0f, br.y - 10.0f, 0.0f});
    ab->OnUpdatePosition();
    EXPECT_NEAR(ab->localPosition().x + 5.0f, br.x, 1e-4);
    EXPECT_NEAR(ab->localPosition().y - 5.0f, br.y, 1e-4);
    EXPECT_FALSE(ab->isDraggingOverPhraseView);
}

engine::json::OrderedJson Good() {
    RecordBuilder b;
    b.Add({"GOOD LUCK", "GO|OD LU|CK", {}, "", ""});
    return b.Build();
}

TEST_F(SnapTest, DraggingOverThePhraseViewMarksANeighbourInTheEarlyPuzzles) {
    fakes->level.packIndex = 0;
    fakes->level.puzzleIndex = 3;
    LoadRecord(Good());
    SpawnAll();
    ZLXPieceView* go = View("GO");
    ZLXPieceView* od = View("OD");
    Place(*go, {10, -10});
    Place(*od, {18, 8});
    Press(*od, ScreenOfCell({18, 8}));
    od->SetLocalPosition({0.0f, view->limitsTopLeft().y + 3.0f, 0.0f});
    od->OnUpdatePosition();
    // OD continues GO: GO shows its guide on the right, where OD would join it.
    EXPECT_TRUE(od->isDropHintSource);
    EXPECT_TRUE(go->isDropHintTarget);
    EXPECT_TRUE(go->dropGuideRight->gameObject()->activeSelf());
    EXPECT_FALSE(go->dropGuideLeft->gameObject()->activeSelf());
    EXPECT_TRUE(go->isSourcePieceDraggingOverPhraseView());
    // Moving back below the phrase view keeps the guide; the drop ends it.
    od->SetLocalPosition({0.0f, 0.0f, 0.0f});
    od->OnUpdatePosition();
    EXPECT_TRUE(go->dropGuideRight->gameObject()->activeSelf());
    Release(*od, ScreenOfCell({18, 8}));
    EXPECT_FALSE(od->isDropHintSource);
    EXPECT_FALSE(go->isDropHintTarget);
    EXPECT_FALSE(go->dropGuideRight->gameObject()->activeSelf());
}

TEST_F(SnapTest, NoGuideOutsideTheEarlyPuzzlesOrOnAPieceThatIsNotPlaced) {
    LoadRecord(Good());  // pack 3: no guides
    SpawnAll();
    ZLXPieceView* go = View("GO");
    ZLXPieceView* od = View("OD");
    Place(*go, {10, -10});
    Place(*od, {18, 8});
    Press(*od, ScreenOfCell({18, 8}));
    od->SetLocalPosition({0.0f, view->limitsTopLeft().y + 3.0f, 0.0f});
    od->OnUpdatePosition();
    EXPECT_TRUE(od->isDraggingOverPhraseView);
    EXPECT_FALSE(go->isDropHintTarget);

    go->state = PieceViewState::Placing;
    go->SetDropTarget(true, od);
    EXPECT_FALSE(go->isDropHintTarget);
    EXPECT_FALSE(go->dropGuideRight->gameObject()->activeSelf());
}

}  // namespace
}  // namespace boardzlx
