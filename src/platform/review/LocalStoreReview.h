#pragma once
// The store-review stand-in of this platform. A request answers a review info
// in a later frame; a launch shows the review card (LocalReviewCard, drawn in
// code over everything) with "Rate" and "Not now", and ends once the player
// answered. Every request and every answer is appended as one JSON line to
// "store-review.jsonl" in the data folder: {time, request} for the
// operations, {time, answer} for the card ("rate", "not_now", or "closed"
// for Escape).
//
// Preferences steer it (read at each call; a bad value is logged and the
// default used):
//   REVIEW_LOCAL_MODE   "review" (default), "unsupported" (the request
//                       ends with "NotSupported"), "request_fail" (the
//                       request ends with REVIEW_LOCAL_ERROR), "launch_fail"
//                       (the launch ends with it, showing no card)
//   REVIEW_LOCAL_ERROR  the error code's name of a failure, default
//                       "InternalError"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "platform/review/StoreReview.h"

namespace platform {

class LocalStoreReview : public IStoreReview {
public:
    static constexpr const char* kFileName = "store-review.jsonl";
    static constexpr const char* kModeKey = "REVIEW_LOCAL_MODE";
    static constexpr const char* kErrorKey = "REVIEW_LOCAL_ERROR";
    static constexpr const char* kDefaultError = "InternalError";
    static constexpr const char* kUnsupportedError = "NotSupported";

    enum class Mode { Review, Unsupported, RequestFail, LaunchFail };
    static Mode ReadMode();
    static std::string ReadError();
    static std::filesystem::path File();

    LocalStoreReview();
    ~LocalStoreReview() override;

    void RequestReviewFlow(std::function<void(const std::string& error, ReviewInfo info)> done) override;
    void LaunchReviewFlow(ReviewInfo info, std::function<void(const std::string& error)> done) override;

private:
    std::shared_ptr<bool> alive_;
    std::uint64_t nextId_ = 1;
    engine::Subscription answered_;
};

}  // namespace platform
