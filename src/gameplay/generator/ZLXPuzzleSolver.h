#pragma once
// Decides whether a random cut of a phrase is acceptable: one entry per word,
// no word but the token word ending in a lone S, and no piece that spells a
// whole word of three or more letters of the phrase.

#include <string>
#include <vector>

#include "gameplay/generator/ZLXPortionSlicer.h"

namespace zelto::inline gameplay {

class ZLXPuzzleSolver {
public:
    static bool Validate(const std::vector<std::string>& answers, const std::string& token,
                         const ZLXPortionSlicer::CutPhrase& cut);
};

}  // namespace zelto::inline gameplay
