/*
 * Moves a piece's view through its states and keeps it in step with its model. Pointer down leads
 * to DoPickup, FollowPointer then moves the held piece after each camera update, and pointer up
 * leads to DoDrop, which settles the cell in the model before the glide starts. Update runs that
 * glide until OnUpdatePlacing lands the piece. The model's ready flag gates all this: it is
 * cleared on load and on drop, and AllowInteraction refuses a pickup until it is set again.
 */
#include "core/view/PieceView.h"

#include <algorithm>
#include <cmath>

#include "core/camera/GameCamera.h"
#include "core/model/TileGroupModel.h"
#include "core/view/GameView.h"
#include "core/view/IViewFactory.h"
#include "core/view/TarnWickUtil.h"
#include "core/view/TileView.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::ZeltoCore {

engine::Vector3 PieceView::localPosition() const {
    return transform()->localPosition();
}

void PieceView::SetLocalPosition(engine::Vector3 position) {
    transform()->SetLocalPosition(position);
}

engine::Transform* PieceView::tileRoot() const {
    return tileParent ? tileParent : transform();
}

void PieceView::Load(GameView& gameView, PieceModel& pieceModel, IViewFactory& viewFactory) {
    pieceSettings_ = zelto::AppConfig::Get().puzzlePieces;
    // The old model's subscriptions go while model still points at it, since an override of
    // DeregisterEvents may read it.
    if (model) DeregisterEvents();
    model = &pieceModel;
    RegisterEvents();
    game = &gameView;
    gameWeak_ = &gameView;

    SetLocalPosition(game->CoordToLocal(model->puzzleCoord));
    model->SetReady(false);
    state = PieceViewState::Spawning;

    tiles_.clear();
    for (const auto& group : model->tileGroups) {
        for (const auto& tile : group->tiles) {
            TileView* view = viewFactory.CreateTileView(*this, *tile, tileRoot());
            // A tile for which the factory gives no view is left out of tiles_, so the loops over
            // tiles_ need no null check.
            if (!view) continue;
            view->Load(*this, *tile);
            tiles_.push_back(view);
        }
    }
    Refresh();
    // Runs last because it sets the Placed state, which reaches only the tile views already in
    // tiles_.
    OnLoad();
}

void PieceView::Unload() {
    for (TileView* tile : tiles_) tile->Unload();
}

void PieceView::Refresh() {
    for (TileView* tile : tiles_) tile->Refresh();
}

void PieceView::SetState(PieceViewState newState) {
    const PieceViewState previous = state;
    // The state is stored before the tile views and the hook are told, so code that they call
    // already reads the new one.
    state = newState;
    for (TileView* tile : tiles_) tile->SetState(newState);
    OnStateChanged(newState, previous);
}

void PieceView::SetScreenPosition(engine::Vector2 screenPosition) {
    // Taking off the grab offset keeps the grabbed spot under the pointer. A piece at (2, 3)
    // grabbed at (2.5, 2.5) has the offset (0.5, -0.5); with the pointer at (4, 1) it moves to
    // (3.5, 1.5).
    SetLocalPosition(game->ScreenToLocalSpace(screenPosition) - pieceGrabOffset);
    OnUpdatePosition();
}

TileView* PieceView::GetTileView(Coord tileCoord, CoordSpace space) const {
    if (space == CoordSpace::Piece) {
        for (TileView* tile : tiles_) {
            if (tile->baseModel() && tile->baseModel()->pieceCoord() == tileCoord) return tile;
        }
        return nullptr;
    }
    if (!game) return nullptr;
    for (PieceView* piece : game->pieces()) {
        for (TileView* tile : piece->tiles_) {
            if (tile->baseModel() && tile->baseModel()->puzzleCoord() == tileCoord) return tile;
        }
    }
    return nullptr;
}

engine::Vector3 PieceView::GetWorldCOM() const {
    engine::Vector3 sum;
    int count = 0;
    for (TileView* tile : tiles_) {
        if (!tile->baseModel()) continue;
        const engine::Vector3 p = tile->baseModel()->piecePosition();
        // Shifts by half a cell, right and down, to reach the tile's middle. Tiles at (0, 0) and
        // (1, 0) count as (0.5, -0.5) and (1.5, -0.5), with the mean (1, -0.5).
        sum = sum + engine::Vector3(p.x + 0.5f, p.y - 0.5f, p.z);
        ++count;
    }
    const engine::Vector3 mean = count > 0 ? sum / static_cast<float>(count) : engine::Vector3();
    return game ? game->LocalToWorld(mean) : mean;
}

