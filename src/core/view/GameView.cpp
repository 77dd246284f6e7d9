/*
 * Keeps a list of piece views in step with a loaded model's tile graph. Load sizes the grid from
 * the play zone, builds a view for each piece and then subscribes, so later additions and removals
 * in the graph arrive as events; Unload undoes this. Held pieces are kept in a second list whose
 * order gives their drawing order. Coordinate conversions chain from screen to world to
 * board-local to grid, and tutorial steps drive the piece guide and the drag guide.
 */
#include "core/view/GameView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/camera/GameCamera.h"
#include "core/model/TutorialStep.h"
#include "core/view/DragGuide.h"
#include "core/view/IViewFactory.h"
#include "core/view/PieceGuide.h"
#include "core/view/PieceView.h"
#include "core/view/TileView.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::ZeltoCore {

GameView::GameView() = default;
GameView::~GameView() = default;

void GameView::OnDestroy() {
    Unload();
}

void GameView::Load(GameCamera& camera, GameModel& model, IViewFactory& factory) {
    if (baseModel_) Unload();

    // Fetched before anything else, since both the camera setup and the grid size below are taken
    // from it.
    playZone_ = GetPlayZone();
    camera.Init(this, playZone_);

    const auto rows = static_cast<std::int32_t>(playZone_.playArea.size.y);
    const auto cols = static_cast<std::int32_t>(playZone_.playArea.size.x);

    viewFactory = &factory;
    baseModel_ = &model;
    gameCamera = &camera;
    puzzle = model.tileGraph();
    if (!puzzle) return;  // a model always carries its graph; nothing to show without one

    // The map gets its size before the first view is created, as views load against this graph.
    // Coord takes the row first.
    puzzle->RebuiltTileMap(Coord(rows, cols));

    // Views added while iterating could change the list: walk a copy.
    const std::vector<PieceModel*> models = puzzle->pieces();
    for (PieceModel* piece : models) AddPieceView(*piece);

    if (model.hasTutorial()) {
        stepBeginSub_ = model.tutorial->onStepBegin.Subscribe([this](TutorialStep& s) { OnTutorialStepBegin(s); });
        stepCompleteSub_ =
            model.tutorial->onStepComplete.Subscribe([this](TutorialStep& s) { OnTutorialStepComplete(s); });
    }
    // Subscribed only after the existing pieces have their views; the handlers then deal with
    // later changes alone.
    addPieceSub_ = puzzle->onAddPiece.Subscribe([this](PieceModel& piece) { AddPieceView(piece); });
    removePieceSub_ = puzzle->onRemovePiece.Subscribe([this](PieceModel& piece) { RemovePieceView(GetView(&piece)); });
    clearAllSub_ = puzzle->onClearAll.Subscribe([this] { OnClearPieceViews(); });

    OnModelLoad();

    // Half the grid, rounded down, on both sides of the origin: 7 rows and 6 columns give limits
    // from (-3, -3) to (3, 3).
    const Coord limit(static_cast<std::int32_t>(std::floor(rows * 0.5)),
                      static_cast<std::int32_t>(std::floor(cols * 0.5)));
    puzzle->SetPlacementLimits(-limit, limit);

    if (dragGuide) dragGuide->Dismiss();
}

void GameView::Unload() {
    // The model pointer doubles as the loaded flag, so a second Unload, or OnDestroy after one,
    // does nothing.
    if (!baseModel_) return;
    // Weak references are taken before the lists are emptied, so a view that dies while the others
    // are being destroyed is skipped instead of touched.
    std::vector<engine::Weak<PieceView>> views(pieces_.begin(), pieces_.end());
    pieces_.clear();
    activePieces_.clear();
    for (auto& view : views) {
        // Hidden at once, so a view waiting for its end-of-frame destroy runs
        // no more frames against a model that may already be gone.
        if (PieceView* v = view.Get()) {
            v->gameObject()->SetActive(false);
            engine::Destroy(v->gameObject());
        }
    }
    stepBeginSub_.Reset();
    stepCompleteSub_.Reset();
    addPieceSub_.Reset();
    removePieceSub_.Reset();
    clearAllSub_.Reset();
    OnModelUnload();
    baseModel_ = nullptr;
}

