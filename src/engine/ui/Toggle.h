#pragma once
// An on/off control: a click or submit flips isOn; `graphic` is shown while
// it is on. In a ToggleGroup at most one member is on (see there).
// onValueChanged is raised with the new value whenever isOn changes (not by
// SetIsOnWithoutNotify).

#include "engine/core/Event.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Weak<Graphic> graphic;  // the check mark
    Event<bool> onValueChanged;

    ~Toggle() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    // Joins `group` (null: leaves its group).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

protected:
    void OnEnable() override;
    // A check mark assigned after the toggle was enabled follows isOn from the first frame.
    void Start() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void InternalToggle();
    void ShowGraphic();

    bool isOn_ = false;
    Weak<ToggleGroup> group_;
};

}  // namespace engine::ui
