/*
 * Links a puzzle's model to its tile graph, runs its begin and complete events, and steers moved
 * pieces during a tutorial.
 */
#include "core/model/GameModel.h"

#include <cstdlib>

namespace Tarnwick::ZeltoCore {

GameModel::~GameModel() {
    if (tileGraph_) tileGraph_->gameModel = nullptr;
}

void GameModel::SetTileGraph(std::unique_ptr<TileGraph> graph) {
    // Must precede the assignment, which destroys the old graph.
    if (tileGraph_ && tileGraph_->gameModel == this) tileGraph_->gameModel = nullptr;
    tileGraph_ = std::move(graph);
    if (tileGraph_) tileGraph_->gameModel = this;
}

void GameModel::Begin() {
    OnBegin();
    onBegin.Raise();
    if (tutorial) tutorial->NextStep();
}

void GameModel::Complete() {
    if (isComplete_) return;
    // Set before the hook and event, so a handler calling Complete again returns at once.
    isComplete_ = true;
    OnComplete();
    onComplete.Raise();
}

Coord GameModel::OverridePieceMovement(PieceModel& piece, Coord targetCoord) {
    (void)piece;
    if (!tutorial || tutorial->isComplete()) return targetCoord;
    const TutorialStep* step = tutorial->currentStep();
    if (!step) return targetCoord;
    // Widened to 64 bits because subtracting two 32-bit coordinates can overflow.
    const std::int64_t dr = static_cast<std::int64_t>(targetCoord.row) - step->targetCoord.row;
    const std::int64_t dc = static_cast<std::int64_t>(targetCoord.col) - step->targetCoord.col;
    // For target 3,5 a wanted 4,4 becomes 3,5, while 5,5 is two rows off and stays.
    if (std::llabs(dr) < 2 && std::llabs(dc) < 2) return step->targetCoord;
    return targetCoord;
}

bool GameModel::AllowPieceMovement(PieceModel& piece, Coord puzzleCoord) {
    (void)piece;
    if (!tutorial || tutorial->isComplete()) return true;
    const TutorialStep* step = tutorial->currentStep();
    if (!step) return true;
    return puzzleCoord == step->targetCoord;
}

}  // namespace Tarnwick::ZeltoCore
