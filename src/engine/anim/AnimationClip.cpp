/*
 * Builds clips through chained calls and writes their values onto an object tree. Sample maps a
 * time into the clip, then finds each track's object, evaluates its curve and applies the result.
 * Tracks run in the order they were added, so the later of two on the same property wins. Events
 * are only stored here, and Sample does not fire them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PropertyTargets.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void Apply(GameObject& go, const AnimationTrack& track, float v) {
    Transform* t = go.transform();
    // Read afresh for each track, so a track for one axis keeps what an earlier track wrote to the
    // others.
    Vector3 p = t->localPosition();
    Vector3 s = t->localScale();
    switch (track.property) {
        case AnimatedProperty::LocalPositionX:
            t->SetLocalPosition(Vector3(v, p.y, p.z));
            break;
        case AnimatedProperty::LocalPositionY:
            t->SetLocalPosition(Vector3(p.x, v, p.z));
            break;
        case AnimatedProperty::LocalPositionZ:
            t->SetLocalPosition(Vector3(p.x, p.y, v));
            break;
        case AnimatedProperty::LocalScaleX:
            t->SetLocalScale(Vector3(v, s.y, s.z));
            break;
        case AnimatedProperty::LocalScaleY:
            t->SetLocalScale(Vector3(s.x, v, s.z));
            break;
        case AnimatedProperty::LocalScaleZ:
            t->SetLocalScale(Vector3(s.x, s.y, v));
            break;
        case AnimatedProperty::LocalScale:
            t->SetLocalScale(Vector3(v, v, v));
            break;
        case AnimatedProperty::LocalRotationZ: {
            const Vector3 e = t->localEulerAngles();
            t->SetLocalEulerAngles(Vector3(e.x, e.y, v));
            break;
        }
        case AnimatedProperty::Active:
            go.SetActive(v > 0.5f);
            break;
        case AnimatedProperty::Alpha:
            // An object without the needed component is left alone, and the other tracks still
            // run.
            if (auto* target = go.GetComponent<IAlphaTarget>()) target->SetAlpha(v);
            break;
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY:
            if (auto* target = go.GetComponent<IRectTarget>()) {
                Vector2 a = target->anchoredPosition();
                (track.property == AnimatedProperty::AnchoredPositionX ? a.x : a.y) = v;
                target->SetAnchoredPosition(a);
            }
            break;
        case AnimatedProperty::Custom:
            // Calling an empty std::function would throw, so a Custom track without a setter does
            // nothing.
            if (track.setter) track.setter(go, v);
            break;
    }
}

}  // namespace

// A negative, infinite or NaN length becomes 0, which gives the clamp in Event a valid range.
AnimationClip::AnimationClip(std::string name_, float length_, bool loop_)
    : name(std::move(name_)), length(std::isfinite(length_) ? std::max(0.0f, length_) : 0.0f), loop(loop_) {}

AnimationClip& AnimationClip::Track(std::string path, AnimatedProperty property, AnimationCurve curve) {
    tracks.push_back(AnimationTrack{std::move(path), property, std::move(curve), {}});
    return *this;
}

AnimationClip& AnimationClip::Custom(std::string path, std::function<void(GameObject&, float)> setter,
                                     AnimationCurve curve) {
    tracks.push_back(AnimationTrack{std::move(path), AnimatedProperty::Custom, std::move(curve), std::move(setter)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName, std::string stringParameter,
                                    float floatParameter, int intParameter) {
    // The time is fitted to the clip's current length: an event at 0.5 in a clip of 0.3 seconds is
    // stored at 0.3.
    AnimationEvent e{std::clamp(time, 0.0f, length), std::move(functionName), std::move(stringParameter),
                     floatParameter, intParameter};
    // Finds the first event that is strictly later, so events with equal times keep the order in
    // which they were added.
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& other) { return t < other.time; });
    events.insert(at, std::move(e));
    return *this;
}

void AnimationClip::Sample(GameObject& root, double time) const {
    double t = std::max(0.0, time);
    if (length > 0.0f) {
        if (loop) {
            // With a length of 2, time 5 samples at 1. Time 2 wraps to 0, where a clip that does
            // not loop would hold its end. Wrapping in double before narrowing to float keeps
            // precision over long running times.
            t = std::fmod(t, static_cast<double>(length));
        } else {
            t = std::min(t, static_cast<double>(length));
        }
    } else {
        // A clip of no length samples its curves at 0; fmod by zero would give NaN.
        t = 0.0;
    }
    for (const AnimationTrack& track : tracks) {
        // Looked up for each track, since a custom setter run just before may have changed the
        // tree.
        GameObject* go = Resolve(root, track.path);
        if (go == nullptr || go->destroyed()) continue;
        Apply(*go, track, track.curve.Evaluate(static_cast<float>(t)));
    }
}

}  // namespace engine
