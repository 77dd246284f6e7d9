#pragma once
// The current UI event system: a component on a scene object that, every
// frame before the other components' updates (after the canvases have sized
// themselves), turns the frame's Input into UI events.
//
// Pointers: the left, right and middle mouse buttons are pointers -1, -2 and
// -3 (they share the mouse's position; only -1 hovers and scrolls), each
// finger is its own pointer (its finger id), so two fingers drag two things
// at once. The mouse is not read in a frame with touches (or while the mouse
// makes touches itself). For each pointer:
//   - enter / exit as the front-most hit changes, to the hit object and its
//     ancestors up to the one shared with the previous hit;
//   - down to the nearest handler from the hit up; a press outside the
//     selected object's selection handler clears the selection;
//   - potential-drag at the press to the nearest drag handler, begin-drag
//     once the pointer has moved pixelDragThreshold pixels from the press,
//     then drag every frame it moves;
//   - up to the object that took the press (at once when a drag begins on
//     another object); click when released over the same click handler
//     that took it, unless a drag began or the touch was cancelled; after
//     a drag, drop to the nearest drop handler under the pointer, then
//     end-drag to the dragged object;
//   - scroll (mouse wheel) to the nearest scroll handler under the pointer.
// Keys for the selected object: update-selected each frame (a handler that
// Use()s it keeps the keys for itself), then move (arrow keys, controller
// d-pad), submit (Return, controller A) and cancel (controller B). Escape is
// left alone: it is the game's back key.
//
// Hits: the UI first (GraphicRaycaster::RaycastAll: front-most first; canvas
// groups' interactable and raycast blocking respected there), then world
// objects with 2D colliders (Physics2DRaycaster), front-most first.
//
// Several event systems may exist; the one enabled last is current, and
// when it is disabled the one enabled before it takes over.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine::ui {

class EventSystem : public Component {
public:
    // Pixels a pointer must move from its press before a drag begins.
    float pixelDragThreshold = 10.0f;
    // Whether keys reach the selected object (move, submit, cancel).
    bool sendNavigationEvents = true;
    // The object selected when the system first updates (if nothing is).
    Weak<GameObject> firstSelectedGameObject;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the selected object and selects `selected` (null: none),
    // with deselect and select events. Refused (logged) while a selection
    // change is running.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* data = nullptr);
    bool alreadySelecting() const { return selecting_; }

    // Every hit under the screen point, front-most first: UI, then world.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // True when the pointer (see above; -1 the mouse) is over an object that
    // takes pointer events: a UI element or a world object with a collider.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The state of a pointer seen this frame or held; null for others.
    const PointerEventData* GetPointerEventData(int pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // After the canvases (-10000), before everything else.
    int ExecutionOrder() const override { return -9000; }

private:
    PointerEventData& PointerData(int id, bool& created);
    void ProcessTouches();
    void ProcessMouse();
    void ProcessPointer(PointerEventData& data, bool pressed, bool released, bool cancelled);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool cancelled);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newTarget);
    void ClearHover(PointerEventData& data);
    void ProcessKeys();
    void Raycast(PointerEventData& data);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    Weak<GameObject> selected_;
    bool selecting_ = false;
    bool firstSelectionDone_ = false;
};

}  // namespace engine::ui
