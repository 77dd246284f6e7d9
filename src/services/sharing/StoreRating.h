#pragma once
// Whether the puzzle being played asks for a store review: one of its phrases
// carries a review tag. The results ask it before the next puzzle, and the
// interstitial pacing shows no ad after such a puzzle. It also runs the
// store's review flow.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace zelto::inline services {

class StoreRating {
public:
    // Phrase tags that ask for a review.
    static inline const std::vector<std::string> possibleTags{"RATING"};

    // Over the phrases of the current level's puzzle, in order: the first
    // phrase whose tags meet possibleTags answers true; none, or no puzzle,
    // answers false.
    static bool ShouldRequestReview();

    // The store's review flow, as a routine the caller starts on its own
    // object: requests the flow, launches it with the answered review info
    // and calls `onComplete` when it ended. A failing request or launch is
    // logged with its error code's name and ends the same way, so the caller
    // always goes on. Every request asks the platform anew.
    static engine::Routine RequestStoreReview(std::function<void()> onComplete);
};

}  // namespace zelto::inline services
