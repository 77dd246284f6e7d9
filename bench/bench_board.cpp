// Frame cost of the phrase board: 150 (and 450) letter pieces, one of them
// held and dragged in a circle through injected touches, stepped and drawn off
// screen through the engine; side by side with a bare SDL2 loop (SDL_ttf for
// the letters, no engine) that draws the same picture in the fastest way SDL
// allows (one shared body texture, letters pre-coloured) and moves the same
// piece; and the engine's frame on the null renderer, its own CPU. Prints the
// ratios of the medians of interleaved rounds.

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "GameComposition.h"
#include "config/AppConfig.h"
#include "core/camera/GameCamera.h"
#include "core/camera/GameCameraContext.h"
#include "core/camera/GameCameraSettings.h"
#include "core/view/SpriteSortingLayers.h"
#include "e2e/TestPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "gameplay/view/ZLXBoardTemplates.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "shell/level/Main.h"
#include "shell/startup/GameScenes.h"
#include "shell/startup/StartupScenes.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using engine::json::OrderedJson;
using Tarnwick::ZeltoCore::Coord;

// Both the engine and the bare SDL loop draw at this size, so their frame times cover the same
// number of pixels.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The board of n pieces: 150 fill a view 48 world units above and below the
// centre, 9 to a row with a free column between them, so that no two join
// into a word; more pieces make the rows longer and the view larger alike.
struct Layout {
    int pieces = 150;
    int columns = 9;
    float ortho = 48.0f;  // world units above and below the centre
    int firstRow = -45;
    int firstColumn = -27;
    // Both sides grow with the square root of the count, so the density of the board stays about
    // the same. For 450 pieces the factor is 1.732: 16 columns, 83.1 units above and below the
    // centre, first row -78 and first column -47.
    explicit Layout(int n) : pieces(n) {
        const float grow = std::sqrt(static_cast<float>(n) / 150.0f);
        columns = static_cast<int>(std::lround(9.0f * grow));
        ortho = 48.0f * grow;
        firstRow = static_cast<int>(std::lround(-45.0f * grow));
        firstColumn = static_cast<int>(std::lround(-27.0f * grow));
    }
    // 960 / 96 = 10 pixels to a unit for 150 pieces, and about 5.77 for 450.
    float PixelsPerUnit() const { return kHeight / (2.0f * ortho); }
    // The held piece: the middle one of the middle row.
    int HeldIndex() const { return (pieces / 2) / columns * columns + columns / 2; }
    // Rows are 5 cells apart and columns 6, which leaves one free column beside a piece 5 cells
    // wide. With 150 pieces the held one is (75 / 9) * 9 + 4 = 76, in row 8 and column 4 of the
    // layout, so its cell is row -5, column -3.
    Coord CellOf(int i) const { return {firstRow + 5 * (i / columns), firstColumn + 6 * (i % columns)}; }
};

// The first letter runs fastest: 0 is "AA", 25 is "ZA", 26 is "AB". Texts repeat only after 676
// pieces, so each piece of the 450 has its own.
std::string PieceText(int i) {
    return {static_cast<char>('A' + i % 26), static_cast<char>('A' + (i / 26) % 26)};
}

// One phrase of six-letter words, each cut into three pieces.
OrderedJson Record(const Layout& layout) {
    OrderedJson pieces = OrderedJson::array();
    std::string phrase;
    for (int i = 0; i < layout.pieces; ++i) {
        OrderedJson piece = OrderedJson::object();
        // Words of three pieces, 50 words to a column of the answer.
        const int word = i / 3;
        // A word takes six columns and one free one. 150 pieces make 50 words in a single column
        // of the answer; 450 make three, starting at 0, 7 and 14. Piece 449 is the last of word
        // 149 and lands at column 4 + 14 = 18, row 49.
        piece["answerCoords"] = {{"col", (i % 3) * 2 + 7 * (word / 50)}, {"row", word % 50}};
        piece["startCoords"] = {{"col", layout.CellOf(i).col}, {"row", layout.CellOf(i).row}};
        OrderedJson tiles = OrderedJson::array();
        const std::string text = PieceText(i);
        for (int t = 0; t < 2; ++t) {
            tiles.push_back({{"value", std::string(1, text[static_cast<std::size_t>(t)])},
                             {"localCoords", {{"col", t}, {"row", 0}}}});
        }
        piece["tiles"] = tiles;
        piece["portionIndex"] = 0;
        piece["phraseSpawnIndex"] = 0;
        piece["phraseSolveIndex"] = 0;
        pieces.push_back(piece);
        // A space goes before the first piece of each word but the first, so the phrase spells the
        // pieces in order: "AABACA DAEAFA ...".
        if (i % 3 == 0 && i > 0) phrase += ' ';
        phrase += text;
    }
    OrderedJson p = OrderedJson::object();
    p["phrase"] = phrase;
    p["pieces"] = pieces;
    OrderedJson record = OrderedJson::object();
    record["phrases"] = OrderedJson::array({p});
    return record;
}

