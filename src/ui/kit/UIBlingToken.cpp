/*
 * Flies one token from a screen point to a target that may move. Collect packs its arguments into
 * a Flight and starts a routine that blends the start point, a fan-out point and the target into a
 * curve, while scale and alpha follow the same progress. On arrival the sound and flash come
 * first, then the token is hidden, and the landing callback runs last.
 */
#include "ui/kit/UIBlingToken.h"

#include <cmath>
#include <utility>

#include "config/AppConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "gameplay/ports/ISoundEvents.h"
#include "shell/audio/Soundscape.h"
#include "ui/kit/UIBlinger.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

constexpr float kMinCurveOffset = 1e-5f;

engine::Vector3 Lerp3(engine::Vector3 a, engine::Vector3 b, float t) {
    return engine::Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

}  // namespace

engine::Vector3 UIBlingToken::ScreenPointOf(const engine::ui::RectTransform& target) {
    const engine::Vector3 world = target.position();
    const engine::ui::Canvas* canvas = target.GetComponentInParent<engine::ui::Canvas>();
    // Without a canvas the world position is returned as it is, z included.
    if (!canvas) return world;
    const engine::Vector2 screen = canvas->WorldToScreenPoint(world);
    return engine::Vector3(screen.x, screen.y, 0.0f);
}

void UIBlingToken::Collect(engine::Vector2 starFrom, engine::Weak<engine::ui::RectTransform> starTo, float duration,
                           bool firstToken, bool finalToken, bool playSound, bool altSound,
                           std::function<void()> onCollect, bool isTemplate, bool isCoin,
                           std::optional<engine::Vector2> curveOffset) {
    // Showing the token also takes it out of the pool's reach, since GetToken hands out hidden
    // ones.
    gameObject()->SetActive(true);
    Flight flight{starFrom,  std::move(starTo), duration,   firstToken, finalToken,
                  playSound, altSound,          isTemplate, isCoin,     curveOffset};
    StartRoutine(Fly(std::move(flight), std::move(onCollect)));
}

engine::Routine UIBlingToken::Fly(Flight flight, std::function<void()> onCollect) {
    const AppConfig::PhraseConfig& phrase = AppConfig::Get().phrase;
    engine::Transform* t = transform();
    float startScale = t->localScale().x;
    if (auto* animator = blingAnimator.Get()) animator->Play(flight.isCoin ? kFlashState : kIdleState);
    // A coin starts at a random size from the curve, which replaces any scale set before Collect;
    // other tokens start from that scale. Both end at 1.
    if (flight.isCoin) startScale = phrase.blingStartSizeCurve.Evaluate(engine::Random::Shared().Value());
    const float endScale = 1.0f;

    engine::Vector3 endPoint(flight.from.x, flight.from.y, 0.0f);
    // If the target is already gone, the start point serves as the end point.
    if (auto* target = flight.to.Get()) endPoint = ScreenPointOf(*target);
    const float total = flight.duration;
    const engine::Color colour = spriteRenderer.Get() ? spriteRenderer->color() : engine::Color::white();

    engine::Vector2 direction;
    if (flight.curveOffset) {
        const float length = flight.curveOffset->magnitude();
        // Only the direction of the offset counts: (3, 4) has length 5 and becomes (750, 1000). A
        // near-zero offset gives no fan-out, so the path is a straight line to the target.
        direction = length <= kMinCurveOffset ? engine::Vector2(0, 0)
                                              : engine::Vector2(flight.curveOffset->x / length * kCurveOffsetStrength,
                                                                flight.curveOffset->y / length * kCurveOffsetStrength);
    } else {
        const float angle = engine::Random::Shared().Range(0.0f, 360.0f) * 3.14159265f / 180.0f;
        direction = engine::Vector2(std::cos(angle) * UIBlinger::fanStrength, std::sin(angle) * UIBlinger::fanStrength);
    }
    const float parentScale = t->parent() ? t->parent()->lossyScale().x : 1.0f;
    const engine::Vector3 start(flight.from.x, flight.from.y, 0.0f);
    // The burst grows with the parent's scale: 200 at a parent scale of 0.5 puts the fan point 100
    // away from the start.
    const engine::Vector3 fan(flight.from.x + direction.x * parentScale, flight.from.y + direction.y * parentScale,
                              0.0f);

    float timeLeft = total;
    // A duration of zero skips the loop and lands at once.
    while (timeLeft > 0.0f) {
        timeLeft -= engine::Time::deltaTime();
        const float progress = total > 0.0f ? 1.0f - timeLeft / total : 1.0f;
        const float alpha =
            (flight.isTemplate ? phrase.blingTemplateAlphaCurve : phrase.blingAlphaCurve).Evaluate(progress);
        if (auto* image = spriteRenderer.Get()) image->SetColor(engine::Color(colour.r, colour.g, colour.b, alpha));
        // A target that moves is followed.
        if (auto* target = flight.to.Get()) endPoint = ScreenPointOf(*target);
        // The last step can carry progress past 1, so both factors are limited. Along one axis
        // with start 0, fan 200 and target 1000, half the time gives c = 0.5 and e = 0.25: the aim
        // is at 600 and the token at 150. At progress 1 both are 1 and the token is on the target.
        const float c = engine::Mathf::Clamp01(progress);
        const float e = std::min(progress * progress, 1.0f);
        const engine::Vector3 towards = Lerp3(fan, endPoint, c);
        engine::Vector3 position = Lerp3(start, towards, e);
        position.z = e * c * endPoint.z;
        t->SetPosition(position);
        const float scale = startScale + (endScale - startScale) * e;
        t->SetLocalScale(engine::Vector3(scale, scale, scale));
        // Leaves before the wait, so the landing happens in the same frame as the arrival.
        if (timeLeft <= 0.0f) break;
        co_await engine::NextFrame{};
    }
    Land(flight, endPoint);
    // Hiding ends this routine at its next wait; the callback runs first.
    gameObject()->SetActive(false);
    // The token is already hidden here, so a flight started by the callback may pick it from the
    // pool again.
    if (onCollect) onCollect();
}

void UIBlingToken::Land(const Flight& flight, engine::Vector3 endPoint) {
    if (flight.playSound) {
        // The first match wins: a token that is both first and final plays the first-coin sound.
        if (flight.altSound) {
            Services::Get<ISoundEvents>().Play(SoundscapeEvents::TokenSpawnLand);
        } else if (flight.firstToken) {
            Soundscape::CoinFirst().Play();
        } else {
            Services::Get<ISoundEvents>().Play(flight.finalToken ? SoundscapeEvents::CoinFinal
                                                                 : SoundscapeEvents::Coin);
        }
    }
    if (!flight.isCoin && circleFlash) {
        // Made beside the token, not under it, so hiding the token leaves the flash visible.
        if (engine::GameObject* flash = engine::Instantiate(circleFlash, gameObject()->parent())) {
            flash->transform()->SetPosition(engine::Vector3(endPoint.x, endPoint.y, 0.0f));
        }
    }
}

}  // namespace zelto::inline ui
