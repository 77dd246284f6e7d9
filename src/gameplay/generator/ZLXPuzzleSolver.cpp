/*
 * Compares a cut with the answers index by index, which is why differing sizes are refused before
 * cut[i] is read.
 */
#include "gameplay/generator/ZLXPuzzleSolver.h"

#include <algorithm>

#include "gameplay/generator/SliceText.h"

namespace zelto::inline gameplay {

bool ZLXPuzzleSolver::Validate(const std::vector<std::string>& answers, const std::string& token,
                               const ZLXPortionSlicer::CutPhrase& cut) {
    if (cut.size() != answers.size()) return false;

    // The words a piece must not spell on its own: three or more letters.
    std::vector<std::string> wholeWords;
    for (const std::string& answer : answers) {
        if (SliceText::CountNonPunctuation(SliceText::ToCodePoints(answer)) >= 3) wholeWords.push_back(answer);
    }

    for (std::size_t i = 0; i < answers.size(); ++i) {
        const auto& fragments = cut[i];
        if (answers[i] != token && !fragments.empty()) {
            // Punctuation is taken off first, so "S!" counts as a lone S.
            const std::u32string last =
                SliceText::WithoutPunctuation(SliceText::ToCodePoints(fragments.back().fragment));
            if (last == U"S" || last == U"s") return false;
        }
        for (const auto& fragment : fragments) {
            // The comparison keeps punctuation, and it also refuses a word of three or more
            // letters left in one piece.
            if (std::find(wholeWords.begin(), wholeWords.end(), fragment.fragment) != wholeWords.end()) return false;
        }
    }
    return true;
}

}  // namespace zelto::inline gameplay
