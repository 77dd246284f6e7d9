#pragma once
// The review card the local store-review stand-in shows: a dark card over
// everything (an overlay canvas in front of every popup) asking for a rating,
// five stars, "Rate" and "Not now". Escape closes it. It lives across scene
// loads and raises one answer per showing.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class GameObject;
}

namespace platform {

class LocalReviewCard : public engine::Component {
public:
    static constexpr int kSortingOrder = 30010;
    // The answers, as recorded.
    static constexpr const char* kRate = "rate";
    static constexpr const char* kNotNow = "not_now";
    static constexpr const char* kClosed = "closed";

    // The host object (created on first use, kept across scene loads).
    static LocalReviewCard* Host();

    void Show();
    bool isShowing() const { return showing_; }
    // The player's answer (one of the three above); hides the card.
    void Answer(const std::string& answer);

    engine::Event<std::string> onAnswered;

    engine::Weak<engine::GameObject> card;
    engine::Weak<engine::GameObject> rateButton;
    engine::Weak<engine::GameObject> notNowButton;

protected:
    void Update() override;

private:
    void Build();
    bool showing_ = false;
};

}  // namespace platform
