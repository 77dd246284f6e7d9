/*
 * Takes a handle from waiting to one of two final states, completed or discarded, and runs the
 * listeners that belong to it. Both paths set their flag before running listeners, so a nested
 * call finds the handle done and returns. Both end in CleanUp, which frees the stored callbacks
 * and the link to the request.
 */
#include "content/server/RequestHandler.h"

#include "content/server/RequestContext.h"

namespace zelto::inline content {

RequestHandler::RequestHandler(std::weak_ptr<RequestContext> context) : context_(std::move(context)) {}

void RequestHandler::OnRequestComplete(bool success, const std::string& error) {
    if (isDone()) return;
    const auto keepAlive = weak_from_this().lock();
    isComplete_ = true;
    success_ = success;
    errorMessage_ = error;
    // Listeners may add listeners or drop the handle: run a list of our own.
    const auto listeners = std::move(completeListeners_);
    completeListeners_.clear();
    for (const auto& listener : listeners) {
        if (listener) listener(success_, errorMessage_);
    }
    CleanUp();
}

void RequestHandler::OnProgress(float value) {
    if (isDone()) return;
    const auto keepAlive = weak_from_this().lock();
    // A copy, since a listener may add another one or discard the handle, and either changes
    // progressListeners_ during the loop.
    const auto listeners = progressListeners_;
    for (const auto& listener : listeners) {
        if (listener) listener(value);
    }
}

void RequestHandler::Discard() {
    if (isDone()) return;
    const auto keepAlive = weak_from_this().lock();
    wasDiscarded_ = true;
    // The request's list may own the last reference to this handle, so keepAlive has to be taken
    // before the removal here.
    if (auto context = context_.lock()) context->RemoveHandler(*this);
    const auto listeners = std::move(discardListeners_);
    discardListeners_.clear();
    for (const auto& listener : listeners) {
        if (listener) listener();
    }
    CleanUp();
}

void RequestHandler::AddCompleteListener(CompleteListener listener) {
    if (!listener || wasDiscarded_) return;
    if (isComplete_) {
        listener(success_, errorMessage_);
        return;
    }
    completeListeners_.push_back(std::move(listener));
}

void RequestHandler::AddDiscardListener(DiscardListener listener) {
    if (!listener || isComplete_) return;
    if (wasDiscarded_) {
        listener();
        return;
    }
    discardListeners_.push_back(std::move(listener));
}

void RequestHandler::AddProgressListener(ProgressListener listener) {
    if (!listener || isDone()) return;
    const auto context = context_.lock();
    listener(context ? context->progress() : 0.0f);
    // The immediate call above may itself have discarded the handle; storing the listener then
    // would keep it after CleanUp has run.
    if (!isDone()) progressListeners_.push_back(std::move(listener));
}

void RequestHandler::CleanUp() {
    completeListeners_.clear();
    discardListeners_.clear();
    progressListeners_.clear();
    context_.reset();
}

}  // namespace zelto::inline content
