#pragma once
// A push button: onClick is raised by a click (a press and release over it)
// and by submit (the keyboard's Return or a controller's confirm while it is
// selected), only while it is active and interactable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

private:
    void Press();
};

}  // namespace engine::ui
