#pragma once
// Animates one UI rectangle (target) between two others (from, to) by
// curves: its world position from `from` towards the centre of `to`
// (optionally bent through `offset`), its size and its scale. The owner
// calls Update with the frame's time step until it answers false.

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::ZeltoCore {

class RectTransition {
public:
    float currentTime = 0.0f;  // seconds
    float duration = 0.0f;     // seconds
    engine::Weak<engine::ui::RectTransform> target;
    engine::Weak<engine::ui::RectTransform> from;
    engine::Weak<engine::ui::RectTransform> to;
    engine::Weak<engine::ui::RectTransform> offset;
    bool translateX = true;
    bool translateY = true;
    bool scaleX = true;
    bool scaleY = true;
    bool position = true;
    bool scale = false;
    bool rectSize = false;
    engine::AnimationCurve translationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    bool isPlaying() const { return isPlaying_; }
    // Starts from 0; the target is posed by the next Update.
    void Play();
    void Stop() { isPlaying_ = false; }
    // Moves on by `deltaTime`; true while the end is not reached. A
    // transition that cannot pose its target (no duration, or a rectangle
    // missing) answers false and stops, so callers waiting on it go on.
    bool Update(float deltaTime);
    // Poses the target at `time` (clamped to the duration).
    void SetTime(float time);
    bool isDone() const { return currentTime == duration; }
    float progress() const { return duration != 0.0f ? currentTime / duration : 0.0f; }

private:
    bool CanPose() const;

    bool isPlaying_ = false;
};

}  // namespace Tarnwick::ZeltoCore
