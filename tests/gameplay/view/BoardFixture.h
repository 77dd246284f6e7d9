#pragma once
// A headless phrase board: a stepped engine, a 540 x 960 screen, the board
// camera (orthographic size 30: 16 pixels per cell, world (0, 0) at the screen
// centre), a safe zone of 30 x 50 cells around the origin, and the game's
// board view with its piece and tile templates. Puzzles come from
// RecordBuilder; pieces are 5 rows high and 2 + 1 column per letter wide.

#include <memory>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "core/camera/GameCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameplayFakes.h"
#include "gameplay/PuzzleDriver.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "support/EngineFixture.h"
#include "support/Gestures.h"

using namespace zelto;

namespace boardzlx {

using testsupport::DragTo;
using testsupport::Press;
using testsupport::Release;

using Tarnwick::ZeltoCore::Coord;
using Tarnwick::ZeltoCore::PieceViewState;

// Hands the board view the model a test owns, and a chapter screen when one is set.
class TestBoardHost : public IZLXBoardHost {
public:
    explicit TestBoardHost(const std::unique_ptr<ZLXGameModel>& model) : model_(model) {}
    ZLXGameModel* LevelGameModel() override { return model_.get(); }
    IUIChapterComplete* ChapterScreen() override { return chapter; }
    IUIChapterComplete* chapter = nullptr;

private:
    const std::unique_ptr<ZLXGameModel>& model_;
};

class BoardTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Parses the record and loads its first phrase with a clue load; pieces stay queued.
    void LoadRecord(const engine::json::OrderedJson& record, bool run = true);
    // Steps until every queued piece has spawned.
    void SpawnAll();
    // The view of the piece whose letters (column order) are `text`.
    ZLXPieceView* View(const std::string& text) const;
    // Puts a piece at a cell (model and view), ready and placed.
    void Place(ZLXPieceView& piece, Coord cell);
    engine::Vector2 ScreenOfWorld(engine::Vector3 world) const;
    engine::Vector2 ScreenOfCell(Coord cell) const;

    AppConfig* config = nullptr;  // the installed settings, for tests to change
    std::unique_ptr<testsupport::GameplayFakes> fakes;
    ZLXPuzzlePack pack;
    std::unique_ptr<ZLXGameModel> model;
    TestBoardHost host{model};
    engine::GameObject* cameraRoot = nullptr;
    engine::Camera* camera = nullptr;
    Tarnwick::ZeltoCore::GameCamera* gameCamera = nullptr;
    engine::ui::RectTransform* safeZone = nullptr;
    ZLXGameView* view = nullptr;
};

}  // namespace boardzlx