bool PieceView::isOutOfBounds() const {
    // Without a model, board, safe zone or graph there is nothing to test against, and the piece
    // counts as inside.
    if (!model || !game || !game->safeZoneSource || !model->tileGraph()) return false;
    Coord min, max;
    model->GetBounds(min, max);
    engine::Vector3 topLeft, bottomRight;
    TarnWickUtil::GetUIRectBounds(*game->safeZoneSource, topLeft, bottomRight);
    return TarnWickUtil::CheckBounds(*model->tileGraph(), min, max, topLeft, bottomRight) != 0;
}

void PieceView::OnDrag(engine::ui::PointerEventData& e) {
    // Only records the pointer. FollowPointer does the move, so a piece under a resting pointer is
    // also placed anew when the camera has moved.
    if (state == PieceViewState::Active) dragScreenPosition_ = e.position;
}

void PieceView::OnPointerDown(engine::ui::PointerEventData& e) {
    if (AllowInteraction()) DoPickup(e.position);
}

void PieceView::OnPointerUp(engine::ui::PointerEventData& e) {
    if (state != PieceViewState::Active || !game || !game->baseModel()) return;
    // Moves the view to the release point first, because DoDrop takes the view's current position
    // as the start of the glide.
    SetScreenPosition(e.position);
    const Coord target = game->LocalToCoord(game->ScreenToLocalSpace(e.position) - pieceGrabOffset);
    DoDrop(target);
}

void PieceView::OnEnable() {
    afterUpdateSub_ = GameCamera::afterUpdate().Subscribe([this] { FollowPointer(); });
    if (model) RegisterEvents();
}

void PieceView::OnDisable() {
    afterUpdateSub_.Reset();
    if (model) DeregisterEvents();
}

// Asks the weak reference instead of the plain game pointer, which would not show that the board
// is already gone.
void PieceView::OnDestroy() {
    // A view destroyed while its board still lists it (a destroy from outside
    // the board's own paths) leaves the board's lists, so nothing points at it.
    if (GameView* board = gameWeak_.Get()) board->ForgetPieceView(*this);
}

void PieceView::RegisterEvents() {
    if (!model) return;
    beforeMergeSub_ = model->onBeforeMerge.Subscribe(
        [this](PieceModel&, const std::vector<PieceModel*>& others) { OnBeforeMerge(others); });
    afterMergeSub_ = model->onAfterMerge.Subscribe(
        [this](PieceModel&, const std::vector<PieceModel*>& others) { HandleAfterMerge(others); });
    removeSub_ = model->onRemove.Subscribe([this](PieceModel&) { OnRemove(); });
}

void PieceView::DeregisterEvents() {
    beforeMergeSub_.Reset();
    afterMergeSub_.Reset();
    removeSub_.Reset();
}

void PieceView::DoPickup(engine::Vector2 screenPosition) {
    if (!game || !model || !game->baseModel()) return;
    // A completed board accepts no more pickups, even of a piece that is ready.
    if (game->baseModel()->isComplete()) return;
    game->SetActivePiece(*this);
    SetState(PieceViewState::Active);
    if (TileGraph* graph = model->tileGraph()) graph->ClearPiece(*model);
    dragScreenPosition_ = screenPosition;
    pieceGrabOffset = game->ScreenToLocalSpace(screenPosition) - localPosition();
}

void PieceView::DoDrop(Coord pieceCoord) {
    SetState(PieceViewState::Placing);
    model->SetReady(false);
    // An override that returns true has handled the move itself, so the graph is not asked.
    if (!OverrideMovePiece(pieceCoord)) {
        if (TileGraph* graph = model->tileGraph()) graph->TryMovePiece(*model, pieceCoord, 0);
    }
    const engine::Vector3 start = localPosition();
    // Read from the model after the move, so the piece glides to the cell the model now holds,
    // which need not be the one it was dropped on.
    const engine::Vector3 target = game->CoordToLocal(model->puzzleCoord);
    const float speed = GetPlacementSpeed();
    // A speed of 0 or less is not a valid setting: the piece then lands at once.
    const float duration = speed > 0.0f ? (start - target).magnitude() / speed : 0.0f;
    SetPlacing(start, target, duration, GetPlacementCurve());
    game->RefreshPieces();
    OnBeforeDrop();
}

