#pragma once
// Turns the text of a phrase into the piece records of a puzzle: cuts every
// word into fragments (at random under the slicing rules, or as a fixed
// slicing writes it) and writes one piece per fragment in the puzzle record
// form, the solved layout putting each word on its own row.
//
//   engine::Random random(seed);
//   auto pieces = ZLXPuzzleGenerator::GeneratePiecesData("GOOD MORNING", 0, "", 1234, false,
//                                                        ZLXPhraseModel::PhraseIsSmall("GOOD MORNING"),
//                                                        ZLXPhraseModel::PhraseIsSmall("GOOD MORNING"), "");
//
// The same seed gives the same pieces on every machine.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "gameplay/generator/ZLXPortionSlicer.h"

namespace zelto::inline gameplay {

class ZLXPuzzleGenerator {
public:
    // The most slicing attempts per phrase.
    static constexpr int MAX_GENERATION_ATTEMPTS = 1000;

    // The piece records of the phrase (a JSON array), or none when no cut was
    // found or the fixed slicing does not fit the phrase. `token` is the
    // phrase's token word and `slicing` its fixed slicing; empty for none.
    static std::optional<engine::json::OrderedJson> GeneratePiecesData(const std::string& phrase, int phraseIndex,
                                                                       const std::string& token, int seed,
                                                                       bool useEasySlicing, bool useSmallPhraseSlicing,
                                                                       bool useSmallPhraseTokenSlicing,
                                                                       const std::string& slicing);

    // A cut of the phrase: the fixed slicing's when one is given (taken as
    // written), otherwise the first random cut that passes validation within
    // MAX_GENERATION_ATTEMPTS; none when there is none.
    static std::optional<ZLXPortionSlicer::CutPhrase> Generate(
        const std::string& phrase, const std::string& token, int seed, bool useEasySlicing, bool useSmallPhraseSlicing,
        bool useSmallPhraseTokenSlicing, const std::vector<std::string>& answers, const std::string& slicing);
};

}  // namespace zelto::inline gameplay
