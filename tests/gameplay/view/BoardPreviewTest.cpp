// The board preview scene: a shipped puzzle's board, drawn headless to a PNG
// for people to look at.

#include <filesystem>
#include <ostream>
#include <string>

#include "config/AppConfig.h"
#include "core/model/TileGraph.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/EventData.h"
#include "gameplay/view/ZLXBoardPreview.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "platform/storage/Storage.h"
#include "support/EngineFixture.h"
#include "support/GameStandIn.h"
#include "support/TestSupport.h"

namespace {

TEST(BoardPreviewRef, AcceptsOnlyAPackIdAndAnIndex) {
    const auto ok = ZLXBoardPreview::ParseRef("classic_1:3");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->packId, "classic_1");
    EXPECT_EQ(ok->puzzleIndex, 3);
    // In order: no colon, no pack id, no index, two ids with path characters, a capital letter,
    // text after the number, and a sign before it.
    for (const char* bad : {"classic_1", ":3", "classic_1:", "../x:1", "a/b:1", "Classic:1", "c:1x", "c:-1"}) {
        EXPECT_FALSE(ZLXBoardPreview::ParseRef(bad)) << bad;
    }
    testsupport::LogCapture log;
    // The first id is well formed but names no pack, the second is a path. Both must come back
    // empty and not throw.
    EXPECT_FALSE(ZLXBoardPreview::ReadPack("no_such_pack"));
    EXPECT_FALSE(ZLXBoardPreview::ReadPack("../packs"));
}

class BoardPreviewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The path comes from the build's source directory, so the tests do not depend on the
        // working directory. It has to be set before a test registers a puzzle.
        platform::Storage::SetContentPath(std::filesystem::path(ZELTO_SOURCE_DIR) / "content");
        AppConfig::Set(std::make_unique<AppConfig>());
    }
    void TearDown() override {
        // The engine shuts down first, while the ports, settings and sorting layers that scene
        // objects may still use are in place.
        engine.Shutdown();
        testsupport::ResetModelPorts();
        AppConfig::Unload();
        engine::SortingLayers::Reset();
        platform::Storage::ResetToDefaults();
    }
};

TEST_F(BoardPreviewTest, ShowsTheFirstPortionSpawnedAndDrawsItToAPng) {
    engine::RendererSettings settings;
    settings.headless = true;
    auto renderer = engine::SdlRenderer::Create(settings);
    ASSERT_TRUE(renderer);
    // The screen takes the renderer's size, so that the points computed with WorldToScreenPoint
    // below match the pixels of the saved frames.
    engine::Screen::SetSize(renderer->OutputWidth(), renderer->OutputHeight());

    // The scene is loaded by name, so it must be registered first.
    ASSERT_TRUE(ZLXBoardPreview::Register("classic_1:0"));
    engine::SceneManager::LoadScene(ZLXBoardPreview::kSceneName);
    engine.RunFor(5.0f);  // the clue shows first, then the pieces spawn
    auto* board = engine::GameObject::Find("Board");
    ASSERT_TRUE(board);
    auto* view = board->GetComponent<ZLXGameView>();
    ASSERT_TRUE(view && view->model());
    EXPECT_TRUE(view->isPlaying());
    EXPECT_FALSE(view->isAddingPieces());
    // Without this stop an empty board would pass the loop unchecked, and front() further down
    // would have no element to return.
    ASSERT_FALSE(view->pieces().empty());
    for (auto* p : view->pieces()) {
        EXPECT_EQ(p->state, Tarnwick::ZeltoCore::PieceViewState::Placed);
        auto* z = dynamic_cast<ZLXPieceView*>(p);
        ASSERT_TRUE(z);
        EXPECT_EQ(z->textLabel->text(), p->model->ToString());
    }

    engine::RenderPipeline::RenderFrame(*renderer);
    const engine::Bitmap frame = engine::RenderPipeline::Capture(*renderer);
    const std::filesystem::path out = std::filesystem::path(ZELTO_BINARY_DIR) / "board_preview.png";
    // The picture is for the eye: the test checks that it was written and compares no pixels.
    ASSERT_TRUE(frame.SavePng(out));

    // A held piece lifts with its shadow, above the others.
    auto* held = dynamic_cast<ZLXPieceView*>(view->pieces().front());
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    // The handlers are called directly, without a hit test, but the press still starts at the
    // piece's real place on the screen, wherever the fit has put it.
    const engine::Vector3 grab = camera->WorldToScreenPoint(held->colliderRoot->position());
    engine::ui::PointerEventData e;
    e.position = e.pressPosition = {grab.x, grab.y};
    held->OnPointerDown(e);
    ASSERT_EQ(held->state, Tarnwick::ZeltoCore::PieceViewState::Active);
    // The press position stays as it was, so the drag measures 40 pixels right and 60 up, about 72
    // in all.
    e.position = {grab.x + 40.0f, grab.y + 60.0f};
    held->OnDrag(e);
    // A few frames for the lift to show before the board is drawn again.
    engine.RunFor(0.1f);
    engine::RenderPipeline::RenderFrame(*renderer);
    ASSERT_TRUE(engine::RenderPipeline::Capture(*renderer).SavePng(std::filesystem::path(ZELTO_BINARY_DIR) /
                                                                   "board_preview_drag.png"));
}

