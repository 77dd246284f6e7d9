/*
 * Runs one collectable's flight as a pair of routines: Collect copies the path's four points,
 * marks the object active and starts DoCollect, which moves it frame by frame, and DoSparkles,
 * which runs beside it. On landing, Arrive clears emittingSparkles_, the flag that ends the
 * sparkle loop, and the disposal routine later makes the object idle. isActive_ covers the whole
 * span up to disposal, isCollecting_ just the delay and the flight.
 */
#include "ui/game/UICollectable.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/game/UITrail.h"
#include "ui/kit/UIPath.h"

namespace zelto::inline ui {

namespace {

engine::Vector2 WorldOf(const engine::Weak<engine::GameObject>& point) {
    const engine::GameObject* go = point.Get();
    const engine::Vector3 p = go ? go->transform()->position() : engine::Vector3();
    return {p.x, p.y};
}

void MoveTo(const engine::Weak<engine::GameObject>& point, engine::Vector3 at) {
    if (engine::GameObject* go = point.Get()) go->transform()->SetPosition(at);
}

}  // namespace

void UICollectable::Collect(UIPath* path, engine::Vector3 origin, engine::Vector3 target, float duration,
                            const engine::AnimationCurve& curve, float delay) {
    // A sparkle loop still waiting from an earlier flight would see emittingSparkles_ set again
    // and run beside the new one.
    if (!isActive_) StopAllRoutines();
    gameObject()->SetActive(true);
    Points points;
    if (path && path->isValid()) {
        MoveTo(path->origin, origin);
        MoveTo(path->target, target);
        // The points are copied after both ends have moved, so another flight can reposition the
        // same path without bending this one.
        points = {WorldOf(path->origin), WorldOf(path->originHandle), WorldOf(path->target),
                  WorldOf(path->targetHandle)};
    } else {
        const engine::Vector2 a(origin.x, origin.y), b(target.x, target.y);
        // Handles at one and two thirds make the cubic an evenly paced straight line: from 0 to
        // 300 they are 100 and 200, and halfway gives 150.
        points = {a, a + (b - a) * (1.0f / 3.0f), b, a + (b - a) * (2.0f / 3.0f)};
    }
    isCollecting_ = true;
    isActive_ = true;
    progress_ = 0.0f;
    if (engine::GameObject* c = content.Get()) c->SetActive(true);
    StartRoutine(DoCollect(points, duration, curve, delay));
    if (emitSparkles) {
        emittingSparkles_ = true;
        StartRoutine(DoSparkles());
    }
}

engine::Routine UICollectable::DoCollect(Points points, float duration, engine::AnimationCurve curve, float delay) {
    float t = 0.0f;
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    while (true) {
        UITrail* trail = spriteTrail.Get();
        // With frames of 0.02 s the trail starts on the fourth pass, at 0.06. A flight that lands
        // sooner never starts it.
        if (t > 0.05f && trail && !trail->isPlaying()) {
            trail->SetLifeColour(engine::Color(1, 1, 1, 1));
            trail->Play();
        }
        // A flight of no length takes one frame: it starts where it is and lands on the next.
        const float p = duration > 0.0f ? std::clamp(t / duration, 0.0f, 1.0f) : (t > 0.0f ? 1.0f : 0.0f);
        progress_ = p;
        const float e = curve.Evaluate(p);
        const engine::Vector2 at =
            UIPath::Evaluate(curve.Evaluate(e), points.origin, points.originHandle, points.target, points.targetHandle);
        transform()->SetPosition(engine::Vector3(at.x, at.y, 0.0f));
        UpdateAnimation(progress_);
        // This is the loop's one way out, so the curve must reach 1 by its end.
        if (e >= 1.0f) {
            Arrive();
            co_return;
        }
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

void UICollectable::Arrive() {
    isCollecting_ = false;
    emittingSparkles_ = false;
    if (UITrail* trail = spriteTrail.Get()) {
        trail->Stop();
        trail->Clear();
    }
    // Just the content is hidden. The object stays on to run Dispose, and isActive_ stays set so
    // that the pool does not hand it out yet.
    if (engine::GameObject* c = content.Get()) c->SetActive(false);
    OnCollectionComplete();
}

engine::Routine UICollectable::DoSparkles() {
    engine::Random& random = engine::Random::Shared();
    while (emittingSparkles_) {
        if (sparkleTemplate) {
            engine::GameObject* parent = sparkleRoot.Get() ? sparkleRoot.Get() : gameObject()->parent();
            engine::GameObject* sparkle = engine::Instantiate(sparkleTemplate, parent);
            if (sparkle) {
                ++sparklesMade_;
                // The spread is in canvas units; world units of a screen canvas are pixels.
                const auto* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>(true);
                const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
                const engine::Vector3 at = transform()->position();
                const float dx = random.Range(-sparkleSpread, sparkleSpread) * scale;
                const float dy = random.Range(-sparkleSpread, sparkleSpread) * scale;
                sparkle->transform()->SetPosition(engine::Vector3(at.x + dx, at.y + dy, at.z));
                sparkle->transform()->SetRotation(transform()->rotation());
                // The sparkle has its own timer because it normally outlives the flight.
                engine::Destroy(sparkle, sparkleSeconds);
            }
        }
        co_await engine::WaitSeconds{sparkleInterval};
    }
}

void UICollectable::OnCollectionComplete() {
    // An override has to reach SetComplete in the end, or the object stays active and its pool
    // cannot reuse it.
    SetComplete();
}

void UICollectable::SetComplete() {
    StartRoutine(Dispose(disableDelay));
}

engine::Routine UICollectable::Dispose(float delay) {
    co_await engine::WaitSeconds{delay};
    isActive_ = false;
    gameObject()->SetActive(false);
}

void UICollectable::OnDisable() {
    // This also covers being switched off in mid-flight, when neither Arrive nor Dispose gets to
    // reset the flags.
    isCollecting_ = false;
    isActive_ = false;
    emittingSparkles_ = false;
    OnDisableCollectable();
}

}  // namespace zelto::inline ui
