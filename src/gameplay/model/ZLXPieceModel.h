#pragma once
// A letter piece of a phrase: tile groups of one-character tiles laid side by
// side, with its authored start and answer places, its portion and the
// phrases it spawns in and belongs to.
//
// Default pieces are read from the record and never go on the board; the
// working pieces are clones of them (ZLXPhraseModel::Pieces). A piece is 5
// rows high: every tile but the last is one column wide, and the last takes
// the rest of the width the piece label gives the whole text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/Coord.h"
#include "core/model/PieceModel.h"
#include "engine/core/Event.h"

namespace zelto::inline gameplay {

class ZLXTileModel;

class ZLXPieceModel : public Tarnwick::ZeltoCore::PieceModel {
public:
    using Coord = Tarnwick::ZeltoCore::Coord;

    ZLXPieceModel() = default;

    // Before and after the board is evaluated because this piece came to rest.
    engine::Event<> onBeforeEvaluatePuzzle;
    engine::Event<> onAfterEvaluatePuzzle;
    // Another piece has taken over this piece's place in the answer.
    engine::Event<> onSubstituted;

    std::optional<Coord> startCoords;       // the authored board place within its portion
    Coord answerCoords;                     // row = word index, column = offset of the first character in the word
    ZLXPieceModel* defaultPiece = nullptr;  // on a working clone: the piece it was cloned from
    bool isTokenPiece = false;
    std::int32_t portionIndex = 0;
    std::int32_t phraseSpawnIndex = 0;
    std::int32_t phraseSolveIndex = 0;

    bool isHinted() const { return isHinted_; }
    void SetHinted() { isHinted_ = true; }

    // The characters in column order.
    std::string ToString() const override;
    // The base operation, then the side-by-side layout and the tile widths.
    void AddTileGroup(Coord pieceCoord, std::unique_ptr<Tarnwick::ZeltoCore::TileGroupModel> tileGroup) override;

    // All letter tiles ordered by column (ties keep group, then array order).
    std::vector<ZLXTileModel*> GetTileSequence() const;
    // A working copy on no graph, not ready, not hinted, without subscriptions;
    // the caller sets its defaultPiece.
    std::unique_ptr<ZLXPieceModel> Clone() const;
    // Whether the two pieces stand next to each other in some word.
    bool isAdjacent(const ZLXPieceModel& other) const;
    // Takes over `other`'s place in the answer when both are interchangeable
    // (same token flag, size and letters); raises other's onSubstituted.
    bool TrySubstituteWith(ZLXPieceModel& other);
    // Whether TrySubstituteWith(other) would succeed.
    bool CanSubstituteWith(const ZLXPieceModel& other) const;

protected:
    // Evaluates the board of the piece's game model.
    void OnReady() override;

private:
    void LayOut();
    bool isHinted_ = false;
};

}  // namespace zelto::inline gameplay
