#pragma once
// A puzzle: clue heading, caption and its phrases in play order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/model/ZLXPhraseModel.h"

namespace zelto::inline gameplay {

class ZLXGameModel;

class ZLXPuzzleModel {
public:
    ZLXPuzzleModel() = default;
    ZLXPuzzleModel(const ZLXPuzzleModel&) = delete;
    ZLXPuzzleModel& operator=(const ZLXPuzzleModel&) = delete;

    std::string prefix;   // the clue heading; empty when none
    std::string caption;  // empty when none
    std::vector<std::unique_ptr<ZLXPhraseModel>> phrases;
    ZLXGameModel* gameModel = nullptr;  // the owner
    std::int32_t phraseIndex = 0;       // the current phrase

    // The current phrase; none when phraseIndex names no phrase.
    ZLXPhraseModel* phrase() const;
    bool isComplete() const;
    bool isSinglePhrase() const { return phrases.size() == 1; }
    bool hasTokenWord() const;
    // The hinted text of the phrase at min(index, last); "" without phrases.
    std::string GetPhraseHint(int index) const;
};

}  // namespace zelto::inline gameplay
