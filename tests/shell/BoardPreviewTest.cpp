// The board preview scene: a shipped puzzle's board read through the pack
// repository, played by touch and drawn headless to a PNG for people to look at.

#include <filesystem>
#include <ostream>
#include <string>

#include "core/camera/GameCameraContext.h"
#include "core/model/TileGraph.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Weak.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/EventData.h"
#include "gameplay/generator/PuzzleGeneratorConfig.h"

#include "config/AppConfig.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "platform/storage/Storage.h"
#include "shell/level/LevelContext.h"
#include "shell/level/ZLXBoardPreview.h"
#include "shell/startup/StartupScenes.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using namespace zelto;

namespace {

// ParseRef takes "pack:index" apart and gives back the pack id and the number, here "classic_1"
// and 3. The refused strings each break a different rule: no colon, an empty id, an empty index,
// path characters in the id, a capital letter, letters after the digits, a negative index. The
// failing string is streamed into the message so that a broken case can be told from the others.
TEST(BoardPreviewRef, AcceptsOnlyAPackIdAndAnIndex) {
    const auto ok = ZLXBoardPreview::ParseRef("classic_1:3");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->packId, "classic_1");
    EXPECT_EQ(ok->puzzleIndex, 3);
    for (const char* bad : {"classic_1", ":3", "classic_1:", "../x:1", "a/b:1", "Classic:1", "c:1x", "c:-1"}) {
        EXPECT_FALSE(ZLXBoardPreview::ParseRef(bad)) << bad;
    }
}

// Runs the engine on the content folder of the source tree, while the data path points into a
// temporary folder of the test's own, so a test may put files there without touching the shipped
// ones.
class BoardPreviewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        platform::Storage::SetContentPath(std::filesystem::path(ZELTO_SOURCE_DIR) / "content");
        platform::Storage::SetDataPath(data.Path());
        AppConfig::Set(std::make_unique<AppConfig>());
    }
    // The engine goes down first, while the state its scene was built on is still there. The level
    // state, sorting layers and storage paths are static and outlive the fixture, so they are put
    // back for the next test in the process.
    void TearDown() override {
        engine.Shutdown();
        StartupScenes::ResetGameState();
        engine::SortingLayers::Reset();
        platform::Storage::ResetToDefaults();
    }

    // Loads the preview of the puzzle and steps until its board plays with every piece spawned.
    ZLXGameView* Open(const std::string& puzzle) {
        // A reference that Register refuses gives null at once, without loading a scene.
        if (!ZLXBoardPreview::Register(puzzle)) return nullptr;
        engine::SceneManager::LoadScene(ZLXBoardPreview::kSceneName);
        ZLXGameView* view = nullptr;
        // The board is looked up again on each pass, because it may not exist in the first steps
        // after the load. Playing alone is not enough: pieces still being added would leave the
        // caller with an incomplete list. The wait gives up after 20 seconds of engine time.
        const bool playing = engine.RunUntil(
            [&] {
                auto* board = engine::GameObject::Find("Board");
                view = board ? board->GetComponent<ZLXGameView>() : nullptr;
                return view && view->isPlaying() && !view->isAddingPieces();
            },
            20.0f);
        // On a timeout view may well point at a board that never got to play, so the result of the
        // wait decides, not the pointer. Callers have to assert on null before using it.
        return playing ? view : nullptr;
    }

    testsupport::TempDir data;
};

