/*
 * Connects coroutines to the state record of a started routine. Awaiting a wait type records in
 * that state what is waited for, and the suspending frame becomes its leaf, the innermost frame of
 * the chain. Awaiting another Routine hands it the same state and runs it at once; when it ends,
 * control returns to the awaiting frame, which then destroys the finished one. Handles watch the
 * state weakly, so they do not keep it alive.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineCore.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The coroutine held so far is destroyed with its locals; the self check keeps a
        // self-assignment from destroying the frame it should keep.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Runs once a routine's body has ended. The frame stays suspended here, so its owner can still
// destroy it. An awaiting routine is resumed directly by returning its handle; only the outermost
// routine, which has no continuation, marks the whole state done.
std::coroutine_handle<> Routine::promise_type::Final::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    detail::RoutineState* st = p.state;
    if (p.continuation) {
        // After an exception the awaiting routine must not go on as if the child had succeeded.
        if (st != nullptr && st->cancelled) return std::noop_coroutine();
        if (st != nullptr) st->leaf = p.continuation;
        return p.continuation;
    }
    if (st != nullptr) st->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine: unhandled exception, the routine ends: ") + e.what());
    } catch (...) {
        Log::Error("Routine: unhandled exception, the routine ends");
    }
    // This is set before final suspend is reached, so Final sees it and leaves the awaiting
    // routines suspended.
    if (state != nullptr) state->cancelled = true;
}

std::weak_ptr<detail::RoutineState> Routine::StateOf(const RoutineHandle& h) {
    return h.state_;
}

namespace {
// Records the wait in the routine's state; `ready` when it need not suspend.
Routine::Wait Prepare(detail::RoutineState* st, Routine::WaitKind kind) {
    // Clears what an earlier wait left behind. Without a state nothing could track the wait, so it
    // counts as ready and the coroutine runs on.
    if (st != nullptr) {
        st->waitKind = kind;
        st->predicate = {};
        st->other.reset();
        st->operation.reset();
    }
    return Routine::Wait{st, st == nullptr};
}

bool IsOver(const std::shared_ptr<detail::RoutineState>& st) {
    // An expired state counts as over, just like a finished one.
    return !st || st->finished || st->done || st->cancelled;
}
}  // namespace

Routine::Wait Routine::promise_type::await_transform(NextFrame) {
    return Prepare(state, WaitKind::NextFrame);
}

Routine::Wait Routine::promise_type::await_transform(WaitSeconds w) {
    Wait r = Prepare(state, WaitKind::Seconds);
    // Kept as an absolute time: 0.5 seconds awaited at time 10 gives 10.5. Even zero seconds
    // suspends, since ready stays false.
    if (state) state->until = Time::timeAsDouble() + w.seconds;
    return r;
}

Routine::Wait Routine::promise_type::await_transform(WaitRealSeconds w) {
    Wait r = Prepare(state, WaitKind::RealSeconds);
    if (state) state->until = Time::unscaledTimeAsDouble() + w.seconds;
    return r;
}

Routine::Wait Routine::promise_type::await_transform(WaitUntil w) {
    Wait r = Prepare(state, WaitKind::Until);
    // Tested once on the way in; an empty predicate counts as met, so it cannot block the routine
    // forever.
    r.ready = r.ready || !w.predicate || w.predicate();
    if (state) state->predicate = w.predicate;
    return r;
}

Routine::Wait Routine::promise_type::await_transform(WaitWhile w) {
    Wait r = Prepare(state, WaitKind::While);
    // The reverse of WaitUntil, except that an empty predicate again means no wait.
    r.ready = r.ready || !w.predicate || !w.predicate();
    if (state) state->predicate = w.predicate;
    return r;
}

Routine::Wait Routine::promise_type::await_transform(const RoutineHandle& h) {
    Wait r = Prepare(state, WaitKind::Handle);
    auto other = Routine::StateOf(h);
    r.ready = r.ready || IsOver(other.lock());
    if (state) state->other = other;
    return r;
}

Routine::Wait Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& op) {
    Wait r = Prepare(state, WaitKind::Operation);
    r.ready = r.ready || !op || op->isDone();
    if (state) state->operation = op;
    return r;
}

Routine::Child Routine::promise_type::await_transform(Routine&& child) {
    // The awaiting routine owns the child's frame from here on: it destroys it
    // when the child has ended, or with the whole chain when it is stopped.
    return Child{child.Release()};
}

void Routine::Wait::await_suspend(Handle h) noexcept {
    if (state == nullptr) return;
    // With nested routines this is the innermost frame, the one that has to be resumed rather than
    // the outermost.
    state->leaf = h;
    state->suspendFrame = Time::frameCount();
}

std::coroutine_handle<> Routine::Child::await_suspend(Handle parent) noexcept {
    // Must be set before the child runs, because its first wait already writes to this state.
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    if (parent.promise().state != nullptr) parent.promise().state->leaf = child;
    return child;
}

void Routine::Child::await_resume() noexcept {
    if (child) {
        // The child is suspended at its final point by now, so its frame can be freed; clearing
        // the handle prevents a second destroy.
        child.destroy();
        child = {};
    }
}

bool RoutineHandle::IsRunning() const {
    return !IsOver(state_.lock());
}

void RoutineHandle::Stop() const {
    // A routine whose state is gone has nothing left to stop.
    auto st = state_.lock();
    if (!st) return;
    if (detail::EngineCore* e = detail::CurrentCore()) e->Cancel(*st);
}

}  // namespace engine