// A big puzzle after its enter sequence: every piece the fit was made for is on the screen, inside the board's
// screen area and inside the placement limits, whatever the screen's shape.
struct FitCase {
    // A reference in the form ParseRef takes, pack id and puzzle index with a colon between them.
    const char* puzzle;
    int width;
    int height;
    // GoogleTest finds this by argument lookup and prints a failing case as "classic_6:7 at
    // 540x960" instead of its raw bytes.
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.puzzle << " at " << c.width << "x" << c.height; }
};

class BoardFitTest : public BoardPreviewTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BoardFitTest, EveryPieceOfTheEnteredPortionIsOnTheScreen) {
    const FitCase c = GetParam();
    // Set before the scene loads, because the fit depends on the screen's shape.
    engine::Screen::SetSize(c.width, c.height);
    ASSERT_TRUE(ZLXBoardPreview::Register(c.puzzle));
    engine::SceneManager::LoadScene(ZLXBoardPreview::kSceneName);
    ZLXGameView* view = nullptr;
    // The board is looked up afresh on each check, as it may not exist in the first frames.
    // Playing alone is not enough, since pieces go on spawning after the board opens; 20 seconds
    // is the limit, and running into it fails the test.
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            auto* board = engine::GameObject::Find("Board");
            view = board ? board->GetComponent<ZLXGameView>() : nullptr;
            return view && view->isPlaying() && !view->isAddingPieces();
        },
        20.0f));
    engine.RunFor(0.5f);  // the last spawned piece settles
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    // Keeps the case meaningful: a puzzle with five pieces or fewer would not put the fit to the
    // test.
    ASSERT_GT(view->pieces().size(), 5u);
    EXPECT_FALSE(view->isTutorial()) << "only the first classic puzzle runs the board tutorial";
    Tarnwick::ZeltoCore::Coord limitMin, limitMax;
    view->puzzle->GetPlacementLimits(limitMin, limitMax);
    for (auto* p : view->pieces()) {
        Tarnwick::ZeltoCore::Coord min, max;  // max exclusive
        p->model->GetBounds(min, max);
        const std::string name = p->model->ToString();
        const engine::Vector3 topLeft = camera->WorldToScreenPoint(view->CoordToWorld(min));
        // As max is exclusive, its top left corner is the piece's bottom right corner. A piece of
        // 5 rows and 4 columns at (10, -10) has max (15, -6).
        const engine::Vector3 bottomRight = camera->WorldToScreenPoint(view->CoordToWorld(max));
        EXPECT_GE(topLeft.x, 0.0f) << name;
        // Screen y grows upwards, so the top edge is held against the height and the bottom edge
        // against 0.
        EXPECT_LE(topLeft.y, static_cast<float>(c.height)) << name;
        EXPECT_LE(bottomRight.x, static_cast<float>(c.width)) << name;
        EXPECT_GE(bottomRight.y, 0.0f) << name;
        EXPECT_FALSE(p->isOutOfBounds()) << name;
        EXPECT_TRUE(min.row >= limitMin.row && min.col >= limitMin.col) << name;
        // The limits are inclusive cells while max is one past the end: with max.row 15 the last
        // row is 14, and that is the one to compare.
        EXPECT_TRUE(max.row - 1 <= limitMax.row && max.col - 1 <= limitMax.col) << name;
    }
}

// One puzzle runs on a tall, a 3:4 and a wide screen; the other two run on the tall one.
INSTANTIATE_TEST_SUITE_P(BigPuzzles, BoardFitTest,
                         ::testing::Values(FitCase{"special_winter_fair:0", 540, 960},
                                           FitCase{"special_winter_fair:0", 768, 1024},
                                           FitCase{"special_winter_fair:0", 960, 540}, FitCase{"classic_6:7", 540, 960},
                                           FitCase{"daily_01_05:0", 540, 960}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. The size tells the runs of one puzzle apart, and the
                             // colon is replaced: "special_winter_fair:0" at 540 x 960 becomes
                             // "special_winter_fair_0_540x960".
                             std::string name = std::string(info.param.puzzle) + "_" +
                                                std::to_string(info.param.width) + "x" +
                                                std::to_string(info.param.height);
                             for (char& ch : name)
                                 if (ch == ':') ch = '_';
                             return name;
                         });

}  // namespace