// Gives label widths from the letter count alone, 2.4 for two letters, so that the layout of the
// pieces needs no font measurement.
class FixedLabel : public IZLXPieceLabel {
public:
    float GetPreferredWidth(const std::string& text) override { return 1.2f * static_cast<float>(text.size()); }
};

// The held piece's pointer: a circle of 60 pixels around the screen's centre.
engine::Vector2 PointerAt(int frame) {
    // 0.05 radians a frame moves the pointer about 3 pixels each time and closes the circle after
    // some 126 frames. The position depends on the frame number alone, so every benchmark here
    // drags along the same path.
    const float a = static_cast<float>(frame) * 0.05f;
    return {kWidth * 0.5f + 60.0f * std::cos(a), kHeight * 0.5f + 60.0f * std::sin(a)};
}

// Hands the board view the model the benchmark owns.
struct OwnModelHost : IZLXBoardHost {
    // Borrowed: EngineBoard owns the model and sets this before the view loads the puzzle.
    ZLXGameModel* model = nullptr;
    ZLXGameModel* LevelGameModel() override { return model; }
};

// Builds a board without the rest of the game, picks one piece up and keeps it held for as long as
// the object lives. The constructor does all the set-up, Frame runs one measured frame, and the
// destructor lets go and takes down the global settings and services again. `view` and `held`
// point into the scene and are not owned; `held` stays null when the model could not be parsed.
struct EngineBoard {
    engine::Engine engine;
    std::unique_ptr<engine::Renderer> renderer;
    ZLXPuzzlePack pack;
    std::unique_ptr<ZLXGameModel> model;
    OwnModelHost host;
    ZLXGameView* view = nullptr;
    ZLXPieceView* held = nullptr;
    engine::Vector2 pressedAt;

