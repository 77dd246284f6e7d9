/*
 * Builds and clears the scene that the board view tests share. SetUp first fixes the screen, the
 * sorting layers and the global settings, then creates the camera, the safe zone and the view, and
 * steps once so that they start. LoadBoard turns a picture into a model and hands it to the view,
 * which calls back into the two factory methods for its pieces and tiles. The settings and layers
 * are static, so TearDown has to put them back.
 */
#include "core/view/BoardViewFixture.h"

#include "config/AppConfig.h"
#include "core/camera/GameCameraContext.h"
#include "core/view/BlockTilePrefab.h"
#include "core/view/SpriteSortingLayers.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

using namespace zelto;

namespace boardtest {

TileView* TestGameView::CreateTileView(PieceView& /*pieceView*/, TileModel& /*tileModel*/, engine::Transform* parent) {
    if (drawnTiles) return BlockTilePrefab::Build(parent->gameObject())->gameObject()->AddComponent<BlockTileView<>>();
    auto* go = engine::GameObject::Create("Tile", parent->gameObject());
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    // This is the base order that the sorting tests build on, for example 32 for a tile in row 3.
    sprite->SetSortingOrder(2);
    // A tile's origin is the top-left corner of its cell, so half a unit right and half a unit
    // down centres the box on the cell.
    go->AddComponentWith<engine::BoxCollider2D>([](engine::BoxCollider2D& c) { c.offset = {0.5f, -0.5f}; });
    go->AddComponent<BlockTile>();
    return go->AddComponent<BlockTileView<>>();
}

PieceView* TestGameView::CreatePieceView(PieceModel& /*pieceModel*/, engine::Transform* parent) {
    auto* go = engine::GameObject::Create("Piece", parent->gameObject());
    return go->AddComponent<TestPieceView>();
}

void BoardViewTest::SetUp() {
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetDpi(96.0f);
    engine::SortingLayers::Reset();
    // The layers are named from back to front, so a held piece draws over placed ones.
    engine::SortingLayers::SetOrder({"Default", "PiecePlaced", "PiecePlacing", "PieceActive", "PieceFX"});
    SpriteSortingLayers::Unload();
    AppConfig::Set(std::make_unique<AppConfig>());
    auto settings = std::make_unique<GameCameraSettings>();
    // With linear curves from (0, 0) to (1, 1) the eased value equals the elapsed share, so half
    // the time means half the way.
    settings->resetZoomCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    settings->resetPanCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    settings->snapZoomDropoff = engine::AnimationCurve::Linear(0, 0, 1, 1);
    GameCameraSettings::Set(std::move(settings));
    IGameCameraContext::Install(nullptr);

    cameraRoot = engine::GameObject::Create("Board camera");
    auto* offset = engine::GameObject::Create("Offset", cameraRoot);
    offset->transform()->SetLocalPosition({0, 0, -10});
    camera = offset->AddComponent<engine::Camera>();
    // The size is half the view's height. Ten units over 960 pixels give 96 pixels per unit, and
    // 540 / 96 gives a width of 5.625 units.
    camera->orthographicSize = 5.0f;
    gameCamera = cameraRoot->AddComponentWith<GameCamera>([&](GameCamera& c) {
        c.cameraOffset = offset->transform();
        c.camera = camera;
    });
    cameraInput = cameraRoot->AddComponent<GameCameraInput>();

    // The board's screen area: the whole view at zoom 5, a world-space rect of
    // 5.625 x 10 units centred on the origin.
    auto* zoneObject = engine::GameObject::Create<engine::ui::RectTransform>("Safe zone");
    safeZone = static_cast<engine::ui::RectTransform*>(zoneObject->transform());
    safeZone->SetSizeDelta({5.625f, 10.0f});

    auto* boardObject = engine::GameObject::Create("Board");
    gameView = boardObject->AddComponent<TestGameView>();
    gameView->safeZoneSource = safeZone;
    // A test that wants another play area must change it before LoadBoard.
    gameView->zone.playArea.size = {5.0f, 9.0f};
    gameView->zone.safeZone = safeZone;
    engine.Step();  // cameras and views start
}

void BoardViewTest::TearDown() {
    // The view goes before the board because its pieces point at the board's models. It is
    // destroyed immediately, as no step follows here that would carry out a deferred one.
    if (gameView) engine::DestroyImmediate(gameView->gameObject());
    gameView = nullptr;
    board = Board{};
    AppConfig::Unload();
    GameCameraSettings::Unload();
    SpriteSortingLayers::Unload();
    engine::SortingLayers::Reset();
}

void BoardViewTest::LoadBoard(const std::vector<std::string>& picture, gridtest::Coord origin) {
    board = gridtest::MakeBoard(picture, origin);
    // The fixed seed makes whatever draws on the graph's random numbers repeat from run to run.
    board.graph().random.Seed(7);
    // The view is passed twice because it is also the factory that creates its own pieces and
    // tiles.
    gameView->Load(*gameCamera, *board.model, *gameView);
}

engine::Vector2 BoardViewTest::ScreenOfCell(Coord cell) const {
    // CoordToWorld gives the cell's top-left corner, and the added half unit leads to its centre.
    // With the board at the origin, cell {0, 0} has its centre at (0.5, -0.5), which is pixel
    // (318, 432).
    const engine::Vector3 world = gameView->CoordToWorld(cell) + engine::Vector3(0.5f, -0.5f, 0.0f);
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace boardtest
