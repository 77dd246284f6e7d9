#pragma once
// A headless board: a stepped engine, a 540 x 960 screen at 96 dpi, the board
// camera (orthographic size 5, so 96 pixels per cell, world (0, 0) at the
// screen centre) and a board view whose pieces are block-tile pieces with one
// sprite per tile. Boards come from GridFixture pictures.

#include <memory>
#include <vector>

#include "core/GridFixture.h"
#include "core/camera/GameCamera.h"
#include "core/camera/GameCameraInput.h"
#include "core/camera/GameCameraSettings.h"
#include "core/view/BlockTile.h"
#include "core/view/BlockTileView.h"
#include "core/view/GameView.h"
#include "core/view/IViewFactory.h"
#include "core/view/PieceView.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/Gestures.h"

namespace boardtest {

using testsupport::DragTo;
using testsupport::Press;
using testsupport::Release;

using namespace Tarnwick::ZeltoCore;
using gridtest::Board;

class TestPieceView : public PieceView {
public:
    std::vector<std::pair<PieceViewState, PieceViewState>> stateChanges;
    void OnStateChanged(PieceViewState current, PieceViewState previous) override {
        stateChanges.emplace_back(current, previous);
    }
};

class TestGameView : public GameView, public IViewFactory {
public:
    PlayZoneSettings zone;
    bool drawnTiles = false;  // tiles from the drawn block tile template
    PlayZoneSettings GetPlayZone() override { return zone; }
    TileView* CreateTileView(PieceView& pieceView, TileModel& tileModel, engine::Transform* parent) override;
    PieceView* CreatePieceView(PieceModel& pieceModel, engine::Transform* parent) override;
};

class BoardViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a board picture (top-left cell at `origin`) into the view.
    void LoadBoard(const std::vector<std::string>& picture, gridtest::Coord origin = {0, 0});
    PieceView& View(char name) { return *gameView->GetView(&board[name]); }
    // The screen point over the centre of a cell.
    engine::Vector2 ScreenOfCell(Coord cell) const;

    engine::GameObject* cameraRoot = nullptr;
    engine::Camera* camera = nullptr;
    GameCamera* gameCamera = nullptr;
    GameCameraInput* cameraInput = nullptr;
    engine::ui::RectTransform* safeZone = nullptr;
    TestGameView* gameView = nullptr;
    Board board;
};

}  // namespace boardtest