    // Drawn by SDL's software renderer off screen, or by the null renderer
    // for the engine's own share of the frame.
    EngineBoard(const Layout& layout, bool nullRenderer) {
        const float ortho = layout.ortho;
        engine::RendererSettings settings;
        settings.headless = true;
        settings.width = kWidth;
        settings.height = kHeight;
        // SdlRenderer::Create can answer null. The constructor does not use the renderer after
        // this, and RunEngineBoard checks it before the first frame.
        if (nullRenderer)
            renderer = std::make_unique<engine::NullRenderer>(kWidth, kHeight);
        else
            renderer = engine::SdlRenderer::Create(settings);
        engine::Screen::SetSize(kWidth, kHeight);
        // These settings and services are global to the process. The destructor undoes them,
        // because the next run builds another board in the same process.
        engine::SortingLayers::SetOrder({"Default", "PiecePlaced", "PiecePlacing", "PieceActive", "PieceFX"});
        AppConfig::Set(std::make_unique<AppConfig>());
        auto cameraSettings = std::make_unique<Tarnwick::ZeltoCore::GameCameraSettings>();
        // Equal limits pin the automatic zoom, so the engine shows the same part of the board as
        // the bare SDL loop.
        cameraSettings->maxAutoZoom = ortho;
        cameraSettings->minAutoZoom = ortho;
        Tarnwick::ZeltoCore::GameCameraSettings::Set(std::move(cameraSettings));
        Services::Install<IZLXGame>(std::make_unique<bench::RunningGame>());
        Services::Install<IZLXPieceLabel>(std::make_unique<FixedLabel>());

        auto* cameraRoot = engine::GameObject::Create("Board camera");
        auto* offset = engine::GameObject::Create("Offset", cameraRoot);
        offset->transform()->SetLocalPosition({0, 0, -10});
        auto* camera = offset->AddComponent<engine::Camera>();
        camera->orthographicSize = ortho;
        // Touches reach the pieces as in the game: the event system raycasts the board.
        offset->AddComponent<engine::ui::Physics2DRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* gameCamera =
            cameraRoot->AddComponentWith<Tarnwick::ZeltoCore::GameCamera>([&](Tarnwick::ZeltoCore::GameCamera& c) {
                c.cameraOffset = offset->transform();
                c.camera = camera;
            });
        auto* zoneObject = engine::GameObject::Create<engine::ui::RectTransform>("Safe zone");
        auto* safeZone = static_cast<engine::ui::RectTransform*>(zoneObject->transform());
        // The zone covers the whole view: for 150 pieces 54 units wide (96 * 540 / 960) and 96
        // high. The play area below has the same size.
        safeZone->SetSizeDelta({2.0f * ortho * kWidth / kHeight, 2.0f * ortho});
        auto* board = engine::GameObject::Create("Board");
        view = board->AddComponentWith<ZLXGameView>([&](ZLXGameView& v) {
            v.tileViewTemplate = ZLXBoardTemplates::TileTemplate();
            v.pieceViewTemplate = ZLXBoardTemplates::PieceTemplate();
            v.playZoneSize.playArea.size = {2.0f * ortho * kWidth / kHeight, 2.0f * ortho};
            v.playZoneSize.safeZone = safeZone;
            v.safeZoneSource = safeZone;
            v.boardCamera = gameCamera;
            v.host = &host;
        });
        pack.entry = {"classic_9", ZLXGameMode::Classic};
        pack.content.push_back(std::make_shared<const OrderedJson>(Record(layout)));
        model = ZLXGameModel::Parse(&pack, 0, 0);
        // Leaves `held` null, which the caller reports as a board that could not be built and the
        // destructor takes as nothing to let go of.
        if (!model) return;
        host.model = model.get();
        model->tileGraph()->ignorePlacementLimits = true;
        view->LoadPuzzle(ZLXGameView::LoadType::Clue, false, nullptr);
        // Laid out on the grid before any piece spawns (and is evaluated).
        auto& graph = *model->tileGraph();
        // All pieces leave the graph before the first is set again. In a single pass a piece could
        // be given a cell that a piece not yet moved still occupies.
        for (auto* p : view->pieces()) graph.ClearPiece(*p->model);
        for (std::size_t i = 0; i < view->pieces().size(); ++i) {
            auto* p = view->pieces()[i];
            graph.SetPiece(*p->model, layout.CellOf(static_cast<int>(i)));
            // The graph and the view are placed separately, so the view has to be moved to the
            // same cell by hand.
            p->SetLocalPosition(view->CoordToLocal(layout.CellOf(static_cast<int>(i))));
        }
        // Measuring must not start while pieces are still being added; the extra second lets the
        // board come to rest first.
        engine.RunUntil([this] { return view->isPlaying() && !view->isAddingPieces(); }, 60.0f);
        engine.RunFor(1.0f);
        held = dynamic_cast<ZLXPieceView*>(view->pieces()[static_cast<std::size_t>(layout.HeldIndex())]);
        // The first piece is pressed where it lies and pulled onto the pointer's circle.
        const engine::Vector3 at = camera->WorldToScreenPoint(held->colliderRoot->position());
        // Kept for the destructor, which puts the piece down at the point where it was picked up.
        pressedAt = {at.x, at.y};
        engine::Input::InjectTouchBegan(0, pressedAt);
        // One step with the finger still down in place, so the press is handled before the first
        // move.
        engine.Step(1.0f / 60.0f);
        // Ten even moves lead from the piece to PointerAt(0), where t is 1. The measured frames
        // begin at PointerAt(1), so the drag goes on without a jump.
        for (int i = 1; i <= 10; ++i) {
            const float t = static_cast<float>(i) / 10.0f;
            engine::Input::InjectTouchMoved(0, engine::Vector2(at.x, at.y) * (1 - t) + PointerAt(0) * t);
            engine.Step(1.0f / 60.0f);
        }
    }

    // One measured frame: move the touch, step, draw, present. The step is a fixed 1/60 s, so the
    // game does the same work per frame however fast the machine runs it.
    void Frame(int frame) {
        engine::Input::InjectTouchMoved(0, PointerAt(frame));
        engine.Step(1.0f / 60.0f);
        engine::RenderPipeline::RenderFrame(*renderer);
        renderer->Present();
    }

