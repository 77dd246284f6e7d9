#pragma once
// What the event system hands to the objects a pointer, the keyboard or a
// controller reaches, and the handler interfaces a component implements to
// receive them. A component takes an event by deriving from the handler
// (for example `class Button : public Selectable, public IPointerClickHandler`);
// the event system finds the first component on the target object, or its
// nearest ancestor, that handles that event.
//
// Event data is owned by the event system and lives for one pointer gesture;
// handlers borrow it for the call and must not keep the reference.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Weak.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
class GameObject;
class Camera;
}  // namespace engine

namespace engine::ui {

class EventSystem;

struct BaseEventData {
    virtual ~BaseEventData() = default;
    // A handler that consumed the event says so; the sender may stop there.
    void Use() { used = true; }
    bool used = false;
    EventSystem* eventSystem = nullptr;
};

enum class PointerButton { Left, Right, Middle };

struct PointerEventData : BaseEventData {
    // -1 the left mouse button, -2 right, -3 middle; fingers 0 and up.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;        // screen pixels, origin bottom-left
    Vector2 delta;           // movement since the last frame
    Vector2 pressPosition;   // where the press began
    Vector2 scrollDelta;     // wheel steps of this frame (y away from the user)
    float clickTime = 0.0f;  // unscaled time of the last click
    int clickCount = 0;      // clicks in quick succession
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    // What the pointer is over now, what took the press, and what is dragged.
    Weak<GameObject> pointerEnter;
    Weak<GameObject> pointerPress;
    Weak<GameObject> rawPointerPress;
    Weak<GameObject> pointerDrag;
    // The objects that had pointer-enter and wait for their exit: the
    // entered object and its ancestors up to where the hover began.
    std::vector<Weak<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The camera of the canvas (or world object) hit by the press; null for
    // overlay canvases, where screen and canvas points agree.
    Camera* pressEventCamera = nullptr;
    Camera* enterEventCamera = nullptr;
};

enum class MoveDirection { None, Left, Up, Right, Down };

struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector;
};

// Pointer handlers.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Called once the press is known to be a possible drag (before the threshold).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

// Selection and navigation handlers.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& e) = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& e) = 0;
};
struct IUpdateSelectedHandler {
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& e) = 0;
};
struct IMoveHandler {
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& e) = 0;
};
struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& e) = 0;
};
struct ICancelHandler {
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& e) = 0;
};

}  // namespace engine::ui
