/*
 * Plays a controller's state machine: each frame it advances the current state of every layer,
 * fires the clip events that were passed, poses the object and then tries one transition.
 * Parameter values and layer progress live in two vectors that run parallel to the bound
 * controller's lists, so an index is only good for the controller it was looked up in. Setters and
 * Play first bind the controller if it was swapped, which resets both vectors. Event handlers run
 * in the middle of an update and may call back into the animator, so the update path checks for a
 * restart, a rebind or destruction after delivering events.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Used in seconds by FireEvents and in normalised time by Holds, so that rounding in the summed
// time neither misses nor repeats a boundary.
constexpr double kEpsilon = 1e-5;
// Bounds the loop walk in FireEvents when a step is huge compared with the clip's length.
constexpr double kMaxLoopsPerUpdate = 1000.0;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Int:
            return "an integer";
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    return "?";
}

}  // namespace

// ---------------------------------------------------------------- binding

void Animator::Bind() {
    // Drops all parameter values and restarts every layer. The fresh LayerRun has entered set, so
    // the first update also fires events at time 0.
    bound_ = controller;
    values_.clear();
    layers_.clear();
    if (!bound_) return;
    for (const AnimatorParameter& p : bound_->parameters) {
        // A trigger starts unset whatever its defaultValue says; Value() answers the same way
        // before binding.
        values_.push_back(p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue);
    }
    for (const AnimatorLayer& layer : bound_->layers) {
        LayerRun run;
        run.state = layer.FindState(layer.defaultState);
        // A default name that matches no state falls back to the first one. A layer without states
        // keeps -1, which Update skips.
        if (run.state < 0 && !layer.states.empty()) run.state = 0;
        layers_.push_back(run);
    }
}

// Compares pointers only, so edits made inside the same controller object do not cause a rebind.
bool Animator::EnsureBound() {
    if (bound_ != controller) Bind();
    return bound_ != nullptr;
}

// Getters are const and cannot bind. Until the current controller is bound, this answers with the
// defaults that Bind would store.
float Animator::Value(int parameter) const {
    if (bound_ == controller && parameter >= 0 && static_cast<std::size_t>(parameter) < values_.size()) {
        return values_[static_cast<std::size_t>(parameter)];
    }
    if (!controller || parameter < 0 || static_cast<std::size_t>(parameter) >= controller->parameters.size()) {
        return 0.0f;
    }
    const AnimatorParameter& p = controller->parameters[static_cast<std::size_t>(parameter)];
    return p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
}

// Looks the name up in `controller`, not `bound_`. Setters therefore call EnsureBound()
// afterwards, so that values_ belongs to the same controller before the index is used.
int Animator::Parameter(std::string_view paramName, AnimatorParameterType type, const char* caller) const {
    const std::string where = gameObject() ? gameObject()->path() : std::string("?");
    if (!controller) {
        Log::Warning(std::string("Animator::") + caller + "() the animator on " + where + " has no controller");
        return -1;
    }
    const int index = controller->FindParameter(paramName);
    if (index < 0) {
        Log::Warning(std::string("Animator::") + caller + "() parameter '" + std::string(paramName) +
                     "' does not exist on " + where);
        return -1;
    }
    const AnimatorParameterType actual = controller->parameters[static_cast<std::size_t>(index)].type;
    const bool boolish = (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) &&
                         (actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger);
    // GetBool may also read a trigger, while SetBool on a trigger is refused. The choice hangs on
    // the caller's text, so that string must stay exactly "GetBool".
    const bool readBool = std::string_view(caller) == "GetBool" && boolish;
    if (actual != type && !readBool) {
        Log::Warning(std::string("Animator::") + caller + "() parameter '" + std::string(paramName) + "' on " + where +
                     " is " + TypeName(actual) + ", not " + TypeName(type));
        return -1;
    }
    return index;
}

// ---------------------------------------------------------------- parameters

void Animator::SetTrigger(std::string_view paramName) {
    const int i = Parameter(paramName, AnimatorParameterType::Trigger, "SetTrigger");
    // Stays set across updates until a transition that names it is taken, ResetTrigger clears it
    // or the animator is bound again.
    if (i >= 0 && EnsureBound()) values_[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view paramName) {
    const int i = Parameter(paramName, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0 && EnsureBound()) values_[static_cast<std::size_t>(i)] = 0.0f;
}

void Animator::SetBool(std::string_view paramName, bool value) {
    const int i = Parameter(paramName, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0 && EnsureBound()) values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view paramName) const {
    const int i = Parameter(paramName, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && Value(i) != 0.0f;
}

void Animator::SetFloat(std::string_view paramName, float value) {
    const int i = Parameter(paramName, AnimatorParameterType::Float, "SetFloat");
    // NaN and infinity are dropped without a warning and the previous value stays.
    if (i >= 0 && EnsureBound() && std::isfinite(value)) values_[static_cast<std::size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view paramName) const {
    const int i = Parameter(paramName, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? Value(i) : 0.0f;
}

void Animator::SetInteger(std::string_view paramName, int value) {
    const int i = Parameter(paramName, AnimatorParameterType::Int, "SetInteger");
    // Integers share the float storage, which holds whole numbers exactly up to 16777216.
    if (i >= 0 && EnsureBound()) values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view paramName) const {
    const int i = Parameter(paramName, AnimatorParameterType::Int, "GetInteger");
    // Rounds to the nearest integer instead of cutting off, so a stored 2.6 reads as 3.
    return i >= 0 ? static_cast<int>(std::lround(Value(i))) : 0;
}

// ---------------------------------------------------------------- states

const AnimatorState* Animator::State(std::size_t layer, int state) const {
    // The result points into the bound controller and is valid only while that controller and its
    // state list stay unchanged.
    if (!bound_ || layer >= bound_->layers.size()) return nullptr;
    const auto& states = bound_->layers[layer].states;
    if (state < 0 || static_cast<std::size_t>(state) >= states.size()) return nullptr;
    return &states[static_cast<std::size_t>(state)];
}

// An empty state lasts one second and an unknown one 0. A clip may have length 0 too, so callers
// test the length before dividing by it.
double Animator::StateLength(std::size_t layer, int state) const {
    const AnimatorState* s = State(layer, state);
    if (s == nullptr) return 0.0;
    return s->clip ? static_cast<double>(s->clip->length) : 1.0;
}

// Shared by Play and TryTransition, which have already checked both indices. Converts normalised
// time to seconds: 0.5 in a 2 s clip starts at 1.0 s. Negative or non-finite times start at 0. The
// new serial tells a FireEvents call in progress that its state is gone.
void Animator::Enter(std::size_t layer, int state, float normalizedTime) {
    LayerRun& run = layers_[layer];
    run.state = state;
    const float nt = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    run.time = nt * StateLength(layer, state);
    run.entered = true;
    ++run.serial;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const std::string where = gameObject() ? gameObject()->path() : std::string("?");
    if (!EnsureBound()) {
        Log::Warning("Animator::Play() the animator on " + where + " has no controller");
        return;
    }
    const int layers = static_cast<int>(layers_.size());
    if (layer >= 0) {
        // A layer number past the end gives -1 and ends in the same warning as an unknown state.
        const int index = layer < layers ? bound_->layers[static_cast<std::size_t>(layer)].FindState(state) : -1;
        if (index >= 0) {
            Enter(static_cast<std::size_t>(layer), index, normalizedTime);
            return;
        }
    } else {
        // Only the first layer that has the state is changed; later layers with the same name keep
        // running.
        for (int l = 0; l < layers; ++l) {
            const int index = bound_->layers[static_cast<std::size_t>(l)].FindState(state);
            if (index >= 0) {
                Enter(static_cast<std::size_t>(l), index, normalizedTime);
                return;
            }
        }
    }
    Log::Warning("Animator::Play() state '" + std::string(state) + "' could not be found on " + where +
                 (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
}

bool Animator::HasState(int layer, std::string_view state) const {
    // Prefers the bound controller, so after a swap this still describes the old one until the
    // next bind.
    const auto* c = bound_ ? bound_.get() : controller.get();
    if (c == nullptr || layer < 0 || static_cast<std::size_t>(layer) >= c->layers.size()) return false;
    return c->layers[static_cast<std::size_t>(layer)].FindState(state) >= 0;
}

int Animator::layerCount() const {
    const auto* c = bound_ ? bound_.get() : controller.get();
    return c ? static_cast<int>(c->layers.size()) : 0;
}

// Gives a default info with an empty name when the controller is not bound yet, the layer is out
// of range or the layer has no state. Time is not wrapped: 3 s into a 2 s clip reports 1.5.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (bound_ != controller || layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return info;
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState* s = State(static_cast<std::size_t>(layer), run.state);
    if (s == nullptr) return info;
    const double length = StateLength(static_cast<std::size_t>(layer), run.state);
    info.name = s->name;
    info.length = static_cast<float>(length);
    info.loop = s->clip && s->clip->loop;
    info.normalizedTime = length > 0.0 ? static_cast<float>(run.time / length) : 1.0f;
    return info;
}

// ---------------------------------------------------------------- updates

bool Animator::Holds(const AnimatorTransition& t, std::size_t layer) const {
    // All conditions must hold, and an unknown parameter fails the whole transition. With no
    // conditions the loop passes at once and only the exit time counts.
    for (const AnimatorCondition& c : t.conditions) {
        const int index = bound_->FindParameter(c.parameter);
        if (index < 0) return false;
        const float v = values_[static_cast<std::size_t>(index)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    if (t.hasExitTime) {
        const LayerRun& run = layers_[layer];
        const double length = StateLength(layer, run.state);
        // The time is unwrapped, so an exit time of 0.75 stays reached in later loops, for example
        // at 1.2. A state of length 0 counts as finished.
        const double normalised = length > 0.0 ? run.time / length : 1.0;
        if (normalised + kEpsilon < t.exitTime) return false;
    }
    return true;
}

bool Animator::TryTransition(std::size_t layer) {
    const AnimatorLayer& def = bound_->layers[layer];
    const int current = layers_[layer].state;
    const AnimatorState* state = State(layer, current);
    // Pass 0 looks at any-state transitions, pass 1 at those leaving the current state. The first
    // match returns, so a layer takes at most one transition per update.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : def.transitions) {
            const bool fromAny = t.from.empty();
            if (pass == 0 ? !fromAny : (fromAny || state == nullptr || t.from != state->name)) continue;
            const int target = def.FindState(t.to);
            // A transition to a name the layer lacks is skipped and leaves its triggers set.
            if (target < 0) continue;
            if (fromAny && target == current && !t.canTransitionToSelf) continue;
            if (!Holds(t, layer)) continue;
            // Only the taken transition uses up its triggers. Values are shared by all layers and
            // layers run in order, so a trigger consumed in layer 0 is already unset when layer 1
            // is tested.
            for (const AnimatorCondition& c : t.conditions) {
                const int index = bound_->FindParameter(c.parameter);
                if (index >= 0 &&
                    bound_->parameters[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger) {
                    values_[static_cast<std::size_t>(index)] = 0.0f;
                }
            }
            Enter(layer, target, t.offset);
            return true;
        }
    }
    return false;
}

void Animator::Deliver(const AnimationEvent& event, const AnimationClip& clip) {
    bool heard = false;
    // An entry can outlive its subscriptions, so an empty one does not count as a listener.
    if (auto it = handlers_.find(event.functionName); it != handlers_.end() && !it->second.Empty()) {
        heard = true;
        it->second.Raise(event);
        // A handler may have destroyed this animator; its components must not be asked then.
        if (destroyed()) return;
    }
    if (GameObject* go = gameObject()) {
        for (Component* c : go->GetComponents<Component>()) {
            // An earlier receiver may have destroyed this component.
            if (c->destroyed()) continue;
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c)) {
                // Every receiver is asked, even after one has taken the event.
                if (receiver->OnAnimationEvent(event)) heard = true;
            }
        }
    }
    // insert() reports true only for a name that is new to the set, which limits the warning to
    // once per name.
    if (!heard && unheard_.insert(event.functionName).second) {
        Log::Warning("Animator::Update() animation event '" + event.functionName + "' of clip '" + clip.name + "' on " +
                     (gameObject() ? gameObject()->path() : std::string("?")) + " has no receiver");
    }
}

void Animator::FireEvents(std::size_t layer, double from, double to, bool inclusive) {
    const int stateIndex = layers_[layer].state;
    const AnimatorState* state = State(layer, stateIndex);
    if (state == nullptr || !state->clip || state->clip->events.empty()) return;
    // Keep the clip alive while handlers run: they may change the controller.
    const std::shared_ptr<const AnimationClip> clip = state->clip;
    // Holding the old controller also keeps its address from being reused, so the pointer
    // comparison below reliably shows a rebind.
    const std::shared_ptr<const AnimatorController> keep = bound_;
    const unsigned serial = layers_[layer].serial;
    // Tested after each delivery. The layer bound comes before the index because a rebind can
    // leave fewer layers.
    auto restarted = [&] {
        return bound_ != keep || layer >= layers_.size() || layers_[layer].serial != serial || destroyed();
    };
    // With an event at 0.5, the step 0.4 to 0.5 fires it and the step 0.5 to 0.6 does not, because
    // the start is excluded. An inclusive range takes the start as well.
    auto due = [&](double at) {
        return (at > from + kEpsilon || (inclusive && at >= from - kEpsilon)) && at <= to + kEpsilon;
    };

    const double length = clip->length;
    // Without looping, event times are compared directly, so nothing more fires once the state's
    // time is past them.
    if (length <= 0.0 || !clip->loop) {
        for (const AnimationEvent& e : clip->events) {
            if (!due(e.time)) continue;
            Deliver(e, *clip);
            if (restarted()) return;
        }
        return;
    }
    // Each loop k shifts the events by k lengths. For a 2 s clip moving from 1.5 to 4.5, k runs
    // from 0 to 2, and an event at 0.5 fires at 2.5 and 4.5. Within a loop, events fire in list
    // order.
    const double first = std::floor(from / length);
    const double last = std::min(std::floor((to + kEpsilon) / length), first + kMaxLoopsPerUpdate);
    for (double k = first; k <= last; k += 1.0) {
        for (const AnimationEvent& e : clip->events) {
            if (!due(k * length + e.time)) continue;
            Deliver(e, *clip);
            if (restarted()) return;
        }
    }
}

// Passes the unwrapped time in seconds to the clip. The destroyed() test matters because event
// handlers run before this.
void Animator::Pose(std::size_t layer) {
    const AnimatorState* state = State(layer, layers_[layer].state);
    if (state != nullptr && state->clip && !destroyed()) state->clip->Sample(*gameObject(), layers_[layer].time);
}

void Animator::Update(float deltaTime) {
    if (!EnsureBound() || gameObject() == nullptr) return;
    // A non-finite input or a negative product gives a step of 0, so time never runs backwards;
    // posing and transitions still happen.
    const double step = std::isfinite(deltaTime) && std::isfinite(speed) ? std::max(0.0f, deltaTime * speed) : 0.0;
    const std::shared_ptr<const AnimatorController> keep = bound_;

    for (std::size_t l = 0; l < layers_.size(); ++l) {
        if (layers_[l].state < 0) continue;
        // 1. Time and the events it passes.
        {
            // This reference must not be used after FireEvents, since a handler may rebind and
            // rebuild layers_.
            LayerRun& run = layers_[l];
            const AnimatorState* state = State(l, run.state);
            const double from = run.time;
            // For example, a 0.02 s frame at speed 2 and state speed 0.5 advances 0.02 s.
            run.time += step * std::max(0.0f, state ? state->speed : 0.0f);
            const bool inclusive = run.entered;
            // Cleared before firing: if a handler calls Play, Enter sets it again and the next
            // update fires the new state's start events.
            run.entered = false;
            FireEvents(l, from, run.time, inclusive);
            // After a rebind the remaining layers belong to another controller and wait for the
            // next update. A Play from a handler does not stop here; the new state is posed below.
            if (bound_ != keep || destroyed()) return;
        }
        // 2. The pose, so a state that is left shows the frame it reached.
        Pose(l);
        // 3. A transition: the events at the new state's start and its pose.
        if (TryTransition(l)) {
            LayerRun& run = layers_[l];
            // The start events fire right here over a zero-width inclusive range, so the next
            // update must exclude them. Time left over from the old state is not carried into the
            // new one.
            run.entered = false;
            FireEvents(l, run.time, run.time, true);
            if (bound_ != keep || destroyed()) return;
            Pose(l);
        }
    }
}

void Animator::Update() {
    if (!controller) return;
    Update(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::OnEnable() {
    // Binds even when the controller is unchanged; EnsureBound() would keep the old values and
    // states.
    Bind();
}

Subscription Animator::AddEventHandler(std::string functionName, std::function<void(const AnimationEvent&)> handler) {
    // Creates the entry on first use; entries are not removed when their subscriptions end.
    return handlers_[std::move(functionName)].Subscribe(std::move(handler));
}

}  // namespace engine
