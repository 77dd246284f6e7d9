#pragma once
// The state machine an Animator runs, defined in code: parameters (floats,
// integers, bools, triggers) and layers of named states, each state playing
// a clip, with transitions between them on conditions and exit times.
//
//   auto c = std::make_shared<engine::AnimatorController>("Tooltip");
//   c->AddTrigger("Show").AddTrigger("Hide");
//   auto& base = c->AddLayer("Base");
//   base.AddState("Hidden", hiddenClip);          // the first state is the default
//   base.AddState("Shown", showClip);
//   base.AddTransition("Hidden", "Shown").If("Show");
//   base.AddTransition("", "Hidden").If("Hide");  // "" : from any state
//
// Transitions are instant (no cross-fades). Per layer and update, the first
// transition whose conditions all hold (and whose exit time is reached) is
// taken, any-state transitions before those of the current state, each group
// in the order it was added. A transition with neither conditions nor an exit
// time is taken at once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // a bool or trigger is set when not 0
};

enum class AnimatorConditionMode {
    If,        // a bool is true, a trigger is set, a number is not 0
    IfNot,     // a bool is false, a trigger is not set, a number is 0
    Greater,   // a number is above the threshold
    Less,      // a number is below the threshold
    Equals,    // a number equals the threshold
    NotEqual,  // a number differs from the threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // "" : from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the source state
    float offset = 0.0f;               // normalised time the destination starts at
    bool canTransitionToSelf = false;  // any-state transitions only

    AnimatorTransition& If(std::string parameter);
    AnimatorTransition& IfNot(std::string parameter);
    AnimatorTransition& Greater(std::string parameter, float threshold);
    AnimatorTransition& Less(std::string parameter, float threshold);
    AnimatorTransition& Equals(std::string parameter, float threshold);
    AnimatorTransition& NotEqual(std::string parameter, float threshold);
    AnimatorTransition& ExitTime(float normalisedTime);
    AnimatorTransition& Offset(float normalisedTime);
    AnimatorTransition& ToSelf(bool allowed = true);
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: an empty state, 1 s long
    float speed = 1.0f;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;  // the first state unless set
    std::vector<AnimatorTransition> transitions;

    AnimatorLayer& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    // Transitions are kept in a list that grows: use the returned reference
    // before adding the next one.
    AnimatorTransition& AddTransition(std::string from, std::string to);
    // Index of the state of that name, or -1.
    int FindState(std::string_view name) const;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller") : name(std::move(name)) {}

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    // Layers are kept in a list that grows: use the returned reference before
    // adding the next one.
    AnimatorLayer& AddLayer(std::string name);

    // Index of the parameter of that name, or -1.
    int FindParameter(std::string_view name) const;
};

}  // namespace engine