    ~EngineBoard() {
        // Let go where it was picked up, its cells free on the full board.
        if (held) {
            engine::Input::InjectTouchMoved(0, pressedAt);
            engine.Step(1.0f / 60.0f);
            engine::Input::InjectTouchEnded(0, pressedAt);
            engine.RunFor(1.0f);
        }
        // The scene goes down while the services and settings are still installed, since its
        // components may use them until then.
        engine.Shutdown();
        Services::Install<IZLXGame>(nullptr);
        Services::Install<IZLXPieceLabel>(nullptr);
        AppConfig::Unload();
        Tarnwick::ZeltoCore::GameCameraSettings::Unload();
        engine::SortingLayers::Reset();
    }
};

void RunEngineBoard(benchmark::State& state, bool nullRenderer) {
    const Layout layout(static_cast<int>(state.range(0)));
    EngineBoard board(layout, nullRenderer);
    // Everything that would make the timing meaningless is checked here. The held piece must be in
    // its active state: if the press had missed it, the loop would time a board at rest.
    if (!board.renderer || !board.model || !board.held ||
        static_cast<int>(board.view->pieces().size()) != layout.pieces ||
        board.held->state != Tarnwick::ZeltoCore::PieceViewState::Active) {
        state.SkipWithError("the board could not be built");
        return;
    }
    // Frame 0 of the circle was already reached in the constructor. Building the board and letting
    // go both lie outside the timed loop.
    int frame = 1;
    for (auto _ : state) board.Frame(frame++);
    state.counters["pieces"] = static_cast<double>(board.view->pieces().size());
}
void BM_EngineBoard(benchmark::State& state) {
    RunEngineBoard(state, false);
}
void BM_EngineBoardNullRenderer(benchmark::State& state) {
    RunEngineBoard(state, true);
}

// The composed game's whole frame on the biggest shipped classic board (the
// phrase with the most pieces), the real user interface on screen, drawn off
// screen by SDL's software renderer while a piece is held and moved in the
// same circle through injected touches.
constexpr int kBiggestPack = 6, kBiggestPuzzle = 1, kBiggestPhrase = 2;

void BM_ComposedGameDrag(benchmark::State& state) {
    // Declared first and so destroyed last: the folder is removed after the engine has shut down
    // and the game state has been reset.
    const bench::DataFolder data("drag");
    engine::RendererSettings settings;
    settings.headless = true;
    settings.width = kWidth;
    settings.height = kHeight;
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Create(settings);
    engine::Screen::SetSize(kWidth, kHeight);
    {
        engine::Engine engine;
        e2e::TestPlayer player(engine);
        zelto::ComposeGame();
        engine::SceneManager::LoadScene(GameScenes::Preload);
        // The model of the first board in play is kept as a marker: WaitForNewModel compares
        // against it to tell when the chosen puzzle has replaced it. Null means that play never
        // began.
        const ZLXGameModel* tutorial = player.WaitForPlay(20.0f) ? player.model() : nullptr;
        if (tutorial)
            Main::LoadPuzzle(kBiggestPack, kBiggestPuzzle, kBiggestPhrase, std::nullopt, nullptr, false, false);
        // Stops at the first condition that fails, including a renderer that could not be created,
        // and leads to the error below instead of the timed loop.
        const bool shown = tutorial && renderer && player.WaitForNewModel(tutorial, 20.0f) && player.WaitForPlay(20.0f);
        const ZLXGameModel* model = player.model();
        ZLXPieceModel* held = nullptr;
        // Pieces without a tile graph are passed over. The loop does not stop at the first match,
        // so the last piece in the list that has one is dragged.
        if (shown && model && model->puzzleModel && model->puzzleModel->phrase())
            for (const auto& piece : model->puzzleModel->phrase()->pieces->pieces)
                if (piece->tileGraph()) held = piece.get();
        if (!held) {
            state.SkipWithError("the biggest board could not be shown");
        } else {
            // Aims at the first column, halfway up the piece: a size of 5 rows gives an offset of
            // 5 / 2 = 2 rows.
            const engine::Vector2 from = player.ScreenOfCell(held->puzzleCoord + Coord(held->GetSize().row / 2, 0));
            engine::Input::InjectTouchBegan(0, from);
            engine.Step(1.0f / 60.0f);
            // Pulled onto the circle in ten steps, as on the plain board, so that the timed frames
            // start with the piece already moving.
            for (int i = 1; i <= 10; ++i) {
                engine::Input::InjectTouchMoved(0, from + (PointerAt(0) - from) * (static_cast<float>(i) / 10.0f));
                engine.Step(1.0f / 60.0f);
            }
            int frame = 1;
            for (auto _ : state) {
                engine::Input::InjectTouchMoved(0, PointerAt(frame++));
                engine.Step(1.0f / 60.0f);
                engine::RenderPipeline::RenderFrame(*renderer);
                renderer->Present();
            }
            // Released at the point of the press, with a second for the board to settle before the
            // shutdown; none of this is timed.
            engine::Input::InjectTouchEnded(0, from);
            engine.RunFor(1.0f);
            state.counters["pieces"] = static_cast<double>(model->tileGraph()->pieces().size());
        }
        // Reached on the error path as well, so a skipped run also takes its scene down.
        engine.Shutdown();
    }
    // Runs after the engine is gone. The next repetition composes the game again in the same
    // process and should not meet state left by this one.
    StartupScenes::ResetGameState();
}

