#pragma once
// Plays a puzzle to its end through the puzzle driver the way a player would:
// for each missing word of the current phrase, takes pieces on the board that
// spell the word's cut, fragment by fragment, and lays them side by side.
// Where the word's own piece is gone, any piece with the same letters and
// token flag will do, as the word evaluation lets it take over the place (so
// "AS WARM AS TOAST" finishes even when an AS of TOAST was used for the word
// AS). False when a whole pass over the phrase's words finds nothing.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "gameplay/PuzzleDriver.h"

using namespace zelto;

namespace testsupport {

namespace playthrough {

// The default pieces of the current phrase's word `w`, left to right, wherever
// they spawn.
inline std::vector<const ZLXPieceModel*> WordCut(PuzzleDriver& driver, std::size_t w) {
    const ZLXPhraseModel* current = driver.phrase();
    std::vector<const ZLXPieceModel*> cut;
    for (const auto& phrase : driver.puzzle().phrases) {
        if (!phrase->pieces) continue;
        for (const auto& piece : phrase->pieces->defaultPieces) {
            if (piece->phraseSolveIndex == current->phraseIndex && piece->answerCoords.row == static_cast<int>(w))
                cut.push_back(piece.get());
        }
    }
    std::sort(cut.begin(), cut.end(),
              [](const ZLXPieceModel* a, const ZLXPieceModel* b) { return a->answerCoords.col < b->answerCoords.col; });
    return cut;
}

// Pieces on the board for each piece of the cut: the cut piece's own working
// clone when it is there, else an interchangeable one. Empty when one is missing.
inline std::vector<ZLXPieceModel*> PiecesFor(PuzzleDriver& driver, const std::vector<const ZLXPieceModel*>& cut) {
    std::vector<ZLXPieceModel*> onBoard;
    for (auto* piece : driver.graph().pieces()) {
        auto* letters = dynamic_cast<ZLXPieceModel*>(piece);
        if (letters && !letters->isConsumed()) onBoard.push_back(letters);
    }
    std::vector<ZLXPieceModel*> chosen;
    for (const ZLXPieceModel* wanted : cut) {
        auto unused = [&](ZLXPieceModel* p) { return std::find(chosen.begin(), chosen.end(), p) == chosen.end(); };
        auto own = std::find_if(onBoard.begin(), onBoard.end(),
                                [&](ZLXPieceModel* p) { return p->defaultPiece == wanted && unused(p); });
        if (own == onBoard.end()) {
            own = std::find_if(onBoard.begin(), onBoard.end(), [&](ZLXPieceModel* p) {
                return unused(p) && p->ToString() == wanted->ToString() && p->isTokenPiece == wanted->isTokenPiece;
            });
        }
        if (own == onBoard.end()) return {};
        chosen.push_back(*own);
    }
    return chosen;
}

}  // namespace playthrough

inline bool PlayThrough(PuzzleDriver& driver, int maxMoves = 1000) {
    for (int move = 0; move < maxMoves;) {
        if (driver.model().isComplete()) return true;
        ZLXPhraseModel* phrase = driver.phrase();
        if (!phrase) return false;
        const std::size_t foundBefore = driver.foundWords.size();
        for (std::size_t w = 0; w < phrase->words.words.size(); ++w) {
            if (!phrase->words.isNewWord(phrase->words.words[w])) continue;
            const auto pieces = playthrough::PiecesFor(driver, playthrough::WordCut(driver, w));
            if (pieces.empty()) continue;
            ++move;
            driver.BuildPieces(pieces);
            if (driver.foundWords.size() > foundBefore) break;
        }
        if (driver.foundWords.size() == foundBefore) return false;
    }
    return driver.model().isComplete();
}

}  // namespace testsupport
