/*
 * Forwards a component's name, transform, enabling, routines and destruction to its object and the
 * engine core. No hooks are called here: SetEnabled records the new flag, and the core compares it
 * with the object's state to decide on OnEnable or OnDisable.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineCore.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (gameObject_) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && !destroying_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || isTransform_ || destroyed()) return;
    enabled_ = enabled;
    // Without an object just the flag is kept; there is no hierarchy state to sync.
    if (gameObject_ == nullptr) return;
    detail::EngineCore& e = detail::Core();
    // During a build the change waits, so hooks do not run on a half-built object.
    if (e.building()) {
        e.SyncOrDefer(gameObject_);
    } else {
        e.SyncComponent(this, gameObject_->activeInHierarchy());
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!isActiveAndEnabled()) {
        Log::Error("Component::StartRoutine() " + name() + " is inactive or disabled; the routine does not run");
        return {};
    }
    return detail::Core().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    auto st = handle.state_.lock();
    // A handle may outlive its routine, and finishing clears the owner; both cases end here.
    if (!st || st->owner != this) return;
    if (detail::EngineCore* e = detail::CurrentCore()) e->Cancel(*st);
}

void Component::StopAllRoutines() {
    if (detail::EngineCore* e = detail::CurrentCore()) e->StopRoutinesOf(this);
}

void Component::DestroyNow() {
    detail::Core().DestroyComponent(this);
}

}  // namespace engine
