#pragma once
// The view of one word piece on the board. It draws the piece as one body (a
// background the size of the whole piece, the letters in one label, shadow,
// glow, suggestion highlight, flash overlay, and a taller background for the
// pieces of a token word), lays these out around its tile views whenever its
// tiles change, and runs the spawn, meld, nudge and consume animations. When it
// is dropped it snaps beside a neighbouring piece and shoves pieces in the way
// (ZLXPieceViewSnap.cpp); while it is dragged it stays inside the board's
// limits and may mark a neighbour with a drop guide.

#include <vector>

#include "core/model/Coord.h"
#include "core/view/PieceView.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "gameplay/model/ZLXPieceModel.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace engine

namespace Tarnwick::ZeltoCore {
class BlockTile;
}

namespace zelto::inline gameplay {

class ZLXTileView;
class ZLXTileModel;
class ZLXGameView;

class ZLXPieceView : public Tarnwick::ZeltoCore::PieceView {
public:
    using Coord = Tarnwick::ZeltoCore::Coord;
    using PieceViewState = Tarnwick::ZeltoCore::PieceViewState;
    using PieceModel = Tarnwick::ZeltoCore::PieceModel;

    static constexpr float COLLIDER_BORDER_PADDING = 2.0f;
    static constexpr float PHRASE_DROP_THRESHOLD = 0.0f;
    static constexpr std::size_t kRaycastBufferSize = 100;

    struct SnapCandidate {
        bool isLeft = false;  // found from this piece's left end: the target belongs left of it
        ZLXPieceView* targetPiece = nullptr;
        engine::Vector3 origin;
        engine::Vector3 target;
        float distance = 0.0f;
        Coord snapPuzzleCoord;
    };

    // Template content (designer settings of the piece template).
    engine::Animator* animator = nullptr;
    engine::SpriteRenderer* backgroundRenderer = nullptr;
    engine::SpriteRenderer* tokenBackgroundRenderer = nullptr;
    engine::SpriteRenderer* shadowRenderer = nullptr;
    engine::SpriteRenderer* flashRenderer = nullptr;
    engine::SpriteRenderer* glowRenderer = nullptr;
    engine::SpriteRenderer* suggestRenderer = nullptr;
    engine::TextRenderer* textLabel = nullptr;
    engine::Transform* pieceBody = nullptr;
    engine::Transform* colliderRoot = nullptr;
    engine::Transform* dropGuideLeft = nullptr;
    engine::Transform* dropGuideRight = nullptr;
    engine::Transform* pivot = nullptr;
    engine::Transform* offset = nullptr;
    engine::Transform* content = nullptr;
    engine::BoxCollider2D* colliderBorder = nullptr;
    engine::BoxCollider2D* colliderBody = nullptr;
    float meldAnimationDuration = 0.1f;
    engine::Color hintColor = engine::Color(1.0f, 0.92f, 0.6f, 1.0f);

    // Run-time state.
    ZLXTileView* leftTile = nullptr;
    ZLXTileView* rightTile = nullptr;
    engine::Transform* leftTileScanOrigin = nullptr;
    engine::Transform* rightTileScanOrigin = nullptr;
    Coord pieceSize;
    Tarnwick::ZeltoCore::BlockTile* tileManager = nullptr;
    float nudgeTimeRemaining = 0.0f;
    bool isRemovedFromPlay = false;
    bool isDraggingOverPhraseView = false;
    bool playDropAfterEvaluate = false;
    bool supressChainedPlayDrop = false;
    engine::Vector3 preMeldSize;
    std::vector<engine::Collider2D*> raycastBuffer;  // the hits of the last snap scan, at most 100
    bool isDropped = false;
    bool isShove = false;
    float placementSpeed = 25.0f;
    engine::AnimationCurve placementCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool isDropHintSource = false;
    bool isDropHintTarget = false;
    engine::Weak<ZLXPieceView> remoteDropTarget;
    engine::Weak<ZLXPieceView> sourceDropTarget;

    ZLXPieceView();

    // The object layer of the snap targets at the pieces' ends, named "SnapTarget".
    static int SnapTargetLayer();

    ZLXPieceModel* zlxModel() const { return dynamic_cast<ZLXPieceModel*>(model); }
    ZLXGameView* gameView() const;

    void Spawn();
    void ConsumePiece();
    engine::Routine DoPieceConsume();
    void Pulse();
    engine::Vector3 GetCOM() const;
    void Suggest(const std::vector<ZLXPieceView*>& suggestPieces);
    void Suggest(engine::Vector2 nudgeTarget);
    void SetHinted();
    ZLXTileView* mainTile() const;
    bool isActivePiece() const { return state == PieceViewState::Active; }
    bool isSourcePieceDraggingOverPhraseView() const;
    std::vector<ZLXTileView*> GetTileViewSequence() const;
    // Lays out the body, label, colliders and guides around the tile views.
    void RefreshTiles();

    // Snapping, shove and drop guides.
    std::vector<SnapCandidate> GetSnapCandidates();
    std::vector<SnapCandidate> ScanForSnap();
    void ScanForSnapCandidates(std::vector<SnapCandidate>& candidates, bool isLeft);
    void Shove(Coord dropCoord);
    std::vector<ZLXPieceModel*> FindDropCandidates(const ZLXTileModel& tileModel, bool scanLeft) const;
    void EnableRemoteDropGuide();
    void ClearRemoteDropGuide();
    void SetDropTarget(bool isLeft, ZLXPieceView* source);
    void ClearDropTarget();

    // Overrides of PieceView, in its slot order.
    void OnDisable() override;
    void RegisterEvents() override;
    void DeregisterEvents() override;
    void DoDrop(Coord puzzleCoord) override;
    void OnUpdatePosition() override;
    bool OverrideMovePiece(Coord dropTarget) override;
    bool AllowInteraction() override;
    float GetPlacementSpeed() override { return placementSpeed; }
    engine::AnimationCurve GetPlacementCurve() override { return placementCurve; }
    void OnLoad() override;
    void OnBeforeMerge(const std::vector<PieceModel*>& others) override;
    void OnAfterMerge() override;
    void OnRemove() override;
    void OnStateChanged(PieceViewState currentState, PieceViewState previousState) override;

private:
    engine::Routine DoNudge(engine::Vector3 worldPosition);
    engine::Routine DoMeld(engine::Vector3 start);
    void ResetNudge();
    void ReclaimPieceBackground();
    void EnableDropHint(bool isEnabled);
    void OnAfterEvaluatePuzzle();
    void OnSubstituted();

    engine::Subscription afterEvaluateSub_;
    engine::Subscription substitutedSub_;
};

}  // namespace zelto::inline gameplay
