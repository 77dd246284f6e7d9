/*
 * Builds the state machine's data and finds entries by name. The condition and parameter builders
 * return their own object for chaining, while adding a layer or transition returns the new element
 * to be filled in. Nothing is validated here: state and parameter names are plain strings that the
 * Animator resolves when it runs, so a transition may be added before the states it names.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorTransition& AnimatorTransition::If(std::string parameter) {
    // The threshold is unused by this mode, which compares with 0.
    conditions.push_back({AnimatorConditionMode::If, std::move(parameter), 0.0f});
    return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string parameter) {
    conditions.push_back({AnimatorConditionMode::IfNot, std::move(parameter), 0.0f});
    return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string parameter, float threshold) {
    conditions.push_back({AnimatorConditionMode::Greater, std::move(parameter), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string parameter, float threshold) {
    conditions.push_back({AnimatorConditionMode::Less, std::move(parameter), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::Equals(std::string parameter, float threshold) {
    // Animator::Holds compares floats exactly, so this suits integers better than computed
    // fractions.
    conditions.push_back({AnimatorConditionMode::Equals, std::move(parameter), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string parameter, float threshold) {
    conditions.push_back({AnimatorConditionMode::NotEqual, std::move(parameter), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalisedTime) {
    // The flag is what makes the time count. The value may exceed 1: 2.5 on a 2 s clip is reached
    // after 5 s in the state.
    hasExitTime = true;
    exitTime = normalisedTime;
    return *this;
}
AnimatorTransition& AnimatorTransition::Offset(float normalisedTime) {
    // 0.25 into a 4 s clip starts at 1 s; Enter turns negative values into 0.
    offset = normalisedTime;
    return *this;
}
AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

AnimatorLayer& AnimatorLayer::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip, float speed) {
    // Must copy the name before it is moved below. A default set beforehand is kept.
    if (states.empty() && defaultState.empty()) defaultState = stateName;
    states.push_back(AnimatorState{std::move(stateName), std::move(clip), speed});
    return *this;
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    // List order is priority: the first transition that holds wins within its group.
    transitions.push_back(std::move(t));
    return transitions.back();
}

// With duplicate names the first state wins, and later ones cannot be reached by name.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

AnimatorController& AnimatorController::AddFloat(std::string paramName, float defaultValue) {
    parameters.push_back({std::move(paramName), AnimatorParameterType::Float, defaultValue});
    return *this;
}
AnimatorController& AnimatorController::AddInt(std::string paramName, int defaultValue) {
    // Every default is kept as a float, matching the Animator's single value array.
    parameters.push_back({std::move(paramName), AnimatorParameterType::Int, static_cast<float>(defaultValue)});
    return *this;
}
AnimatorController& AnimatorController::AddBool(std::string paramName, bool defaultValue) {
    parameters.push_back({std::move(paramName), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f});
    return *this;
}
AnimatorController& AnimatorController::AddTrigger(std::string paramName) {
    parameters.push_back({std::move(paramName), AnimatorParameterType::Trigger, 0.0f});
    return *this;
}

AnimatorLayer& AnimatorController::AddLayer(std::string layerName) {
    // The default state starts empty so that the first AddState can fill it.
    layers.push_back(AnimatorLayer{std::move(layerName), {}, {}, {}});
    return layers.back();
}

// The index is also the position in a bound Animator's values, so the list must keep its order and
// size while bound.
int AnimatorController::FindParameter(std::string_view paramName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == paramName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
