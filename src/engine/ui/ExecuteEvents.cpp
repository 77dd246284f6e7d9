/*
 * Supplies the event functions that need more than the base event data. Each one receives a
 * BaseEventData, casts it to the pointer or axis kind through AsPointer or AsAxis, and calls the
 * handler's method only if the cast succeeds.
 */
#include "engine/ui/ExecuteEvents.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::ui {

// The cast is checked at run time, which works because BaseEventData has a virtual destructor; on
// a mismatch the caller gets null and must not deliver.
PointerEventData* ExecuteEvents::AsPointer(BaseEventData& data, const char* function) {
    auto* p = dynamic_cast<PointerEventData*>(&data);
    if (p == nullptr) Log::Error(std::string("ExecuteEvents::") + function + "() needs pointer event data");
    return p;
}

AxisEventData* ExecuteEvents::AsAxis(BaseEventData& data, const char* function) {
    auto* a = dynamic_cast<AxisEventData*>(&data);
    if (a == nullptr) Log::Error(std::string("ExecuteEvents::") + function + "() needs axis event data");
    return a;
}

// The preprocessor turns #NAME into text, so the log says which event function got the wrong data.
#define ZELTO_POINTER_FUNCTION(NAME, IFACE, CALL)          \
    void ExecuteEvents::NAME(IFACE& h, BaseEventData& d) { \
        if (auto* p = AsPointer(d, #NAME)) h.CALL(*p);     \
    }

ZELTO_POINTER_FUNCTION(pointerEnterHandler, IPointerEnterHandler, OnPointerEnter)
ZELTO_POINTER_FUNCTION(pointerExitHandler, IPointerExitHandler, OnPointerExit)
ZELTO_POINTER_FUNCTION(pointerDownHandler, IPointerDownHandler, OnPointerDown)
ZELTO_POINTER_FUNCTION(pointerUpHandler, IPointerUpHandler, OnPointerUp)
ZELTO_POINTER_FUNCTION(pointerClickHandler, IPointerClickHandler, OnPointerClick)
ZELTO_POINTER_FUNCTION(initializePotentialDrag, IInitializePotentialDragHandler, OnInitializePotentialDrag)
ZELTO_POINTER_FUNCTION(beginDragHandler, IBeginDragHandler, OnBeginDrag)
ZELTO_POINTER_FUNCTION(dragHandler, IDragHandler, OnDrag)
ZELTO_POINTER_FUNCTION(endDragHandler, IEndDragHandler, OnEndDrag)
ZELTO_POINTER_FUNCTION(dropHandler, IDropHandler, OnDrop)
ZELTO_POINTER_FUNCTION(scrollHandler, IScrollHandler, OnScroll)

#undef ZELTO_POINTER_FUNCTION

void ExecuteEvents::moveHandler(IMoveHandler& h, BaseEventData& d) {
    if (auto* a = AsAxis(d, "moveHandler")) h.OnMove(*a);
}

}  // namespace engine::ui
