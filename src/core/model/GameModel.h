#pragma once
// The base of one puzzle's model: its board, begin and complete, and the hooks
// through which a puzzle steers where moved pieces go. The model owns its tile
// graph; the graph points back at it.

#include <memory>

#include "core/model/Coord.h"
#include "core/model/PieceModel.h"
#include "core/model/TileGraph.h"
#include "core/model/TutorialController.h"
#include "engine/core/Event.h"

namespace Tarnwick::ZeltoCore {

class GameModel {
public:
    virtual ~GameModel();
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    engine::Event<> onBegin;
    engine::Event<> onComplete;
    // Offered to subscribers; the graph's events of the same names are the
    // ones raised when pieces come and go.
    engine::Event<PieceModel&> onAddPiece;
    engine::Event<PieceModel&> onRemovePiece;

    // An optional scripted tutorial.
    std::unique_ptr<TutorialController> tutorial;

    bool isComplete() const { return isComplete_; }
    bool hasTutorial() const { return tutorial != nullptr; }

    TileGraph* tileGraph() const { return tileGraph_.get(); }
    // Takes the graph and points it back at this model (the old graph, if
    // any, is destroyed).
    void SetTileGraph(std::unique_ptr<TileGraph> graph);

    // OnBegin, onBegin, then the tutorial's first step.
    void Begin();
    // Once only: sets isComplete, OnComplete, onComplete.
    void Complete();

    // The coordinate a moved piece will actually take: during a tutorial step
    // the step's target when the wanted cell lies within one cell of it.
    virtual Coord OverridePieceMovement(PieceModel& piece, Coord targetCoord);
    // Whether a piece may end its move there: during a tutorial step only at
    // the step's target. Always true without a tutorial, with a complete one
    // and with one that has not begun.
    virtual bool AllowPieceMovement(PieceModel& piece, Coord puzzleCoord);

protected:
    GameModel() = default;
    virtual void OnComplete() {}
    virtual void OnBegin() {}

private:
    std::unique_ptr<TileGraph> tileGraph_;
    bool isComplete_ = false;
};

}  // namespace Tarnwick::ZeltoCore