TEST_F(BoardPreviewTest, ConfiguresOnlyAPuzzleThePacksHave) {
    testsupport::LogCapture log;
    // The two failures differ: the first names a pack that does not exist, the second an existing
    // pack with an index past its end. The log has to name the missing pack.
    EXPECT_FALSE(ZLXBoardPreview::ConfigureLevel({"no_such_pack", 0}));
    EXPECT_FALSE(ZLXBoardPreview::ConfigureLevel({"classic_1", 999}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no_such_pack"));
    // A successful call leaves the level in LevelContext::current(), where the mode follows from
    // the pack: a daily pack gives Daily without the caller saying so.
    ASSERT_TRUE(ZLXBoardPreview::ConfigureLevel({"daily_01_05", 0}));
    EXPECT_EQ(LevelContext::current().packId(), "daily_01_05");
    EXPECT_EQ(LevelContext::current().gameModel->gameMode, ZLXGameMode::Daily);
}

// The pack comes through the pack cache, as the game reads it: a copy in the writable root comes first.
TEST_F(BoardPreviewTest, ShowsTheWritableRootsCopyOfThePack) {
    const std::filesystem::path shipped =
        std::filesystem::path(ZELTO_SOURCE_DIR) / "content" / "streaming" / "embedded" / "packs" / "classic_1.json";
    auto pack = engine::json::Json::parse(testsupport::ReadFile(shipped));
    // The swap below needs two puzzles; with fewer, indexing the second would make up an empty
    // entry in the parsed JSON instead of failing.
    ASSERT_GE(pack["puzzles"].size(), 2u);
    // Swapping the first two puzzles makes index 0 mean a different phrase in each copy, so the
    // phrase on the board tells which file was read. An unchanged copy would pass either way.
    std::swap(pack["puzzles"][0], pack["puzzles"][1]);
    std::filesystem::create_directories(data.Path() / "remote" / "packs");
    testsupport::WriteFile(data.Path() / "remote" / "packs" / "classic_1.json", pack.dump());
    // Read after the swap, so this is the phrase that the shipped file has in its second puzzle.
    const std::string second = pack["puzzles"][0]["phrases"][0]["phrase"].get<std::string>();

    ZLXGameView* view = Open("classic_1:0");
    ASSERT_TRUE(view && view->model());
    EXPECT_EQ(view->model()->puzzleModel->phrase()->phrase, second);
}

// The preview is a board one can play: a touch on a piece takes it through the scene's event system and the
// board camera's raycaster, and the piece follows the finger.
TEST_F(BoardPreviewTest, APieceFollowsATouchDrag) {
    ZLXGameView* view = Open("classic_1:0");
    ASSERT_TRUE(view);
    engine.RunFor(0.5f);
    auto* piece = dynamic_cast<ZLXPieceView*>(view->pieces().front());
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(piece && camera);
    // The touch is aimed at the collider's root, since the raycaster has to hit the piece for the
    // drag to begin.
    const engine::Vector3 grab = camera->WorldToScreenPoint(piece->colliderRoot->position());
    const engine::Vector2 from{grab.x, grab.y};
    const engine::Vector3 start = piece->transform()->position();
    engine::Input::InjectTouchBegan(0, from);
    // Each injected event gets a step of its own, so the press is handled before the first move
    // arrives and every move is seen separately.
    engine.Step();
    for (int i = 1; i <= 10; ++i) {
        // The offset is counted from the press point and not from the last move: step 1 is at (4,
        // 6) and step 10 at (40, 60), which is also where the touch ends.
        engine::Input::InjectTouchMoved(0, from + engine::Vector2(4.0f * i, 6.0f * i));
        engine.Step();
    }
    EXPECT_EQ(piece->state, Tarnwick::ZeltoCore::PieceViewState::Active);
    const engine::Vector3 moved = piece->transform()->position();
    // Only the direction is checked, as the world distance for 40 by 60 pixels depends on the
    // camera's zoom. Both offsets are positive, so the piece has to move right and up.
    EXPECT_GT(moved.x, start.x);
    EXPECT_GT(moved.y, start.y);
    engine::Input::InjectTouchEnded(0, from + engine::Vector2(40.0f, 60.0f));
    // Dropping the piece can complete a word and destroy it, which would leave the raw pointer
    // dangling. The weak reference gives null in that case and the last check is skipped.
    engine::Weak<ZLXPieceView> dropped(piece);
    engine.RunFor(1.0f);
    // Let go, it lands (or leaves the board in a found word).
    if (ZLXPieceView* alive = dropped.Get()) EXPECT_NE(alive->state, Tarnwick::ZeltoCore::PieceViewState::Active);
}

// The board camera answers for the level on the board: the longest word's columns, the early levels' margins,
// and no pan, pinch or wheel until the board plays.
TEST_F(BoardPreviewTest, TheBoardCameraFollowsTheLevelOnTheBoard) {
    using Tarnwick::ZeltoCore::IGameCameraContext;
    ASSERT_TRUE(ZLXBoardPreview::Register("classic_0:2"));
    engine::SceneManager::LoadScene(ZLXBoardPreview::kSceneName);
    // A single step creates the board but leaves it still loading, which the assertion below
    // confirms. Open would not do here, because it returns only once the board plays.
    engine.Step();
    auto* board = engine::GameObject::Find("Board");
    ZLXGameView* view = board ? board->GetComponent<ZLXGameView>() : nullptr;
    ASSERT_TRUE(view && !view->isPlaying());
    EXPECT_FALSE(IGameCameraContext::Current().AllowInput());
    EXPECT_TRUE(IGameCameraContext::Current().IsTutorialOrEarlyLevel());
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const float loadingZoom = camera->orthographicSize;
    engine::Input::InjectMouseMove({270.0f, 480.0f});
    engine::Input::InjectMouseWheel({0.0f, 1.0f});
    engine.Step();
    // Exact equality is meant: a wheel turn that is refused must leave the size untouched, not
    // merely close.
    EXPECT_EQ(camera->orthographicSize, loadingZoom) << "the wheel zoomed while the board loaded";

    ASSERT_TRUE(engine.RunUntil([&] { return view->isPlaying() && !view->isAddingPieces(); }, 20.0f));
    EXPECT_TRUE(IGameCameraContext::Current().AllowInput());
    const int padding = PuzzleGeneratorConfig::Get().puzzleGeneration.bigWordColPadding;
    // The column count has to exceed the padding from the config, so that the longest word itself
    // adds something. With a padding of 2, for example, a result of 2 would fail and 3 would pass.
    EXPECT_GT(IGameCameraContext::Current().GetLongestWordColumns(*view), padding);
    // The zoom is read afresh, since the camera may have changed its size between loading and
    // playing. Comparing with loadingZoom could pass without the wheel having done anything.
    const float playingZoom = camera->orthographicSize;
    engine::Input::InjectMouseMove({270.0f, 480.0f});
    engine::Input::InjectMouseWheel({0.0f, 1.0f});
    engine.Step();
    EXPECT_NE(camera->orthographicSize, playingZoom) << "the wheel did not zoom the playing board";
}

TEST_F(BoardPreviewTest, OnlyTheFirstChaptersPuzzlesFitWithTheTutorialMargins) {
    // Two puzzles of classic_0 count as early, while the first puzzle of the next pack and a daily
    // do not. A low puzzle index alone is therefore not what decides.
    const std::pair<const char*, bool> cases[] = {
        {"classic_0:0", true}, {"classic_0:2", true}, {"classic_1:0", false}, {"daily_01_01:0", false}};
    for (const auto& [puzzle, early] : cases) {
        ASSERT_TRUE(ZLXBoardPreview::Register(puzzle));
        engine::SceneManager::LoadScene(ZLXBoardPreview::kSceneName);
        // One step is enough, because the answer comes from the level and does not wait for the
        // board to play.
        engine.Step();
        EXPECT_EQ(Tarnwick::ZeltoCore::IGameCameraContext::Current().IsTutorialOrEarlyLevel(), early) << puzzle;
    }
}

TEST_F(BoardPreviewTest, ShowsTheFirstPortionSpawnedAndDrawsItToAPng) {
    engine::RendererSettings settings;
    settings.headless = true;
    auto renderer = engine::SdlRenderer::Create(settings);
    ASSERT_TRUE(renderer);
    // The screen takes the renderer's output size before the board opens, so the layout is made
    // for the picture that gets saved.
    engine::Screen::SetSize(renderer->OutputWidth(), renderer->OutputHeight());

    ZLXGameView* view = Open("classic_1:0");  // the clue shows first, then the pieces spawn
    ASSERT_TRUE(view && view->model());
    engine.RunFor(0.5f);
    // Without this check an empty board would pass the loop below without testing anything.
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
    ASSERT_TRUE(frame.SavePng(out));

    // A held piece lifts with its shadow, above the others.
    auto* held = dynamic_cast<ZLXPieceView*>(view->pieces().front());
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const engine::Vector3 grab = camera->WorldToScreenPoint(held->colliderRoot->position());
    // The handlers are called directly here, bypassing touch input and the raycaster. Press and
    // current position start out equal, so the drag begins at zero and then moves by (40, 60).
    engine::ui::PointerEventData e;
    e.position = e.pressPosition = {grab.x, grab.y};
    held->OnPointerDown(e);
    ASSERT_EQ(held->state, Tarnwick::ZeltoCore::PieceViewState::Active);
    e.position = {grab.x + 40.0f, grab.y + 60.0f};
    held->OnDrag(e);
    // The short run gives the lift time to show before the second frame is drawn and captured.
    engine.RunFor(0.1f);
    engine::RenderPipeline::RenderFrame(*renderer);
    ASSERT_TRUE(engine::RenderPipeline::Capture(*renderer).SavePng(std::filesystem::path(ZELTO_BINARY_DIR) /
                                                                   "board_preview_drag.png"));
}

// A big puzzle after its enter sequence: every piece the fit was made for is on the screen, inside the board's
// screen area and inside the placement limits, whatever the screen's shape.
struct FitCase {
    const char* puzzle;
    int width;
    int height;
    // GoogleTest finds this overload by argument lookup and uses it to print the parameter, for
    // instance "classic_6:7 at 540x960", instead of its raw bytes.
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.puzzle << " at " << c.width << "x" << c.height; }
};

class BoardFitTest : public BoardPreviewTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BoardFitTest, EveryPieceOfTheEnteredPortionIsOnTheScreen) {
    const FitCase c = GetParam();
    // The size has to be set before Open, because the fit under test is made for the screen the
    // board enters on.
    engine::Screen::SetSize(c.width, c.height);
    ZLXGameView* view = Open(c.puzzle);
    ASSERT_TRUE(view);
    engine.RunFor(0.5f);  // the last spawned piece settles
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    // Guards the choice of puzzles: a portion of five pieces or fewer would hardly strain the fit.
    ASSERT_GT(view->pieces().size(), 5u);
    EXPECT_FALSE(view->isTutorial()) << "only the first classic puzzle runs the board tutorial";
    Tarnwick::ZeltoCore::Coord limitMin, limitMax;
    view->puzzle->GetPlacementLimits(limitMin, limitMax);
    for (auto* p : view->pieces()) {
        Tarnwick::ZeltoCore::Coord min, max;  // max exclusive
        p->model->GetBounds(min, max);
        const std::string name = p->model->ToString();
        // Rows grow downward while screen y grows upward, so the smallest coordinate is the top
        // left corner and has the larger y. That is why topLeft.y is held against the height and
        // bottomRight.y against 0. At 540x960, x must stay within 0 to 540 and y within 0 to 960.
        const engine::Vector3 topLeft = camera->WorldToScreenPoint(view->CoordToWorld(min));
        const engine::Vector3 bottomRight = camera->WorldToScreenPoint(view->CoordToWorld(max));
        EXPECT_GE(topLeft.x, 0.0f) << name;
        EXPECT_LE(topLeft.y, static_cast<float>(c.height)) << name;
        EXPECT_LE(bottomRight.x, static_cast<float>(c.width)) << name;
        EXPECT_GE(bottomRight.y, 0.0f) << name;
        EXPECT_FALSE(p->isOutOfBounds()) << name;
        EXPECT_TRUE(min.row >= limitMin.row && min.col >= limitMin.col) << name;
        // The piece's max is exclusive and the limit's max inclusive, hence the minus one: a piece
        // on rows 2 and 3 has max.row 4, and it is row 3 that is compared with the limit.
        EXPECT_TRUE(max.row - 1 <= limitMax.row && max.col - 1 <= limitMax.col) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(BigPuzzles, BoardFitTest,
                         ::testing::Values(FitCase{"special_winter_fair:0", 540, 960},
                                           FitCase{"special_winter_fair:0", 768, 1024},
                                           FitCase{"special_winter_fair:0", 960, 540}, FitCase{"classic_6:7", 540, 960},
                                           FitCase{"daily_01_05:0", 540, 960}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores. The size keeps the repeated puzzle apart, and the
                             // colon is replaced: "classic_6:7" at 540 by 960 becomes
                             // "classic_6_7_540x960".
                             std::string name = std::string(info.param.puzzle) + "_" +
                                                std::to_string(info.param.width) + "x" +
                                                std::to_string(info.param.height);
                             for (char& ch : name)
                                 if (ch == ':') ch = '_';
                             return name;
                         });

}  // namespace
