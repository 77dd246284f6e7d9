/*
 * Keeps one puzzle piece's visuals matched to its tiles and plays its spawn, nudge, merge and
 * consume effects. RefreshTiles does the layout: it lends the piece's renderers to the tile
 * manager of the first tile, then sizes label, backgrounds, colliders and guides from the tile
 * coordinates. ReclaimPieceBackground takes the renderers back, and has to run before another tile
 * can become their host. A merge is two calls around the model change: OnBeforeMerge stores the
 * combined extent in preMeldSize, and OnAfterMerge lays out the result and animates from that
 * extent. Timed effects are coroutines, with nudgeTimeRemaining doubling as the lock that stops
 * nudges overlapping.
 */
#include "gameplay/view/ZLXPieceView.h"

#include <algorithm>
#include <cmath>

#include "config/AppConfig.h"
#include "core/model/TileGraph.h"
#include "core/view/BlockTile.h"
#include "core/view/GameView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXTileModel.h"
#include "gameplay/view/ZLXBoardSounds.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXTileView.h"

namespace zelto::inline gameplay {

using Tarnwick::ZeltoCore::BlockTile;
using Tarnwick::ZeltoCore::TileView;

namespace {

engine::Vector3 Vec(Tarnwick::ZeltoCore::Coord c) {
    return c.vector3();
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Re-parents a node keeping its world position.
void Reparent(engine::Transform* node, engine::Transform* parent) {
    if (node) node->SetParent(parent, true);
}

}  // namespace

ZLXPieceView::ZLXPieceView() {
    raycastBuffer.reserve(kRaycastBufferSize);
}

// Returns the layer already named SnapTarget, or else claims the first unnamed layer from 8
// upward. Once a claim succeeds, later calls find it by name. If no layer is free the result is
// -1, which callers must not use as a layer index.
int ZLXPieceView::SnapTargetLayer() {
    constexpr int kPreferred = 8;
    int layer = engine::LayerMask::NameToLayer("SnapTarget");
    if (layer >= 0) return layer;
    for (int candidate = kPreferred; candidate < engine::LayerMask::kLayerCount; ++candidate) {
        if (engine::LayerMask::LayerToName(candidate).empty() &&
            engine::LayerMask::SetLayerName(candidate, "SnapTarget")) {
            return candidate;
        }
    }
    return -1;
}

// Null both when game is unset and when it is some other kind of view, so callers have to check
// the result.
ZLXGameView* ZLXPieceView::gameView() const {
    return dynamic_cast<ZLXGameView*>(game);
}

// --- lifetime -----------------------------------------------------------------------------------------------------

void ZLXPieceView::OnDisable() {
    PieceView::OnDisable();
    // A timer left above zero would make DoNudge turn down later requests, and the content would
    // stay displaced.
    if (nudgeTimeRemaining > 0.0f) ResetNudge();
}

void ZLXPieceView::RegisterEvents() {
    PieceView::RegisterEvents();
    if (ZLXPieceModel* m = zlxModel()) {
        // The callbacks capture this, so the subscriptions are held in members and dropped in
        // DeregisterEvents. Without a model nothing is subscribed.
        afterEvaluateSub_ = m->onAfterEvaluatePuzzle.Subscribe([this] { OnAfterEvaluatePuzzle(); });
        substitutedSub_ = m->onSubstituted.Subscribe([this] { OnSubstituted(); });
    }
}

void ZLXPieceView::DeregisterEvents() {
    PieceView::DeregisterEvents();
    afterEvaluateSub_.Reset();
    substitutedSub_.Reset();
}

void ZLXPieceView::OnLoad() {
    RefreshTiles();
    for (TileView* tile : tiles()) {
        // Tiles are hidden only after the layout has been computed from them; Spawn turns them on
        // again.
        if (tile) tile->gameObject()->SetActive(false);
    }
    if (flashRenderer) flashRenderer->SetEnabled(false);
    if (!tileParent) tileParent = transform();
    // The piece stays Spawning, its model not ready, until the board spawns it.
}

// --- layout -------------------------------------------------------------------------------------------------------

std::vector<ZLXTileView*> ZLXPieceView::GetTileViewSequence() const {
    std::vector<ZLXTileView*> sequence;
    for (TileView* t : tiles()) {
        if (auto* z = dynamic_cast<ZLXTileView*>(t)) sequence.push_back(z);
    }
    std::stable_sort(sequence.begin(), sequence.end(), [](const ZLXTileView* a, const ZLXTileView* b) {
        return a->baseModel()->puzzleCoord().col < b->baseModel()->puzzleCoord().col;
    });
    return sequence;
}

ZLXTileView* ZLXPieceView::mainTile() const {
    if (!tileManager) return nullptr;
    return tileManager->GetComponent<ZLXTileView>();
}

// Safe to repeat after the tile set changes: hosting happens only while tileManager is null,
// whereas sizes, label and positions are recomputed on each call that finds tiles.
void ZLXPieceView::RefreshTiles() {
    engine::Transform* self = transform();
    // offset is taken out from under pivot while the layout moves pivot, so that it keeps its
    // world position. Both exits below put it back.
    if (offset && pivot) Reparent(offset, self->parent());

    // The host is the front of tiles(), not the leftmost tile of the sorted sequence.
    if (!tileManager && !tiles().empty() && tiles().front()) {
        tileManager = tiles().front()->GetComponent<BlockTile>();
        if (tileManager) {
            if (shadowRenderer) shadowRenderer->SetSortingOrder(-1);
            if (backgroundRenderer) backgroundRenderer->SetSortingOrder(1);
            engine::Transform* contentNode =
                tileManager->contentTransform ? tileManager->contentTransform : tileManager->transform();
            engine::Transform* shadowNode =
                tileManager->shadowTransform ? tileManager->shadowTransform : tileManager->transform();
            for (engine::SpriteRenderer* r :
                 {backgroundRenderer, tokenBackgroundRenderer, glowRenderer, suggestRenderer, flashRenderer}) {
                if (r) Reparent(r->transform(), contentNode);
            }
            if (shadowRenderer) Reparent(shadowRenderer->transform(), shadowNode);
            if (ZLXTileView* main = tileManager->GetComponent<ZLXTileView>()) main->flashSprite = flashRenderer;
            // Registration includes textLabel, although the label is not re-parented above.
            // ReclaimPieceBackground mirrors both lists, so a renderer added here needs adding
            // there too.
            for (engine::RendererComponent* r : std::initializer_list<engine::RendererComponent*>{
                     backgroundRenderer, tokenBackgroundRenderer, textLabel, shadowRenderer, glowRenderer,
                     suggestRenderer, flashRenderer}) {
                if (r) tileManager->RegisterRenderer(r);
            }
        }
    }

    const std::vector<ZLXTileView*> sequence = GetTileViewSequence();
    // With no tiles, the size, label and end tiles keep their previous values.
    if (sequence.empty()) {
        if (offset && pivot) Reparent(offset, pivot);
        return;
    }
    {
        const ZLXTileModel* first = sequence.front()->model();
        const ZLXTileModel* last = sequence.back()->model();
        const Coord near = first->puzzleCoord();
        // Adding the last tile's size makes far an exclusive edge. With one-cell tiles in columns
        // 4, 5 and 6, far.col is 7 and the width is 7 - 4 = 3.
        const Coord far = last->puzzleCoord() + last->GetSize();
        pieceSize = far - near;
    }
    std::string label;
    leftTile = rightTile = nullptr;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        ZLXTileView* tile = sequence[i];
        // The tile's own text is blanked because its character is appended to the joined label
        // shown by textLabel.
        if (tile->content) tile->content->maxVisibleCharacters = 0;
        if (const ZLXTileModel* m = tile->model()) label += m->character;
        // A lone tile is both ends at once, so this case is tested before the Start and End cases.
        if (sequence.size() == 1) {
            tile->SetTilePieceType(ZLXTileView::TilePieceType::Single);
            leftTile = rightTile = tile;
        } else if (i == 0) {
            tile->SetTilePieceType(ZLXTileView::TilePieceType::Start);
            leftTile = tile;
        } else if (i + 1 == sequence.size()) {
            tile->SetTilePieceType(ZLXTileView::TilePieceType::End);
            rightTile = tile;
        } else {
            tile->SetTilePieceType(ZLXTileView::TilePieceType::Middle);
        }
    }
    const bool isToken = zlxModel() && zlxModel()->isTokenPiece;
    const float w = static_cast<float>(pieceSize.col);
    const float h = static_cast<float>(pieceSize.row);
    // The piece's origin is its top-left corner with y pointing up, hence the negative half
    // height. A piece 3 wide and 1 high has its local centre at (1.5, -0.5).
    const engine::Vector3 centre = self->TransformPoint({w / 2.0f, -h / 2.0f, 0.0f});
    if (textLabel) {
        textLabel->SetText(label);
        textLabel->transform()->SetPosition(
            {centre.x, centre.y + (isToken ? 0.3f : 0.0f), textLabel->transform()->position().z});
        textLabel->alpha = isToken ? 0.9f : 1.0f;
    }
    if (backgroundRenderer) {
        backgroundRenderer->SetSize({w, h});
        const float z = backgroundRenderer->transform()->position().z;
        backgroundRenderer->transform()->SetPosition({centre.x, centre.y, z});
        // This background and the token one are switched by opposite conditions, so only one of
        // them shows.
        backgroundRenderer->SetEnabled(!isToken);
    }
    if (tokenBackgroundRenderer) {
        // The extra 0.3 of height is split around the centre, 0.15 above and 0.15 below.
        tokenBackgroundRenderer->SetSize({w, h + 0.3f});
        const float z = tokenBackgroundRenderer->transform()->position().z;
        tokenBackgroundRenderer->transform()->SetPosition({centre.x, centre.y, z});
        tokenBackgroundRenderer->SetEnabled(isToken);
    }
    if (flashRenderer) {
        flashRenderer->SetSize({w, h});
        const float z = flashRenderer->transform()->position().z;
        flashRenderer->transform()->SetPosition({centre.x, centre.y, z});
    }
    // Read after the background has been placed, because its local position is what the shadow,
    // glow and suggest sprites copy. Without a background the plain local centre stands in.
    const engine::Vector3 bgLocal =
        backgroundRenderer ? backgroundRenderer->transform()->localPosition() : engine::Vector3{w / 2, -h / 2, 0};
    auto placeLocal = [&](engine::SpriteRenderer* r, engine::Vector2 size) {
        if (!r) return;
        r->SetSize(size);
        const float z = r->transform()->localPosition().z;
        r->transform()->SetLocalPosition({bgLocal.x, bgLocal.y, z});
    };
    placeLocal(shadowRenderer, {w, h});
    // Glow and suggest sprites grow at half the rate of the piece: 3 by 1 gives 2 by 1, while 1 by
    // 1 stays 1 by 1.
    placeLocal(glowRenderer, {0.5f * w + 0.5f, 0.5f * h + 0.5f});
    placeLocal(suggestRenderer, {0.5f * w + 0.5f, 0.5f * h + 0.5f});

