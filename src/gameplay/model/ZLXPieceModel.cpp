/*
 * Lays the letter tiles of a piece side by side, copies pieces, and lets two interchangeable
 * pieces trade their places in the answer. Most of the work is done on the tile sequence, the
 * letter tiles of all groups in column order, rather than on the groups themselves. Adding a group
 * lays the whole piece out again, while cloning copies the layout as it stands. When the piece is
 * ready, control passes to the game model, which evaluates the board between two events.
 */
#include "gameplay/model/ZLXPieceModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/AppConfig.h"
#include "core/model/ModelCast.h"
#include "core/model/TileGraph.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXTileGroupModel.h"
#include "gameplay/model/ZLXTileModel.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "utility/Services.h"

namespace zelto::inline gameplay {

using Tarnwick::ZeltoCore::TileGroupModel;

std::string ZLXPieceModel::ToString() const {
    std::string text;
    for (const ZLXTileModel* tile : GetTileSequence()) text += tile->character;
    return text;
}

std::vector<ZLXTileModel*> ZLXPieceModel::GetTileSequence() const {
    std::vector<ZLXTileModel*> tiles;
    for (const auto& group : tileGroups) {
        for (const auto& tile : group->tiles) {
            if (auto* letter = Tarnwick::ZeltoCore::ModelCast<ZLXTileModel>(tile.get())) tiles.push_back(letter);
        }
    }
    std::stable_sort(tiles.begin(), tiles.end(), [](const ZLXTileModel* a, const ZLXTileModel* b) {
        return a->pieceCoord().col < b->pieceCoord().col;
    });
    return tiles;
}

void ZLXPieceModel::AddTileGroup(Coord pieceCoord, std::unique_ptr<TileGroupModel> tileGroup) {
    if (!tileGroup) return;
    // The base call comes first so that the layout takes in the new group. The whole piece is laid
    // out each time, so a tile that is no longer the last goes back to one column.
    PieceModel::AddTileGroup(pieceCoord, std::move(tileGroup));
    LayOut();
}

namespace {

// The column count of a piece's last tile: the label width of the whole text,
// at least the minimum cell width, rounded half to even, plus 3, less the
// tile count. Never below one column.
std::int32_t LastTileColumns(const std::string& text, std::size_t tileCount) {
    const int minCellWidth = AppConfig::Get().puzzlePieces.minCellWidth;
    double width = 0.0;
    if (IZLXPieceLabel* label = Services::Find<IZLXPieceLabel>()) {
        const float measured = label->GetPreferredWidth(text);
        // A width that is infinite or not a number is dropped; as with a missing label, the
        // minimum cell width then decides.
        if (std::isfinite(measured)) width = measured;
    }
    width = std::clamp(std::max(width, static_cast<double>(minCellWidth)), -1.0e6, 1.0e6);
    const double r = std::nearbyint(width);
    // With 4 tiles and a width of 10.5, r is 10 and the last tile gets 10 + 3 - 4 = 9 columns; the
    // three others take one each, so the piece spans r + 2 = 12.
    const double columns = r + 3.0 - static_cast<double>(tileCount);
    return static_cast<std::int32_t>(std::max(1.0, columns));
}

}  // namespace

void ZLXPieceModel::LayOut() {
    const std::vector<ZLXTileModel*> sequence = GetTileSequence();
    // The label is asked only while the game runs; otherwise the last tile keeps the column count
    // it already has.
    const bool measure = Services::Get<IZLXGame>().isGameRunning();
    std::string text;
    if (measure) {
        for (const ZLXTileModel* tile : sequence) text += tile->character;
    }
    const ZLXTileModel* previous = nullptr;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        ZLXTileModel* tile = sequence[i];
        if (previous && tile->tileGroup != previous->tileGroup && tile->tileGroup) {
            // Each group starts in the cell right after the previous tile.
            tile->tileGroup->pieceCoord = previous->pieceCoord() + Coord(0, previous->GetSize().col);
        }
        std::int32_t columns = 1;
        if (i + 1 == sequence.size()) columns = measure ? LastTileColumns(text, sequence.size()) : tile->size.col;
        // Sizes are set from left to right because the next group's place is computed from the
        // size of the tile before it.
        tile->size = Coord(tile->size.row, columns);
        previous = tile;
    }
    for (const auto& group : tileGroups) group->CalculateBounds();
}

