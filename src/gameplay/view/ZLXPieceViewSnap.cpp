// The piece view's snapping to neighbouring pieces, the shove of pieces in the
// way, the clamp of a dragged piece to the board and the remote drop guides.

#include <algorithm>
#include <cmath>

#include "config/AppConfig.h"
#include "core/model/TileGraph.h"
#include "core/view/GameView.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/model/ZLXTileModel.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "gameplay/view/ZLXTileView.h"

namespace zelto::inline gameplay {

using Tarnwick::ZeltoCore::TileGraph;

// Both ends are scanned in one call, so a caller gets candidates for joining on either side in a
// single list.
std::vector<ZLXPieceView::SnapCandidate> ZLXPieceView::GetSnapCandidates() {
    return ScanForSnap();
}

// Left-end candidates go in first. DoDrop replaces its choice only for a strictly smaller
// distance, so on a tie the left end wins.
std::vector<ZLXPieceView::SnapCandidate> ZLXPieceView::ScanForSnap() {
    std::vector<SnapCandidate> candidates;
    ScanForSnapCandidates(candidates, true);
    ScanForSnapCandidates(candidates, false);
    return candidates;
}

// Appends to the list and leaves earlier entries alone, but overwrites raycastBuffer, which
// therefore holds the hits of the last end scanned. An end without a scan origin adds nothing.
void ZLXPieceView::ScanForSnapCandidates(std::vector<SnapCandidate>& candidates, bool isLeft) {
    const AppConfig::PuzzlePiecesSettings& settings = AppConfig::Get().puzzlePieces;
    const ZLXGameView* view = gameView();
    const float radius = view && view->isTutorial() ? settings.snapTutorialThreshold : settings.snapThreshold;
    engine::Transform* own = isLeft ? leftTileScanOrigin : rightTileScanOrigin;
    if (!own) return;
    // The 20 units of depth stay in every distance measured below. With targets in the same plane
    // as this end, a gap of 3 gives about 20.2 and a gap of 4 about 20.4, so the order still
    // holds, but the value is not the gap on the board.
    const engine::Vector3 origin = own->position() - engine::Vector3{0.0f, 0.0f, 20.0f};
    // A sphere swept along the board's normal through the board plane meets exactly the colliders its circle
    // overlaps there; the query reports them nearest first, then in creation order.
    raycastBuffer = engine::Physics2D::OverlapCircleAll({origin.x, origin.y}, radius,
                                                        engine::LayerMask::MaskOf(SnapTargetLayer()), false);
    // The hits are sorted nearest first, so cutting the list drops the farthest ones.
    if (raycastBuffer.size() > kRaycastBufferSize) raycastBuffer.resize(kRaycastBufferSize);
    for (engine::Collider2D* collider : raycastBuffer) {
        ZLXPieceView* p = collider ? collider->gameObject()->GetComponentInParent<ZLXPieceView>(true) : nullptr;
        // A piece cannot snap to itself, to one that is still being dragged, or to one that has
        // left play.
        if (!p || p == this || p->state == PieceViewState::Active || p->isRemovedFromPlay) continue;
        // The object's name alone tells the side: any snap target not called "Left" counts as a
        // right end.
        const bool isLeftEnd = collider->gameObject()->name() == "Left";
        if (isLeftEnd == isLeft) continue;  // the left end scans for right ends and the right end for left ends
        engine::Transform* facing = isLeft ? p->rightTileScanOrigin : p->leftTileScanOrigin;
        if (!facing || !p->leftTile || !p->leftTile->baseModel()) continue;
        const engine::Vector3 target = facing->position();
        const Coord c = p->leftTile->baseModel()->puzzleCoord();
        // A snap coordinate is where this piece's left tile goes. Joining on the right of a target
        // at column 3 that is 4 wide gives 3 + 4 = 7; joining on the left of a target at column 7
        // with this piece 3 wide gives 7 - 3 = 4. The row is the target's.
        const Coord snap = isLeft ? c + Coord(0, p->pieceSize.col) : c - Coord(0, pieceSize.col);
        candidates.push_back(SnapCandidate{isLeft, p, origin, target, (target - origin).magnitude(), snap});
    }
}

// Both flags must be set before the drop, because DoDrop picks the shove speed and curve from
// isShove and clears that flag when it ends.
void ZLXPieceView::Shove(Coord dropCoord) {
    isShove = true;
    supressChainedPlayDrop = true;
    DoDrop(dropCoord);
}

// Settles the final cell in stages: snap to the nearest neighbour, pull back into bounds, lift
// overlapped pieces off the graph, then search for a free cell. The lifted pieces are dropped
// afterwards through this same method, so a drop can recurse along a row of pieces.
void ZLXPieceView::DoDrop(Coord puzzleCoord) {
    TileGraph* graph = model ? model->tileGraph() : nullptr;
    if (!graph) {
        PieceView::DoDrop(puzzleCoord);
        return;
    }
    // Stays set until the nested drops below are done. It makes this piece the preferred snap
    // target of those it shoves and keeps them from shoving it back.
    isDropped = true;
    std::vector<SnapCandidate> candidates = ScanForSnap();
    // A piece that shoved this one is itself in the middle of its drop: it is the only target then.
    if (std::any_of(candidates.begin(), candidates.end(),
                    [](const SnapCandidate& c) { return c.targetPiece->isDropped; })) {
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [](const SnapCandidate& c) { return !c.targetPiece->isDropped; }),
                         candidates.end());
    }
    const SnapCandidate* chosen = nullptr;
    for (const SnapCandidate& c : candidates) {
        if (!chosen || c.distance < chosen->distance) chosen = &c;
    }
    // A snap replaces the requested coordinate altogether; without a candidate the piece aims for
    // where it was let go.
    if (chosen) puzzleCoord = chosen->snapPuzzleCoord;

    Coord overflow;
    // The overflow is signed, so one subtraction corrects either side: with an overflow of 2
    // columns, column 9 becomes 7.
    if (!graph->CheckPieceInBounds(*model, puzzleCoord, overflow)) puzzleCoord -= overflow;

    std::vector<engine::Weak<ZLXPieceView>> shoved;
    std::vector<PieceModel*> overlaps;
    graph->CheckOverlap(*model, puzzleCoord, overlaps);
    // Only a piece that snapped to a neighbour shoves others. Without a snap the overlapped pieces
    // stay on the graph, and the search below has to deal with them.
    if (chosen && game) {
        for (PieceModel* other : overlaps) {
            auto* v = dynamic_cast<ZLXPieceView*>(game->GetView(other));
            // A piece in the middle of its own drop is left where it is; shoving it would make two
            // pieces push each other without end.
            if (!v || v->destroyed() || v->isDropped) continue;
            shoved.push_back(v);
            // The cells must be released before FindDropCoord runs, or the shoved piece would
            // still occupy the place this one is meant to take.
            graph->ClearPiece(*other);
        }
    }
    // The piece that shoves also moves at shove speed, so both sides of the push use the same
    // settings.
    if (!shoved.empty()) isShove = true;
    const AppConfig::PuzzlePiecesSettings& settings = AppConfig::Get().puzzlePieces;
    placementSpeed = isShove ? settings.placementShoveSpeed : settings.placementSpeed;
    placementCurve = isShove ? settings.placementShoveCurve : settings.placementCurve;

    Coord drop;
    if (!graph->FindDropCoord(*model, puzzleCoord, Coord(0, 0), 0, drop, false, nullptr)) drop = Coord(0, 0);
    PieceView::DoDrop(drop);

    // While the shoved pieces drop, the body stands at its new place so that they can snap beside it.
    engine::Vector3 bodyPosition;
    // The old position is kept because the base drop animates towards the target; the body is
    // moved there only for the scans of the nested drops and put back at the end.
    if (pieceBody) {
        bodyPosition = pieceBody->position();
        const engine::Vector3 target = game ? game->LocalToWorld(placeTarget()) : placeTarget();
        pieceBody->SetPosition(target);
    }
    // Held weakly, since a nested drop runs further game code and a view may be gone by the time
    // its turn comes.
    for (const engine::Weak<ZLXPieceView>& weak : shoved) {
        ZLXPieceView* v = weak.Get();
        if (!v || !v->model) continue;
        v->isShove = true;
        v->supressChainedPlayDrop = true;
        // Each shoved piece starts from its old coordinate. Its own scan then finds this view
        // still marked as dropped and, if in reach, snaps to it alone.
        v->DoDrop(v->model->puzzleCoord);
    }
    isDropped = false;
    isShove = false;
    if (pieceBody) pieceBody->SetPosition(bodyPosition);
}