void PieceView::SetPlacing(engine::Vector3 start, engine::Vector3 target, float duration,
                           engine::AnimationCurve curve) {
    placeStart_ = start;
    placeTarget_ = target;
    placeDuration_ = duration;
    placeCurve_ = std::move(curve);
    placeStartTime_ = engine::Time::time();
}

bool PieceView::AllowInteraction() {
    if (!allowInteraction || !model || !model->isReady()) return false;
    GameModel* board = game ? game->baseModel() : nullptr;
    // Without a running tutorial any ready piece may be taken. During one, only a piece containing
    // the tile group of the current step may be, and with no current step none can be picked up.
    if (!board || !board->hasTutorial() || board->tutorial->isComplete()) return true;
    const TutorialStep* step = board->tutorial->currentStep();
    if (!step) return false;
    return std::any_of(model->tileGroups.begin(), model->tileGroups.end(),
                       [step](const auto& group) { return group->index == step->tileGroupIndex; });
}

void PieceView::OnUpdatePlacing() {
    // Starting from 1 makes a zero or NaN duration land on the first update, with no division.
    float t = 1.0f;
    if (placeDuration_ > 0.0f && !std::isnan(placeDuration_)) {
        t = std::clamp((engine::Time::time() - placeStartTime_) / placeDuration_, 0.0f, 1.0f);
    }
    // The curve's value is held within 0 to 1, so a curve that overshoots cannot carry the piece
    // past either end.
    const float c = std::clamp(placeCurve_.Evaluate(t), 0.0f, 1.0f);
    SetLocalPosition(placeStart_ + (placeTarget_ - placeStart_) * c);
    // The exact comparison works because the clamp returns 1.0f itself once time is up. It tests t
    // and not c, so a curve that reaches 1 early does not cut the glide short.
    if (t == 1.0f) {
        if (game) game->ClearActivePiece(*this);
        SetState(PieceViewState::Placed);
        // Comes after the switch to Placed, so the piece is not offered for pickup while it still
        // counts as gliding.
        if (model) model->SetReady(true);
    }
}

float PieceView::GetPlacementSpeed() {
    return pieceSettings_.placementSpeed;
}

engine::AnimationCurve PieceView::GetPlacementCurve() {
    return pieceSettings_.placementCurve;
}

void PieceView::OnLoad() {
    SetState(PieceViewState::Placed);
    if (model) model->SetReady(true);
}

void PieceView::OnAfterMerge() {
    SetState(PieceViewState::Placed);
}

void PieceView::HandleAfterMerge(const std::vector<PieceModel*>& others) {
    if (!game) return;
    for (PieceModel* other : others) {
        PieceView* view = game->GetView(other);
        SetState(PieceViewState::Merging);
        // Skipping this view matters: the loop below would otherwise append to the very list it is
        // walking, and the clear would then empty it.
        if (!view || view == this) continue;
        for (TileView* tile : view->tiles_) {
            tile->MoveTo(*this);
            tiles_.push_back(tile);
        }
        // The moved tiles must leave the old list, or a later state change or Unload of that view
        // would still reach them.
        view->tiles_.clear();
    }
    Refresh();
    OnAfterMerge();
}

void PieceView::FollowPointer() {
    if (state == PieceViewState::Active && game && game->baseModel()) SetScreenPosition(dragScreenPosition_);
}

void PieceView::Update() {
    switch (state) {
        case PieceViewState::Placed:
            OnUpdatePlaced();
            break;
        case PieceViewState::Placing:
            OnUpdatePlacing();
            break;
        case PieceViewState::Spawning:
            OnUpdateSpawning();
            break;
        case PieceViewState::Merging:
            OnUpdateMerging();
            break;
        case PieceViewState::Active:
            OnUpdateActive();
            break;
    }
}

}  // namespace Tarnwick::ZeltoCore
