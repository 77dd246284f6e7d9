/*
 * Runs the play of one puzzle: it builds the model from a pack record, brings portions of pieces
 * onto the board, and turns finished words into found words, solved phrases and rewards. After a
 * move, the evaluator's results are checked tile by tile, and the pieces of an accepted word merge
 * into one consumed piece. When that completes the phrase, SolvePhrase advances the level state,
 * stores progress and pays out, in that order. The puzzle model's phrase index and the level
 * state's are separate and differ while results are processed. The phrases own the pieces; the
 * board and the consumed list refer to them.
 */
#include "gameplay/model/ZLXGameModel.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

#include "config/AppConfig.h"
#include "config/DebugFlags.h"
#include "core/model/ModelCast.h"
#include "core/model/Spiral.h"
#include "core/model/TileGraph.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/model/ZLXModelParser.h"
#include "gameplay/model/ZLXTileGroupModel.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IZLXBoardView.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXTokenRepository.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "utility/Services.h"

namespace zelto::inline gameplay {

using Tarnwick::ZeltoCore::Spiral;
using Tarnwick::ZeltoCore::TileGraph;

ZLXGameModel::ZLXGameModel() = default;

ZLXGameModel::~ZLXGameModel() {
    // The pieces belong to the phrases and leave the board quietly as they go,
    // while the board (the base's) still exists.
    consumedPieces.clear();
    // The evaluator holds a reference to the puzzle model, so it goes first.
    evaluator.reset();
    puzzleModel.reset();
}

// Building -----------------------------------------------------------------

std::unique_ptr<ZLXGameModel> ZLXGameModel::Parse(const ZLXPuzzlePack* pack, int puzzleIndex, int phraseIndex) {
    if (!pack) {
        engine::Log::Error("ZLXGameModel::Parse(): no pack");
        return nullptr;
    }
    if (puzzleIndex < 0 || static_cast<std::size_t>(puzzleIndex) >= pack->content.size()) return nullptr;
    const auto& record = pack->content[static_cast<std::size_t>(puzzleIndex)];
    if (!record) return nullptr;

    ZLXModelParser parser;
    std::unique_ptr<ZLXGameModel> model = parser.Parse(pack->entry, *record);
    // A puzzle without phrases is refused here, because the clamp below needs at least one phrase
    // for its upper bound of count - 1.
    if (!model || !model->puzzleModel || model->puzzleModel->phrases.empty()) return nullptr;

    ZLXPuzzleModel& puzzle = *model->puzzleModel;
    const int count = static_cast<int>(puzzle.phrases.size());
    // A stored index outside the puzzle still opens it: 9 in a puzzle of four phrases becomes 3,
    // and a negative one becomes 0.
    const int start = std::clamp(phraseIndex, 0, count - 1);
    puzzle.phraseIndex = start;

    // Early spawns: a piece of phrase k that spawns during phrase b's play
    // (b < k) comes onto the board with phrase b's portions.
    for (int b = start; b < count; ++b) {
        ZLXPhraseModel& receiver = *puzzle.phrases[static_cast<std::size_t>(b)];
        for (int k = b + 1; k < count; ++k) {
            ZLXPhraseModel& giver = *puzzle.phrases[static_cast<std::size_t>(k)];
            if (!giver.pieces) continue;
            auto& from = giver.pieces->defaultPieces;
            std::vector<std::unique_ptr<ZLXPieceModel>> stay;
            std::vector<std::unique_ptr<ZLXPieceModel>> move;
            // Splits the list in one pass and keeps the order within both halves. A piece of
            // phrase 1 with spawn index 0 moves to phrase 0 when play starts there. When play
            // starts at phrase 1 it stays put, as b never takes the value 0.
            for (auto& piece : from) (piece->phraseSpawnIndex == b ? move : stay).push_back(std::move(piece));
            from = std::move(stay);
            if (!move.empty()) {
                if (!receiver.pieces) receiver.pieces = std::make_unique<ZLXPhraseModel::Pieces>(&receiver);
                for (auto& piece : move) receiver.pieces->defaultPieces.push_back(std::move(piece));
            }
            giver.Reset();
        }
        receiver.Reset();
    }
    // Count the portions after the moves, so that a moved piece of a later
    // portion than the receiving phrase had still comes onto the board, and,
    // when play resumes at a later phrase, so that the pieces that would have
    // spawned before it come with its portions.
    for (int b = start; b < count; ++b) {
        ZLXPhraseModel& phrase = *puzzle.phrases[static_cast<std::size_t>(b)];
        if (phrase.pieces) phrase.pieces->CountPortions(b, start);
    }

    model->data = record;
    // This state serves while the game has no level installed; level() chooses between the two.
    model->ownLevel_.puzzleIndex = puzzleIndex;
    model->ownLevel_.phraseIndex = start;
    model->ownLevel_.packSize = static_cast<std::int32_t>(pack->content.size());
    return model;
}

// Portions -----------------------------------------------------------------

void ZLXGameModel::AddPortion(Coord targetCoord) {
    // Raises the phrase's portion index and places the unconsumed pieces of that portion, then any
    // overdue ones. Start coordinates are used when all pieces of the phrase have them; otherwise
    // the pieces are scattered around the target.
    TileGraph* graph = tileGraph();
    ZLXPhraseModel* phrase = puzzleModel ? puzzleModel->phrase() : nullptr;
    if (!graph || !phrase) {
        engine::Log::Error("ZLXGameModel::AddPortion(): no board or no current phrase");
        return;
    }
    // Lifted for the whole placement and set back before the event is raised. A return added in
    // between would leave the board without its limits.
    graph->ignorePlacementLimits = true;
    if (phrase->portionIndex < std::numeric_limits<std::int32_t>::max()) ++phrase->portionIndex;
    const bool preview = DebugFlags::PREVIEW_ON;

    std::vector<ZLXPieceModel*> working;
    if (phrase->pieces) {
        for (const auto& piece : phrase->pieces->pieces) working.push_back(piece.get());
    }

    std::int64_t count = 0;
    std::int64_t sumRow = 0;
    std::int64_t sumCol = 0;
    // One piece without start coordinates turns the whole phrase to scattering. The sums gathered
    // up to then are not used.
    bool authored = true;
    for (const ZLXPieceModel* piece : working) {
        std::optional<Coord> at = preview ? std::optional<Coord>(piece->answerCoords) : piece->startCoords;
        if (!at) {
            authored = false;
            break;
        }
        // The centre is the whole-number average over all pieces of the phrase, not just this
        // portion, so portions keep their places relative to one another when they get the same
        // target.
        ++count;
        sumRow += at->row;
        sumCol += at->col;
    }
    Coord centre;
    Coord sparsity;
    int padding = 0;
    if (authored) {
        if (count > 0)
            centre = Coord(static_cast<std::int32_t>(sumRow / count), static_cast<std::int32_t>(sumCol / count));
    } else {
        sparsity = Services::Get<IZLXGame>().SpawnSparsity();
        padding = 3;
    }

    std::vector<ZLXPieceModel*> scratch = working;
    std::vector<ZLXPieceModel*> portion;
    engine::Random& random = engine::Random::Shared();
    while (!scratch.empty()) {
        // Drawn in random order, because an earlier piece takes its spot first and the later ones
        // have to go around it.
        const int index = random.Range(0, static_cast<int>(scratch.size()));
        ZLXPieceModel* piece = scratch[static_cast<std::size_t>(index)];
        scratch.erase(scratch.begin() + index);
        if (piece->portionIndex != phrase->portionIndex) continue;
        // A piece used up in a found word never comes back.
        if (piece->isConsumed() || !piece->HasTiles()) continue;
        Coord target = targetCoord;
        if (authored) {
            const Coord at = preview ? piece->answerCoords : *piece->startCoords;
            // Shifts the authored layout so that its centre falls on the target: with centre (1,
            // 4) and target (10, 10), a piece at (1, 6) goes to (10, 12).
            target = targetCoord + at - centre;
        }
        if (AddPiece(*piece, target, sparsity, padding)) {
            portion.push_back(piece);
        } else {
            // A piece that is not on the board is not reported as added.
            engine::Log::Error("Could not add piece when adding portion");
        }
    }
    // Pieces that were due during an earlier phrase's play but never came
    // (a moved piece of a portion its phrase never reached, or, when play
    // resumed at a later phrase, a piece that would have spawned before it)
    // come now, scattered, so that no word waits for a piece that never comes.
    const std::int32_t current = phrase->phraseIndex;
    for (const auto& other : puzzleModel->phrases) {
        if (!other->pieces) continue;
        for (const auto& piece : other->pieces->pieces) {
            // Overdue means due to spawn before the current phrase and still needed by it or a
            // later one. Pieces that solve an earlier phrase are left out.
            if (piece->phraseSpawnIndex >= current || piece->phraseSolveIndex < current) continue;
            // A piece that is on a board already has arrived, so it is not added twice.
            if (piece->tileGraph() || piece->isConsumed() || !piece->HasTiles()) continue;
            if (AddPiece(*piece, targetCoord, Services::Get<IZLXGame>().SpawnSparsity(), 3)) {
                portion.push_back(piece.get());
            } else {
                engine::Log::Error("Could not add piece when adding portion");
            }
        }
    }
    graph->ignorePlacementLimits = false;
    onAddPieces.Raise(portion);
}

// Tries a place near the target first and widens the map for a farther one if that fails. False
// means that the piece is on this board already, that there is no board, or that both searches
// failed.
bool ZLXGameModel::AddPiece(PieceModel& piece, Coord targetCoord, Coord sparcity, int padding) {
    TileGraph* graph = tileGraph();
    if (!graph || piece.tileGraph() == graph) return false;
    Coord drop;
    if (graph->FindDropCoord(piece, targetCoord, sparcity, padding, drop, false, nullptr)) {
        if (graph->TryAddPiece(piece, drop)) return true;
    }
    return AddPieceFarther(piece, targetCoord, padding);
}

namespace {

// Limits a 64-bit value to the 32-bit range, so an oversized sum ends at the border instead of
// wrapping round.
std::int32_t ToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The minimum extent of one axis of the tile map such that the rebuilt map
// keeps covering what the old one did and leaves `room` cells beyond the
// pieces' bounds (plus the map's buffer) on both sides.
std::int64_t MinimumExtent(std::int64_t boundsMin, std::int64_t boundsMax, bool hasMap, std::int64_t mapMin,
                           std::int64_t mapMax, std::int64_t room) {
    // With a buffer of 2, bounds 0 to 9 widen to -2 and 11. An old map from -10 to 12 and a room
    // of 5 give a growth of 8, the gap on the low side, and an extent of 13 + 16 + 1 = 30.
    const std::int64_t from = boundsMin - TileGraph::PUZZLE_BOUNDS_BUFFER;
    const std::int64_t to = boundsMax + TileGraph::PUZZLE_BOUNDS_BUFFER;
    std::int64_t grow = room;
    // The growth applies to both sides alike, so the largest of the three needs decides.
    if (hasMap) grow = std::max({grow, from - mapMin, mapMax - to});
    return (to - from) + 2 * grow + 1;
}

}  // namespace

// Enlarges the tile map until the piece fits beyond everything on the board, then searches
// outwards from the target for a clear place. The board is taken without a check, so the caller
// has to make sure there is one, as AddPiece does.
bool ZLXGameModel::AddPieceFarther(PieceModel& piece, Coord targetCoord, int padding) {
    TileGraph& graph = *tileGraph();
    const Coord extent = piece.GetSize();
    Coord lo;
    Coord hi;
    graph.GetPieceBounds(lo, hi);
    const bool hasMap = graph.HasTileMap();
    const Coord mapMin = graph.tileMapOffset;
    const Coord mapMax = graph.tileMapOffset + graph.tileMapSize;
    const std::int64_t pad = std::max(0, padding);
    // The room covers the piece's size, its padding and one more cell.
    const std::int64_t rows = MinimumExtent(lo.row, hi.row, hasMap, mapMin.row, mapMax.row, extent.row + pad + 1);
    const std::int64_t cols = MinimumExtent(lo.col, hi.col, hasMap, mapMin.col, mapMax.col, extent.col + pad + 1);
    graph.RebuiltTileMap(Coord(ToInt32(rows), ToInt32(cols)));

    // Start inside the map, then walk square rings outwards cell by cell.
    const Coord first = graph.tileMapOffset;
    // The last start at which the far corner is still inside the map.
    const Coord last = graph.tileMapOffset + graph.tileMapSize - extent - Coord::one;
    // For a piece larger than the map, last would lie before first, and std::clamp is undefined
    // when its upper bound is below the lower. The inner max prevents that.
    const Coord start(std::clamp(targetCoord.row, first.row, std::max(first.row, last.row)),
                      std::clamp(targetCoord.col, first.col, std::max(first.col, last.col)));
    // The start lies in the map, so rings up to its longer side reach all of its cells. The loop
    // below has no other end when no place is clear.
    const std::int64_t maxRing = std::max(graph.tileMapSize.row, graph.tileMapSize.col) + 1;
    Spiral spiral(start);
    for (;;) {
        const Coord q = spiral.Next();
        const std::int64_t ring = std::max(std::llabs(static_cast<std::int64_t>(q.row) - start.row),
                                           std::llabs(static_cast<std::int64_t>(q.col) - start.col));
        if (ring > maxRing) break;
        // Part of a ring can lie outside the map while other cells of it are inside, so such a
        // cell is skipped and the search goes on.
        if (!graph.isInBounds(q) || !graph.isInBounds(q + extent)) continue;
        if (graph.IsClear(piece, q, padding)) return graph.TryAddPiece(piece, q);
    }
    return false;
}

// A portion is complete once the board holds no piece with the current portion index that solves
// the current phrase. Early pieces of a later phrase do not hold it up. Without a phrase or board
// it counts as complete.
bool ZLXGameModel::hasCompletedPortion() const {
    const ZLXPhraseModel* phrase = puzzleModel ? puzzleModel->phrase() : nullptr;
    const TileGraph* graph = tileGraph();
    if (!phrase || !graph) return true;
    for (const PieceModel* piece : graph->pieces()) {
        const auto* letters = Tarnwick::ZeltoCore::ModelCast<const ZLXPieceModel>(piece);
        if (letters && letters->portionIndex == phrase->portionIndex &&
            letters->phraseSolveIndex == phrase->phraseIndex)
            return false;
    }
    return true;
}

// The list holds plain pointers, which FindSubstituteCandidate follows later. Pieces that are
// about to be destroyed have to be taken out through ForgetPieces first.
void ZLXGameModel::StoreConsumedPiece(ZLXPieceModel& model) {
    consumedPieces.push_back(&model);
}

void ZLXGameModel::ForgetPieces(const std::vector<ZLXPieceModel*>& pieces) {
    consumedPieces.erase(
        std::remove_if(consumedPieces.begin(), consumedPieces.end(),
                       [&](ZLXPieceModel* p) { return std::find(pieces.begin(), pieces.end(), p) != pieces.end(); }),
        consumedPieces.end());
}

float ZLXGameModel::GetProgress() const {
    const ZLXPhraseModel* phrase = puzzleModel ? puzzleModel->phrase() : nullptr;
    if (!phrase) return 0.0f;
    // A complete phrase reports exactly 1, whatever its own progress calculation gives.
    return phrase->isComplete() ? 1.0f : phrase->GetProgress();
}

engine::json::OrderedJson ZLXGameModel::ToJson() const {
    return ZLXModelParser::ToJson(*this);
}

// Tutorial -----------------------------------------------------------------

bool ZLXGameModel::TutorialAllows(int portionIndex, const std::string& fragment, bool isLeft) {
    // Ties the two halves of a word to one side each: GO passes with a candidate that is not left,
    // OD with a left one. Other fragments and later portions are free.
    if (portionIndex == 0) {
        if (fragment == "GO") return !isLeft;
        if (fragment == "OD") return isLeft;
        return true;
    }
    if (portionIndex == 1) {
        if (fragment == "LU") return !isLeft;
        if (fragment == "CK") return isLeft;
        return true;
    }
    return true;
}

bool ZLXGameModel::AllowPieceMovement(PieceModel& piece, Coord puzzleCoord) {
    const IZLXBoardView& view = Services::Get<IZLXBoardView>();
    if (!view.isTutorial()) return GameModel::AllowPieceMovement(piece, puzzleCoord);
    const std::vector<IZLXBoardView::SnapCandidate> candidates = view.GetSnapCandidates(piece);
    // No candidate or several at once refuse the move, so during the tutorial a piece moves just
    // where the snap is unambiguous.
    if (candidates.size() != 1) return false;
    // Stays empty when the first group is missing or of another type, and an empty fragment passes
    // TutorialAllows.
    std::string fragment;
    if (!piece.tileGroups.empty()) {
        if (const auto* group = dynamic_cast<const ZLXTileGroupModel*>(piece.tileGroups.front().get()))
            fragment = group->GetFragment();
    }
    const ZLXPhraseModel* phrase = puzzleModel ? puzzleModel->phrase() : nullptr;
    return TutorialAllows(phrase ? phrase->portionIndex : 0, fragment, candidates.front().isLeft);
}

// Evaluation ---------------------------------------------------------------

void ZLXGameModel::EvaluatePuzzle(ZLXPieceModel& triggerPiece) {
    EvaluatePuzzleClassic(triggerPiece);
}

// Finds a tile whose own place is the given position of the word, cut in the same pattern, in the
// current phrase. The caller then asks whether the two pieces can trade places, as with two
// identical pieces that the player has mixed up.
const ZLXTileModel* ZLXGameModel::FindSubstituteCandidate(const ZLXChainData& chainData, std::int32_t sequence) const {
    const std::int32_t phraseIndex = puzzleModel ? puzzleModel->phraseIndex : 0;
    auto stands = [&](const Tarnwick::ZeltoCore::TileModel& tile) -> const ZLXTileModel* {
        const auto* letter = Tarnwick::ZeltoCore::ModelCast<const ZLXTileModel>(&tile);
        if (!letter) return nullptr;
        const ZLXTileModel::WordInfo* info = letter->GetWordInfo(chainData);
        return info && info->phraseIndex == phraseIndex && info->sequence == sequence ? letter : nullptr;
    };
    if (const TileGraph* graph = tileGraph()) {
        for (const PieceModel* piece : graph->pieces()) {
            for (const auto& group : piece->tileGroups) {
                for (const auto& tile : group->tiles) {
                    if (const ZLXTileModel* found = stands(*tile)) return found;
                }
            }
        }
    }
    // Consumed pieces are searched as well, after the board, because the piece that belongs here
    // may already have been used up in another word.
    for (const ZLXPieceModel* piece : consumedPieces) {
        for (const auto& group : piece->tileGroups) {
            for (const auto& tile : group->tiles) {
                if (const ZLXTileModel* found = stands(*tile)) return found;
            }
        }
    }
    return nullptr;
}

void ZLXGameModel::EvaluatePuzzleClassic(ZLXPieceModel& triggerPiece) {
    if (DebugFlags::PREVIEW_ON) return;
    TileGraph* graph = tileGraph();
    if (!graph || !evaluator || !puzzleModel) return;
    // All runs are evaluated before any of them is handled, so the loop works on the board as it
    // was then.
    const std::vector<ZLXChainResult> results = evaluator->Evaluate(*graph);
    if (results.empty()) return;

    std::vector<const ZLXChainResult*> found;
    for (const ZLXChainResult& r : results) {
        ZLXPhraseModel* phrase = puzzleModel->phrase();
        if (!phrase) break;
        // Tested again per result, because an earlier one in this loop may have found the same
        // word.
        if (!phrase->words.isNewWord(r.data.word)) continue;

        bool inPlace = true;
        for (std::size_t i = 0; i < r.chain.size(); ++i) {
            ZLXTileModel* tile = r.chain[i];
            const auto sequence = static_cast<std::int32_t>(i);
            const ZLXTileModel::WordInfo* info = tile->GetWordInfo(r);
            // The tile stands at its own place, so no substitute is needed.
            if (info && info->phraseIndex == puzzleModel->phraseIndex && info->sequence == sequence) continue;
            const ZLXTileModel* candidate = FindSubstituteCandidate(r.data, sequence);
            ZLXPieceModel* piece = tile->zlxPiece();
            ZLXPieceModel* other = candidate ? candidate->zlxPiece() : nullptr;
            if (!piece || !other || !piece->TrySubstituteWith(*other)) {
                inPlace = false;
                break;
            }
        }

        // The letters spell a missing word, but some tile neither belongs in its place nor can be
        // exchanged for one that does. The run is reported with the word's real pieces on the
        // board, and the word stays missing.
        if (!inPlace) {
            std::vector<HerringResult> herrings;
            herrings.push_back(HerringResult{r, FindActiveWordPieces(r.data.word, -1), &triggerPiece});
            onHerring.Raise(herrings);
            engine::Log::Info("Found unexpected match " + r.data.ToString());
            continue;
        }

        // Recorded before the pieces merge, so listeners to the events below find the word already
        // among the found ones.
        phrase->words.AddFound(r.data.word);
        found.push_back(&r);
        engine::Log::Info("Found word: " + r.data.ToString());

        std::vector<ZLXPieceModel*> wordPieces;
        for (ZLXTileModel* tile : r.chain) {
            ZLXPieceModel* piece = tile->zlxPiece();
            // A piece occurs once per tile in the chain, so repeats are dropped. The order stays
            // that of the run, which puts the leftmost piece first.
            if (piece && std::find(wordPieces.begin(), wordPieces.end(), piece) == wordPieces.end())
                wordPieces.push_back(piece);
            tile->Meld();
        }
        if (wordPieces.empty()) continue;
        ZLXPieceModel& wordPiece = *wordPieces.front();
        const std::vector<PieceModel*> others(wordPieces.begin() + 1, wordPieces.end());
        // The leftmost piece takes in the others and stands for the whole word from here on.
        wordPiece.Merge(others);
        // Raised between merging and consuming, so listeners get the joined piece before
        // SetConsumed is called on it; onFindWord follows after that.
        onMeld.Raise(wordPiece);
        wordPiece.SetConsumed();
        engine::Log::Info("Find Word " + wordPiece.ToString());
        onFindWord.Raise(wordPiece, r);
    }

    ZLXPhraseModel* phrase = puzzleModel->phrase();
    // Left until all results are handled, because solving moves the phrase index, against which
    // the loop checks its tiles.
    if (!found.empty() && phrase && phrase->isComplete()) SolvePhrase();
}

// Collects the pieces that make up one occurrence of a word, from left to right. A piece is placed
// by the sequence of its first tile: HE at 0 and LLO at 2 come out in that order however the
// search list is sorted.
std::vector<ZLXPieceModel*> ZLXGameModel::FindWordPieces(const std::string& source,
                                                         const std::vector<ZLXPieceModel*>& searchPieces,
                                                         int maxPieces) {
    const std::string clean = ZLXPhraseModel::Words::CleanWord(source);
    std::map<std::int32_t, ZLXPieceModel*> bySequence;
    std::optional<ZLXTileModel::WordInfo> reference;
    for (ZLXPieceModel* piece : searchPieces) {
        if (!piece) continue;
        const std::vector<ZLXTileModel*> tiles = piece->GetTileSequence();
        if (tiles.empty()) continue;
        for (const ZLXTileModel::WordInfo& info : tiles.front()->wordInfo) {
            // A negative limit means no limit.
            if (maxPieces >= 0 && info.pieceCount() > maxPieces) continue;
            if (ZLXPhraseModel::Words::CleanWord(info.word) != clean) continue;
            // The first match fixes the phrase, the word's position in it and the cut. Later
            // pieces have to agree with it, so two occurrences of the same word are not mixed.
            if (!reference) reference = info;
            // A place that is taken already does not rule the piece out; its next entry is tried,
            // since identical pieces may fit in several places.
            if (info.phraseIndex != reference->phraseIndex || info.wordIndex != reference->wordIndex ||
                !info.isSameSequence(*reference) || bySequence.count(info.sequence))
                continue;
            bySequence[info.sequence] = piece;
            break;
        }
    }
    std::vector<ZLXPieceModel*> result;
    for (const auto& entry : bySequence) result.push_back(entry.second);
    return result;
}

std::vector<ZLXPieceModel*> ZLXGameModel::FindWordPieces(const std::string& source, const ZLXPhraseModel& phrase,
                                                         int maxPieces) {
    std::vector<ZLXPieceModel*> pieces;
    if (phrase.pieces) {
        for (const auto& piece : phrase.pieces->pieces) pieces.push_back(piece.get());
    }
    return FindWordPieces(source, pieces, maxPieces);
}

std::vector<ZLXPieceModel*> ZLXGameModel::FindActiveWordPieces(const std::string& source, int maxPieces) const {
    // Restricted to pieces on the board, so those waiting for a later portion are not returned.
    std::vector<ZLXPieceModel*> pieces;
    if (const TileGraph* graph = tileGraph()) {
        for (PieceModel* piece : graph->pieces()) {
            if (auto* letters = Tarnwick::ZeltoCore::ModelCast<ZLXPieceModel>(piece)) pieces.push_back(letters);
        }
    }
    return FindWordPieces(source, pieces, maxPieces);
}

// Phrase solve -------------------------------------------------------------

ZLXLevelState& ZLXGameModel::level() {
    // Asked again on every call, so a level installed later takes over from the model's own state.
    if (ZLXLevelState* installed = Services::Get<IZLXGame>().CurrentLevel()) return *installed;
    return ownLevel_;
}

// The level state advances first, because ProcessResults compares it with the number of phrases:
// solving index 2 of three phrases makes it 3, which completes the puzzle.
void ZLXGameModel::SolvePhrase() {
    if (!puzzleModel) return;
    ZLXLevelState& ctx = level();
    if (ctx.phraseIndex < std::numeric_limits<std::int32_t>::max()) ++ctx.phraseIndex;
    ProcessResults();
    // Read from the result and not from the phrase index, which classic mode has set back to 0 by
    // now.
    const bool complete = ctx.result && ctx.result->didCompletePuzzle;
    // After the last phrase the puzzle model stays on it, as there is no next one to show.
    if (!complete) puzzleModel->phraseIndex = ctx.phraseIndex;
    // Comes before the reward, so at this point the result holds neither the earned coins nor a
    // prize pool.
    onSolvePhrase.Raise();
    if (complete) {
        ProcessReward();
        Complete();
    }
}

void ZLXGameModel::ProcessResults() {
    ZLXLevelState& ctx = level();
    IPlayerData& player = Services::Get<IPlayerData>();
    // A fresh result drops the prize pool and flags of the phrase before.
    ctx.result = ZLXPhraseResult{};
    ZLXPhraseResult& res = *ctx.result;

    // Still the phrase just solved, because SolvePhrase moves the puzzle model's index after this
    // call.
    const ZLXPhraseModel* phrase = puzzleModel->phrase();
    // Only a token the repository knows is unlocked, or reported unlocked.
    if (phrase && phrase->hasTokenToUnlock() && Services::Get<IZLXTokenRepository>().HasToken(phrase->token)) {
        res.didUnlockToken = true;
        Services::Get<IZLXTokenRepository>().UnlockToken(phrase->token, true);
    }
    res.didCompletePuzzle = ctx.phraseIndex >= static_cast<std::int64_t>(puzzleModel->phrases.size());
    res.phrase = phrase;
    res.startCoins = player.GetCoinBalance();
    // Equal to the start until ProcessReward adds the coins.
    res.endCoins = res.startCoins;
    res.gameMode = gameMode;
    // Taken before classic mode moves on below, so the result names the puzzle that was solved and
    // not the next one.
    res.packIndex = ctx.packIndex;
    res.puzzleIndex = ctx.puzzleIndex;

    switch (gameMode) {
        case ZLXGameMode::SpecialEvent:
            // Replaying a finished event changes no stored progress and does not count as new.
            if (!ctx.isSpecialEventComplete()) {
                player.SetSpecialEventProgress(ctx.specialEventPackId, ctx.phraseIndex);
                res.didCompleteNewPuzzle = true;
            }
            break;
        case ZLXGameMode::Daily:
            if (ctx.dailyPuzzleDate) player.SetCurrentDailyPuzzlePhrase(*ctx.dailyPuzzleDate, ctx.phraseIndex);
            if (res.didCompletePuzzle) {
                // A daily puzzle counts as new the first time it is completed for its date; a
                // replay leaves the flag unset.
                if (ctx.dailyPuzzleDate && !player.GetDailyPuzzleComplete(*ctx.dailyPuzzleDate)) {
                    player.SetDailyPuzzleComplete(*ctx.dailyPuzzleDate);
                    res.didCompleteNewPuzzle = true;
                }
                // Follows the phrase progress stored above and clears it, replay or not, so the
                // finished index does not linger.
                player.ResetDailyPuzzlePhraseIndex();
            }
            break;
        case ZLXGameMode::Classic:
        default: {
            if (res.didCompletePuzzle) {
                // Moves on to the next puzzle, and past the last one to the next pack: in a pack
                // of ten, puzzle 9 of pack 2 leads to pack 3, puzzle 0, phrase 0.
                ++ctx.puzzleIndex;
                ctx.phraseIndex = 0;
                if (ctx.puzzleIndex >= ctx.packSize) {
                    ctx.puzzleIndex = 0;
                    ++ctx.packIndex;
                }
            }
            const IPlayerData::ClassicMode progress(ctx.packIndex, ctx.puzzleIndex, ctx.phraseIndex);
            // Stored progress just moves forward, so replaying an earlier puzzle neither sets it
            // back nor counts as new.
            if (progress.IsNewerThan(player.GetClassicData())) {
                player.SetClassicData(progress);
                if (res.didCompletePuzzle) res.didCompleteNewPuzzle = true;
            }
            break;
        }
    }
}

// Pays coins by game mode and then picks a prize pool. It relies on ProcessResults having filled
// the result and advanced the level state.
void ZLXGameModel::ProcessReward() {
    ZLXLevelState& ctx = level();
    if (!ctx.result) return;
    ZLXPhraseResult& res = *ctx.result;
    if (!DebugFlags::ALWAYS_REWARD_PRIZE && !res.didCompleteNewPuzzle) return;

    IPlayerData& player = Services::Get<IPlayerData>();
    const AppConfig& config = AppConfig::Get();
    int amount = 0;
    switch (res.gameMode) {
        case ZLXGameMode::Classic:
            amount = config.rewards.classicCointReward;
            // Uses the solved puzzle's indices from the result, as the level state already points
            // at the next one.
            if (player.GetLevelProgress(res.packIndex, res.puzzleIndex) < config.rewards.rewardStartLevel) amount = 0;
            break;
        case ZLXGameMode::Daily:
            amount = config.rewards.dailyCoinReward;
            break;
        case ZLXGameMode::SpecialEvent:
            amount = config.rewards.specialEventCoinReward;
            break;
    }
    if (amount > 0) {
        player.EarnCoins(amount, true);
        // Added in 64 bits and limited, so a balance near the 32-bit maximum does not overflow.
        res.endCoins = ToInt32(static_cast<std::int64_t>(res.endCoins) + amount);
    }

    using PrizePool = AppConfig::PrizeSettings::PrizePool;
    const auto& prizes = config.prizes;
    const std::optional<PrizePool>* forced = nullptr;
    const std::optional<PrizePool>* base = nullptr;
    std::int64_t n = 0;
    const bool puzzleComplete = ctx.phraseIndex >= static_cast<std::int64_t>(puzzleModel->phrases.size());
    // The level state has already moved on, so puzzle 0 of a pack after the first means that the
    // last puzzle of the previous pack was just solved.
    if (gameMode == ZLXGameMode::Classic && ctx.puzzleIndex == 0 && ctx.packIndex >= 1) {
        n = player.GetClassicData().chapterIndex;
        forced = &prizes.forcedNthChapterCompletePrizePool;
        base = &prizes.chapterCompletePrizePool;
    } else if (gameMode == ZLXGameMode::SpecialEvent && puzzleComplete) {
        n = player.GetSpecialEventCompleteCount();
        forced = &prizes.forcedNthSpecialEventPrizePool;
        base = &prizes.specialEventPrizePool;
    } else if (gameMode == ZLXGameMode::Daily) {
        n = player.GetDailyPuzzleCompleteCount();
        forced = &prizes.forcedNthDailyPuzzlePrizePool;
        base = &prizes.dailyPrizePool;
    }
    if (base && base->has_value()) {
        // The forced list is counted from 1: the first completion takes prizeIds[0], and once n
        // exceeds the list's size the regular pool applies. Without a regular pool the forced one
        // is not looked at either.
        if (forced && forced->has_value() && n >= 1 && n <= static_cast<std::int64_t>((*forced)->prizeIds.size())) {
            PrizePool pool;
            pool.prizeIds.push_back((*forced)->prizeIds[static_cast<std::size_t>(n - 1)]);
            res.prizePool = pool;
        } else {
            res.prizePool = **base;
        }
    }
    // The debug pool replaces a pool that was won and does not create one.
    if (res.prizePool && DebugFlags::USE_DEBUG_PRIZE_POOL) res.prizePool = prizes.debugPrizePool;
}

}  // namespace zelto::inline gameplay
