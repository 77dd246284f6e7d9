/*
 * Keeps a list of registered toggles and switches them through Toggle::Set, so graphics and events
 * follow. A toggle that goes on calls NotifyToggleOn, while EnsureValidState repairs the group as
 * a whole when it is enabled or started.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

ToggleGroup::~ToggleGroup() = default;

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_) {
        if (t->isOn() && !t->destroyed() && t->isActiveAndEnabled()) out.push_back(t);
    }
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Set refuses to turn off the last active toggle while switching off is disallowed, so the
    // flag is raised for the loop and then put back.
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->Set(false, sendCallback);
    allowSwitchOff = keep;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle == nullptr) return;
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // The loop runs over a copy because a listener may add or remove members, which would
    // invalidate iterators into toggles_.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t != toggle && t->isOn()) t->Set(false, sendCallback);
    }
}

void ToggleGroup::EnsureValidState() {
    if (!isActiveAndEnabled()) return;
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        // With several on, the one registered first stays on.
        NotifyToggleOn(on.front());
    } else if (on.empty() && !allowSwitchOff && !toggles_.empty()) {
        for (Toggle* t : toggles_) {
            if (t->isActiveAndEnabled()) {
                t->SetIsOn(true);
                // Leaving at once also means the loop never resumes on a list that a listener has
                // just changed.
                break;
            }
        }
    }
}

void ToggleGroup::Start() {
    // Members register from their own OnEnable, which may come after the group's, so the state is
    // checked again here.
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

}  // namespace engine::ui
