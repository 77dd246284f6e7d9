#pragma once
// The running requests by id: callers that ask for a download already running
// join it. A request leaves the registry when it completes, so a later fetch
// of the same id starts a new download.

#include <memory>
#include <string>
#include <unordered_map>

#include "content/server/RequestContext.h"

namespace zelto::inline content {

class RequestManager {
public:
    RequestManager() = default;
    ~RequestManager();
    RequestManager(const RequestManager&) = delete;
    RequestManager& operator=(const RequestManager&) = delete;

    // The running request of that id, or a newly registered one. An empty id
    // is replaced by a new GUID text.
    std::shared_ptr<RequestContext> CreateRequest(std::string id);
    bool TryGetRequest(const std::string& id, std::shared_ptr<RequestContext>& context) const;
    bool isRequesting(const std::string& id) const;
    // Removes the request from the registry when it is the one registered
    // under its id.
    void OnRequestComplete(const RequestContext& context);

    std::size_t count() const { return requests_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<RequestContext>> requests_;
};

}  // namespace zelto::inline content
