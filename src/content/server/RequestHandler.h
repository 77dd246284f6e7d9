#pragma once
// One caller's handle on a shared download (RequestContext). It reports
// progress, the completion with success or an error text, and its own
// discarding; a timed routine waits on it while keepWaiting():
//
//   auto handle = PackServer::FetchPack(entry, PackCache::CacheType::Remote);
//   co_await engine::WaitWhile{[&] { return handle->keepWaiting(); }};
//
// The request's handles are held by the request until it completes, so a
// caller may keep only its listeners. A handle holds its request weakly and
// lets go of it, and of every listener, once it completes or is discarded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelto::inline content {

class RequestContext;

class RequestHandler : public std::enable_shared_from_this<RequestHandler> {
public:
    using CompleteListener = std::function<void(bool success, const std::string& error)>;
    using DiscardListener = std::function<void()>;
    using ProgressListener = std::function<void(float progress)>;

    explicit RequestHandler(std::weak_ptr<RequestContext> context);

    // The request this handle waits for; null once the handle is done.
    std::shared_ptr<RequestContext> context() const { return context_.lock(); }

    bool isComplete() const { return isComplete_; }
    bool wasDiscarded() const { return wasDiscarded_; }
    bool success() const { return success_; }
    const std::string& errorMessage() const { return errorMessage_; }
    bool isDone() const { return isComplete_ || wasDiscarded_; }
    bool keepWaiting() const { return !isDone(); }

    // Called by the request. Ignored once the handle is done.
    void OnRequestComplete(bool success, const std::string& error);
    void OnProgress(float value);

    // Stops waiting: the handle leaves its request (whose download goes on for
    // the other handles) and its discard listeners run. Ignored once done.
    void Discard();

    // On a completed handle the listener runs at once; on a discarded one it
    // is ignored.
    void AddCompleteListener(CompleteListener listener);
    // On a discarded handle the listener runs at once; on a completed one it
    // is ignored.
    void AddDiscardListener(DiscardListener listener);
    // Runs the listener at once with the request's current progress and keeps
    // it. A done handle holds no request, so the listener is ignored there.
    void AddProgressListener(ProgressListener listener);

private:
    void CleanUp();

    std::weak_ptr<RequestContext> context_;
    bool isComplete_ = false;
    bool wasDiscarded_ = false;
    bool success_ = false;
    std::string errorMessage_;
    std::vector<CompleteListener> completeListeners_;
    std::vector<DiscardListener> discardListeners_;
    std::vector<ProgressListener> progressListeners_;
};

}  // namespace zelto::inline content
