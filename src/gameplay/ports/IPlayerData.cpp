/*
 * Compares progress field by field and strictly: equal records give false, and chapter 2, puzzle 0
 * beats chapter 1, puzzle 9.
 */
#include "gameplay/ports/IPlayerData.h"

namespace zelto::inline gameplay {

bool IPlayerData::ClassicMode::IsNewerThan(const ClassicMode& other) const {
    if (chapterIndex != other.chapterIndex) return chapterIndex > other.chapterIndex;
    if (puzzleIndex != other.puzzleIndex) return puzzleIndex > other.puzzleIndex;
    return phraseIndex > other.phraseIndex;
}

}  // namespace zelto::inline gameplay