    if (colliderBody) colliderBody->size = {w, h};
    if (colliderBorder) {
        // Padding is doubled because it applies on both sides of each axis.
        colliderBorder->size = {w + 2 * COLLIDER_BORDER_PADDING, h + 2 * COLLIDER_BORDER_PADDING};
    }
    if (colliderRoot) {
        // The root is centred first, since the scan origins are measured from it: at width 3 they
        // sit 1.5 to either side, on the piece's edges.
        colliderRoot->SetPosition({centre.x, centre.y, colliderRoot->position().z});
        const engine::Vector3 root = colliderRoot->position();
        if (leftTileScanOrigin) leftTileScanOrigin->SetPosition(root - engine::Vector3{w / 2.0f, 0, 0});
        if (rightTileScanOrigin) rightTileScanOrigin->SetPosition(root + engine::Vector3{w / 2.0f, 0, 0});
    }
    // Putting pivot at the centre makes the scaling in DoMeld shrink or stretch evenly to both
    // sides.
    if (pivot) pivot->SetLocalPosition({w / 2.0f, -h / 2.0f, 0.0f});
    if (dropGuideLeft) {
        // Guides sit half a unit beyond the edges, at -2 and +2 for width 3, and start hidden
        // after each layout.
        dropGuideLeft->SetLocalPosition({-0.5f - w / 2.0f, 0.0f, 0.0f});
        dropGuideLeft->gameObject()->SetActive(false);
    }
    if (dropGuideRight) {
        dropGuideRight->SetLocalPosition({w / 2.0f + 0.5f, 0.0f, 0.0f});
        dropGuideRight->gameObject()->SetActive(false);
    }
    if (offset && pivot) Reparent(offset, pivot);
}

// Undoes the hosting set up by RefreshTiles. A second call does nothing, because tileManager is
// null by then.
void ZLXPieceView::ReclaimPieceBackground() {
    if (!tileManager) return;
    engine::Transform* self = transform();
    for (engine::SpriteRenderer* r :
         {backgroundRenderer, shadowRenderer, glowRenderer, flashRenderer, suggestRenderer, tokenBackgroundRenderer}) {
        if (r) Reparent(r->transform(), self);
    }
    if (ZLXTileView* main = tileManager->GetComponent<ZLXTileView>()) main->flashSprite = nullptr;
    for (engine::RendererComponent* r :
         std::initializer_list<engine::RendererComponent*>{backgroundRenderer, shadowRenderer, glowRenderer, textLabel,
                                                           flashRenderer, suggestRenderer, tokenBackgroundRenderer}) {
        if (r) tileManager->DeregisterRenderer(r);
    }
    // Clearing the host is what lets the next RefreshTiles adopt a new front tile.
    tileManager = nullptr;
}

// --- spawn, state and sounds --------------------------------------------------------------------------------------

void ZLXPieceView::Spawn() {
    for (TileView* tile : tiles()) {
        if (tile) tile->gameObject()->SetActive(true);
    }
    // The tiles have to be active before the flash starts, and only the main tile flashes here.
    if (ZLXTileView* main = mainTile()) main->Flash(AppConfig::Get().puzzlePieces.spawnFlash, false, true, 0.0f);
    SetState(PieceViewState::Placed);
}

void ZLXPieceView::OnStateChanged(PieceViewState current, PieceViewState previous) {
    if (isDropHintSource) ClearRemoteDropGuide();
    ClearDropTarget();
    if (current == PieceViewState::Placed && previous == PieceViewState::Placing) {
        if (animator) animator->SetBool("Active", false);
        // The drop sound waits for OnAfterEvaluatePuzzle, which can still silence it if the piece
        // has started merging. Going from Spawning to Placed does not arm it.
        playDropAfterEvaluate = true;
    } else if (current == PieceViewState::Active) {
        if (animator) animator->SetBool("Active", true);
        ZLXBoardSounds::Play(ZLXBoardSound::PickUp);
    }
}

void ZLXPieceView::OnAfterEvaluatePuzzle() {
    // The suppression lasts for one evaluation and also discards a pending drop sound, so it
    // cannot play late.
    if (supressChainedPlayDrop) {
        supressChainedPlayDrop = false;
        playDropAfterEvaluate = false;
        return;
    }
    if (!playDropAfterEvaluate) return;
    playDropAfterEvaluate = false;
    if (state != PieceViewState::Merging) ZLXBoardSounds::Play(ZLXBoardSound::Drop);
}

void ZLXPieceView::OnSubstituted() {
    if (ZLXTileView* main = mainTile()) main->ResetFlash();
}

bool ZLXPieceView::AllowInteraction() {
    ZLXGameView* view = gameView();
    if (!view || !view->isPlaying()) return false;
    return PieceView::AllowInteraction();
}

void ZLXPieceView::SetHinted() {
    if (backgroundRenderer) backgroundRenderer->color = hintColor;
}

void ZLXPieceView::Pulse() {
    if (!glowRenderer) return;
    engine::GameObject* glow = glowRenderer->gameObject();
    // Switching off first guarantees a real inactive-to-active change even when the glow is
    // already on.
    glow->SetActive(false);
    glow->SetActive(true);
}

// Adds half the bounds to the transform position, so it relies on the transform sitting at the low
// corner. Between OnBeforeMerge and OnAfterMerge it sits at the centre instead.
engine::Vector3 ZLXPieceView::GetCOM() const {
    Coord lo;
    Coord hi;
    model->GetBounds(lo, hi);
    return transform()->position() + (Vec(hi) - Vec(lo)) * 0.5f;
}

// --- nudge --------------------------------------------------------------------------------------------------------

void ZLXPieceView::Suggest(const std::vector<ZLXPieceView*>& suggestPieces) {
    // Averaging below divides by the count, so an empty list has to leave here. Pieces at x = 2
    // and x = 6 give a target of x = 4.
    if (suggestPieces.empty()) return;
    engine::Vector3 sum;
    for (ZLXPieceView* p : suggestPieces) sum = sum + p->transform()->position();
    const float n = static_cast<float>(suggestPieces.size());
    StartRoutine(DoNudge({sum.x / n, sum.y / n, 0.0f}));
}

void ZLXPieceView::Suggest(engine::Vector2 nudgeTarget) {
    StartRoutine(DoNudge({nudgeTarget.x, nudgeTarget.y, 0.0f}));
}

// Also ends a running DoNudge, which sees the zero timer when it next resumes.
void ZLXPieceView::ResetNudge() {
    nudgeTimeRemaining = 0.0f;
    if (content) content->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

engine::Routine ZLXPieceView::DoNudge(engine::Vector3 worldPosition) {
    const AppConfig::PhraseConfig& phrase = AppConfig::Get().phrase;
    // A running nudge wins over a new request, which is dropped and not queued.
    if (nudgeTimeRemaining > 0.0f || phrase.suggestNudgeDuration <= 0.0f || !content) co_return;
    const float duration = phrase.suggestNudgeDuration;
    const engine::AnimationCurve curve =
        phrase.suggestNudgeCurve ? *phrase.suggestNudgeCurve : engine::AnimationCurve::Linear(0, 0, 1, 1);
    const engine::Vector3 from = content->position();
    engine::Vector2 direction{worldPosition.x - from.x, worldPosition.y - from.y};
    const float length = direction.magnitude();
    // Normalising makes the travel independent of how far away the target is: an offset of (3, 4)
    // becomes (0.6, 0.8). A target on top of the content gives no direction, avoiding a division
    // by zero.
    direction = length > 0.00001f ? engine::Vector2{direction.x / length, direction.y / length} : engine::Vector2{};
    nudgeTimeRemaining = duration;
    const engine::Vector2 limit{direction.x * phrase.suggestNudgeDistance, direction.y * phrase.suggestNudgeDistance};
    while (true) {
        // Testing before the decrement lets the end of the curve show for one frame before the
        // content snaps back to rest.
        if (nudgeTimeRemaining <= 0.0f) {
            ResetNudge();
            co_return;
        }
        nudgeTimeRemaining -= engine::Time::deltaTime();
        // Progress runs from 0 to 1 as the timer falls: with 0.1 left of 0.4 it is 0.75. The clamp
        // handles the last step, where the timer goes below zero.
        const float c = curve.Evaluate(Clamp01(1.0f - nudgeTimeRemaining / duration));
        content->SetLocalPosition({limit.x * c, limit.y * c, 0.0f});
        co_await engine::NextFrame{};
    }
}

// --- merge and meld -----------------------------------------------------------------------------------------------

void ZLXPieceView::OnBeforeMerge(const std::vector<PieceModel*>& others) {
    // Removes any tint left by SetHinted.
    if (backgroundRenderer) backgroundRenderer->color = engine::Color::white();
    ReclaimPieceBackground();
    Coord lo;
    Coord hi;
    model->GetBounds(lo, hi);
    for (PieceModel* other : others) {
        Coord olo;
        Coord ohi;
        other->GetBounds(olo, ohi);
        // Grows the box per axis to cover the pieces being merged: columns 3 to 5 joined with 6 to
        // 8 become 3 to 8.
        lo = {std::min(lo.row, olo.row), std::min(lo.col, olo.col)};
        hi = {std::max(hi.row, ohi.row), std::max(hi.col, ohi.col)};
    }
    if (Tarnwick::ZeltoCore::TileGraph* graph = model->tileGraph()) {
        const engine::Vector3 a = game ? game->LocalToWorld(graph->TransformCoord(lo)) : graph->TransformCoord(lo);
        const engine::Vector3 b = game ? game->LocalToWorld(graph->TransformCoord(hi)) : graph->TransformCoord(hi);
        // Centres the piece on the combined box; OnAfterMerge moves it back from that centre to a
        // corner.
        transform()->SetPosition((a + b) * 0.5f);
    }
    preMeldSize = Vec(hi) - Vec(lo);
}

void ZLXPieceView::OnAfterMerge() {
    RefreshTiles();
    Coord lo;
    Coord hi;
    // The bounds now describe the merged model, so this extent can differ from preMeldSize.
    model->GetBounds(lo, hi);
    const engine::Vector3 extent = Vec(hi) - Vec(lo);
    transform()->SetPosition(transform()->position() - extent * 0.5f);
    if (pivot) {
        engine::Vector3 scale = pivot->localScale();
        // Starts the merged piece at the combined width it had before: 6 shrinking to 3 begins at
        // scale 2 and eases to 1. A zero extent falls back to 1 to avoid dividing by zero.
        scale.x = extent.x != 0.0f ? preMeldSize.x / extent.x : 1.0f;
        pivot->SetLocalScale(scale);
        StartRoutine(DoMeld(scale));
    }
    // The state stays Merging.
}

engine::Routine ZLXPieceView::DoMeld(engine::Vector3 start) {
    const engine::Vector3 end{1.0f, 1.0f, 1.0f};
    float elapsed = 0.0f;
    while (elapsed < meldAnimationDuration) {
        elapsed += engine::Time::deltaTime();
        const float t = Clamp01(elapsed / meldAnimationDuration);
        if (pivot) pivot->SetLocalScale(start + (end - start) * t);
        co_await engine::NextFrame{};
    }
    // Sets the exact final scale, also when the duration is zero or less and the loop never runs.
    if (pivot) pivot->SetLocalScale(end);
}

void ZLXPieceView::OnRemove() {
    ReclaimPieceBackground();
}

// --- consume ------------------------------------------------------------------------------------------------------

void ZLXPieceView::ConsumePiece() {
    StartRoutine(DoPieceConsume());
}

engine::Routine ZLXPieceView::DoPieceConsume() {
    const TileFlash flash = AppConfig::Get().puzzlePieces.completeFlash;
    for (TileView* tile : tiles()) {
        // Unlike Spawn, this flashes the tiles of the whole piece, not just the main one.
        if (auto* z = dynamic_cast<ZLXTileView*>(tile)) z->Flash(flash, true, true, 0.0f);
    }
    // Removal is held back until the flash has had its full duration.
    co_await engine::WaitSeconds{flash.duration};
    // Removing the model makes the board destroy this view at the end of the frame; keep what is needed after
    // that call in locals and touch nothing of the view once it is gone.
    engine::Weak<ZLXPieceView> self(this);
    ZLXPieceModel* piece = zlxModel();
    ZLXGameModel* gameModel = game ? dynamic_cast<ZLXGameModel*>(game->baseModel()) : nullptr;
    if (piece) piece->Remove();
    // The model is still read here, so it has to outlive its own Remove call.
    if (piece && gameModel) gameModel->StoreConsumedPiece(*piece);
    if (ZLXPieceView* alive = self.Get()) alive->isRemovedFromPlay = true;
}

}  // namespace zelto::inline gameplay