// A rounded rectangle with a border, drawn into an RGBA surface with plain SDL.
SDL_Surface* RoundedBody(int w, int h, int radius) {
    // The caller owns the surface and frees it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Clamps the pixel's centre into the rectangle that lies one radius inside the edges.
            // The distance from there is 0 in the middle and grows towards the rim, so a single
            // test against the radius serves both straight sides and corners.
            const float cx =
                std::clamp(static_cast<float>(x) + 0.5f, static_cast<float>(radius), static_cast<float>(w - radius));
            const float cy =
                std::clamp(static_cast<float>(y) + 0.5f, static_cast<float>(radius), static_cast<float>(h - radius));
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // A soft edge one pixel wide: with a radius of 18, alpha is 255 up to a distance of
            // 17.5, 127 at 18 and 0 from 18.5 on.
            Uint8 a = d <= radius - 0.5f ? 255 : d >= radius + 0.5f ? 0 : static_cast<Uint8>(255 * (radius + 0.5f - d));
            const bool border = d >= radius - 2.0f || x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            const Uint8 r = border ? 204 : 252, g = border ? 189 : 247, b = border ? 163 : 235;
            // The pitch is in bytes and may include padding, so it is divided by the 4 bytes of a
            // pixel instead of using the width.
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, r, g, b, a);
        }
    }
    return s;
}

