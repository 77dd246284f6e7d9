/*
 * Finds the current phrase by index and answers questions about the puzzle as a whole.
 */
#include "gameplay/model/ZLXPuzzleModel.h"

#include <algorithm>

namespace zelto::inline gameplay {

ZLXPhraseModel* ZLXPuzzleModel::phrase() const {
    if (phraseIndex < 0 || static_cast<std::size_t>(phraseIndex) >= phrases.size()) return nullptr;
    return phrases[static_cast<std::size_t>(phraseIndex)].get();
}

bool ZLXPuzzleModel::isComplete() const {
    // A negative index is not complete; a puzzle without phrases is complete at index 0.
    return phraseIndex >= 0 && static_cast<std::size_t>(phraseIndex) >= phrases.size();
}

bool ZLXPuzzleModel::hasTokenWord() const {
    return std::any_of(phrases.begin(), phrases.end(), [](const auto& p) { return p && p->hasTokenWord(); });
}

std::string ZLXPuzzleModel::GetPhraseHint(int index) const {
    if (phrases.empty()) return "";
    // With three phrases, index -1 gives 0 and 7 gives 2; the empty check above keeps size() - 1
    // from wrapping.
    const std::size_t i = std::min<std::size_t>(index < 0 ? 0 : static_cast<std::size_t>(index), phrases.size() - 1);
    return phrases[i] ? phrases[i]->GetHintedPhrase() : "";
}

}  // namespace zelto::inline gameplay
