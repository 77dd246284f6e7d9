/*
 * Tracks pointer, selection and interactable flags, reduces them to one visual state and shows it
 * as a tint or a sprite. The event handlers change a flag and call EvaluateAndTransition, which
 * acts only when the state differs from the one shown or an instant change is asked for. Update
 * repeats that check and advances a running color fade. Enabled controls are also kept in a shared
 * list, which directional navigation searches for the next control to select.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Holds plain pointers without owning them. OnEnable adds a control; OnDisable and the destructor
// take it out, so no entry outlives its object.
std::vector<Selectable*>& Enabled() {
    static std::vector<Selectable*> list;
    return list;
}

void Unlist(Selectable* s) {
    auto& l = Enabled();
    l.erase(std::remove(l.begin(), l.end(), s), l.end());
}

}  // namespace

Selectable::~Selectable() {
    Unlist(this);
}

// Returns a copy, so callers may enable or disable controls while going through the result.
std::vector<Selectable*> Selectable::allSelectables() {
    std::vector<Selectable*> out;
    for (Selectable* s : Enabled()) {
        if (!s->destroyed() && s->isActiveAndEnabled()) out.push_back(s);
    }
    return out;
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) {
        EventSystem* es = EventSystem::current();
        // A control that can no longer be used gives up the selection before its new look is
        // worked out.
        if (es != nullptr && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::IsInteractable(gameObject());
}

// The order of the tests is the priority: a control both selected and hovered shows Selected, and
// a disabled one ignores the rest. Pressed lasts until the button is released, even if the pointer
// has left.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A request made while the event system is already changing the selection is dropped, not
    // queued.
    if (es == nullptr || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
    if (targetGraphic.Get() == nullptr) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Removing first keeps a control from being listed twice.
    Unlist(this);
    Enabled().push_back(this);
    EventSystem* es = EventSystem::current();
    // OnDisable cleared the flag, so it is read back from the event system for an object that is
    // already selected.
    hasSelection_ = es != nullptr && es->currentSelectedGameObject() == gameObject();
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    Unlist(this);
    pointerDown_ = false;
    pointerInside_ = false;
    hasSelection_ = false;
    fading_ = false;
    // Shows the normal look while it is away.
    DoStateTransition(SelectionState::Normal, true);
    // The look shown no longer follows from the state, so the next evaluation must apply it
    // afresh.
    shownValid_ = false;
}

void Selectable::Update() {
    // Canvas groups above may have changed.
    EvaluateAndTransition(false);
    // A fade runs from the frame after the one that started it.
    if (!fading_ || fadeStartFrame_ == Time::frameCount()) return;
    Graphic* g = targetGraphic.Get();
    if (g == nullptr) {
        fading_ = false;
        return;
    }
    // Unscaled time lets fades finish while the game is paused.
    fadeElapsed_ += Time::unscaledDeltaTime();
    // Capped at 1 so the fade ends exactly on its target color; with a duration of 0.1, 0.05
    // seconds gives 0.5.
    const float t = fadeDuration_ > 0.0f ? std::min(fadeElapsed_ / fadeDuration_, 1.0f) : 1.0f;
    g->SetMaterialColor("_Color", Color::Lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1.0f) fading_ = false;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    const SelectionState state = currentSelectionState();
    // Makes the check in each Update cheap and keeps a running fade from being restarted by
    // repeated events.
    if (shownValid_ && state == shown_ && !instant) return;
    shown_ = state;
    shownValid_ = true;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* g = targetGraphic.Get();
    if (g == nullptr) return;
    switch (transition) {
        case Transition::ColorTint: {
            Color c = colors.normalColor;
            switch (state) {
                case SelectionState::Normal:
                    c = colors.normalColor;
                    break;
                case SelectionState::Highlighted:
                    c = colors.highlightedColor;
                    break;
                case SelectionState::Pressed:
                    c = colors.pressedColor;
                    break;
                case SelectionState::Selected:
                    c = colors.selectedColor;
                    break;
                case SelectionState::Disabled:
                    c = colors.disabledColor;
                    break;
            }
            // An inactive control takes its color at once and leaves no fade pending.
            StartColorTween(c * colors.colorMultiplier, instant || !isActiveAndEnabled());
            break;
        }
        case Transition::SpriteSwap: {
            auto* image = dynamic_cast<Image*>(g);
            if (image == nullptr) break;
            // The image's own sprite is remembered at the first transition, before any swap. A
            // sprite assigned to the image afterwards is replaced by this one or a state sprite at
            // the next transition.
            if (!normalSpriteKnown_) {
                normalSprite_ = image->sprite;
                normalSpriteKnown_ = true;
            }
            std::shared_ptr<Sprite> sprite;
            switch (state) {
                case SelectionState::Normal:
                    break;
                case SelectionState::Highlighted:
                    sprite = spriteState.highlightedSprite;
                    break;
                case SelectionState::Pressed:
                    sprite = spriteState.pressedSprite;
                    break;
                case SelectionState::Selected:
                    sprite = spriteState.selectedSprite;
                    break;
                case SelectionState::Disabled:
                    sprite = spriteState.disabledSprite;
                    break;
            }
            // Normal, and any state without a sprite of its own, falls back to the remembered one.
            image->sprite = sprite ? sprite : normalSprite_;
            break;
        }
        case Transition::None:
            break;
    }
}

void Selectable::StartColorTween(Color target, bool instant) {
    Graphic* g = targetGraphic.Get();
    if (g == nullptr) return;
    if (instant || colors.fadeDuration <= 0.0f) {
        fading_ = false;
        g->SetMaterialColor("_Color", target);
        return;
    }
    // Starts from the color on display, so a change of state in the middle of a fade continues
    // without a jump.
    fadeFrom_ = g->GetMaterialColor("_Color");
    fadeTo_ = target;
    fadeElapsed_ = 0.0f;
    // Copied, so editing the color settings does not disturb a fade under way.
    fadeDuration_ = colors.fadeDuration;
    fadeStartFrame_ = Time::frameCount();
    fading_ = true;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Selecting comes before the pressed flag is set, so any selection callback is evaluated first
    // and the pressed look comes last.
    if (IsInteractable()) Select();
    // Recorded even when the control is not interactable; should it become so while the button is
    // held, it shows Pressed.
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*e*/) {
    // Hover is tracked on disabled controls too, so the right look appears once they are enabled
    // again.
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData& /*e*/) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData& /*e*/) {
    hasSelection_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData& /*e*/) {
    hasSelection_ = false;
    EvaluateAndTransition(false);
}

