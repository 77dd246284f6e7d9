/*
 * Turns one frame of touch, mouse and key state into calls on the handlers of scene objects.
 * Update does work on the current system only and takes touches, then the mouse, then keys. Each
 * pointer keeps one PointerEventData in pointers_ between frames; it gets a raycast, then goes
 * through hover, press, and release or drag in that order. The press records who took it and who
 * may drag, and later steps read those records. Handlers may destroy objects or change the
 * selection, so Weak references are often read again after a delivery.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PhysicsRaycaster.h"

namespace engine::ui {

namespace {

constexpr int kMouseLeft = -1;
constexpr int kMouseRight = -2;
constexpr int kMouseMiddle = -3;
constexpr float kDoubleClickTime = 0.3f;

// Enabled event systems in enable order; the last is current.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Walks up from a and, at each step, up from b, so the first match is the nearest shared ancestor.
// A child and its parent give the parent; separate trees or a null argument give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x != nullptr; x = x->parent()) {
        for (GameObject* y = b; y != nullptr; y = y->parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& s = Systems();
    return s.empty() ? nullptr : s.back();
}

void EventSystem::OnEnable() {
    auto& s = Systems();
    // Removing first keeps a single entry per system and moves a system that is enabled again to
    // the back, where it becomes current.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

void EventSystem::OnDisable() {
    auto& s = Systems();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Nothing stays pressed or hovered through a pause of the system.
    for (auto& [id, data] : pointers_) {
        // The last hit may be of an earlier frame: release over nothing.
        data->pointerCurrentRaycast = RaycastResult{};
        // Passing true for cancelled sends up and end-drag but neither click nor drop.
        if (data->pointerPress || data->pointerDrag) ProcessRelease(*data, true);
        ClearHover(*data);
    }
    pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* data) {
    if (selecting_) {
        Log::Error("EventSystem::SetSelectedGameObject() called while a selection change is running");
        return;
    }
    if (selected != nullptr && selected->destroyed()) selected = nullptr;
    if (selected_.Get() == selected) return;
    BaseEventData local;
    local.eventSystem = this;
    BaseEventData& e = data ? *data : local;
    selecting_ = true;
    GameObject* old = selected_.Get();
    // The old object is still the current selection while its deselect handlers run, and the new
    // one is already current in its select handlers. selecting_ stays true through both, so
    // neither can start another change.
    if (old != nullptr) ExecuteEvents::Execute<IDeselectHandler>(old, e, ExecuteEvents::deselectHandler);
    selected_ = selected;
    if (selected != nullptr) ExecuteEvents::Execute<ISelectHandler>(selected, e, ExecuteEvents::selectHandler);
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> out = GraphicRaycaster::RaycastAll(screenPoint);
    for (RaycastResult& r : out) {
        if (r.canvas != nullptr) r.eventCamera = r.canvas->drawCamera();
    }
    std::vector<RaycastResult> world = Physics2DRaycaster::RaycastAll(screenPoint);
    out.insert(out.end(), world.begin(), world.end());
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Only fingers and pointer -1 go through the hover step that fills pointerEnter, so -2 and -3
    // give false here.
    return it != pointers_.end() && it->second->pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

PointerEventData& EventSystem::PointerData(int id, bool& created) {
    auto& slot = pointers_[id];
    created = slot == nullptr;
    if (created) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = id;
        slot->eventSystem = this;
    }
    return *slot;
}

void EventSystem::Raycast(PointerEventData& data) {
    const std::vector<RaycastResult> hits = RaycastAll(data.position);
    // UI hits precede world hits in the list, so a world object is taken only where no UI element
    // was hit.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Update() {
    if (current() != this) return;
    if (!firstSelectionDone_) {
        // Set even when there is nothing to select, so an object assigned to
        // firstSelectedGameObject after the first update is not picked up.
        firstSelectionDone_ = true;
        if (selected_.Get() == nullptr && firstSelectedGameObject.Get() != nullptr) {
            SetSelectedGameObject(firstSelectedGameObject.Get());
        }
    }
    if (selected_.Get() == nullptr) selected_.Reset();

    const bool touches = Input::touchCount() > 0;
    // Runs without touches too, because it also ends fingers that have vanished since the last
    // frame.
    ProcessTouches();
    if (!touches && !Input::mouseAsTouch()) ProcessMouse();
    ProcessKeys();
}

void EventSystem::ProcessTouches() {
    for (const Touch& t : Input::touches()) {
        // Negative ids belong to the mouse buttons in the same map.
        if (t.fingerId < 0) continue;
        bool created = false;
        PointerEventData& data = PointerData(t.fingerId, created);
        const bool pressed = t.phase == TouchPhase::Began;
        const bool ended = t.phase == TouchPhase::Ended;
        const bool cancelled = t.phase == TouchPhase::Canceled;
        // If finger 2 first shows up as moving, PointerData has just made an entry for it; the
        // entry is removed again, and this repeats each frame until the finger lifts.
        if (!pressed && created) {
            // A finger that went down while the system was away: not ours.
            pointers_.erase(t.fingerId);
            continue;
        }
        data.delta = pressed ? Vector2::zero() : t.deltaPosition;
        data.position = t.position;
        data.button = PointerButton::Left;
        data.scrollDelta = Vector2::zero();
        Raycast(data);
        ProcessPointer(data, pressed, ended || cancelled, cancelled);
        if (ended || cancelled) {
            // A lifted finger is over nothing, so its exits are sent before the entry goes; data
            // dangles after the erase.
            ClearHover(data);
            pointers_.erase(t.fingerId);
        }
    }
    // Fingers that vanished without an end (focus lost, a reset).
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->first >= 0 && Input::FindTouch(it->first) == nullptr) {
            it->second->pointerCurrentRaycast = RaycastResult{};
            ProcessRelease(*it->second, true);
            ClearHover(*it->second);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::ProcessMouse() {
    const Vector2 position = Input::mousePosition();
    // The left button must come first: the other two copy its raycast with at(), which throws if
    // the entry is missing, and only the left gets an entry without a press.
    static constexpr std::pair<int, int> kButtons[] = {
        {kMouseLeft, Input::kLeftButton}, {kMouseRight, Input::kRightButton}, {kMouseMiddle, Input::kMiddleButton}};
    for (const auto& [id, button] : kButtons) {
        const bool pressed = Input::GetMouseButtonDown(button);
        const bool released = Input::GetMouseButtonUp(button);
        bool created = false;
        if (id != kMouseLeft && !pressed && pointers_.find(id) == pointers_.end()) continue;
        PointerEventData& data = PointerData(id, created);
        data.delta = created ? Vector2::zero() : position - data.position;
        data.position = position;
        data.button = id == kMouseLeft    ? PointerButton::Left
                      : id == kMouseRight ? PointerButton::Right
                                          : PointerButton::Middle;
        data.scrollDelta = id == kMouseLeft ? Input::mouseScrollDelta() : Vector2::zero();
        if (id == kMouseLeft) {
            Raycast(data);
        } else {
            data.pointerCurrentRaycast = pointers_.at(kMouseLeft)->pointerCurrentRaycast;
        }
        // A release with no press of ours (pressed while touches ran) is ignored.
        const bool ours =
            data.pointerPress.Get() != nullptr || data.pointerDrag.Get() != nullptr || data.eligibleForClick;
        ProcessPointer(data, pressed, released && ours, false);
        if (id == kMouseLeft) {
            if (data.scrollDelta.x != 0.0f || data.scrollDelta.y != 0.0f) {
                GameObject* target =
                    ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject);
                ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, data, ExecuteEvents::scrollHandler);
            }
        } else if (released || !Input::GetMouseButton(button)) {
            pointers_.erase(id);
        }
    }
}

void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released, bool cancelled) {
    // Only the left mouse button hovers for the mouse.
    if (data.pointerId >= 0 || data.pointerId == kMouseLeft) {
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
    }
    if (pressed) ProcessPress(data);
    if (released) {
        ProcessRelease(data, cancelled);
        // The frame of the release sends no drag, even if the pointer moved in it.
        return;
    }
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject;
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    // Set back to true on each press; an OnInitializePotentialDrag handler can clear it below for
    // this press alone.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = data.pointerCurrentRaycast.eventCamera;
    data.used = false;

    // A press outside the selection drops it.
    if (selected_.Get() != nullptr && ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) {
        SetSelectedGameObject(nullptr, &data);
    }

    GameObject* pressHandler =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, ExecuteEvents::pointerDownHandler);
    // ProcessRelease clicks only the object in pointerPress, so an object that handles clicks but
    // not down must be recorded here to be clickable.
    if (pressHandler == nullptr) pressHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = Time::unscaledTime();
    if (pressHandler != nullptr && pressHandler == data.pointerPress.Get() && now - data.clickTime < kDoubleClickTime) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressHandler;
    data.rawPointerPress = over;

    // Looked up apart from the press: on a button inside a scrolling list, the button can take the
    // press while the list becomes the drag target.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    data.pointerDrag = drag;
    if (drag != nullptr) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data, ExecuteEvents::initializePotentialDrag);
    }
}

void EventSystem::ProcessRelease(PointerEventData& data, bool cancelled) {
    GameObject* over = data.pointerCurrentRaycast.gameObject;
    GameObject* press = data.pointerPress.Get();
    if (press != nullptr) ExecuteEvents::Execute<IPointerUpHandler>(press, data, ExecuteEvents::pointerUpHandler);

    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* drag = data.pointerDrag.Get();
    // The release must resolve to the very object that took the press: if a child took the down
    // event and only its parent handles clicks, no click follows. ProcessDrag clears
    // eligibleForClick, which leads a finished drag to the drop branch.
    if (!cancelled && press != nullptr && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press, data, ExecuteEvents::pointerClickHandler);
    } else if (!cancelled && drag != nullptr && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, ExecuteEvents::dropHandler);
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();

    // Read again, since a drop handler may have destroyed the dragged object. End-drag goes to
    // cancelled drags too, and dragging and pointerDrag are cleared only afterwards, so the
    // handler can still read them.
    drag = data.pointerDrag.Get();
    if (drag != nullptr && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, data, ExecuteEvents::endDragHandler);
    }
    data.dragging = false;
    data.pointerDrag.Reset();
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr) return;
    const bool moving = data.delta.x != 0.0f || data.delta.y != 0.0f;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = std::max(pixelDragThreshold, 0.0f);
        // Comparing squares avoids a square root. With a threshold of 10, a move of (6, 7) gives
        // 85 < 100 and waits, while (6, 8) gives 100 and starts the drag. The clamp above matters
        // because -5 squared would act like 5.
        if (data.useDragThreshold && moved.sqrMagnitude() < threshold * threshold) return;
        if (!data.useDragThreshold && !moving) return;
        // dragging is still false inside OnBeginDrag, and the same frame goes on to send the first
        // OnDrag below.
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, ExecuteEvents::beginDragHandler);
        data.dragging = true;
        // A drag is not a tap: its release clicks nothing.
        data.eligibleForClick = false;
    } else if (!moving) {
        return;
    }
    drag = data.pointerDrag.Get();
    if (drag == nullptr) return;
    // A drag taken by another object than the press ends the press.
    GameObject* press = data.pointerPress.Get();
    // For a button in a scrolling list, the button gets its up now and the list scrolls on; an
    // object that took both press and drag keeps the press until release.
    if (press != nullptr && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, ExecuteEvents::pointerUpHandler);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(drag, data, ExecuteEvents::dragHandler);
}

void EventSystem::ClearHover(PointerEventData& data) {
    // The list is moved out first, so handlers that change data.hovered do not disturb the loop;
    // clear() follows because a moved-from vector has an unspecified state.
    std::vector<Weak<GameObject>> hovered = std::move(data.hovered);
    data.hovered.clear();
    for (const Weak<GameObject>& h : hovered) {
        if (GameObject* g = h.Get())
            ExecuteEvents::Execute<IPointerExitHandler>(g, data, ExecuteEvents::pointerExitHandler);
    }
    data.pointerEnter.Reset();
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newTarget) {
    if (newTarget != nullptr && newTarget->destroyed()) newTarget = nullptr;
    GameObject* old = data.pointerEnter.Get();
    // When the old target has died, the survivors in hovered get their exits here and the whole
    // new chain is entered afresh, shared ancestors included.
    if (newTarget == nullptr || old == nullptr) {
        ClearHover(data);
        if (newTarget == nullptr) return;
        old = nullptr;
    }
    if (old == newTarget) return;
    // From an icon in button A to button B in the same panel, the panel is root: icon and A get
    // exits, B an enter, the panel nothing. From a child to its parent, the child exits and
    // nothing is entered.
    GameObject* root = old ? CommonRoot(old, newTarget) : nullptr;
    // Exits from the old target up to the shared ancestor.
    if (old != nullptr) {
        for (GameObject* g = old; g != nullptr && g != root; g = g->parent()) {
            auto it = std::find(data.hovered.begin(), data.hovered.end(), Weak<GameObject>(g));
            if (it != data.hovered.end()) data.hovered.erase(it);
            ExecuteEvents::Execute<IPointerExitHandler>(g, data, ExecuteEvents::pointerExitHandler);
        }
    }
    data.pointerEnter = newTarget;
    data.enterEventCamera = data.pointerCurrentRaycast.eventCamera;
    for (GameObject* g = newTarget; g != nullptr && g != root; g = g->parent()) {
        if (g->destroyed()) break;
        data.hovered.push_back(g);
        ExecuteEvents::Execute<IPointerEnterHandler>(g, data, ExecuteEvents::pointerEnterHandler);
    }
}

void EventSystem::ProcessKeys() {
    GameObject* selected = selected_.Get();
    if (selected == nullptr) return;
    BaseEventData update;
    update.eventSystem = this;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, update, ExecuteEvents::updateSelectedHandler);
    if (update.used || !sendNavigationEvents) return;

    // Read again after each delivery, because a handler may move the selection: if OnMove selects
    // another button and Return goes down in the same frame, the new button gets the submit.
    selected = selected_.Get();
    if (selected == nullptr) return;
    MoveDirection dir = MoveDirection::None;
    // One direction per frame: with several down at once, left wins, then right, up and down.
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetControllerButtonDown(ControllerButton::DpadLeft)) {
        dir = MoveDirection::Left;
    } else if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetControllerButtonDown(ControllerButton::DpadRight)) {
        dir = MoveDirection::Right;
    } else if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetControllerButtonDown(ControllerButton::DpadUp)) {
        dir = MoveDirection::Up;
    } else if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetControllerButtonDown(ControllerButton::DpadDown)) {
        dir = MoveDirection::Down;
    }
    if (dir != MoveDirection::None) {
        AxisEventData axis;
        axis.eventSystem = this;
        axis.moveDir = dir;
        axis.moveVector = dir == MoveDirection::Left    ? Vector2(-1, 0)
                          : dir == MoveDirection::Right ? Vector2(1, 0)
                          : dir == MoveDirection::Up    ? Vector2(0, 1)
                                                        : Vector2(0, -1);
        ExecuteEvents::Execute<IMoveHandler>(selected, axis, ExecuteEvents::moveHandler);
    }
    selected = selected_.Get();
    if (selected == nullptr) return;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetControllerButtonDown(ControllerButton::A)) {
        BaseEventData e;
        e.eventSystem = this;
        ExecuteEvents::Execute<ISubmitHandler>(selected, e, ExecuteEvents::submitHandler);
    }
    selected = selected_.Get();
    if (selected == nullptr) return;
    if (Input::GetControllerButtonDown(ControllerButton::B)) {
        BaseEventData e;
        e.eventSystem = this;
        ExecuteEvents::Execute<ICancelHandler>(selected, e, ExecuteEvents::cancelHandler);
    }
}

}  // namespace engine::ui
