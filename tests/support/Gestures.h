#pragma once
// A press, a drag step and a release at screen pixels, handed straight to one
// target's pointer handlers (no raycast), as the board tests play them.

#include "engine/ui/EventData.h"

namespace testsupport {

inline void Press(engine::ui::IPointerDownHandler& target, engine::Vector2 screen) {
    engine::ui::PointerEventData e;
    e.position = e.pressPosition = screen;
    target.OnPointerDown(e);
}

inline void DragTo(engine::ui::IDragHandler& target, engine::Vector2 screen) {
    engine::ui::PointerEventData e;
    e.position = screen;
    target.OnDrag(e);
}

inline void Release(engine::ui::IPointerUpHandler& target, engine::Vector2 screen) {
    engine::ui::PointerEventData e;
    e.position = screen;
    target.OnPointerUp(e);
}

}  // namespace testsupport
