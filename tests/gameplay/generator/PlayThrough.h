#pragma once
// Plays a puzzle to its end through the puzzle driver, building each missing
// word of the current phrase from the pieces whose answer places lie in it.
// Unlike the driver's own PlayToEnd it also finishes phrases where one word
// occurs twice with different punctuation ("SING, SING"), which share a clean
// form but not their pieces.

#include <cstddef>

#include "gameplay/PuzzleDriver.h"

namespace testsupport {

inline bool PlayThrough(PuzzleDriver& driver, int maxMoves = 500) {
    for (int move = 0; move < maxMoves; ++move) {
        if (driver.model().isComplete()) return true;
        ZLXPhraseModel* phrase = driver.phrase();
        if (!phrase) return false;
        bool built = false;
        for (std::size_t w = 0; w < phrase->words.words.size() && !built; ++w) {
            const auto pieces = driver.AnswerPieces(w);
            if (!pieces.empty()) built = driver.BuildPieces(pieces);
        }
        if (!built) return false;
    }
    return driver.model().isComplete();
}

}  // namespace testsupport