PieceView* GameView::AddPieceView(PieceModel& piece) {
    if (!viewFactory) return nullptr;
    engine::Transform* parent = pieceRoot ? pieceRoot : transform();
    PieceView* view = viewFactory->CreatePieceView(piece, parent);
    if (!view) return nullptr;
    // The view is loaded before it is listed, so GetView and pieces() do not find it during its
    // own Load; OnAddPieceView runs once it is listed.
    view->Load(*this, piece, *viewFactory);
    pieces_.push_back(view);
    OnAddPieceView(*view);
    return view;
}

void GameView::RemovePieceView(PieceView* pieceView) {
    // The removal event passes on the result of GetView, which is null for a piece without a view.
    if (!pieceView) return;
    pieceView->Unload();
    pieces_.erase(std::remove(pieces_.begin(), pieces_.end(), pieceView), pieces_.end());
    // A removed view must not stay among the held pieces: "has an active
    // piece" would stay stuck and the list would point at a destroyed view.
    ClearActivePiece(*pieceView);
    // The hook and the cleared event run while the object still exists; destroying it comes last.
    OnRemovePieceView(*pieceView);
    pieceView->gameObject()->SetActive(false);
    engine::Destroy(pieceView->gameObject());
}

void GameView::ForgetPieceView(const PieceView& pieceView) {
    // Erasing a view that is in neither list changes nothing, so this can be called after the view
    // has already been taken out.
    pieces_.erase(std::remove(pieces_.begin(), pieces_.end(), &pieceView), pieces_.end());
    activePieces_.erase(std::remove(activePieces_.begin(), activePieces_.end(), &pieceView), activePieces_.end());
}

void GameView::SetActivePiece(PieceView& piece) {
    // A piece already held keeps its place, and neither the hook nor the event fires again.
    if (std::find(activePieces_.begin(), activePieces_.end(), &piece) != activePieces_.end()) return;
    if (piece.model) piece.model->SetReady(false);
    activePieces_.push_back(&piece);
    OnPieceActive(piece);
    onPieceActivate.Raise(piece);
}

void GameView::ClearActivePiece(PieceView& piece) {
    auto it = std::find(activePieces_.begin(), activePieces_.end(), &piece);
    if (it == activePieces_.end()) return;
    // Later pieces move down by one: of three held pieces with orders 1, 2 and 3, clearing the
    // first leaves the others with 1 and 2. The piece is already off the list when the hook and
    // event run.
    activePieces_.erase(it);
    OnPieceCleared(piece);
    onPieceCleared.Raise(piece);
}

int GameView::GetPieceOrder(const PieceView& piece) const {
    auto it = std::find(activePieces_.begin(), activePieces_.end(), &piece);
    if (it == activePieces_.end()) return 0;
    return 1 + static_cast<int>(it - activePieces_.begin());
}

TileView* GameView::GetView(const TileModel* tile) const {
    if (!tile) return nullptr;
    for (PieceView* piece : pieces_) {
        // Searches the tiles of each listed piece in turn, so the cost grows with the number of
        // tiles on the board.
        for (TileView* view : piece->tiles()) {
            if (view->baseModel() == tile) return view;
        }
    }
    return nullptr;
}

PieceView* GameView::GetView(const PieceModel* piece) const {
    if (!piece) return nullptr;
    for (PieceView* view : pieces_) {
        if (view->model == piece) return view;
    }
    return nullptr;
}

void GameView::RefreshPieces() {
    // Walks a copy, so a Refresh that adds or removes a view does not invalidate the iteration.
    const std::vector<PieceView*> views = pieces_;
    for (PieceView* view : views) view->Refresh();
}

