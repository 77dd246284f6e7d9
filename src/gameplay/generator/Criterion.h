#pragma once
// One slicing rule of the phrase slicer, with its retry budget: how often a
// word may be cut again because of this rule, and how likely the rule is to
// apply to a phrase at all.

#include <string>
#include <vector>

namespace zelto::inline gameplay {

class Criterion {
public:
    static constexpr const char* NO_FINAL_SINGLE = "noFinalSingle";
    static constexpr const char* NO_PUNCTUATION_SINGLE = "noPunctuationSingle";
    static constexpr const char* NO_ADJACENT_SINGLES = "noAdjacentSingles";
    static constexpr const char* NO_ING_PIECES = "noIngPieces";
    static constexpr const char* MAX_PIECES = "maxPieces";
    static constexpr const char* MIN_PIECES_BIG_WORD = "minPiecesBigWord";
    static constexpr const char* MIN_PIECES_HUGE_WORD = "minPiecesHugeWord";
    static constexpr const char* NO_3_LETTER_STARTS = "no2LetterStarts";

    Criterion(std::string type_, int maxAttempts_, int percentChanceToApplyOnThisPuzzle_);

    std::string type;
    int maxAttempts = 0;
    int percentChanceToApplyOnThisPuzzle = 100;  // 0 to 100
    int attempts = 0;                            // attempts left
    bool valid = false;                          // a test has passed since the last reset

    void Reset();
    // Uses up one attempt, then tests the fragments of one word against the
    // rule (limits from PuzzleGeneratorConfig). True on a pass, which also
    // sets `valid`. Lengths count code points; an unknown type passes.
    bool Check(const std::vector<std::string>& wordFragments, bool hasSingleByLeftOver, bool isBigWord,
               bool isHugeWord);

    // Every fragment followed by "|", for the log: "GO|OD|".
    static std::string FragmentsToString(const std::vector<std::string>& wordFragments);
};

}  // namespace zelto::inline gameplay
