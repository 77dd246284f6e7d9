#pragma once
// Delivering one event to the handlers of an object. An event function says
// how a handler interface takes the event:
//
//   ExecuteEvents::Execute(button, data, ExecuteEvents::pointerClickHandler);
//
// Execute hands the event to every active and enabled component of the
// target that implements the handler, in the order the object lists them;
// ExecuteHierarchy to the target's own handlers, else to those of its
// nearest ancestor that has some. Event functions for pointer and axis
// events check the data's type and skip (with a logged error) data of
// another kind. A handler may destroy objects while it runs: the delivery
// skips components that died meanwhile.

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventData.h"

namespace engine::ui {

template <typename T>
using EventFunction = void (*)(T& handler, BaseEventData& data);

class ExecuteEvents {
public:
    template <typename T>
    static bool Execute(GameObject* target, BaseEventData& data, EventFunction<T> function) {
        if (target == nullptr || target->destroyed() || function == nullptr) return false;
        const std::vector<T*> handlers = HandlersOn<T>(target);
        for (T* handler : handlers) {
            const auto* component = dynamic_cast<const Component*>(handler);
            if (component != nullptr && (component->destroyed() || !component->isActiveAndEnabled())) continue;
            function(*handler, data);
        }
        return !handlers.empty();
    }
    // Delivers to the nearest object from `root` up that handles T; returns
    // that object, or null when none does.
    template <typename T>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, EventFunction<T> function) {
        GameObject* handler = GetEventHandler<T>(root);
        if (handler != nullptr) Execute<T>(handler, data, function);
        return handler;
    }
    // The object itself or its nearest ancestor with an active, enabled
    // handler of T; null when there is none.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* g = root; g != nullptr; g = g->parent()) {
            if (CanHandleEvent<T>(g)) return g;
        }
        return nullptr;
    }
    template <typename T>
    static bool CanHandleEvent(GameObject* object) {
        return object != nullptr && !object->destroyed() && !HandlersOn<T>(object).empty();
    }

    // Event functions of the engine's handler interfaces.
    static void pointerEnterHandler(IPointerEnterHandler& h, BaseEventData& d);
    static void pointerExitHandler(IPointerExitHandler& h, BaseEventData& d);
    static void pointerDownHandler(IPointerDownHandler& h, BaseEventData& d);
    static void pointerUpHandler(IPointerUpHandler& h, BaseEventData& d);
    static void pointerClickHandler(IPointerClickHandler& h, BaseEventData& d);
    static void initializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d);
    static void beginDragHandler(IBeginDragHandler& h, BaseEventData& d);
    static void dragHandler(IDragHandler& h, BaseEventData& d);
    static void endDragHandler(IEndDragHandler& h, BaseEventData& d);
    static void dropHandler(IDropHandler& h, BaseEventData& d);
    static void scrollHandler(IScrollHandler& h, BaseEventData& d);
    static void selectHandler(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
    static void deselectHandler(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
    static void updateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
    static void moveHandler(IMoveHandler& h, BaseEventData& d);
    static void submitHandler(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
    static void cancelHandler(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

    // The data as its real kind, or null (with a logged error naming
    // `function`) when it is of another kind.
    static PointerEventData* AsPointer(BaseEventData& data, const char* function);
    static AxisEventData* AsAxis(BaseEventData& data, const char* function);

private:
    template <typename T>
    static std::vector<T*> HandlersOn(GameObject* object) {
        std::vector<T*> out;
        for (Component* c : object->GetAllComponents()) {
            if (c->destroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<T*>(c)) out.push_back(h);
        }
        return out;
    }
};

}  // namespace engine::ui