std::unique_ptr<ZLXPieceModel> ZLXPieceModel::Clone() const {
    auto clone = std::make_unique<ZLXPieceModel>();
    clone->puzzleCoord = puzzleCoord;
    clone->startCoords = startCoords;
    clone->answerCoords = answerCoords;
    clone->portionIndex = portionIndex;
    clone->phraseSpawnIndex = phraseSpawnIndex;
    clone->phraseSolveIndex = phraseSolveIndex;
    clone->isTokenPiece = isTokenPiece;
    for (const auto& group : tileGroups) {
        if (const auto* letters = dynamic_cast<const ZLXTileGroupModel*>(group.get())) letters->CloneTo(*clone);
    }
    return clone;
}

namespace {

// Two entries are neighbours when they lie one step apart, in either direction, in the same word
// of the same phrase: sequences 2 and 3 match, 2 and 4 do not. The 64-bit subtraction cannot
// overflow.
bool AreNeighbours(const ZLXTileModel::WordInfo& a, const ZLXTileModel::WordInfo& b) {
    return a.phraseIndex == b.phraseIndex && a.wordIndex == b.wordIndex &&
           (static_cast<std::int64_t>(a.sequence) - b.sequence == 1 ||
            static_cast<std::int64_t>(b.sequence) - a.sequence == 1);
}

bool AnyNeighbours(const ZLXTileModel& a, const ZLXTileModel& b) {
    for (const auto& x : a.wordInfo) {
        for (const auto& y : b.wordInfo) {
            if (AreNeighbours(x, y)) return true;
        }
    }
    return false;
}

}  // namespace

// Only the end tiles are compared: with HE at sequences 0 and 1 and LLO at 2 to 4, the E at 1 and
// the first L at 2 make the pieces adjacent.
bool ZLXPieceModel::isAdjacent(const ZLXPieceModel& other) const {
    const std::vector<ZLXTileModel*> mine = GetTileSequence();
    const std::vector<ZLXTileModel*> theirs = other.GetTileSequence();
    if (mine.empty() || theirs.empty()) return false;
    return AnyNeighbours(*mine.front(), *theirs.back()) || AnyNeighbours(*mine.back(), *theirs.front());
}

bool ZLXPieceModel::CanSubstituteWith(const ZLXPieceModel& other) const {
    // A piece cannot take over its own place.
    if (&other == this) return false;
    if (isTokenPiece != other.isTokenPiece) return false;
    if (GetSize() != other.GetSize()) return false;
    const std::vector<ZLXTileModel*> mine = GetTileSequence();
    const std::vector<ZLXTileModel*> theirs = other.GetTileSequence();
    if (mine.size() != theirs.size()) return false;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (mine[i]->character != theirs[i]->character) return false;
    }
    return true;
}

// The two pieces trade answer places, so no place is lost or held twice. Tiles and board position
// stay with their piece, and the token flag needs no swap because it is equal on both.
bool ZLXPieceModel::TrySubstituteWith(ZLXPieceModel& other) {
    if (!CanSubstituteWith(other)) return false;
    const std::vector<ZLXTileModel*> mine = GetTileSequence();
    const std::vector<ZLXTileModel*> theirs = other.GetTileSequence();
    std::swap(startCoords, other.startCoords);
    std::swap(answerCoords, other.answerCoords);
    std::swap(portionIndex, other.portionIndex);
    std::swap(phraseSpawnIndex, other.phraseSpawnIndex);
    std::swap(phraseSolveIndex, other.phraseSolveIndex);
    for (std::size_t i = 0; i < mine.size(); ++i) std::swap(mine[i]->wordInfo, theirs[i]->wordInfo);
    // Raised after all the swaps, so a handler sees both pieces in their new places.
    other.onSubstituted.Raise();
    return true;
}

void ZLXPieceModel::OnReady() {
    Tarnwick::ZeltoCore::TileGraph* graph = tileGraph();
    // Without a graph or a game model of the letter type, nothing is evaluated and neither event
    // is raised.
    if (!graph || !graph->gameModel) return;
    auto* model = Tarnwick::ZeltoCore::ModelCast<ZLXGameModel>(graph->gameModel);
    if (!model) return;
    onBeforeEvaluatePuzzle.Raise();
    model->EvaluatePuzzle(*this);
    onAfterEvaluatePuzzle.Raise();
}

}  // namespace zelto::inline gameplay
