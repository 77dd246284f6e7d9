#include "services/sharing/StoreRating.h"

#include <algorithm>

#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPuzzleModel.h"
#include "shell/level/LevelContext.h"

bool StoreRating::ShouldRequestReview() {
    if (!LevelContext::hasGameModel()) return false;
    const LevelContext& level = LevelContext::current();
    if (!level.gameModel->puzzleModel) return false;
    for (const auto& phrase : level.gameModel->puzzleModel->phrases) {
        if (!phrase || phrase->tags.empty()) continue;
        for (const std::string& tag : phrase->tags) {
            if (std::find(possibleTags.begin(), possibleTags.end(), tag) != possibleTags.end()) return true;
        }
    }
    return false;
}
