/*
 * Plays a store's review flow locally, steered by preferences and noted line by line in a JSON
 * file. A request hands out a numbered ReviewInfo or an error; a launch checks that number, then
 * either fails or shows the shared review card and waits for its answer. Each outcome is recorded
 * before its callback is queued. Callbacks go through AnswerLater together with alive_, the token
 * tied to this object's life.
 */
#include "platform/review/LocalStoreReview.h"

#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/analytics/AnalyticsBackends.h"
#include "platform/async/AnswerLater.h"
#include "platform/prefs/Preferences.h"
#include "platform/review/LocalReviewCard.h"
#include "platform/storage/Storage.h"

namespace fs = std::filesystem;
using engine::json::OrderedJson;

namespace platform {
namespace {

// The kind becomes the field name, so one function writes both the request and the answer lines. A
// successful request passes kNoError, which is not empty, so its line carries "NoError" as the
// error.
void Record(const char* kind, const std::string& value, const std::string& error = {}) {
    OrderedJson line;
    line["time"] = engine::Time::unscaledTimeAsDouble();
    line[kind] = value;
    if (!error.empty()) line["error"] = error;
    AppendJsonLine(LocalStoreReview::File(), line, "LocalStoreReview");
}

}  // namespace

LocalStoreReview::Mode LocalStoreReview::ReadMode() {
    const std::string mode = Preferences::GetString(kModeKey, "review");
    if (mode == "review") return Mode::Review;
    if (mode == "unsupported") return Mode::Unsupported;
    if (mode == "request_fail") return Mode::RequestFail;
    if (mode == "launch_fail") return Mode::LaunchFail;
    engine::Log::Warning(std::string("LocalStoreReview: unknown ") + kModeKey + " \"" + mode + "\", using \"review\"");
    return Mode::Review;
}

std::string LocalStoreReview::ReadError() {
    const std::string error = Preferences::GetString(kErrorKey, kDefaultError);
    // A preference stored as empty counts as not set, so a failure still has a name.
    return error.empty() ? kDefaultError : error;
}

fs::path LocalStoreReview::File() {
    return Storage::DataPath() / kFileName;
}

LocalStoreReview::LocalStoreReview() : alive_(std::make_shared<bool>(true)) {}

LocalStoreReview::~LocalStoreReview() = default;

void LocalStoreReview::RequestReviewFlow(std::function<void(const std::string& error, ReviewInfo info)> done) {
    const Mode mode = ReadMode();
    const std::string error = mode == Mode::Unsupported   ? kUnsupportedError
                              : mode == Mode::RequestFail ? ReadError()
                                                          : kNoError;
    // Only successful requests use up an id. A failed one answers 0, which LaunchReviewFlow takes
    // as unknown.
    const ReviewInfo info{error == kNoError ? nextId_++ : 0};
    Record("request", "request_flow", error);
    AnswerLater(
        alive_,
        [done = std::move(done), error, info] {
            if (done) done(error, info);
        },
        "LocalStoreReview::RequestReviewFlow()");
}

void LocalStoreReview::LaunchReviewFlow(ReviewInfo info, std::function<void(const std::string& error)> done) {
    // Ids start at 1, so after two successful requests nextId_ is 3: 1 and 2 pass, 0 and 3 fail. A
    // launch does not use up its id.
    const bool known = info.id != 0 && info.id < nextId_;
    // The mode is read again here, so a change since the request counts. For a known id only
    // LaunchFail prevents the card.
    const std::string error = !known ? ReadError() : ReadMode() == Mode::LaunchFail ? ReadError() : kNoError;
    Record("request", "launch_flow", error);
    if (error != kNoError) {
        AnswerLater(
            alive_,
            [done = std::move(done), error] {
                if (done) done(error);
            },
            "LocalStoreReview::LaunchReviewFlow()");
        return;
    }
    LocalReviewCard* card = LocalReviewCard::Host();
    // A launch while the card is up takes it over; the earlier one ends now.
    if (card->isShowing()) card->Answer(LocalReviewCard::kClosed);
    // The handler is subscribed only after the earlier launch was closed, or it would receive that
    // "closed" itself. The weak copy lets it notice that this object is gone before it touches a
    // member.
    std::weak_ptr<bool> alive = alive_;
    answered_ = card->onAnswered.Subscribe([this, alive, done = std::move(done)](const std::string& answer) {
        if (alive.expired()) return;
        // Copied out first: the subscription (and this lambda) ends here.
        std::function<void(const std::string&)> finish = done;
        // Also a local, because alive_ is reached through the captured this, and no capture may be
        // read after Reset.
        std::shared_ptr<bool> owner = alive_;
        answered_.Reset();
        Record("answer", answer);
        AnswerLater(
            owner,
            [finish] {
                if (finish) finish(kNoError);
            },
            "LocalStoreReview::LaunchReviewFlow()");
    });
    card->Show();
}

}  // namespace platform
