/*
 * Gives each child beam a random sine motion and fades all beams together by their sprites' alpha.
 * Setup fills the beam list once, Update moves the beams through Drift, and SetDisplayed runs Fade
 * as a routine over the same list. Drift writes only positions and Fade only colours, so the two
 * can run at once.
 */
#include "ui/kit/SunRays.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "config/DebugFlags.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace zelto::inline ui {

void SunRays::OnEnable() {
    current_ = this;
}

void SunRays::OnDisable() {
    // Another instance may have been enabled since and taken the slot; it must stay registered
    // when this one goes.
    if (current_.Get() == this) current_ = nullptr;
}

void SunRays::Start() {
    Setup();
}

void SunRays::Update() {
    Drift(engine::Time::deltaTime());
}

void SunRays::Setup() {
    // SetDisplayed may come before Start, so both call this. A second pass would add every beam
    // again and take drifted heights as rest heights.
    if (started_) return;
    started_ = true;
    engine::Random random;
    const float divisor = DebugFlags::FAST_EFFECTS ? FAST_MOVE_SPEED : MOVE_SPEED;
    for (engine::GameObject* child : gameObject()->children()) {
        RayMovement ray;
        ray.beam = child;
        ray.sprite = child->GetComponent<engine::SpriteRenderer>();
        // Values in [0, 1).
        auto r = [&random] { return std::min(random.Value(), 0.99999994f); };
        ray.magnitude = r() * (MOVE_DIST_MAX - MOVE_DIST_MIN) + MOVE_DIST_MIN;
        ray.phase = r() * 2.0f * std::numbers::pi_v<float>;
        // With a draw of 0.5 the speed is 0.5 / 400 + 0.05 = 0.05125 radians per second, about two
        // minutes for a full swing.
        ray.speed = r() / divisor + BASE_SPEED;
        ray.startY = child->transform()->localPosition().y + yOffset;
        rayMovements_.push_back(ray);
    }
    if (rayMovements_.empty()) engine::Log::Warning("SunRays::Setup() " + gameObject()->name() + " has no beams");
    Drift(engine::Time::deltaTime());
}

void SunRays::Drift(float dt) {
    for (RayMovement& ray : rayMovements_) {
        engine::GameObject* beam = ray.beam.Get();
        if (!beam) continue;
        engine::Vector3 p = beam->transform()->localPosition();
        p.y = ray.startY + rayMovementAmount * ray.magnitude * std::sin(ray.phase + phaseOffset);
        beam->transform()->SetLocalPosition(p);
        ray.phase += ray.speed * dt;
    }
}

void SunRays::SetDisplayed(bool display) {
    Setup();
    // Only one fade may write the alphas; the new one starts from the alpha the stopped one had
    // reached.
    if (fade_.IsRunning()) StopRoutine(fade_);
    fade_ = {};
    // Fade reads the first beam, so an empty list must not get that far.
    if (rayMovements_.empty() || !isActiveAndEnabled()) return;
    fade_ = StartRoutine(Fade(display));
}

engine::Routine SunRays::Fade(bool display) {
    const float target = display ? startAlpha : 0.0f;
    const engine::SpriteRenderer* first = rayMovements_.front().sprite.Get();
    const float start = first ? first->color.a : 0.0f;
    float elapsed = 0.0f;
    // The frame that passes the duration still runs with s clamped to 1, so the fade ends exactly
    // on the target. A duration of zero gets there in its first step.
    while (elapsed <= animationSpeed) {
        elapsed += engine::Time::deltaTime();
        const float s = animationSpeed > 0.0f ? std::clamp(elapsed / animationSpeed, 0.0f, 1.0f) : 1.0f;
        const float eased = 3.0f * s * s - 2.0f * s * s * s;
        const float alpha = target * eased + start * (1.0f - eased);
        for (const RayMovement& ray : rayMovements_) {
            if (engine::SpriteRenderer* sprite = ray.sprite.Get()) sprite->color = engine::Color(1, 1, 1, alpha);
        }
        co_await engine::NextFrame{};
    }
    fade_ = {};
}

}  // namespace zelto::inline ui