void BM_BareSdlBoard(benchmark::State& state) {
    const Layout layout(static_cast<int>(state.range(0)));
    const float pixelsPerUnit = layout.PixelsPerUnit();
    if (TTF_Init() != 0) {
        state.SkipWithError("SDL_ttf could not start");
        return;
    }
    // The software renderer draws straight into this surface, so the surface has to outlive the
    // renderer.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  static_cast<int>(ZLXBoardTemplates::kPieceLetterSize * pixelsPerUnit));
    if (!font) {
        state.SkipWithError("the DejaVu Sans Bold font is missing");
        return;
    }
    // Every piece is 2 + max(letters, 3) = 5 cells wide and 5 high.
    const int w = static_cast<int>(5 * pixelsPerUnit), h = static_cast<int>(5 * pixelsPerUnit);
    // Drawn at twice the size and scaled down with linear filtering, which smooths the rim. For
    // 150 pieces that is a texture of 100 by 100 with a radius of 18, shown at 50 by 50.
    SDL_Surface* bodySurface = RoundedBody(w * 2, h * 2, static_cast<int>(0.9f * pixelsPerUnit * 2));
    SDL_Texture* body = SDL_CreateTextureFromSurface(sdl, bodySurface);
    // Needed for the transparent corners, which would otherwise overwrite what lies beneath.
    SDL_SetTextureBlendMode(body, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(body, SDL_ScaleModeLinear);
    // `label` is owned by the piece's entry and destroyed after the loop. Of `labelRect` only the
    // size is kept; its position is worked out anew in each frame, since the held piece moves.
    struct Piece {
        SDL_FRect rect;
        SDL_Texture* label = nullptr;
        SDL_FRect labelRect;
    };
    std::vector<Piece> pieces(static_cast<std::size_t>(layout.pieces));
    for (int i = 0; i < layout.pieces; ++i) {
        const Coord c = layout.CellOf(i);
        Piece& p = pieces[static_cast<std::size_t>(i)];
        // Cell (0, 0) lies at the centre of the picture, and rows run downwards. Piece 76 of 150,
        // at row -5 and column -3, starts at x 240, y 430.
        p.rect = {kWidth * 0.5f + c.col * pixelsPerUnit, kHeight * 0.5f + c.row * pixelsPerUnit, static_cast<float>(w),
                  static_cast<float>(h)};
        // Each text is rendered once, in its final colour and before the timed loop, so a frame
        // only copies textures.
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, PieceText(i).c_str(), SDL_Color{41, 38, 51, 255});
        p.label = SDL_CreateTextureFromSurface(sdl, text);
        p.labelRect = {0, 0, static_cast<float>(text->w), static_cast<float>(text->h)};
        SDL_FreeSurface(text);
    }
    int frame = 1;
    for (auto _ : state) {
        // The held piece follows the pointer, drawn last (on top).
        const engine::Vector2 pointer = PointerAt(frame++);
        const std::size_t heldIndex = static_cast<std::size_t>(layout.HeldIndex());
        pieces[heldIndex].rect.x = pointer.x - w * 0.5f;
        // PointerAt counts y from the bottom as the engine does, while SDL counts from the top,
        // hence the flip. Half the size is taken off to centre the piece on the pointer.
        pieces[heldIndex].rect.y = (kHeight - pointer.y) - h * 0.5f;
        SDL_SetRenderDrawColor(sdl, 246, 240, 230, 255);
        SDL_RenderClear(sdl);
        // Starts at the piece after the held one and wraps round, so that k equal to the size
        // comes back to the held piece. With 150 pieces the order is 77 to 149, 0 to 75, then 76.
        for (std::size_t k = 1; k <= pieces.size(); ++k) {
            const Piece& p = pieces[(heldIndex + k) % pieces.size()];
            SDL_RenderCopyF(sdl, body, nullptr, &p.rect);
            SDL_FRect l = p.labelRect;
            l.x = p.rect.x + (p.rect.w - l.w) * 0.5f;
            l.y = p.rect.y + (p.rect.h - l.h) * 0.5f;
            SDL_RenderCopyF(sdl, p.label, nullptr, &l);
        }
        SDL_RenderPresent(sdl);
    }
    // Textures belong to the renderer and go before it; the target surface goes after it.
    for (Piece& p : pieces) SDL_DestroyTexture(p.label);
    SDL_DestroyTexture(body);
    SDL_FreeSurface(bodySurface);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
    TTF_Quit();
}
// Interleaved rounds (the machine may be busy): the ratios take the medians.
BENCHMARK(BM_EngineBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Arg(150)->Arg(450);
// The same two sizes as for the engine's board, because main divides results of equal size. The
// argument becomes part of the name, as in "BM_BareSdlBoard/150", which is how main looks them up.
BENCHMARK(BM_BareSdlBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Arg(150)->Arg(450);
BENCHMARK(BM_EngineBoardNullRenderer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Arg(150)->Arg(450);
BENCHMARK(BM_ComposedGameDrag)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = bench::InterleavedArguments(argc, argv);
    // Leaves out the null pointer that closes the list: without flags the list holds the program,
    // the added flag and the null, so the count is 2.
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // With repetitions the stored name looks like "BM_ComposedGameDrag/repeats:5_median", which
    // MedianOf finds from the part before the slash.
    const double composed = reporter.MedianOf("BM_ComposedGameDrag"),
                 bare150 = reporter.MedianOf("BM_BareSdlBoard/150");
    // A benchmark that was filtered out or skipped gives 0, so a ratio is printed only when both
    // of its sides ran.
    if (composed > 0 && bare150 > 0)
        std::printf(
            "composed game's drag frame (biggest shipped board, real UI) / bare SDL2 frame (150 pieces): %.2f\n",
            composed / bare150);
    for (const char* pieces : {"150", "450"}) {
        // Joins benchmark and size into the registered name, so "BM_EngineBoard" and "450" become
        // "BM_EngineBoard/450".
        const auto find = [&](const std::string& name) { return reporter.MedianOf(name + "/" + pieces); };
        const double board = find("BM_EngineBoard"), bare = find("BM_BareSdlBoard"),
                     own = find("BM_EngineBoardNullRenderer");
        if (board > 0 && bare > 0)
            std::printf("%s pieces: board frame / bare SDL2 frame: %.2f (goal 1.5)\n", pieces, board / bare);
        if (own > 0 && bare > 0)
            std::printf("%s pieces: engine's own CPU (null renderer) / bare SDL2 frame: %.2f (goal 0.33)\n", pieces,
                        own / bare);
    }
    benchmark::Shutdown();
    return 0;
}
