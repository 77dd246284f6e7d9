#pragma once
// One reward token of a flight: it bursts out from its start point, curves
// over to the target rectangle and lands there, playing its landing sound
// and running its landing callback. Tokens are pooled by UIBlinger: a hidden
// token is free, a shown one is flying; hiding a token ends its flight
// without landing.

#include <functional>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace zelto::inline ui {

class UIBlingToken : public engine::Component {
public:
    static constexpr const char* kFlashState = "BlingAnimator_Flash";
    static constexpr const char* kIdleState = "BlingAnimatorIdle";
    // How far a token with a curve offset bursts out, in screen pixels at scale 1.
    static constexpr float kCurveOffsetStrength = 1250.0f;

    engine::Weak<engine::ui::Image> spriteRenderer;
    engine::Weak<engine::Animator> blingAnimator;
    // Placed at the target when a token that is not a coin lands; may be empty.
    engine::Prefab circleFlash;

    // Shows the token and starts its flight from `starFrom` (a screen point)
    // to `starTo` over `duration` seconds.
    void Collect(engine::Vector2 starFrom, engine::Weak<engine::ui::RectTransform> starTo, float duration,
                 bool firstToken, bool finalToken, bool playSound, bool altSound, std::function<void()> onCollect,
                 bool isTemplate, bool isCoin, std::optional<engine::Vector2> curveOffset);

    // The screen point of a rectangle's centre (through its canvas's camera).
    static engine::Vector3 ScreenPointOf(const engine::ui::RectTransform& target);

private:
    struct Flight {
        engine::Vector2 from;
        engine::Weak<engine::ui::RectTransform> to;
        float duration = 0.0f;
        bool firstToken = false;
        bool finalToken = false;
        bool playSound = false;
        bool altSound = false;
        bool isTemplate = false;
        bool isCoin = false;
        std::optional<engine::Vector2> curveOffset;
    };
    engine::Routine Fly(Flight flight, std::function<void()> onCollect);
    void Land(const Flight& flight, engine::Vector3 endPoint);
};

}  // namespace zelto::inline ui
