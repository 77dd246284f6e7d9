/*
 * Provides the base class, the journal and the input helpers that the event tests share. Input
 * injected through the helpers is processed by engine.Step, the event system calls the handlers of
 * the objects hit, and a Recorder on such an object appends to the Journal. Tests read the entries
 * in order with Take, which also empties the list. The helpers step the engine themselves, so
 * frames pass during each call.
 */
#pragma once
// A screen of 540 x 960 with an overlay canvas at one canvas unit per pixel,
// a current event system, and a recorder component that notes every event it
// gets as "object:Event".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace uievents {

using namespace engine;
using engine::ui::BaseEventData;
using engine::ui::PointerEventData;

// An inline function has one static list for the whole program, so recorders and tests in
// different source files share it. It persists between tests and has to be cleared.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The handlers only write to the journal and leave the event data as it is.
class Recorder : public Component,
                 public ui::IPointerEnterHandler,
                 public ui::IPointerExitHandler,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler,
                 public ui::IPointerClickHandler,
                 public ui::IInitializePotentialDragHandler,
                 public ui::IBeginDragHandler,
                 public ui::IDragHandler,
                 public ui::IEndDragHandler,
                 public ui::IDropHandler,
                 public ui::IScrollHandler,
                 public ui::ISelectHandler,
                 public ui::IDeselectHandler,
                 public ui::ISubmitHandler,
                 public ui::ICancelHandler {
public:
    // One entry per OnDrag call, in order, because the journal does not hold the distances.
    std::vector<Vector2> dragDeltas;

    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData& e) override { Note("Down" + Id(e)); }
    void OnPointerUp(PointerEventData& e) override { Note("Up" + Id(e)); }
    void OnPointerClick(PointerEventData& e) override { Note("Click" + Id(e)); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Note("Potential" + Id(e)); }
    void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag" + Id(e)); }
    void OnDrag(PointerEventData& e) override {
        Note("Drag" + Id(e));
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData& e) override { Note("EndDrag" + Id(e)); }
    void OnDrop(PointerEventData& e) override { Note("Drop" + Id(e)); }
    // The cast drops the fraction, so a scroll of -1.0 is noted as "Scroll-1".
    void OnScroll(PointerEventData& e) override { Note("Scroll" + std::to_string(static_cast<int>(e.scrollDelta.y))); }
    void OnSelect(BaseEventData&) override { Note("Select"); }
    void OnDeselect(BaseEventData&) override { Note("Deselect"); }
    void OnSubmit(BaseEventData&) override { Note("Submit"); }
    void OnCancel(BaseEventData&) override { Note("Cancel"); }

private:
    // Fingers are named, the mouse is not.
    static std::string Id(const PointerEventData& e) {
        // Finger 0 gives "Down#0", while a negative id gives plain "Down".
        return e.pointerId >= 0 ? "#" + std::to_string(e.pointerId) : std::string();
    }
    void Note(const std::string& what) { Journal().push_back(gameObject()->name() + ":" + what); }
};

class UiEventsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // Entries noted while the previous test was being torn down would otherwise show up in
        // this one.
        Journal().clear();
        canvas = MakeCanvas();
        GameObject* es = GameObject::Create("EventSystem");
        system = es->AddComponent<ui::EventSystem>();
    }
    void TearDown() override {
        Journal().clear();
        uitest::UiTest::TearDown();
    }

    // An image of `size` centred at the screen point `centre`, under `parent`
    // (the canvas when null).
    ui::Image* Box(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject* under = parent ? parent : canvas->gameObject();
        // The corners read below depend on the canvas's rectangle, which must be current even
        // before the first step.
        canvas->UpdateRootRect();
        const Vector3 corner = static_cast<ui::RectTransform*>(under->transform())->GetWorldCorners()[0];
        // Both anchors are at the parent's lower left, so the position is counted from that
        // corner. A parent centred at (270, 480) and 300 x 60 in size has it at (120, 450), so a
        // child at the same centre gets (150, 30).
        ui::RectTransform* rt =
            MakeRect(name, under, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre - Vector2(corner.x, corner.y), size);
        return rt->gameObject()->AddComponent<ui::Image>();
    }

    // Queues both halves of the click before stepping, and uses two frames in all.
    void Click(Vector2 p) {
        Input::InjectMouseDown(Input::kLeftButton, p);
        Input::InjectMouseUp(Input::kLeftButton, p);
        engine.Step();
        engine.Step();
    }
    // Takes exactly one frame, which the fade test relies on for its timing.
    void MouseTo(Vector2 p) {
        Input::InjectMouseMove(p);
        engine.Step();
    }
    void Key(KeyCode key) {
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
        engine.Step();
        engine.Step();
    }
    static std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(Journal());
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        Journal().clear();
        return out;
    }

    ui::Canvas* canvas = nullptr;
    ui::EventSystem* system = nullptr;
};

}  // namespace uievents
