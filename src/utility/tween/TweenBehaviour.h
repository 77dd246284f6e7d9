#pragma once
// A tween component: animates one property of its object from a start value
// to an end value over `duration` seconds, through a module that reads and
// writes that property. The settings are public fields that callers change
// between plays; the run state lives inside.
//
// Each play waits `delay` seconds (re-applying the current pose while it
// waits), then moves: Once stops at the end it runs towards, Loop wraps to the
// other end, PingPong turns around; the overshoot of a frame is carried into
// the next pass. The progress (time / duration) goes through `curve` before
// the module sees it. A tween of zero duration completes a whole pass at each
// step, so a Once tween of zero length ends on its first step.
//
// Events, raised synchronously: onPlay (started), onStop (stopped), onBegin
// (the start value was reached), onEnd (the end value was reached). When a
// Once tween ends, onEnd and then onStop fire before the final value is
// applied in that same step.

#include <cstdint>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "utility/tween/TweenManager.h"

namespace CorvitLib::Tween {

class TweenBehaviour : public engine::Component {
public:
    using Mode = TweenMode;
    using UpdateType = TweenUpdateType;

    struct TweenEvents {
        engine::Event<> onPlay;
        engine::Event<> onStop;
        engine::Event<> onBegin;
        engine::Event<> onEnd;
    };

    struct TweenState {
        float time = 0.0f;           // seconds into the current pass: 0 at the start value, duration at the end value
        float delay = 0.0f;          // delay left before the tween moves
        std::int32_t loopCycle = 0;  // completed passes (with syncLoop: the clock's pass number)
        bool isPlaying = false;
        bool sentFirstPlayEvent = false;
        bool isForward = true;
        bool playOnNextEnable = false;
        bool stopOnNextCycle = false;
        bool atEnd = false;  // where a tween of zero duration stands
        TweenManager::TweenNode* node = nullptr;
    };

    // Designer settings.
    Mode mode = Mode::Once;
    UpdateType updateType = UpdateType::Update;
    float delay = 0.0f;
    float duration = 1.0f;
    bool playOnEnable = true;
    bool resetOnDisable = true;
    bool ignoreTimeScale = false;
    // A Loop or PingPong tween follows the clock (plus the offset) instead of accumulating time.
    bool syncLoop = false;
    float syncLoopOffset = 0.0f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    TweenEvents events;

    // Initialised and registered for stepping.
    bool isPlaying() const { return isInit_ && state_.isPlaying; }
    bool hasPendingStop() const { return isInit_ && state_.stopOnNextCycle; }
    bool isInit() const { return isInit_; }
    const TweenState& state() const { return state_; }

    // Starts from the current time and direction; ignored while playing or
    // once the manager is gone. On an inactive object it plays when enabled.
    void Play();
    void Stop();
    // Stops and poses the start (true) or the end (false), direction forward.
    void Reset(bool beginning);
    // Reset, then play forward from the start or backward from the end.
    void ResetAndPlay(bool fromBeginning);
    // Turns the direction around; the time stays.
    void Reverse();
    // Poses the tween at a progress (not clamped) at once.
    void SetProgress(float progress);
    float GetProgress();
    // Stops when the tween next reaches an end: the end value while moving
    // forward (Once, Loop), the start value while moving backward, or the
    // start value of a PingPong in either direction.
    void StopOnNextCycle() { state_.stopOnNextCycle = true; }
    void ClearPendingStop() { state_.stopOnNextCycle = false; }
    UpdateType GetUpdateType() const { return updateType; }
    void SetUpdateType(UpdateType type);

protected:
    TweenBehaviour() = default;

    // Binds the module to its target.
    virtual void OnInit() = 0;
    virtual void OnStop() {}
    virtual void OnPlay() {}
    // Hands the curve value to the module.
    virtual void SetTweenProgress(float value) = 0;

    // The curve value `offset` seconds from now.
    float Evaluate(float offset);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class TweenManager;

    void Init();
    void InitIfNeeded() {
        if (!isInit_) Init();
    }
    // One step of the manager's pass.
    void UpdateTween(float dt);
    void StepSynchronised();
    void StepZeroLength();
    void ProcessEnd();
    void ProcessBeginning();
    // Stops a tween whose node the manager has already taken back.
    void StopAfterFailure();
    void FinishStop();
    float CurrentProgress() const;

    bool isInit_ = false;
    TweenState state_;
};

}  // namespace CorvitLib::Tween
