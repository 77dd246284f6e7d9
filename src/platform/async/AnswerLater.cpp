/*
 * Posts a callback to the main thread and runs it there only if the asking service's token still
 * exists.
 */
#include "platform/async/AnswerLater.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace platform {

void AnswerLater(const std::shared_ptr<bool>& owner, std::function<void()> work, const char* service) {
    // Held weakly, so a waiting answer does not itself keep the token alive.
    std::weak_ptr<bool> alive = owner;
    engine::MainThread::Post([alive, work = std::move(work), service] {
        if (alive.expired()) return;
        try {
            work();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(service) + ": a callback failed: " + e.what());
        }
    });
}

}  // namespace platform
