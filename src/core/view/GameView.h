#pragma once
// The board: shows one GameModel as piece views, keeps the pieces the player
// holds (the active pieces, in the order they were picked up), converts
// between screen, world, board-local and grid coordinates and hosts the
// guides of a model tutorial. The game's board view derives from it, supplies
// the play zone and acts as the view factory.
//
// Board-local space is the space of the board view's own node; grid
// coordinates are puzzle Coords of the loaded model's tile graph, so the grid
// conversions need a loaded model.

#include <vector>

#include "core/model/Coord.h"
#include "core/model/GameModel.h"
#include "core/model/TileGraph.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Tarnwick::ZeltoCore {

class DragGuide;
class GameCamera;
class IViewFactory;
class PieceGuide;
class PieceView;
class TileModel;
class TileView;
class TutorialStep;

class GameView : public engine::Component {
public:
    struct PlayZoneSettings {
        struct PlayArea {
            engine::Vector2 size;      // x columns, y rows, in cells
            engine::Vector2 tileSize;  // designer data, not read
        };
        PlayArea playArea;
        engine::ui::RectTransform* safeZone = nullptr;  // the screen area a fit places the puzzle in
        int screenHeight = 0;                           // designer data, not read
    };

    GameView();
    ~GameView() override;

    GameModel* baseModel() const { return baseModel_; }
    GameCamera* gameCamera = nullptr;
    engine::ui::RectTransform* safeZoneSource = nullptr;  // designer setting: the board's screen area
    engine::Prefab pieceGuideTemplate;                    // designer setting: builds a PieceGuide
    engine::Transform* pieceRoot = nullptr;               // designer setting: the parent of piece views
    DragGuide* dragGuide = nullptr;                       // designer setting
    TileGraph* puzzle = nullptr;
    PieceGuide* pieceGuide = nullptr;
    IViewFactory* viewFactory = nullptr;
    const PlayZoneSettings& playZone() const { return playZone_; }

    engine::Event<PieceView&> onPieceActivate;
    engine::Event<PieceView&> onPieceCleared;

    // Shows a model; unloads the previous one first.
    void Load(GameCamera& camera, GameModel& model, IViewFactory& factory);
    // Destroys the piece views and lets go of the model.
    void Unload();
    PieceView* AddPieceView(PieceModel& piece);
    // Unloads the view, takes it out of the pieces and the active pieces and
    // destroys its object.
    void RemovePieceView(PieceView* pieceView);
    void SetActivePiece(PieceView& piece);
    void ClearActivePiece(PieceView& piece);
    const std::vector<PieceView*>& GetActivePieces() const { return activePieces_; }
    bool hasActivePiece() const { return !activePieces_.empty(); }
    const std::vector<PieceView*>& pieces() const { return pieces_; }
    // 1 + the view's index among the active pieces, 0 when it is not active.
    int GetPieceOrder(const PieceView& piece) const;
    TileView* GetView(const TileModel* tile) const;
    PieceView* GetView(const PieceModel* piece) const;
    void RefreshPieces();
    // Takes a dying piece view out of the lists without any hook or event.
    void ForgetPieceView(const PieceView& pieceView);

    // Coordinate conversions.
    engine::Vector3 ScreenToWorldSpace(engine::Vector2 position) const;
    engine::Vector3 ScreenToLocalSpace(engine::Vector2 position) const;
    engine::Vector3 WorldToLocal(engine::Vector3 worldPosition) const;
    engine::Vector3 LocalToWorld(engine::Vector3 localPosition) const;
    Coord LocalToCoord(engine::Vector3 localPosition) const;
    Coord WorldToCoord(engine::Vector3 worldPosition) const;
    engine::Vector3 CoordToLocal(Coord puzzleCoord) const;
    engine::Vector3 CoordToWorld(Coord puzzleCoord) const;

    // Virtual operations in slot order.
    virtual void OnRemovePieceView(PieceView& pieceView) { (void)pieceView; }
    virtual void OnAddPieceView(PieceView& pieceView) { (void)pieceView; }
    virtual void OnClearPieceViews() {}
    virtual void OnPieceActive(PieceView& piece) { (void)piece; }
    virtual void OnPieceCleared(PieceView& piece) { (void)piece; }
    virtual void OnModelLoad() {}
    virtual void OnModelUnload() {}
    virtual PlayZoneSettings GetPlayZone() = 0;

protected:
    void OnDestroy() override;

private:
    void OnTutorialStepBegin(TutorialStep& step);
    void OnTutorialStepComplete(TutorialStep& step);

    GameModel* baseModel_ = nullptr;
    PlayZoneSettings playZone_;
    std::vector<PieceView*> activePieces_;
    std::vector<PieceView*> pieces_;
    engine::Subscription stepBeginSub_;
    engine::Subscription stepCompleteSub_;
    engine::Subscription addPieceSub_;
    engine::Subscription removePieceSub_;
    engine::Subscription clearAllSub_;
};

}  // namespace Tarnwick::ZeltoCore
