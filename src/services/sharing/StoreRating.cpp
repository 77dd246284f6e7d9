/*
 * Scans the current puzzle's phrases for a review tag and runs the store's review as two
 * asynchronous steps, request then launch. Each step writes its answer into a shared
 * ReviewOperation that the routine polls before going on. The launch needs the review info from
 * the request, so a failed request skips it.
 */
#include "services/sharing/StoreRating.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"

#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPuzzleModel.h"
#include "platform/review/StoreReview.h"
#include "shell/level/LevelContext.h"

namespace zelto::inline services {

bool StoreRating::ShouldRequestReview() {
    // Checked first, since the level's game model is dereferenced below.
    if (!LevelContext::hasGameModel()) return false;
    const LevelContext& level = LevelContext::current();
    if (!level.gameModel->puzzleModel) return false;
    for (const auto& phrase : level.gameModel->puzzleModel->phrases) {
        if (!phrase || phrase->tags.empty()) continue;
        for (const std::string& tag : phrase->tags) {
            // Whole tags are compared, case included: "RATING" matches, "rating" does not.
            if (std::find(possibleTags.begin(), possibleTags.end(), tag) != possibleTags.end()) return true;
        }
    }
    return false;
}

namespace {

// One operation of the review flow while it runs, and how it ended.
struct ReviewOperation {
    bool done = false;
    std::string error;
    platform::ReviewInfo info;
};

}  // namespace

engine::Routine StoreRating::RequestStoreReview(std::function<void()> onComplete) {
    engine::Log::Info("StoreRating::RequestStoreReview");
    platform::IStoreReview& review = platform::StoreReview::Get();
    // Shared with the callback, so an answer that arrives after the routine has been dropped still
    // writes to live memory.
    auto request = std::make_shared<ReviewOperation>();
    review.RequestReviewFlow([request](const std::string& error, platform::ReviewInfo info) {
        request->error = error;
        request->info = info;
        // Set last, so the waiting routine finds the error and info already filled in.
        request->done = true;
    });
    co_await engine::WaitUntil{[&request] { return request->done; }};
    if (request->error != platform::kNoError) {
        engine::Log::Error("StoreRating::ERROR::requestFlowOperation: " + request->error);
        if (onComplete) onComplete();
        co_return;
    }
    auto launch = std::make_shared<ReviewOperation>();
    platform::StoreReview::Get().LaunchReviewFlow(request->info, [launch](const std::string& error) {
        launch->error = error;
        launch->done = true;
    });
    co_await engine::WaitUntil{[&launch] { return launch->done; }};
    if (launch->error != platform::kNoError) {
        engine::Log::Error("StoreRating::ERROR::launchFlowOperation: " + launch->error);
    }
    if (onComplete) onComplete();
}

}  // namespace zelto::inline services
