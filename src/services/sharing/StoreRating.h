#pragma once
// Whether the puzzle being played asks for a store review: one of its phrases
// carries a review tag. The results ask it before the next puzzle, and the
// interstitial pacing shows no ad after such a puzzle.

#include <string>
#include <vector>

class StoreRating {
public:
    // Phrase tags that ask for a review.
    static inline const std::vector<std::string> possibleTags{"RATING"};

    // Over the phrases of the current level's puzzle, in order: the first
    // phrase whose tags meet possibleTags answers true; none, or no puzzle,
    // answers false.
    static bool ShouldRequestReview();
};
