/*
 * Fans the progress and the result of one download out to the handles in handlers_. Both loops run
 * over a copy of that list, because a listener may discard its handle and so call back into
 * RemoveHandler. A handle made after the end is answered from the stored result and isn't added to
 * the list.
 */
#include "content/server/RequestContext.h"

#include <algorithm>

#include "content/server/RequestManager.h"

namespace zelto::inline content {

RequestContext::RequestContext(std::string id, RequestManager* manager) : id_(std::move(id)), manager_(manager) {}

std::shared_ptr<RequestHandler> RequestContext::CreateHandler() {
    auto handle = std::make_shared<RequestHandler>(weak_from_this());
    if (isDone_) {
        handle->OnRequestComplete(!isError_, error_);
    } else {
        handlers_.push_back(handle);
    }
    return handle;
}

void RequestContext::RemoveHandler(const RequestHandler& handle) {
    std::erase_if(handlers_, [&](const std::shared_ptr<RequestHandler>& h) { return h.get() == &handle; });
}

void RequestContext::SetProgress(float value) {
    if (value == lastProgress_) return;
    lastProgress_ = value;
    progress_ = value;
    const auto handles = handlers_;
    for (const auto& handle : handles) handle->OnProgress(value);
}

void RequestContext::Complete(bool success, const std::string& error) {
    if (isDone_) return;
    // Leaving the registry on the next line can drop the last shared reference to this request;
    // this one keeps the object alive until the method returns.
    const auto keepAlive = weak_from_this().lock();
    if (manager_ != nullptr) manager_->OnRequestComplete(*this);
    const auto handles = handlers_;
    for (const auto& handle : handles) handle->OnRequestComplete(success, error);
    handlers_.clear();
    isDone_ = true;
    isError_ = !success;
    error_ = error;
}

}  // namespace zelto::inline content