Vector2 Selectable::ScreenCenter() const {
    Vector3 world = transform()->position();
    // The centre of the rectangle is used because the transform's position is at the pivot, which
    // may lie on an edge.
    if (RectTransform* rt = rectTransform()) world = rt->TransformPoint(Vector3(rt->rect().center()));
    if (Canvas* c = GetComponentInParent<Canvas>()) return c->WorldToScreenPoint(world);
    return world.xy();
}

Selectable* Selectable::FindSelectable(Vector2 direction) const {
    const Vector2 dir = direction.normalized();
    // Without a direction there is nothing to rank.
    if (dir.sqrMagnitude() == 0.0f) return nullptr;
    const Vector2 from = ScreenCenter();
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : allSelectables()) {
        if (s == this || !s->IsInteractable()) continue;
        const Vector2 to = s->ScreenCenter() - from;
        const float along = Vector2::Dot(dir, to);
        // Drops controls behind or exactly sideways, and any at the same point, which would make
        // the division below 0 by 0.
        if (along <= 0.0f) continue;
        // Favours controls straight ahead and near.
        const float score = along / to.sqrMagnitude();
        // Going right, a control at (100, 0) scores 0.01 and one at (60, 60) about 0.0083, so the
        // straight one wins though it is farther away. On a tie the one enabled earlier stays.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

void Selectable::OnMove(AxisEventData& e) {
    Vector2 dir;
    switch (e.moveDir) {
        case MoveDirection::Left:
            dir = Vector2(-1, 0);
            break;
        case MoveDirection::Right:
            dir = Vector2(1, 0);
            break;
        case MoveDirection::Up:
            dir = Vector2(0, 1);
            break;
        case MoveDirection::Down:
            dir = Vector2(0, -1);
            break;
        case MoveDirection::None:
            return;
    }
    // The event is used up only when there is a control to move to; otherwise it is left unused.
    if (Selectable* next = FindSelectable(dir)) {
        next->Select();
        e.Use();
    }
}

}  // namespace engine::ui
