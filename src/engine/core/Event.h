#pragma once
// Multicast callbacks. Handlers run synchronously in the order they were added.
// Adding or removing handlers while the event is being raised is safe: a handler
// added during a raise first runs on the next raise, and one removed during a
// raise is not called any more (its owner may be gone).

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventId = std::uint64_t;

namespace detail {
struct EventRemover {
    virtual ~EventRemover() = default;
    virtual void RemoveId(EventId id) = 0;
};
}  // namespace detail

// Removes its registration when destroyed (or on Reset), so a subscription held
// as a member ends with its owner. Safe to outlive the event.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventRemover> event, EventId id) : event_(std::move(event)), id_(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : event_(std::move(other.event_)), id_(other.id_) { other.id_ = 0; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::move(other.event_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (id_ != 0) {
            if (auto e = event_.lock()) e->RemoveId(id_);
        }
        id_ = 0;
        event_.reset();
    }
    bool Active() const { return id_ != 0 && !event_.expired(); }

private:
    std::weak_ptr<detail::EventRemover> event_;
    EventId id_ = 0;
};

// Keeps several subscriptions and ends them together.
class SubscriptionBag {
public:
    void Add(Subscription s) { subs_.push_back(std::move(s)); }
    SubscriptionBag& operator+=(Subscription s) {
        Add(std::move(s));
        return *this;
    }
    void Clear() { subs_.clear(); }
    std::size_t Size() const { return subs_.size(); }

private:
    std::vector<Subscription> subs_;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // Appends a handler; the returned id removes exactly this registration.
    EventId Add(Handler handler) {
        const EventId id = state_->nextId++;
        state_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }

    // Appends a handler whose registration ends with the returned subscription.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const EventId id = Add(std::move(handler));
        return Subscription(std::weak_ptr<detail::EventRemover>(state_), id);
    }

    bool Remove(EventId id) { return state_->Remove(id); }
    void Clear() {
        for (auto& e : state_->entries) e->alive = false;
        state_->entries.clear();
    }
    std::size_t Count() const { return state_->entries.size(); }
    bool Empty() const { return state_->entries.empty(); }

    // Raises the event. Handlers may add or remove handlers, or destroy the
    // event's owner: the state is kept alive for the duration of the raise.
    void Raise(Args... args) const {
        if (state_->entries.empty()) return;
        std::shared_ptr<State> keep = state_;
        std::vector<std::shared_ptr<Entry>> snapshot = keep->entries;
        for (const auto& entry : snapshot) {
            if (entry->alive) entry->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        EventId id;
        Handler handler;
        bool alive;
    };
    struct State : detail::EventRemover {
        std::vector<std::shared_ptr<Entry>> entries;
        EventId nextId = 1;
        bool Remove(EventId id) {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->id == id) {
                    (*it)->alive = false;
                    entries.erase(it);
                    return true;
                }
            }
            return false;
        }
        void RemoveId(EventId id) override { Remove(id); }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
