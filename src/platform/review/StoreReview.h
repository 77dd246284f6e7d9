#pragma once
// The store's in-app review flow: a request that answers whether a review may
// be asked for now (with the review info to launch it with), and the launch
// that shows the store's review card. Both are asynchronous operations that
// end with an error code's name (kNoError on success); whether the player
// actually rated is never reported.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

inline constexpr const char* kNoError = "NoError";

struct ReviewInfo {
    std::uint64_t id = 0;  // which request it answers
};

class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    // `done(error, info)`: info is meaningful only when error is kNoError.
    virtual void RequestReviewFlow(std::function<void(const std::string& error, ReviewInfo info)> done) = 0;
    // `done(error)` once the review card has gone.
    virtual void LaunchReviewFlow(ReviewInfo info, std::function<void(const std::string& error)> done) = 0;
};

class StoreReview {
public:
    // The installed review flow (the local one until another is installed).
    static IStoreReview& Get();
    static void Install(std::unique_ptr<IStoreReview> review);
};

}  // namespace platform
