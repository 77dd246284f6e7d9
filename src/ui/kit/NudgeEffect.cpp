/*
 * Turns nudge events into a small offset of one pivot object that carries the control's children.
 * OnNudge and OnDeselect only set the target; LateUpdate eases the current nudge towards it and
 * writes the pivot's position, so events cause no movement themselves. Awake has to build the
 * pivot first, as LateUpdate does nothing without it.
 */
#include "ui/kit/NudgeEffect.h"

#include "config/AppConfig.h"
#include "engine/core/Time.h"
#include "ui/kit/NudgeEventData.h"

namespace zelto::inline ui {

using engine::Vector2;
using engine::ui::RectTransform;

namespace {
bool IsZero(Vector2 v) {
    return v.x == 0 && v.y == 0;
}
}  // namespace

void NudgeEffect::Awake() {
    originalAnchorPosition = Vector2(0, 0);
    engine::GameObject* go = engine::GameObject::Create<RectTransform>("NudgeOffset", gameObject());
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetLocalScale(engine::Vector3(1, 1, 1));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    go->SetAsFirstSibling();
    // The list is taken after the pivot became first sibling, so index 0 is the pivot and the loop
    // stops before it. Going backwards while putting each child first keeps their order: for A, B,
    // first B moves, then A goes in front of it.
    const std::vector<engine::GameObject*> children = gameObject()->children();
    for (std::size_t i = children.size(); i-- > 1;) {
        children[i]->SetParent(go, true);
        children[i]->SetAsFirstSibling();
    }
    pivot = rt;
}

void NudgeEffect::OnNudge(const NudgeEventData& nudge) {
    const float length = nudge.value.magnitude();
    // A nudge of almost no length gets a zero direction instead of a division by zero. Otherwise
    // (0.3, 0.4) has length 0.5 and direction (0.6, 0.8), which the curve's value at 0.5 then
    // scales.
    const Vector2 direction = length > 1e-5f ? Vector2(nudge.value.x / length, nudge.value.y / length) : Vector2(0, 0);
    const float amount = AppConfig::Get().nudgeCurve.Evaluate(length);
    targetNudge = Vector2(horizontal ? direction.x * amount : 0, vertical ? direction.y * amount : 0);
}

void NudgeEffect::OnDeselect(engine::ui::BaseEventData& /*e*/) {
    targetNudge = Vector2(0, 0);
}

void NudgeEffect::OnSelect(engine::ui::BaseEventData& /*e*/) {}

void NudgeEffect::LateUpdate() {
    RectTransform* p = pivot.Get();
    if (!p) return;
    if (useDebugNudge) targetNudge = debugNudge;
    const bool wasMoving = !IsZero(currentNudge);
    // Something else has moved the content: wait until it is back.
    if (!wasMoving && !IsZero(targetNudge) && !IsZero(p->anchoredPosition())) return;

    const AppConfig& config = AppConfig::Get();
    const float smoothing = IsZero(targetNudge) ? config.nudgeCentreSmoothing : config.nudgeActiveSmoothing;
    if (smoothing > 0) {
        engine::Vector3 velocity(nudgeVelocity.x, nudgeVelocity.y, 0);
        const engine::Vector3 next = engine::Vector3::SmoothDamp(engine::Vector3(currentNudge.x, currentNudge.y, 0),
                                                                 engine::Vector3(targetNudge.x, targetNudge.y, 0),
                                                                 velocity, smoothing, engine::Time::deltaTime());
        currentNudge = Vector2(next.x, next.y);
        nudgeVelocity = Vector2(velocity.x, velocity.y);
    } else {
        currentNudge = targetNudge;
    }

    const bool moving = !IsZero(currentNudge);
    // The rest position is taken once, on the frame movement starts; taking it again while moving
    // would add the offset to itself.
    if (!wasMoving && moving) originalAnchorPosition = p->anchoredPosition();
    if (wasMoving && !moving) p->SetAnchoredPosition(originalAnchorPosition);
    if (moving) {
        p->SetAnchoredPosition(Vector2(originalAnchorPosition.x + currentNudge.x * config.nudgeDistance.x,
                                       originalAnchorPosition.y + currentNudge.y * config.nudgeDistance.y));
    }
}

// Puts the content back at once, since a disabled component gets no further LateUpdate to ease it
// home.
void NudgeEffect::OnDisable() {
    if (!IsZero(currentNudge)) {
        if (RectTransform* p = pivot.Get()) p->SetAnchoredPosition(originalAnchorPosition);
        currentNudge = Vector2(0, 0);
    }
    nudgeVelocity = Vector2(0, 0);
    targetNudge = Vector2(0, 0);
}

}  // namespace zelto::inline ui
