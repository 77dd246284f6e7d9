#pragma once
// Routines: C++20 coroutines that the engine resumes once per frame, after the
// components' Update and before LateUpdate. A function returning
// engine::Routine may co_await:
//
//   engine::NextFrame{}              the next frame
//   engine::WaitSeconds{s}           s seconds of scaled time (Time::time)
//   engine::WaitRealSeconds{s}       s seconds of unscaled time
//   engine::WaitUntil{pred}          until pred() is true (tested once per frame)
//   engine::WaitWhile{pred}          while pred() is true
//   another Routine                  starts it at once and waits until it ends
//   a RoutineHandle                  waits until that started routine ends
//   std::shared_ptr<AsyncOperation>  waits until the operation is done
//
// Component::StartRoutine runs a routine at once up to its first wait and
// hands back a handle. A routine that suspends resumes at the earliest in the
// next frame. WaitUntil/WaitWhile whose condition already holds, a finished
// operation or routine and a null operation do not suspend at all.
//
// All of a component's routines end when the component is disabled, its object
// deactivated or destroyed: their frames are destroyed, so locals are
// destructed and nothing after the pending co_await runs. A routine that stops
// itself (or its owner) keeps running until its next co_await.
//
// Pitfalls:
//  - A coroutine lambda's captures live in the lambda object, not in the
//    coroutine frame: `StartRoutine([this]() -> Routine {...}())` reads a dead
//    capture after the first wait. Write routines as member functions or free
//    functions taking what they need by value (parameters are copied into the
//    frame).
//  - Reference parameters are kept as references: whatever they refer to must
//    outlive the routine. Prefer values.
//  - Keep co_await as a statement or a plain assignment.
//  - WaitUntil/WaitWhile lambdas capture by reference ([&], [this]); a
//    lambda with owning captures ([op], [name]) does not compile, because
//    g++ 12 mis-destroys such temporaries inside a co_await expression. The
//    frame outlives the wait, so references to its locals are safe.
//  - An exception leaving a routine is logged and ends the whole routine
//    (including the routines waiting on it).

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>

namespace engine {

namespace detail {
class EngineCore;
}

class AsyncOperation;
class Component;
class Engine;

namespace detail {
struct RoutineState;
}

namespace detail {
// A predicate kept by value in a small inline buffer, so a wait built inside a
// co_await expression owns nothing: g++ 12 copies and destroys temporaries of
// co_await operands wrongly when they own memory (a std::function, a string or
// a shared_ptr captured by value), which frees what a waiting routine still
// uses. Lambdas given to WaitUntil/WaitWhile must therefore capture by
// reference ([&], [this], pointers): the routine's frame outlives the wait.
class InlinePredicate {
public:
    static constexpr std::size_t kCapacity = 64;

    InlinePredicate() = default;
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlinePredicate>>>
    InlinePredicate(F f) {  // NOLINT: implicit, so WaitUntil{[&] {...}} reads naturally
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                      "WaitUntil/WaitWhile: capture by reference ([&], [this]); owning captures are not allowed");
        static_assert(sizeof(F) <= kCapacity && alignof(F) <= alignof(std::max_align_t),
                      "WaitUntil/WaitWhile: the lambda captures too much");
        static_assert(std::is_invocable_r_v<bool, F&>, "WaitUntil/WaitWhile: the lambda must answer a bool");
        new (buffer_) F(f);
        call_ = [](void* p) { return static_cast<bool>((*static_cast<F*>(p))()); };
    }
    explicit operator bool() const { return call_ != nullptr; }
    bool operator()() { return call_ != nullptr && call_(buffer_); }

private:
    alignas(std::max_align_t) unsigned char buffer_[kCapacity] = {};
    bool (*call_)(void*) = nullptr;
};
}  // namespace detail

struct NextFrame {};
struct WaitSeconds {
    float seconds = 0.0f;
};
struct WaitRealSeconds {
    float seconds = 0.0f;
};
// Resumes once predicate() is true (tested once per frame).
struct WaitUntil {
    detail::InlinePredicate predicate;
};
// Resumes once predicate() is false.
struct WaitWhile {
    detail::InlinePredicate predicate;
};

// Refers to a started routine; stays valid (and answers false) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Stops the routine, whoever started it.
    void Stop() const;
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

private:
    friend class detail::EngineCore;
    friend class Component;
    friend class Routine;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> state_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-constructed or moved-from routine.
    bool valid() const { return static_cast<bool>(handle_); }

    enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, Handle, Operation };

    // The awaiters own nothing (see InlinePredicate): what a wait needs is
    // kept in the started routine's state.
    struct Wait {
        detail::RoutineState* state = nullptr;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    struct Child {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept;
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;  // the started routine this frame belongs to
        Handle continuation;                    // the routine awaiting this one, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Wait await_transform(NextFrame);
        Wait await_transform(WaitSeconds w);
        Wait await_transform(WaitRealSeconds w);
        Wait await_transform(WaitUntil w);
        Wait await_transform(WaitWhile w);
        Wait await_transform(const RoutineHandle& h);
        Wait await_transform(const std::shared_ptr<AsyncOperation>& op);
        Child await_transform(Routine&& child);
    };

private:
    friend class detail::EngineCore;
    static std::weak_ptr<detail::RoutineState> StateOf(const RoutineHandle& h);
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle handle_;
};

}  // namespace engine
