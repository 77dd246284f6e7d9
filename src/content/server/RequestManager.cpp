/*
 * Maps ids to running requests and makes up an id when the caller has none. The map shares
 * ownership of its contexts, while each context points back with a raw pointer. The link is
 * therefore cut from either end: completion erases the entry, and the destructor nulls the back
 * pointers.
 */
#include "content/server/RequestManager.h"

#include <cstdio>

#include "engine/core/Random.h"

namespace zelto::inline content {

namespace {

// A random (version 4) GUID in its usual text form.
std::string NewGuidText() {
    auto& random = engine::Random::Shared();
    std::uint32_t words[4];
    for (auto& w : words) w = random.NextU32();
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
    // For example, 0x12345678 becomes 0x92345678 and the fourth group prints as 9234; its first
    // digit is 8, 9, a or b.
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant 1
    char text[37];
    std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16, words[1] & 0xFFFFu,
                  words[2] >> 16, words[2] & 0xFFFFu, words[3]);
    return text;
}

}  // namespace

RequestManager::~RequestManager() {
    for (auto& [id, context] : requests_) context->manager_ = nullptr;
}

std::shared_ptr<RequestContext> RequestManager::CreateRequest(std::string id) {
    if (id.empty()) id = NewGuidText();
    if (auto it = requests_.find(id); it != requests_.end()) return it->second;
    auto context = std::make_shared<RequestContext>(id, this);
    requests_.emplace(std::move(id), context);
    return context;
}

bool RequestManager::TryGetRequest(const std::string& id, std::shared_ptr<RequestContext>& context) const {
    const auto it = requests_.find(id);
    context = it == requests_.end() ? nullptr : it->second;
    return context != nullptr;
}

bool RequestManager::isRequesting(const std::string& id) const {
    return requests_.count(id) > 0;
}

void RequestManager::OnRequestComplete(const RequestContext& context) {
    const auto it = requests_.find(context.id());
    // The address is compared as well as the id, so a context that isn't the stored one can't
    // remove a running request.
    if (it != requests_.end() && it->second.get() == &context) requests_.erase(it);
}

}  // namespace zelto::inline content
