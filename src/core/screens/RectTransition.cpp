/*
 * Poses one rectangle between two others as a function of time, keeping only a clock and a playing
 * flag as its own state. Play rewinds the clock, Update adds the frame's step and hands the sum to
 * SetTime, and SetTime does all the posing, so a caller may also call it directly to jump to a
 * moment. CanPose guards both Update and SetTime.
 */
#include "core/screens/RectTransition.h"

#include <algorithm>

namespace Tarnwick::ZeltoCore {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// The world position of a rectangle's centre.
engine::Vector3 WorldCentre(const engine::ui::RectTransform& rect) {
    const engine::Rect r = rect.rect();
    const engine::Vector2 pivot = rect.pivot();
    // The pivot's distance from the centre in local units: a pivot of 0 on a 100 wide rectangle
    // gives -50, and subtracting that moves the result 50 to the right of the pivot.
    const engine::Vector3 pivotOffset((pivot.x - 0.5f) * r.width, (pivot.y - 0.5f) * r.height, 0.0f);
    return rect.position() - rect.TransformVector(pivotOffset);
}

}  // namespace

void RectTransition::Play() {
    isPlaying_ = true;
    currentTime = 0.0f;
}

bool RectTransition::CanPose() const {
    return duration != 0.0f && target.IsAlive() && from.IsAlive() && to.IsAlive();
}

// isPlaying_ is not consulted here, so an owner that calls Stop must also cease calling Update.
bool RectTransition::Update(float deltaTime) {
    if (!CanPose()) {
        isPlaying_ = false;
        return false;
    }
    SetTime(currentTime + deltaTime);
    return currentTime != duration;
}

void RectTransition::SetTime(float time) {
    if (!CanPose()) return;
    engine::ui::RectTransform& moved = *target.Get();
    const engine::ui::RectTransform& start = *from.Get();
    const engine::ui::RectTransform& end = *to.Get();

    // At the end min yields duration itself, which is why the exact float comparisons with
    // duration work: 0.48 + 0.04 with a duration of 0.5 stores 0.5.
    time = std::min(time, duration);
    currentTime = time;
    const float t = time / duration;

    if (position) {
        const float b = Clamp01(translationCurve.Evaluate(t));
        engine::Vector3 e = WorldCentre(end);
        if (const engine::ui::RectTransform* bend = offset.Get()) {
            const engine::Vector3 o = bend->position();
            // The goal itself slides from the offset to the end. With start 0, offset 10, end 40
            // and b 0.5 the goal is 25 and x is 12.5, not 20; at b 1 the goal is the end again.
            e = o + (e - o) * b;
        }
        const engine::Vector3 s = start.position();
        const float x = translateX ? s.x + b * (e.x - s.x) : s.x;
        const float y = translateY ? s.y + b * (e.y - s.y) : s.y;
        moved.SetPosition(engine::Vector3(x, y, 0.0f));
    }

    const float s = Clamp01(scaleCurve.Evaluate(t));
    if (rectSize) {
        const engine::Rect a = start.rect();
        const engine::Rect z = end.rect();
        if (scaleY)
            moved.SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical,
                                            a.height + (z.height - a.height) * s);
        if (scaleX)
            moved.SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal,
                                            a.width + (z.width - a.width) * s);
    }
    if (scale) {
        const engine::Vector3 fromScale = start.lossyScale();
        const engine::Vector3 mixed = fromScale + (end.lossyScale() - fromScale) * s;
        const engine::Transform* parent = moved.parent();
        // The mix is made of world scales, but SetLocalScale takes a value in the parent's space.
        const engine::Vector3 local = parent ? parent->InverseTransformVector(mixed) : mixed;
        moved.SetLocalScale(engine::Vector3(scaleX ? local.x : fromScale.x, scaleY ? local.y : fromScale.y, local.z));
    }

    if (currentTime == duration) isPlaying_ = false;
}

}  // namespace Tarnwick::ZeltoCore
