/*
 * Changes a toggle's value and carries each change to its check graphic, its group and its
 * listeners. Clicks, submits and both setters end in Set, the one place that writes the value, and
 * the group calls Set too when it turns members off. Membership follows enabling: the toggle
 * registers in OnEnable and unregisters in OnDisable, while group_ keeps the link so that it can
 * rejoin.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

// The group stores plain pointers, so the toggle has to leave its list before it goes away.
Toggle::~Toggle() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group != nullptr && isActiveAndEnabled()) group->RegisterToggle(this);
    // Joining a group while on turns the group's others off.
    if (group != nullptr && isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    const bool grouped = g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !on && !g->allowSwitchOff) {
        // The last one on stays on.
        bool otherOn = false;
        // isOn_ is still true here, so this toggle is in the list itself and has to be left out of
        // the count.
        for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    // The value is stored before anyone is told, so the group finds this toggle on when it turns
    // the others off. Those raise their events before this one does.
    isOn_ = on;
    ShowGraphic();
    if (grouped && on) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData& /*e*/) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::Start() {
    Selectable::Start();
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

}  // namespace engine::ui
