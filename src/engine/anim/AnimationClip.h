#pragma once
// An animation defined in code: a length in seconds, a loop flag, tracks
// that set one property of an object over time by a curve, and events that
// call named handlers at given times (Animator delivers them).
//
//   auto clip = std::make_shared<engine::AnimationClip>("Pop", 0.3f);
//   clip->Track("", engine::AnimatedProperty::LocalScale, AnimationCurve::EaseInOut(0, 0, 0.3f, 1))
//        .Custom("Label", [](GameObject& go, float a) { ... }, AnimationCurve::Linear(0, 0, 0.3f, 1))
//        .Event(0.3f, "OnPopped");
//
// Curves are evaluated at seconds into the clip. A track's path names the
// object from the animated one down ("" for the object itself, "Body/Shine"
// for a grandchild, inactive objects included); a path that names no object
// is skipped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"

namespace engine {

class GameObject;

enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalScale,         // all three axes
    LocalRotationZ,     // degrees
    Active,             // the object's own active flag: on above 0.5
    Alpha,              // the object's IAlphaTarget (a canvas group)
    AnchoredPositionX,  // the object's IRectTarget (a UI rectangle)
    AnchoredPositionY,
    Custom,  // the track's setter
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
    // For Custom: sets the value on the object the path names.
    std::function<void(GameObject&, float)> setter;
};

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    std::string name;
    float length;  // seconds, at least 0
    bool loop;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // kept in time order

    AnimationClip& Track(std::string path, AnimatedProperty property, AnimationCurve curve);
    AnimationClip& Custom(std::string path, std::function<void(GameObject&, float)> setter, AnimationCurve curve);
    AnimationClip& Event(float time, std::string functionName, std::string stringParameter = {},
                         float floatParameter = 0.0f, int intParameter = 0);

    // Sets every track's value at `time` seconds (wrapped for a looping clip,
    // held at the ends otherwise) on the objects under `root`.
    void Sample(GameObject& root, double time) const;
};

}  // namespace engine
