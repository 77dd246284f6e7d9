#pragma once
// The game model of one phrase puzzle while it is played: its board, the
// puzzle with its phrases, the word evaluator, the pieces of found words that
// have left the board, and the events the board view follows.
//
// A model is built by Parse from a pack's puzzle record, puts the current
// phrase's pieces on the board portion by portion (AddPortion), evaluates the
// board each time a piece comes to rest (found words and herrings) and solves
// each phrase when its last word is found, recording the result in the level
// being played and paying the reward of a newly completed puzzle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ZLXGameMode.h"
#include "core/model/Coord.h"
#include "core/model/GameModel.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "gameplay/model/ZLXChainData.h"
#include "gameplay/model/ZLXChainEvaluator.h"
#include "gameplay/model/ZLXPieceModel.h"
#include "gameplay/model/ZLXPuzzleModel.h"
#include "gameplay/model/ZLXPuzzlePack.h"
#include "gameplay/ports/ZLXLevelState.h"

namespace zelto::inline gameplay {

class ZLXGameModel : public Tarnwick::ZeltoCore::GameModel {
public:
    using Coord = Tarnwick::ZeltoCore::Coord;
    using PieceModel = Tarnwick::ZeltoCore::PieceModel;

    // A run that spelled a missing word with pieces that cannot make it.
    struct HerringResult {
        ZLXChainResult chain;
        std::vector<ZLXPieceModel*> source;  // the word's pieces on the board, in word order
        ZLXPieceModel* triggerPiece = nullptr;
    };

    ZLXGameModel();
    ~ZLXGameModel() override;

    std::unique_ptr<ZLXPuzzleModel> puzzleModel;
    std::unique_ptr<ZLXChainEvaluator> evaluator;
    std::vector<ZLXPieceModel*> consumedPieces;  // borrowed from their phrases, in the order stored
    ZLXGameMode gameMode = ZLXGameMode::Classic;
    std::shared_ptr<const engine::json::OrderedJson> data;  // the puzzle record read

    engine::Event<ZLXPieceModel&> onMeld;
    engine::Event<const std::vector<ZLXPieceModel*>&> onAddPieces;
    engine::Event<ZLXPieceModel&, const ZLXChainResult&> onFindWord;
    engine::Event<const std::vector<HerringResult>&> onHerring;
    engine::Event<> onSolvePhrase;

    // The model of one puzzle of a pack, starting at a phrase (clamped to the
    // last). Pieces that spawn during an earlier phrase's play (from the start
    // phrase on) move into that phrase's pieces. None for a puzzle index past
    // the pack, an unreadable record or a puzzle without phrases.
    static std::unique_ptr<ZLXGameModel> Parse(const ZLXPuzzlePack* pack, int puzzleIndex, int phraseIndex);

    // Puts the next portion of the current phrase's pieces on the board around
    // targetCoord, at their authored places or scattered, in random order.
    void AddPortion(Coord targetCoord);
    // Puts an unregistered piece on the first free place around targetCoord,
    // searching wider than the drop search when that finds none.
    bool AddPiece(PieceModel& piece, Coord targetCoord, Coord sparcity, int padding);
    // No piece of the current portion of the current phrase is on the board.
    bool hasCompletedPortion() const;
    void StoreConsumedPiece(ZLXPieceModel& model);
    float GetProgress() const;
    engine::json::OrderedJson ToJson() const;

    // The first-puzzle tutorial's rule when the board view runs it, else the
    // base rule.
    bool AllowPieceMovement(PieceModel& piece, Coord puzzleCoord) override;
    // Whether the tutorial lets a piece with this fragment join its single snap
    // candidate in the given portion.
    static bool TutorialAllows(int portionIndex, const std::string& fragment, bool isLeft);

    // Evaluates the board because triggerPiece came to rest.
    void EvaluatePuzzle(ZLXPieceModel& triggerPiece);

    // The pieces of a word in word order (maxPieces -1: any number of pieces).
    static std::vector<ZLXPieceModel*> FindWordPieces(const std::string& source,
                                                      const std::vector<ZLXPieceModel*>& searchPieces, int maxPieces);
    static std::vector<ZLXPieceModel*> FindWordPieces(const std::string& source, const ZLXPhraseModel& phrase,
                                                      int maxPieces);
    std::vector<ZLXPieceModel*> FindActiveWordPieces(const std::string& source, int maxPieces) const;

    // Solves the current phrase: results, token, progress, and for a complete
    // puzzle the reward and Complete().
    void SolvePhrase();

    // The level being played: the installed one, else the model's own.
    ZLXLevelState& level();

    // The first tile, of the board's pieces and then of the consumed pieces,
    // that stands at `sequence` of the run's word in the current phrase.
    const ZLXTileModel* FindSubstituteCandidate(const ZLXChainData& data, std::int32_t sequence) const;
    // Forgets pieces about to be destroyed.
    void ForgetPieces(const std::vector<ZLXPieceModel*>& pieces);

private:
    void EvaluatePuzzleClassic(ZLXPieceModel& triggerPiece);
    // Tries every cell in rings around the target, after growing the tile map
    // so that room is left beyond the pieces on the board.
    bool AddPieceFarther(PieceModel& piece, Coord targetCoord, int padding);
    void ProcessResults();
    void ProcessReward();

    ZLXLevelState ownLevel_;
};

}  // namespace zelto::inline gameplay
