#pragma once
// Cuts the words of a phrase into fragments, each fragment becoming one word
// piece: at random under the slicing rules, or exactly as a fixed slicing
// writes it.
//
// A cut phrase has one entry per word of the phrase, in order; each entry
// holds that word's fragments from left to right. Lengths count code points;
// punctuation rides along with the letters next to it and is not counted.

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace zelto::inline gameplay {

class ZLXPortionSlicer {
public:
    struct SliceFragment {
        std::string word;      // the word it belongs to
        std::string fragment;  // its characters, punctuation included
        bool isToken = false;  // the word is the phrase's token word
        bool bubble = false;   // the piece spawns one phrase early
    };
    using CutPhrase = std::vector<std::vector<SliceFragment>>;

    // The cut written in a fixed slicing: words separated by single blanks,
    // fragments by "|", a fragment in "<" and ">" bubbled. The first word equal
    // to `token` (none when empty) is the token word.
    static CutPhrase ForceSlice(const std::string& slicing, const std::string& token);

    // A random cut under the slicing rules (none with easy slicing). The first
    // answer equal to `token` is the token word.
    static CutPhrase Slice(const std::vector<std::string>& answers, const std::string& token, bool useEasySlicing,
                           bool useSmallPhraseSlicing, bool useSmallPhraseTokenSlicing, engine::Random& random);

    // The fragments of one word. `singleByLeftOver` tells whether the last cut
    // had to take a single letter because nothing else was left.
    static std::vector<std::string> SliceAnswer(const std::string& answer, engine::Random& random, bool isToken,
                                                bool& singleByLeftOver, bool useEasySlicing,
                                                bool useSmallPhraseSlicing);

    // The most rule tests the walk over one word's rules may take.
    static constexpr int kMaxRuleSteps = 10000;
};

}  // namespace zelto::inline gameplay
