/*
 * Keeps a mutex-guarded queue of callbacks that any thread may fill and RunPending empties in
 * posting order.
 */
#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    // An empty std::function would throw when called, so it is dropped here.
    if (!work) return;
    std::lock_guard<std::mutex> lock(QueueMutex());
    Queue().push_back(std::move(work));
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(QueueMutex());
        // Taking the whole queue at once lets work call Post without deadlocking, and leaves such
        // posts for the next call.
        batch.swap(Queue());
    }
    for (auto& work : batch) {
        // Caught per item, so one failure does not stop the rest of the batch.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThread::RunPending() posted work failed: ") + e.what());
        } catch (...) {
            Log::Error("MainThread::RunPending() posted work failed");
        }
    }
}

std::size_t MainThread::PendingCount() {
    std::lock_guard<std::mutex> lock(QueueMutex());
    return Queue().size();
}

void MainThread::Clear() {
    std::lock_guard<std::mutex> lock(QueueMutex());
    Queue().clear();
}

}  // namespace engine
