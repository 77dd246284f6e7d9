#pragma once
// Work handed to the main thread: Post may be called from any thread; the
// engine runs what was posted at the start of the next frame, in posting
// order. Work posted while the queue runs waits for the frame after.

#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far (the engine calls it once per frame).
    static void RunPending();
    static std::size_t PendingCount();
    // Drops what is queued (engine start and shutdown).
    static void Clear();
};

}  // namespace engine