// Needs a model that is on a tile graph. It returns true in every case, having made the move
// itself with the clamped coordinate.
bool ZLXPieceView::OverrideMovePiece(Coord dropTarget) {
    TileGraph* graph = model->tileGraph();
    Coord lo;
    Coord hi;
    graph->GetPlacementLimits(lo, hi);
    // The limits may come in either order, and std::clamp requires low not to exceed high, hence
    // the min and max. With column limits 6 and 2, a target of 8 becomes 6.
    const Coord clamped(std::clamp(dropTarget.row, std::min(lo.row, hi.row), std::max(lo.row, hi.row)),
                        std::clamp(dropTarget.col, std::min(lo.col, hi.col), std::max(lo.col, hi.col)));
    graph->TryMovePiece(*model, clamped, 0);
    return true;
}

void ZLXPieceView::OnUpdatePosition() {
    const ZLXGameView* view = gameView();
    TileGraph* graph = model ? model->tileGraph() : nullptr;
    if (!view || !graph) return;
    const engine::Vector3 p = localPosition();
    Coord lmin;
    Coord lmax;
    model->GetLocalBounds(lmin, lmax);
    const engine::Vector3 vmin = graph->TransformCoord(lmin);
    const engine::Vector3 vmax = graph->TransformCoord(lmax);
    const engine::Vector3 tl = view->limitsTopLeft();
    const engine::Vector3 br = view->limitsBottomRight();

    if (!view->hasLimits()) return;  // no limits, and no phrase view edge, before the play area is fitted
    // Tested on the position before the clamp below, which would otherwise pull the piece back
    // under the edge and hide that it was dragged over it.
    isDraggingOverPhraseView = p.y > tl.y + PHRASE_DROP_THRESHOLD;
    if (view->showDropGuides() && isDraggingOverPhraseView && !isDropHintSource) EnableRemoteDropGuide();

    float x = p.x;
    float y = p.y;
    // The bounds are offsets from the piece's origin. With a left limit of -5 and vmin.x of -1, a
    // piece at x = -4.5 reaches -5.5 and is moved to -4, flush with the edge.
    if (p.x + vmin.x < tl.x) x = tl.x - vmin.x;
    if (p.y + vmin.y > tl.y) y = tl.y - vmin.y;
    if (p.x + vmax.x > br.x) x += br.x - (p.x + vmax.x);
    if (p.y + vmax.y < br.y) y += br.y - (p.y + vmax.y);
    SetLocalPosition({x, y, p.z});
}

