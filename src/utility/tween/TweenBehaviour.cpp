/*
 * Moves a time through passes of `duration` seconds and hands the curve's value at time / duration
 * to the subclass through SetTweenProgress. Play registers the tween with TweenManager,
 * UpdateTween advances it along a zero-length, clock-driven or accumulating path, and Stop gives
 * the node back. All of them work on state_, and event handlers run synchronously in the middle of
 * a step, so they can change it between two lines. Most public controls initialise the tween on
 * first use.
 */
#include "utility/tween/TweenBehaviour.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace CorvitLib::Tween {

namespace {
// floor(value) as a 32-bit integer; the lowest value when it does not fit.
std::int32_t FloorToInt32(float value) {
    const float f = std::floor(value);
    // The int32 maximum rounds up to 2147483648 as a float, hence the strict comparison. The
    // negation sends NaN to the fallback too.
    if (!(f >= static_cast<float>(std::numeric_limits<std::int32_t>::min()) &&
          f < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(f);
}
}  // namespace

// ---------------------------------------------------------------- lifecycle

void TweenBehaviour::Init() {
    // Set first because Reset calls InitIfNeeded, which would otherwise recurse into Init.
    isInit_ = true;
    OnInit();
    Reset(true);
}

void TweenBehaviour::Awake() {
    InitIfNeeded();
}

void TweenBehaviour::OnEnable() {
    if (state_.playOnNextEnable) {
        // Cleared before Play, which may set it again if the component is still not active.
        state_.playOnNextEnable = false;
        Play();
    }
}

void TweenBehaviour::OnDisable() {
    // Stop may clear this again when the object itself is inactive; Reset then sets it from
    // playOnEnable.
    if (playOnEnable) state_.playOnNextEnable = true;
    if (state_.isPlaying) Stop();
    if (isInit_ && resetOnDisable) Reset(true);
}

void TweenBehaviour::OnDestroy() {
    if (state_.isPlaying) Stop();
}

// ---------------------------------------------------------------- control

void TweenBehaviour::Play() {
    InitIfNeeded();
    if (state_.isPlaying || TweenManager::isDestroyed()) return;
    if (!isActiveAndEnabled()) {
        state_.playOnNextEnable = true;
        return;
    }
    // State and node are in place before onPlay is raised, so a handler may already call Stop.
    state_.isPlaying = true;
    state_.delay = delay;
    state_.node = TweenManager::Play(*this);
    events.onPlay.Raise();
    OnPlay();
}

void TweenBehaviour::Stop() {
    if (!TweenManager::isRunning()) return;
    InitIfNeeded();
    if (gameObject() != nullptr && !gameObject()->activeSelf()) state_.playOnNextEnable = false;
    state_.stopOnNextCycle = false;
    if (!state_.isPlaying) return;
    state_.isPlaying = false;
    // The node is detached from state_ before it is given back, so onStop handlers may start a new
    // play without finding the old pointer.
    TweenManager::TweenNode* node = state_.node;
    state_.node = nullptr;
    TweenManager::Stop(node);
    FinishStop();
}

// Differs from Stop in not handing a node back to the manager and not depending on whether it is
// running.
void TweenBehaviour::StopAfterFailure() {
    if (gameObject() != nullptr && !gameObject()->activeSelf()) state_.playOnNextEnable = false;
    state_.stopOnNextCycle = false;
    if (!state_.isPlaying) return;
    state_.isPlaying = false;
    state_.node = nullptr;
    FinishStop();
}

void TweenBehaviour::FinishStop() {
    events.onStop.Raise();
    OnStop();
}

void TweenBehaviour::Reset(bool beginning) {
    InitIfNeeded();
    if (state_.isPlaying) Stop();
    state_.stopOnNextCycle = false;
    state_.loopCycle = 0;
    state_.sentFirstPlayEvent = false;
    state_.isForward = true;
    state_.time = beginning ? 0.0f : duration;
    state_.atEnd = !beginning;
    // Comes after Stop, which may have cleared the flag.
    state_.playOnNextEnable = playOnEnable;
    if (duration > 0.0f) {
        SetProgress(state_.time / duration);
    } else if (duration == 0.0f) {
        SetProgress(beginning ? 0.0f : 1.0f);
    }
}

void TweenBehaviour::ResetAndPlay(bool fromBeginning) {
    Reset(fromBeginning);
    // Must follow Reset, which sets the direction to forward.
    state_.isForward = fromBeginning;
    Play();
}

void TweenBehaviour::Reverse() {
    InitIfNeeded();
    state_.isForward = !state_.isForward;
}

void TweenBehaviour::SetProgress(float progress) {
    InitIfNeeded();
    // With zero duration the time is 0 at any progress, so atEnd records the position instead.
    state_.time = duration * progress;
    if (duration == 0.0f) state_.atEnd = progress >= 1.0f;
    SetTweenProgress(curve.Evaluate(progress));
}

float TweenBehaviour::GetProgress() {
    InitIfNeeded();
    return CurrentProgress();
}

float TweenBehaviour::CurrentProgress() const {
    if (duration != 0.0f) return state_.time / duration;
    return state_.atEnd ? 1.0f : 0.0f;
}

void TweenBehaviour::SetUpdateType(UpdateType type) {
    if (type == updateType) return;
    updateType = type;
    if (state_.node != nullptr) {
        state_.node->updateType = type;
        TweenManager::MigrateUpdateType(state_.node);
    }
}

// Predicts without changing the run: a tween that is not playing, has no duration or gets no
// offset gives its current value.
float TweenBehaviour::Evaluate(float offset) {
    if (!(state_.isPlaying && duration != 0.0f && offset != 0.0f && isInit_)) {
        InitIfNeeded();
        return curve.Evaluate(CurrentProgress());
    }
    // The tween will still be waiting at that moment, so its pose is the current one.
    if (offset <= state_.delay) return curve.Evaluate(state_.time / duration);
    float ahead = state_.delay > 0.0f ? offset - state_.delay : offset;
    if (!state_.isForward) ahead = -ahead;
    // Duration 2, time 1.5 and 1 second ahead give p = 1.25: Loop shows 0.25, PingPong 0.75, Once
    // 1.
    const float p = (state_.time + ahead) / duration;
    float q = 0.0f;
    switch (mode) {
        case Mode::Loop:
            q = std::fmod(p, 1.0f);
            // fmod keeps the sign of its dividend; running backward, -0.25 has to become 0.75.
            if (q < 0.0f) q += 1.0f;
            break;
        case Mode::PingPong: {
            float f = std::fmod(p, 1.0f);
            if (f < 0.0f) f += 1.0f;
            // Odd passes run mirrored. This holds below zero as well: p = -0.25 lies in pass -1
            // and gives 0.25.
            const bool odd = std::fmod(std::floor(p), 2.0f) != 0.0f;
            q = odd ? 1.0f - f : f;
            break;
        }
        case Mode::Once:
        default:
            q = engine::Mathf::Clamp01(p);
            break;
    }
    return curve.Evaluate(q);
}

// ---------------------------------------------------------------- stepping

void TweenBehaviour::ProcessEnd() {
    events.onEnd.Raise();
    // The event comes first, so its handler can still request or cancel the stop. The direction
    // matters because a backward tween also reports the end value when it starts there.
    if (state_.stopOnNextCycle && state_.isForward && (mode == Mode::Once || mode == Mode::Loop)) Stop();
}

void TweenBehaviour::ProcessBeginning() {
    events.onBegin.Raise();
    if (state_.stopOnNextCycle && (!state_.isForward || mode == Mode::PingPong)) Stop();
}

void TweenBehaviour::UpdateTween(float dt) {
    if (!state_.isPlaying || !isInit_) return;

    if (state_.delay > 0.0f) {
        // With 0.3 left and a step of 0.5 the delay becomes -0.2, and the remaining 0.2 seconds
        // move the tween.
        state_.delay -= dt;
        if (state_.delay >= 0.0f) {
            SetProgress(CurrentProgress());
            return;
        }
        dt = -state_.delay;  // the part of the step beyond the delay moves the tween now
        state_.delay = 0.0f;
    }

    // Handled before any division or fmod by the duration.
    if (duration == 0.0f) {
        StepZeroLength();
        return;
    }
    if (mode != Mode::Once && syncLoop) {
        StepSynchronised();
        return;
    }

    // Reports the starting end once per Reset, and only if the tween stands exactly on it; one
    // resumed midway raises nothing here.
    if (!state_.sentFirstPlayEvent) {
        state_.sentFirstPlayEvent = true;
        if (state_.time == 0.0f) {
            ProcessBeginning();
        } else if (state_.time == duration) {
            ProcessEnd();
        }
    }

    state_.time += state_.isForward ? dt : -dt;
    if ((state_.isForward && state_.time < duration) || (!state_.isForward && state_.time > 0.0f)) {
        SetProgress(state_.time / duration);
        return;
    }

    // The time still holds the overshoot here. A pending stop may end the play in these calls, yet
    // the switch below still settles the time and the pose is applied.
    if (state_.isForward) {
        ProcessEnd();
    } else {
        ProcessBeginning();
    }
    // Handlers may have changed the mode or the direction: read them again.
    switch (mode) {
        case Mode::PingPong: {
            const bool wasForward = state_.isForward;
            state_.isForward = !state_.isForward;
            ++state_.loopCycle;
            // With duration 2, a forward time of 2.3 turns into 1.7, and a backward time of -0.3
            // into 0.3.
            state_.time = wasForward ? duration - std::fmod(state_.time, duration) : -state_.time;
            break;
        }
        case Mode::Loop: {
            const float rest = std::fmod(state_.time, duration);
            ++state_.loopCycle;
            // Moving backward the remainder is zero or negative: -0.3 with duration 2 continues at
            // 1.7.
            state_.time = state_.isForward ? rest : duration + rest;
            break;
        }
        case Mode::Once:
        default:
            // Set before Stop, so onStop handlers read the final time.
            state_.time = state_.isForward ? duration : 0.0f;
            Stop();
            break;
    }
    SetProgress(state_.time / duration);
}

void TweenBehaviour::StepZeroLength() {
    // Every step is one whole pass in the current direction.
    if (!state_.sentFirstPlayEvent) {
        state_.sentFirstPlayEvent = true;
        // No time can tell where it stands, so the direction decides: a first forward step raises
        // onBegin and then onEnd.
        if (state_.isForward) {
            ProcessBeginning();
        } else {
            ProcessEnd();
        }
    }
    if (state_.isForward) {
        ProcessEnd();
    } else {
        ProcessBeginning();
    }
    switch (mode) {
        case Mode::PingPong: {
            const bool wasForward = state_.isForward;
            state_.isForward = !state_.isForward;
            ++state_.loopCycle;
            state_.atEnd = wasForward;
            break;
        }
        case Mode::Loop:
            ++state_.loopCycle;
            // A wrapped loop stands where its next pass starts: at the start value when moving
            // forward.
            state_.atEnd = !state_.isForward;
            break;
        case Mode::Once:
        default:
            state_.atEnd = state_.isForward;
            Stop();
            break;
    }
    SetProgress(state_.atEnd ? 1.0f : 0.0f);
}

// Takes the position from the clock instead of adding up steps, so tweens with the same clock,
// mode, duration and offset stay in phase.
void TweenBehaviour::StepSynchronised() {
    // Kept because the direction is overwritten below, while the event must match the pass that
    // just finished.
    const bool wasForward = state_.isForward;
    const std::int32_t previousCycle = state_.loopCycle;
    const TweenManager::ITimeProvider& clock = TweenManager::TimeProvider();
    const float now = ignoreTimeScale ? clock.unscaledTime() : clock.time();
    const float s = now + syncLoopOffset;
    state_.time = std::fmod(s, duration);
    state_.loopCycle = FloorToInt32(s / duration);
    // With duration 2 and s = 3.5 the remainder is 1.5 in pass 1: Loop stays at 1.5, while
    // PingPong runs backward and stands at 0.5.
    state_.isForward = mode == Mode::Loop || state_.loopCycle % 2 == 0;
    if (!state_.isForward) state_.time = duration - state_.time;
    // A step that skips several passes still raises a single event.
    if (state_.loopCycle != previousCycle) {
        if (wasForward) {
            ProcessEnd();
        } else {
            ProcessBeginning();
        }
    }
    SetProgress(state_.time / duration);
}

}  // namespace CorvitLib::Tween