engine::Vector3 GameView::ScreenToWorldSpace(engine::Vector2 position) const {
    engine::Camera* cam = gameCamera && gameCamera->camera ? gameCamera->camera : engine::Camera::main();
    if (!cam) return {};
    const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(position.x, position.y, 0.0f));
    // Intersects the camera ray with the plane through the board's position, facing along its
    // forward axis. The normal's sign does not matter, as it cancels in the division below.
    const engine::Vector3 normal = -(transform()->rotation() * engine::Vector3::forward()).normalized();
    const float denom = engine::Vector3::Dot(ray.direction, normal);
    // A ray parallel to the board has no hit. This case, a missing camera and a plane behind the
    // ray all return the default vector, which callers cannot tell from a real hit at that point.
    if (std::fabs(denom) < 8.0f * std::numeric_limits<float>::denorm_min()) return {};
    const float distance = engine::Vector3::Dot(transform()->position() - ray.origin, normal) / denom;
    if (distance <= 0.0f) return {};
    return ray.GetPoint(distance);
}

engine::Vector3 GameView::ScreenToLocalSpace(engine::Vector2 position) const {
    return WorldToLocal(ScreenToWorldSpace(position));
}

engine::Vector3 GameView::WorldToLocal(engine::Vector3 worldPosition) const {
    return transform()->InverseTransformPoint(worldPosition);
}

engine::Vector3 GameView::LocalToWorld(engine::Vector3 localPosition) const {
    return transform()->TransformPoint(localPosition);
}

Coord GameView::LocalToCoord(engine::Vector3 localPosition) const {
    TileGraph* graph = baseModel_ ? baseModel_->tileGraph() : puzzle;
    // Picks the nearest cell; without a graph the result is a default Coord, whereas CoordToLocal
    // falls back to cells of 1 x 1.
    return graph ? graph->InverseTransformCoord(localPosition, TileGraph::TransformMode::Nearest) : Coord();
}

Coord GameView::WorldToCoord(engine::Vector3 worldPosition) const {
    return LocalToCoord(WorldToLocal(worldPosition));
}

engine::Vector3 GameView::CoordToLocal(Coord puzzleCoord) const {
    TileGraph* graph = baseModel_ ? baseModel_->tileGraph() : puzzle;
    return graph ? graph->TransformCoord(puzzleCoord) : TileGraph::TransformCoord(puzzleCoord, {1.0f, 1.0f});
}

engine::Vector3 GameView::CoordToWorld(Coord puzzleCoord) const {
    return LocalToWorld(CoordToLocal(puzzleCoord));
}

void GameView::OnTutorialStepBegin(TutorialStep& step) {
    if (!baseModel_ || !puzzle) return;
    // The guide is built from the template on the first step that needs it and reused afterwards.
    if (!pieceGuide) {
        engine::GameObject* built = engine::Instantiate(pieceGuideTemplate, gameObject());
        pieceGuide = built ? built->GetComponent<PieceGuide>() : nullptr;
        if (!pieceGuide) return;
        built->SetName("Piece guide");
    }
    PieceModel* piece = puzzle->GetPieceByTileGroup(step.tileGroupIndex);
    if (!piece) return;
    pieceGuide->SetPiece(*piece, true, false);
    pieceGuide->transform()->SetPosition(puzzle->TransformCoord(step.targetCoord));
    engine::Vector3 offset;
    if (!pieceGuide->tiles.empty()) {
        for (PieceGuideTile* tile : pieceGuide->tiles) {
            // Averages the tiles' positions within the piece, so the drag hint runs from the
            // middle of the piece to the middle of its target. Both ends get the same offset.
            if (tile->tile) offset = offset + puzzle->TransformCoord(tile->tile->pieceCoord());
        }
        offset = offset / static_cast<float>(pieceGuide->tiles.size());
    }
    if (dragGuide) {
        // An arc of 1 selects Flip; other values count as Normal.
        dragGuide->Show(offset + piece->puzzlePosition(), offset + puzzle->TransformCoord(step.targetCoord),
                        static_cast<DragGuide::ArcType>(step.arc == 1 ? 1 : 0));
    }
}

void GameView::OnTutorialStepComplete(TutorialStep& /*step*/) {
    // The guide object is kept and only cleared, ready for the next step.
    if (pieceGuide) pieceGuide->Clear();
    if (dragGuide) dragGuide->Dismiss();
}

}  // namespace Tarnwick::ZeltoCore
