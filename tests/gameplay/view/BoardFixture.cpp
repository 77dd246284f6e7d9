/*
 * Builds a playable board around the stepped engine and takes it down again: global settings
 * first, then the camera, the safe zone and the view that points at both. LoadRecord parses a
 * record into the model, loads it into the view and lays the pieces out in a grid, after which
 * SpawnAll steps the engine until the spawning has ended. A piece's cell lives both in the model's
 * tile graph and in the view's local position, so LoadRecord and Place write the two together.
 */
#include "gameplay/view/BoardFixture.h"

#include "config/AppConfig.h"
#include "core/camera/GameCameraContext.h"
#include "core/camera/GameCameraSettings.h"
#include "core/view/SpriteSortingLayers.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "gameplay/view/ZLXBoardTemplates.h"
#include "support/GameStandIn.h"
#include "utility/Services.h"

using namespace zelto;

namespace boardzlx {

void BoardTest::SetUp() {
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetDpi(96.0f);
    engine::SortingLayers::Reset();
    engine::SortingLayers::SetOrder({"Default", "PiecePlaced", "PiecePlacing", "PieceActive", "PieceFX"});
    Tarnwick::ZeltoCore::SpriteSortingLayers::Unload();
    auto config = std::make_unique<AppConfig>();
    config->puzzlePieces.spawnFlash.duration = 0.2f;
    config->puzzlePieces.completeFlash.duration = 0.3f;
    config->puzzlePieces.completeFlash.flashCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    config->puzzlePieces.snapThreshold = 3.0f;
    config->puzzlePieces.snapTutorialThreshold = 3.0f;
    // Taken before the move, since the local pointer gives the object up to AppConfig there. The
    // pointer stays usable until TearDown unloads AppConfig.
    this->config = config.get();
    AppConfig::Set(std::move(config));
    auto settings = std::make_unique<Tarnwick::ZeltoCore::GameCameraSettings>();
    settings->resetZoomCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    settings->resetPanCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    settings->snapZoomDropoff = engine::AnimationCurve::Linear(0, 0, 1, 1);
    Tarnwick::ZeltoCore::GameCameraSettings::Set(std::move(settings));
    Tarnwick::ZeltoCore::IGameCameraContext::Install(nullptr);
    fakes = std::make_unique<testsupport::GameplayFakes>();
    // Chapter 0 holds the tutorial puzzles, so the fixture starts in another one; a test that
    // wants the tutorial sets packIndex to 0 before it loads.
    fakes->level.packIndex = 3;
    testsupport::PuzzleDriver::InstallGame(testsupport::PuzzleDriver::Options{});

    cameraRoot = engine::GameObject::Create("Board camera");
    auto* offset = engine::GameObject::Create("Offset", cameraRoot);
    offset->transform()->SetLocalPosition({0, 0, -10});
    camera = offset->AddComponent<engine::Camera>();
    camera->orthographicSize = 30.0f;
    gameCamera = cameraRoot->AddComponentWith<Tarnwick::ZeltoCore::GameCamera>([&](Tarnwick::ZeltoCore::GameCamera& c) {
        c.cameraOffset = offset->transform();
        c.camera = camera;
    });

    auto* zoneObject = engine::GameObject::Create<engine::ui::RectTransform>("Safe zone");
    safeZone = static_cast<engine::ui::RectTransform*>(zoneObject->transform());
    // The camera sees 60 units by 540 / 16 = 33.75, so the zone leaves 5 units free above and
    // below and 1.875 at either side.
    safeZone->SetSizeDelta({30.0f, 50.0f});

    auto* board = engine::GameObject::Create("Board");
    view = board->AddComponentWith<ZLXGameView>([&](ZLXGameView& v) {
        v.tileViewTemplate = ZLXBoardTemplates::TileTemplate();
        v.pieceViewTemplate = ZLXBoardTemplates::PieceTemplate();
        v.playZoneSize.playArea.size = {30.0f, 50.0f};
        v.playZoneSize.safeZone = safeZone;
        v.safeZoneSource = safeZone;
        v.boardCamera = gameCamera;
        // The host refers to the model member itself, which is still null here, so a model parsed
        // later reaches the view without another hookup.
        v.host = &host;
    });
    engine.Step();
}

void BoardTest::TearDown() {
    // The view goes first, while the camera, safe zone and model it points at still exist.
    if (view) engine::DestroyImmediate(view->gameObject());
    view = nullptr;
    if (cameraRoot) engine::DestroyImmediate(cameraRoot);
    if (safeZone) engine::DestroyImmediate(safeZone->gameObject());
    model.reset();
    fakes.reset();
    testsupport::GameStandIn().running = false;
    Services::Install<IZLXPieceLabel>(nullptr);
    AppConfig::Unload();
    Tarnwick::ZeltoCore::GameCameraSettings::Unload();
    Tarnwick::ZeltoCore::SpriteSortingLayers::Unload();
    engine::SortingLayers::Reset();
}

void BoardTest::LoadRecord(const engine::json::OrderedJson& record, bool run) {
    pack.entry = ZLXPuzzleEntryInfo{"classic_4", ZLXGameMode::Classic};
    pack.content.clear();
    pack.content.push_back(std::make_shared<const engine::json::OrderedJson>(record));
    model = ZLXGameModel::Parse(&pack, 0, 0);
    ASSERT_TRUE(model);
    // A fixed seed, set before the load, makes the graph's random draws repeat from run to run.
    model->tileGraph()->random.Seed(5);
    view->LoadPuzzle(ZLXGameView::LoadType::Clue, false, nullptr);
    // Well apart, three to a row, in the upper half of the board, before any of them spawns.
    auto& graph = *model->tileGraph();
    // All pieces leave the graph before the first one is set, because a new cell may lie under a
    // piece that has not moved yet.
    for (auto* p : view->pieces()) graph.ClearPiece(*p->model);
    int i = 0;
    for (auto* p : view->pieces()) {
        // Piece 4 lands at row -22 + 7 * 1 = -15 and column -14 + 10 * 1 = -4. At 5 rows by 4
        // columns, two-letter pieces keep 2 rows and 6 columns between them.
        const Coord cell(-22 + 7 * (i / 3), -14 + 10 * (i % 3));
        graph.SetPiece(*p->model, cell);
        p->SetLocalPosition(view->CoordToLocal(cell));
        ++i;
    }
    if (run) engine.RunUntil([this] { return view->isPlaying(); }, 2.0f);
}

void BoardTest::SpawnAll() {
    engine.RunUntil([this] { return !view->isAddingPieces(); }, 5.0f);
    engine.Step();
}

// Gives the first match when two pieces have the same letters, and null when none has them.
ZLXPieceView* BoardTest::View(const std::string& text) const {
    for (auto* p : view->pieces()) {
        if (p && p->model && p->model->ToString() == text) return dynamic_cast<ZLXPieceView*>(p);
    }
    return nullptr;
}

void BoardTest::Place(ZLXPieceView& piece, Coord cell) {
    auto& graph = *model->tileGraph();
    // Cleared first, so that a short move does not collide with the piece's own old cells.
    graph.ClearPiece(*piece.model);
    graph.SetPiece(*piece.model, cell);
    piece.SetLocalPosition(view->CoordToLocal(cell));
    piece.RefreshTiles();
}

engine::Vector2 BoardTest::ScreenOfWorld(engine::Vector3 world) const {
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

engine::Vector2 BoardTest::ScreenOfCell(Coord cell) const {
    // CoordToWorld gives a cell's top left corner, so half a unit right and down reaches its
    // centre. With the camera as SetUp leaves it, a corner at world (3, -2) gives (3.5, -2.5),
    // which is pixel (326, 440).
    return ScreenOfWorld(view->CoordToWorld(cell) + engine::Vector3(0.5f, -0.5f, 0.0f));
}

}  // namespace boardzlx
