#pragma once
// The state of one download shared by every handle that waits for it: its id,
// progress, whether it is done, and with which error. A request completes
// once; its handles are told before its own state changes.

#include <memory>
#include <string>
#include <vector>

#include "content/server/RequestHandler.h"

namespace zelto::inline content {

class RequestManager;

class RequestContext : public std::enable_shared_from_this<RequestContext> {
public:
    // `manager` (may be null) is borrowed; it detaches its requests when it dies.
    RequestContext(std::string id, RequestManager* manager);

    const std::string& id() const { return id_; }
    RequestManager* manager() const { return manager_; }
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool isError() const { return isError_; }
    const std::string& error() const { return error_; }
    const std::vector<std::shared_ptr<RequestHandler>>& handlers() const { return handlers_; }

    // A new handle. On a request that is already done the handle completes at
    // once with its result; otherwise it waits with the others.
    std::shared_ptr<RequestHandler> CreateHandler();
    void RemoveHandler(const RequestHandler& handle);

    // Passes a changed value on to every handle.
    void SetProgress(float value);

    // Leaves the registry, tells every handle, then records the result. Only
    // the first completion counts.
    void Complete(bool success, const std::string& error = {});

private:
    friend class RequestManager;

    std::string id_;
    RequestManager* manager_ = nullptr;
    float progress_ = 0.0f;
    float lastProgress_ = -1.0f;  // so that a first progress of 0 is reported
    bool isDone_ = false;
    bool isError_ = false;
    std::string error_;
    std::vector<std::shared_ptr<RequestHandler>> handlers_;
};

}  // namespace zelto::inline content
