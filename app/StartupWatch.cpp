/*
 * Measures each frame on a steady clock and adds up the game time, until a frame ends with the
 * board view playing and all its pieces ready; that frame writes the log line and turns later
 * calls into no-ops.
 */
#include "StartupWatch.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "gameplay/view/ZLXGameView.h"

using namespace zelto;

namespace zelto {

void StartupWatch::FrameDone(double gameSeconds) {
    if (done_) return;
    const Clock::time_point now = Clock::now();
    const double frame = std::chrono::duration<double>(now - frameStart_).count();
    frameStart_ = now;
    gameTime_ += gameSeconds;
    // Taken before the readiness test, so the frame that completes the board counts too.
    if (frame > longestFrame_) longestFrame_ = frame;
    const ZLXGameView* view = engine::FindObjectOfType<ZLXGameView>();
    if (!view || !view->model() || !view->isPlaying() || view->isAddingPieces() || !view->allPiecesReady()) return;
    done_ = true;
    char line[160];
    std::snprintf(
        line, sizeof line,
        "start-up: first board interactive at %.3f s of game time, %.3f s after launch; longest frame %.1f ms",
        gameTime_, std::chrono::duration<double>(now - launched_).count(), longestFrame_ * 1000.0);
    engine::Log::Info(line);
}

}  // namespace zelto