// Finds pieces that hold the neighbouring letter of a word the tile belongs to, counting only
// words the phrase still reports as new. Without a phrase the result is empty, and a piece
// matching through several words is listed once.
std::vector<ZLXPieceModel*> ZLXPieceView::FindDropCandidates(const ZLXTileModel& tileModel, bool scanLeft) const {
    std::vector<ZLXPieceModel*> found;
    const ZLXPieceModel* own = tileModel.zlxPiece();
    TileGraph* graph = own ? own->tileGraph() : nullptr;
    auto* gameModel = graph ? dynamic_cast<ZLXGameModel*>(graph->gameModel) : nullptr;
    const ZLXPhraseModel* phrase = gameModel && gameModel->puzzleModel ? gameModel->puzzleModel->phrase() : nullptr;
    if (!phrase) return found;
    for (const ZLXTileModel::WordInfo& answer : tileModel.wordInfo) {
        if (!phrase->words.isNewWord(answer.word)) continue;
        // The first letter of a word has nothing to its left and the last nothing to its right. In
        // a word of 5 tiles, sequence 0 is skipped when scanning left and sequence 4 when scanning
        // right.
        if (scanLeft && answer.sequence <= 0) continue;
        if (!scanLeft && answer.sequence >= answer.tileCount() - 1) continue;
        for (Tarnwick::ZeltoCore::PieceModel* base : graph->pieces()) {
            auto* piece = dynamic_cast<ZLXPieceModel*>(base);
            if (!piece || piece == own) continue;
            const std::vector<ZLXTileModel*> tiles = piece->GetTileSequence();
            if (tiles.empty()) continue;
            // Only the end that would touch counts: scanning left from sequence 2, a piece whose
            // last tile has sequence 1 in the same word fits.
            const ZLXTileModel* edge = scanLeft ? tiles.back() : tiles.front();
            const ZLXTileModel::WordInfo* entry = nullptr;
            for (const ZLXTileModel::WordInfo& info : edge->wordInfo) {
                if (info.wordIndex == answer.wordIndex) {
                    entry = &info;
                    break;
                }
            }
            if (!entry || std::abs(entry->sequence - answer.sequence) != 1) continue;
            if (std::find(found.begin(), found.end(), piece) == found.end()) found.push_back(piece);
        }
    }
    return found;
}

