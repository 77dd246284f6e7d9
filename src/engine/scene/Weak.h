#pragma once
// A watching reference to an object or component that may die. Get() answers
// the pointer while the object lives and null once it has been destroyed, so
// nothing reaches a dead object through it. Copyable and cheap.
//
//   engine::Weak<PieceView> piece = view;
//   if (auto* p = piece.Get()) p->Refresh();

#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}           // NOLINT: implicit like a pointer
    Weak(T* object) : ptr_(object) {  // NOLINT: implicit like a pointer
        if (object) life_ = static_cast<const Object*>(object)->life();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& other) : ptr_(other.ptr_), life_(other.life_) {}  // NOLINT

    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    bool IsAlive() const { return life_ && life_->alive; }
    explicit operator bool() const { return IsAlive(); }
    // Null when the object is gone: check IsAlive() or use Get() first.
    T* operator->() const { return Get(); }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Identity of the watched object, dead or alive.
    friend bool operator==(const Weak& a, const Weak& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const Weak& a, const T* b) { return a.Get() == b; }

private:
    template <typename U>
    friend class Weak;
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
