/*
 * Animates the drag hint with two cooperating parts. The DoGuide routine moves the sprite and sets
 * animationAlpha for the current phase, while Update moves showAlpha toward 0 or 1 depending on
 * whether a piece is held. The sprite's alpha is the product of both. When showAlpha reaches 0 the
 * routine's phases end early, and it begins again from the start once showAlpha rises.
 */
#include "core/view/DragGuide.h"

#include <algorithm>
#include <cmath>

#include "core/view/GameView.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::ZeltoCore {

void DragGuide::Awake() {
    if (!gameView) gameView = GetComponentInParent<GameView>(true);
}

bool DragGuide::BoardHasActivePiece() const {
    return gameView && gameView->hasActivePiece();
}

void DragGuide::Show(engine::Vector3 worldFrom, engine::Vector3 worldTo, ArcType arc) {
    // An earlier loop must end first, or two routines would set the position in turn.
    StopAllRoutines();
    gameObject()->SetActive(true);
    const float z = transform()->position().z;
    worldFrom.z = z;
    worldTo.z = z;
    // Keeps Update idle until DoGuide has passed its first wait, so the sprite stays at alpha 0
    // while a piece is held.
    isPlaying = false;
    animationAlpha = 0.0f;
    showAlpha = 1.0f;
    SetAlpha(0.0f);
    StartRoutine(DoGuide(worldFrom, worldTo, arc));
}

void DragGuide::Dismiss() {
    gameObject()->SetActive(false);
}

void DragGuide::SetAlpha(float value) {
    if (sprite && sprite->color.a != value) sprite->color.a = value;
}

engine::Routine DragGuide::DoGuide(engine::Vector3 from, engine::Vector3 to, ArcType arc) {
    // The straight-line length sets the duration, whatever the bend: 200 units at speed 100 take 2
    // seconds.
    const float distance = (to - from).magnitude();
    const float s = arc == ArcType::Normal ? 1.0f : -1.0f;
    // The control point is the target pushed sideways, at a right angle to the path. From (0, 0)
    // to (2, 0) with strength 3 it is (2, -6) for Normal and (2, 6) for Flip; halfway with a
    // linear curve the sprite is at (1, -1.5).
    const engine::Vector3 bend(to.x + s * (to.y - from.y) * bendStrength, to.y - s * (to.x - from.x) * bendStrength,
                               to.z);
    co_await engine::WaitWhile{[this] { return BoardHasActivePiece(); }};
    isPlaying = true;
    for (;;) {
        co_await engine::WaitWhile{[this] { return showAlpha == 0.0f; }};
        transform()->SetPosition(from);
        float progress = 0.0f;
        while (showAlpha > 0.0f && progress < enterDelay) {
            animationAlpha = enterFadeTime > 0.0f ? std::clamp(progress / enterFadeTime, 0.0f, 1.0f) : 1.0f;
            progress += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        animationAlpha = 1.0f;
        progress = 0.0f;
        // A distance of 0 skips this loop, so the division below never sees it.
        while (showAlpha > 0.0f && progress < distance) {
            progress += speed * engine::Time::deltaTime();
            const float t = progress / distance;
            const float f = std::clamp(translation.Evaluate(t), 0.0f, 1.0f);
            const float u = std::clamp(t, 0.0f, 1.0f);
            const engine::Vector3 onArc = bend + (to - bend) * u;
            transform()->SetPosition(from + (onArc - from) * f);
            co_await engine::NextFrame{};
        }
        transform()->SetPosition(to);
        progress = 0.0f;
        // The fade fills the end of the exit delay. With 0.75 and 0.1 it starts at 0.65, and at
        // 0.7 the alpha is 0.5.
        const float exitOffset = exitDelay - exitFadeTime;
        while (showAlpha > 0.0f && progress < exitDelay) {
            const float a = exitFadeTime > 0.0f ? (progress - exitOffset) / exitFadeTime : 1.0f;
            animationAlpha = a < 0.0f ? 1.0f : 1.0f - std::min(a, 1.0f);
            progress += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        progress = 0.0f;
        while (showAlpha > 0.0f && progress < resetDelay) {
            progress += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
    }
}

void DragGuide::Update() {
    if (!isPlaying) return;
    if (!gameView) {
        engine::Log::Error("DragGuide::Update(): no board view found");
        return;
    }
    const float target = gameView->hasActivePiece() ? 0.0f : 1.0f;
    const float step = hideFadeTime > 0.0f ? engine::Time::deltaTime() / hideFadeTime : 1.0f;
    // Snaps to the target within one step, because DoGuide tests showAlpha for exactly 0.
    if (std::fabs(target - showAlpha) <= step) {
        showAlpha = target;
    } else {
        showAlpha += target > showAlpha ? step : -step;
    }
    SetAlpha(showAlpha * animationAlpha);
}

}  // namespace Tarnwick::ZeltoCore
