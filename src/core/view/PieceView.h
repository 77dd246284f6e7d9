#pragma once
// Shows one piece on the board and lets the player pick it up, drag it and
// drop it on the grid. The piece view owns its tile views (they are its
// children) and runs a small state machine: a held piece is Active, a dropped
// piece glides to the cell the tile graph chose (Placing) and is Placed and
// ready again when it arrives.
//
// Positions of the piece view are board-local: the view's node lies in the
// space of the board view's node (see GameView::pieceRoot).

#include <vector>

#include "config/AppConfig.h"
#include "core/model/Coord.h"
#include "core/model/PieceModel.h"
#include "core/view/PieceViewState.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/EventData.h"

namespace engine {
class Transform;
}

namespace Tarnwick::ZeltoCore {

class GameView;
class IViewFactory;
class TileView;

class PieceView : public engine::Component,
                  public engine::ui::IDragHandler,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler {
public:
    PieceModel* model = nullptr;
    PieceViewState state = PieceViewState::Spawning;
    GameView* game = nullptr;
    engine::Transform* tileParent = nullptr;  // designer setting; the view's own node when unset
    bool allowInteraction = true;

    const std::vector<TileView*>& tiles() const { return tiles_; }
    std::vector<TileView*>& tiles() { return tiles_; }
    engine::Vector3 pieceGrabOffset;
    float placeStartTime() const { return placeStartTime_; }
    float placeDuration() const { return placeDuration_; }
    const engine::AnimationCurve& placeCurve() const { return placeCurve_; }
    engine::Vector3 placeStart() const { return placeStart_; }
    engine::Vector3 placeTarget() const { return placeTarget_; }
    engine::Vector2 dragScreenPosition() const { return dragScreenPosition_; }
    const zelto::AppConfig::PuzzlePiecesSettings& pieceSettings() const { return pieceSettings_; }

    // Called once by the board view when it adds the view.
    void Load(GameView& game, PieceModel& model, IViewFactory& viewFactory);
    // Unloads every tile view.
    void Unload();
    void Refresh();
    // Runs in full also when the state does not change.
    void SetState(PieceViewState newState);
    // Puts the piece under a screen point, keeping the grab offset.
    void SetScreenPosition(engine::Vector2 screenPosition);
    // In Piece space only own tiles count; in Puzzle space every tile view of
    // the board (board pieces order, then tile order).
    TileView* GetTileView(Coord tileCoord, CoordSpace space) const;
    engine::Vector3 GetWorldCOM() const;
    bool isOutOfBounds() const;

    // The piece's board-local position (its node's local position).
    engine::Vector3 localPosition() const;
    void SetLocalPosition(engine::Vector3 position);
    // The tile parent actually used: tileParent, or the view's own node.
    engine::Transform* tileRoot() const;

    // Virtual operations in slot order.
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void RegisterEvents();
    virtual void DeregisterEvents();
    virtual void DoPickup(engine::Vector2 screenPosition);
    virtual void DoDrop(Coord pieceCoord);
    virtual void OnBeforeDrop() {}
    virtual void OnUpdatePosition() {}
    virtual bool OverrideMovePiece(Coord dropTarget) {
        (void)dropTarget;
        return false;
    }
    virtual bool AllowInteraction();
    virtual void OnUpdatePlacing();
    virtual void OnUpdatePlaced() {}
    virtual void OnUpdateSpawning() {}
    virtual void OnUpdateMerging() {}
    virtual void OnUpdateActive() {}
    virtual float GetPlacementSpeed();
    virtual engine::AnimationCurve GetPlacementCurve();
    virtual void OnLoad();
    virtual void OnBeforeMerge(const std::vector<PieceModel*>& others) { (void)others; }
    virtual void OnAfterMerge();
    virtual void OnRemove() {}
    virtual void OnReady() {}
    virtual void OnStateChanged(PieceViewState currentState, PieceViewState previousState) {
        (void)currentState;
        (void)previousState;
    }

protected:
    void Update() override;
    void OnDestroy() override;

    // For subclasses that run their own glide (a shove, a snap).
    void SetPlacing(engine::Vector3 start, engine::Vector3 target, float duration, engine::AnimationCurve curve);

private:
    void HandleAfterMerge(const std::vector<PieceModel*>& others);
    void FollowPointer();

    std::vector<TileView*> tiles_;
    engine::Weak<GameView> gameWeak_;
    float placeStartTime_ = 0.0f;
    float placeDuration_ = 0.0f;
    engine::AnimationCurve placeCurve_;
    engine::Vector3 placeStart_;
    engine::Vector3 placeTarget_;
    engine::Vector2 dragScreenPosition_;
    zelto::AppConfig::PuzzlePiecesSettings pieceSettings_;
    engine::Subscription afterUpdateSub_;
    engine::Subscription beforeMergeSub_;
    engine::Subscription afterMergeSub_;
    engine::Subscription removeSub_;
};

}  // namespace Tarnwick::ZeltoCore