void ZLXPieceView::EnableRemoteDropGuide() {
    if (isDropHintSource) return;
    // Set before the search, so a drag that finds no partner does not search again on each
    // position update. ClearRemoteDropGuide arms it again.
    isDropHintSource = true;
    ZLXPieceModel* own = zlxModel();
    if (!own || !game) return;
    const std::vector<ZLXTileModel*> tiles = own->GetTileSequence();
    if (tiles.empty()) return;
    const std::vector<ZLXPieceModel*> left = FindDropCandidates(*tiles.front(), true);
    const std::vector<ZLXPieceModel*> right = FindDropCandidates(*tiles.back(), false);
    engine::Random& random = engine::Random::Shared();
    // Right-hand partners are considered only when there are none on the left; one of the pool is
    // then picked at random.
    const bool useLeft = !left.empty();
    const std::vector<ZLXPieceModel*>& pool = useLeft ? left : right;
    if (pool.empty()) return;
    ZLXPieceModel* pick = pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
    auto* target = dynamic_cast<ZLXPieceView*>(game->GetView(pick));
    if (!target) return;
    remoteDropTarget = target;
    target->SetDropTarget(useLeft, this);
}

// isLeft is seen from the source: true means this piece belongs to its left, so the source joins
// at this piece's right end. Pieces that are not at rest on the board ignore the request.
void ZLXPieceView::SetDropTarget(bool isLeft, ZLXPieceView* source) {
    if (state != PieceViewState::Placed) return;
    isDropHintTarget = true;
    sourceDropTarget = source;
    // The guide shows on the side where the source piece would join this one.
    if (dropGuideLeft) dropGuideLeft->gameObject()->SetActive(!isLeft);
    if (dropGuideRight) dropGuideRight->gameObject()->SetActive(isLeft);
}

void ZLXPieceView::ClearDropTarget() {
    if (!isDropHintTarget) return;
    isDropHintTarget = false;
    sourceDropTarget = nullptr;
    if (dropGuideLeft) dropGuideLeft->gameObject()->SetActive(false);
    if (dropGuideRight) dropGuideRight->gameObject()->SetActive(false);
}

// Safe to call repeatedly: only a current source does anything, and a target that has gone or
// never took the hint is passed over.
void ZLXPieceView::ClearRemoteDropGuide() {
    if (!isDropHintSource) return;
    isDropHintSource = false;
    if (ZLXPieceView* target = remoteDropTarget.Get()) target->ClearDropTarget();
    remoteDropTarget = nullptr;
}

void ZLXPieceView::EnableDropHint(bool isEnabled) {
    if (isEnabled == isDropHintSource) return;
    if (isEnabled) {
        EnableRemoteDropGuide();
    } else {
        ClearRemoteDropGuide();
    }
}

// False once the source has gone or the hint was cleared.
bool ZLXPieceView::isSourcePieceDraggingOverPhraseView() const {
    const ZLXPieceView* source = sourceDropTarget.Get();
    return source && source->isDraggingOverPhraseView;
}

}  // namespace zelto::inline gameplay
