#pragma once
// The light beams behind the daily-puzzle and special-event landings: each
// child of the object is a beam (with a sprite renderer) that drifts up and
// down on its own slow sine, and SetDisplayed fades all beams in (to
// startAlpha) or out on a smoothstep over animationSpeed seconds, from the
// first beam's alpha. The beams keep drifting while the component is enabled,
// shown or not. The landings reach it through MonoSingleton<SunRays>::Instance().

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Weak.h"
#include "utility/MonoSingleton.h"

namespace zelto::inline ui {

class SunRays : public MonoSingleton<SunRays> {
public:
    static constexpr float MOVE_DIST_MIN = 0.05f;
    static constexpr float MOVE_DIST_MAX = 20.8f;
    static constexpr float BASE_SPEED = 0.05f;
    static constexpr float MOVE_SPEED = 400.0f;
    // The speed divisor under the debug switch FAST_EFFECTS.
    static constexpr float FAST_MOVE_SPEED = 80.0f;

    struct RayMovement {
        engine::Weak<engine::GameObject> beam;
        engine::Weak<engine::SpriteRenderer> sprite;
        float phase = 0.0f;      // radians
        float magnitude = 0.0f;  // MOVE_DIST_MIN .. MOVE_DIST_MAX
        float speed = 0.0f;      // radians per second
        float startY = 0.0f;     // rest height
    };

    // Designer-set.
    float yOffset = 0.0f;
    float phaseOffset = 0.0f;
    float rayMovementAmount = 5.0f;
    float startAlpha = 120.0f / 255.0f;
    float animationSpeed = 1.0f;

    // The enabled instance, or null.
    static SunRays* current() { return current_.Get(); }

    void SetDisplayed(bool display);

    const std::vector<RayMovement>& rayMovements() const { return rayMovements_; }
    bool started() const { return started_; }
    bool isFading() const { return fade_.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Setup();
    void Drift(float dt);
    engine::Routine Fade(bool display);

    static inline engine::Weak<SunRays> current_;
    std::vector<RayMovement> rayMovements_;
    bool started_ = false;
    engine::RoutineHandle fade_;
};

}  // namespace zelto::inline ui
