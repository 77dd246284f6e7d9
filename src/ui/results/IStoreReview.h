#pragma once
// What the results panel asks of the store review before the next puzzle.
// The base asks for none and goes on at once; the platform services install
// the real one.

#include <functional>

namespace engine {
class Component;
}

namespace zelto::inline ui {

class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    // The puzzle being played asks for a review (StoreRating::ShouldRequestReview).
    virtual bool ShouldRequestReview() { return false; }
    // Runs the review request on `host` and then `onComplete`, exactly once,
    // whatever the request's outcome.
    virtual void RequestStoreReview(engine::Component* /*host*/, std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
};

}  // namespace zelto::inline ui
