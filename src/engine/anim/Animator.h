#pragma once
// Runs an AnimatorController on its object: one current state per layer,
// its clip posing the object and its children, the parameters that drive the
// transitions, and the clips' events delivered to named handlers.
//
// Updates. Once per frame, in its Update, the animator moves on by the
// frame's time (Time::deltaTime, or unscaledDeltaTime with UpdateMode::
// UnscaledTime) times `speed`; Update(dt) does the same by hand, and
// Update(0) poses the object at once (after Play, or when a state's first
// frame must show before the next frame). Each update, per layer:
//   1. the current state's time moves on and the events it passes fire,
//   2. its clip poses the objects at that time,
//   3. the first transition that holds is taken (its triggers are used up):
//      the new state starts at its offset, fires its events there and poses
//      the objects.
//
// Events. An event fires once each time the state's time reaches it: the
// range an update covers includes its end and, in the update that starts a
// state (by transition, Play or enabling), its start. Looping clips fire
// their events once per loop. A fired event goes to every handler added for
// its name with AddEventHandler and to every component on the animator's
// object that is an AnimationEventReceiver; an event no one takes is
// reported once per name with a warning.
//
// Enabling the animator (or its object) starts it afresh: every layer in its
// default state at time 0 and the parameters at their defaults; the pose is
// applied by the first update. Disabling it leaves the pose as it is.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

// A component that takes the animation events of an animator on its object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when the receiver knows the event's function name.
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorStateInfo {
    std::string name;
    // Seconds into the state over its length; for a looping state the whole
    // part counts the loops, for a state that does not loop it goes past 1
    // after the end.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of the state's clip (1 for an empty state)
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // Designer values.
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;
    UpdateMode updateMode = UpdateMode::Normal;

    // Parameters. An unknown name or a parameter of another type is ignored
    // with a logged warning; getters then answer 0 / false.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Makes `state` current at `normalizedTime` (layer -1: the first layer
    // that has it), posed by the next update. A state no layer has is
    // reported with a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(int layer, std::string_view state) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const;

    // Moves the animator on by `deltaTime` seconds (times `speed`) now.
    void Update(float deltaTime);

    // Calls `handler` for every fired event named `functionName` while the
    // subscription lives.
    [[nodiscard]] Subscription AddEventHandler(std::string functionName,
                                               std::function<void(const AnimationEvent&)> handler);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct LayerRun {
        int state = -1;
        double time = 0.0;    // seconds, not wrapped
        bool entered = true;  // the next update fires events at the start too
        unsigned serial = 0;  // bumped whenever the state is (re)started
    };

    void Bind();
    // Binds the controller when it changed; false when there is none.
    bool EnsureBound();
    float Value(int parameter) const;
    int Parameter(std::string_view name, AnimatorParameterType type, const char* caller) const;
    void Enter(std::size_t layer, int state, float normalizedTime);
    double StateLength(std::size_t layer, int state) const;
    const AnimatorState* State(std::size_t layer, int state) const;
    bool Holds(const AnimatorTransition& t, std::size_t layer) const;
    bool TryTransition(std::size_t layer);
    void Pose(std::size_t layer);
    // Fires the events of the layer's clip in [from, to] (from excluded
    // unless inclusive); stops when a handler restarts the layer.
    void FireEvents(std::size_t layer, double from, double to, bool inclusive);
    void Deliver(const AnimationEvent& event, const AnimationClip& clip);

    std::shared_ptr<const AnimatorController> bound_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    std::map<std::string, Event<const AnimationEvent&>, std::less<>> handlers_;
    std::set<std::string, std::less<>> unheard_;  // names already reported
};

}  // namespace engine
