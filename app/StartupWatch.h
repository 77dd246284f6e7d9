#pragma once
// Watches the start-up until the first board takes moves, then logs once
// how long it took in game time and since launch, and the longest frame
// until then ("start-up: ..."), for measuring the start-up in a window.

#include <chrono>

namespace zelto {

class StartupWatch {
public:
    StartupWatch() : launched_(Clock::now()), frameStart_(launched_) {}
    // Just before the first frame: frames are timed from here.
    void Begin() { frameStart_ = Clock::now(); }
    // After each frame, with the game time it stepped.
    void FrameDone(double gameSeconds);
    bool done() const { return done_; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point launched_;
    Clock::time_point frameStart_;
    double gameTime_ = 0.0;
    double longestFrame_ = 0.0;
    bool done_ = false;
};

}  // namespace zelto
