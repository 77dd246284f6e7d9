/*
 * Drives the event system with injected mouse, touch, wheel, key and controller input and checks
 * which objects get which events, in what order. Recorder components log each event as
 * "Object:Event", with "#id" added for fingers, and Take() hands over what was logged since the
 * last call. Injected input is acted on by the next engine step, so a test injects, steps and then
 * compares. UI boxes come first; WorldEventsTest adds a camera and colliders to check how world
 * hits rank behind the UI. The last tests cover selection, scrolling, direct dispatch through
 * ExecuteEvents and which system is current.
 */
#include <gtest/gtest.h>

#include "UiEventsFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "support/TestSupport.h"

namespace uievents {
namespace {

using V = std::vector<std::string>;

// The middle of the 540 x 960 screen.
const Vector2 kCentre(270, 480);

TEST_F(UiEventsTest, ClickLandsOnTheFrontMostTargetOnly) {
    auto* back = Box("Back", kCentre, {200, 200})->gameObject();
    // Front is made later and so lies over Back. It covers y 430 to 530 and Back covers 380 to
    // 580, which is why the second click, at y 570, meets Back alone.
    auto* front = Box("Front", kCentre, {100, 100})->gameObject();
    back->AddComponent<Recorder>();
    front->AddComponent<Recorder>();
    engine.Step();

    Click(kCentre);
    EXPECT_EQ(Take(), (V{"Front:Enter", "Front:Down", "Front:Potential", "Front:Up", "Front:Click"}));
    Click({270, 570});  // only the back one is there
    EXPECT_EQ(Take(), (V{"Front:Exit", "Back:Enter", "Back:Down", "Back:Potential", "Back:Up", "Back:Click"}));
}

// A press that leaves its button and is released over another clicks neither;
// coming back to the pressed one before the release clicks it.
TEST_F(UiEventsTest, ClickNeedsTheReleaseOverThePressedObject) {
    auto* a = Box("A", {100, 480}, {100, 100})->gameObject()->AddComponent<ui::Button>();
    auto* b = Box("B", {400, 480}, {100, 100})->gameObject()->AddComponent<ui::Button>();
    int clicks = 0;
    a->onClick.Add([&] { ++clicks; });
    // Adds 100 where the other button adds 1, so the total also tells which button was clicked.
    b->onClick.Add([&] { clicks += 100; });
    engine.Step();
    Input::InjectMouseDown(Input::kLeftButton, {100, 480});
    engine.Step();
    MouseTo({400, 480});
    Input::InjectMouseUp(Input::kLeftButton, {400, 480});
    engine.Step();
    EXPECT_EQ(clicks, 0);

    Input::InjectMouseDown(Input::kLeftButton, {100, 480});
    engine.Step();
    MouseTo({400, 480});
    // Back inside A, which spans x 50 to 150 and y 430 to 530. The detour over B does not cancel
    // the press; the object under the release decides.
    MouseTo({110, 470});
    Input::InjectMouseUp(Input::kLeftButton, {110, 470});
    engine.Step();
    EXPECT_EQ(clicks, 1);
}

// One setting of the group's two switches, with the clicks that a single tap should then give the
// front and back buttons.
struct GroupCase {
    const char* name;
    bool interactable;
    bool blocksRaycasts;
    int frontClicks;
    int backClicks;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GroupCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

class GroupTest : public UiEventsTest, public ::testing::WithParamInterface<GroupCase> {};

// Buttons in a canvas group: a non-interactable front button still takes the
// tap (nothing happens), a non-blocking one lets it through to the one below.
TEST_P(GroupTest, CanvasGroupsGateButtons) {
    const GroupCase& c = GetParam();
    auto* backButton = Box("Back", kCentre, {200, 200})->gameObject()->AddComponent<ui::Button>();
    GameObject* panel = Box("Panel", kCentre, {150, 150})->gameObject();
    // Keeps the panel's own image from taking the tap, so that only the two buttons compete for
    // it.
    panel->GetComponent<ui::Image>()->raycastTarget = false;
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    group->SetInteractable(c.interactable);
    group->SetBlocksRaycasts(c.blocksRaycasts);
    // A child of the panel, so the group governs it; the back button lies outside the group and
    // keeps working.
    auto* frontButton = Box("Front", kCentre, {100, 100}, panel)->gameObject()->AddComponent<ui::Button>();
    int front = 0, back = 0;
    frontButton->onClick.Add([&] { ++front; });
    backButton->onClick.Add([&] { ++back; });
    engine.Step();
    Click(kCentre);
    EXPECT_EQ(front, c.frontClicks) << c.name;
    EXPECT_EQ(back, c.backClicks) << c.name;
}

// The middle case expects no click at all: the front button is still hit and so shields the back
// one. In the last case the front button is not hit, and the tap reaches the back one.
INSTANTIATE_TEST_SUITE_P(Cases, GroupTest,
                         ::testing::Values(GroupCase{"open", true, true, 1, 0},
                                           GroupCase{"not interactable", false, true, 0, 0},
                                           GroupCase{"not blocking", true, false, 0, 1}),
                         [](const auto& info) {
                             std::string n;
                             // Test names may not contain spaces, so they are dropped: "not
                             // blocking" becomes "notblocking". The names must still differ from
                             // each other afterwards.
                             for (const char* p = info.param.name; *p; ++p) {
                                 if (*p != ' ') n += *p;
                             }
                             return n;
                         });

TEST_F(UiEventsTest, EnterAndExitFollowTheHierarchy) {
    // Parent spans x 70 to 470, Left 120 to 220 and Right 320 to 420, so x 270 lies in the gap
    // where only the parent is hit.
    GameObject* parent = Box("Parent", kCentre, {400, 200})->gameObject();
    GameObject* left = Box("Left", {170, 480}, {100, 100}, parent)->gameObject();
    GameObject* right = Box("Right", {370, 480}, {100, 100}, parent)->gameObject();
    for (GameObject* g : {parent, left, right}) g->AddComponent<Recorder>();
    engine.Step();

    MouseTo({170, 480});
    // Entering a child also enters its ancestors, the child first.
    EXPECT_EQ(Take(), (V{"Left:Enter", "Parent:Enter"}));
    MouseTo({370, 480});  // the parent stays entered
    EXPECT_EQ(Take(), (V{"Left:Exit", "Right:Enter"}));
    MouseTo({270, 480});
    EXPECT_EQ(Take(), (V{"Right:Exit"}));
    MouseTo({20, 20});
    EXPECT_EQ(Take(), (V{"Parent:Exit"}));
    // The id -1 stands for the mouse, which is now over nothing.
    EXPECT_FALSE(system->IsPointerOverGameObject(-1));
}

TEST_F(UiEventsTest, MouseDragRunsThroughItsStagesInOrder) {
    GameObject* handle = Box("Handle", {100, 480}, {100, 100})->gameObject();
    GameObject* target = Box("Target", {400, 480}, {100, 100})->gameObject();
    auto* rec = handle->AddComponent<Recorder>();
    target->AddComponent<Recorder>();
    engine.Step();

    Input::InjectMouseDown(Input::kLeftButton, {100, 480});
    engine.Step();
    MouseTo({105, 480});  // below the 10 pixel threshold
    EXPECT_EQ(Take(), (V{"Handle:Enter", "Handle:Down", "Handle:Potential"}));
    // Now 30 pixels from the press, past the threshold, so the drag begins and its first Drag
    // event follows in the same step.
    MouseTo({130, 480});
    MouseTo({130, 480});  // not moving: no drag
    MouseTo({400, 500});
    Input::InjectMouseUp(Input::kLeftButton, {400, 500});
    engine.Step();
    // The handle keeps getting Drag while the pointer is over the target. On release Up comes
    // first, then Drop on the object underneath, then EndDrag, and no Click.
    EXPECT_EQ(Take(), (V{"Handle:BeginDrag", "Handle:Drag", "Handle:Exit", "Target:Enter", "Handle:Drag", "Handle:Up",
                         "Target:Drop", "Handle:EndDrag"}));
    // Deltas count from the previous pointer position, not from the press: 130 - 105 = 25,
    // although the pointer is 30 pixels from where it went down.
    EXPECT_EQ(rec->dragDeltas, (std::vector<Vector2>{{25, 0}, {270, 20}}));
}

TEST_F(UiEventsTest, TwoFingersDragTwoObjectsAtOnce) {
    GameObject* a = Box("A", {100, 300}, {100, 100})->gameObject();
    GameObject* b = Box("B", {400, 300}, {100, 100})->gameObject();
    auto* ra = a->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    engine.Step();

    Input::InjectTouchBegan(0, {100, 300});
    Input::InjectTouchBegan(1, {400, 300});
    engine.Step();
    Input::InjectTouchMoved(0, {100, 340});
    Input::InjectTouchMoved(1, {400, 260});
    engine.Step();
    // Only finger 0 moves in this step, so A gets a second Drag and B does not.
    Input::InjectTouchMoved(0, {100, 350});
    engine.Step();
    Input::InjectTouchEnded(0, {100, 350});
    Input::InjectTouchEnded(1, {400, 260});
    engine.Step();

    // Released over themselves, the dragged objects are also the drop targets.
    V onA, onB;
    // Splits the log by the first letter of the object's name, so that the test fixes the order
    // for each finger but not how the two interleave.
    for (const std::string& e : Take()) (e[0] == 'A' ? onA : onB).push_back(e);
    // Exit comes last, as a lifted finger no longer points at anything. Enter and Exit carry no
    // finger id.
    EXPECT_EQ(onA, (V{"A:Enter", "A:Down#0", "A:Potential#0", "A:BeginDrag#0", "A:Drag#0", "A:Drag#0", "A:Up#0",
                      "A:Drop#0", "A:EndDrag#0", "A:Exit"}));
    EXPECT_EQ(onB, (V{"B:Enter", "B:Down#1", "B:Potential#1", "B:BeginDrag#1", "B:Drag#1", "B:Up#1", "B:Drop#1",
                      "B:EndDrag#1", "B:Exit"}));
    EXPECT_EQ(ra->dragDeltas, (std::vector<Vector2>{{0, 40}, {0, 10}}));
    EXPECT_EQ(rb->dragDeltas, (std::vector<Vector2>{{0, -40}}));
    EXPECT_EQ(system->GetPointerEventData(0), nullptr);  // gone with its finger
}

// Adds a main camera, through which screen points are matched to colliders in the world.
class WorldEventsTest : public UiEventsTest {
protected:
    void SetUp() override {
        UiEventsTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition(Vector3(0, 0, -10));
        cam->AddComponent<Camera>()->orthographicSize = 8;  // 60 pixels per unit; (0, 0) at (270, 480)
    }
    // Has a collider but no renderer, so it can be hit without being drawn.
    GameObject* Piece(const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<Recorder>();
        return go;
    }
};

TEST_F(WorldEventsTest, ColliderObjectsGetPointerEventsUnlessUiCoversThem) {
    Piece("Piece", {0, 0, 0});
    engine.Step();
    Input::InjectMouseDown(Input::kLeftButton, kCentre);
    engine.Step();
    EXPECT_TRUE(system->IsPointerOverGameObject(-1));
    // 20 pixels is a third of a unit: enough to start a drag, yet still on the collider, as the
    // Drop on the piece itself shows. The drag also rules out a Click.
    MouseTo({290, 480});
    Input::InjectMouseUp(Input::kLeftButton, {290, 480});
    engine.Step();
    EXPECT_EQ(Take(), (V{"Piece:Enter", "Piece:Down", "Piece:Potential", "Piece:BeginDrag", "Piece:Drag", "Piece:Up",
                         "Piece:Drop", "Piece:EndDrag"}));

    Box("Popup", kCentre, {300, 300})->gameObject()->AddComponent<Recorder>();
    engine.Step();
    Click(kCentre);
    const V got = Take();
    // The piece may still hear that the pointer left it when the popup takes over; anything else
    // would mean the click went through.
    for (const std::string& e : got) EXPECT_TRUE(e.rfind("Piece:", 0) != 0 || e == "Piece:Exit") << e;
    EXPECT_NE(std::find(got.begin(), got.end(), "Popup:Click"), got.end());
}

// World hits: front-most renderer sorting first, then nearer the camera, then
// the collider made first; all after the UI.
TEST_F(WorldEventsTest, RaycastAllPutsUiFirstThenWorldFrontMost) {
    SortingLayers::SetOrder({"Default", "Pieces"});
    Piece("Far", {0, 0, 5});
    Piece("Near", {0, 0, 1});
    Piece("Twin", {0, 0, 1});
    // The farthest from the camera, which looks along +z from z = -10, yet first of the world
    // hits, because its sorting layer comes before depth is compared.
    GameObject* sorted = Piece("Sorted", {0, 0, 9});
    sorted->AddComponent<SpriteRenderer>()->SetSortingLayerName("Pieces");
    GameObject* hidden = Piece("Hidden", {0, 0, 0});
    // Would be the nearest hit, but a disabled collider must not be found.
    hidden->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Box("Hud", kCentre, {20, 20});
    engine.Step();

    V names;
    for (const auto& hit : system->RaycastAll(kCentre)) names.push_back(hit.gameObject->name());
    // Near and Twin share a depth, so the one made first wins.
    EXPECT_EQ(names, (V{"Hud", "Sorted", "Near", "Twin", "Far"}));

    // A raycaster on the camera picks layers.
    LayerMask::SetLayerName(8, "Board");
    GameObject::Find("Twin")->SetLayer(8);
    // Only Twin is on the Board layer, so the other pieces drop out. The mask does not touch the
    // UI, and Hud stays.
    Camera::main()->gameObject()->AddComponent<ui::Physics2DRaycaster>()->eventMask = LayerMask::GetMask({"Board"});
    names.clear();
    for (const auto& hit : system->RaycastAll(kCentre)) names.push_back(hit.gameObject->name());
    EXPECT_EQ(names, (V{"Hud", "Twin"}));
}

TEST_F(UiEventsTest, SelectionAndKeysReachTheSelectedObject) {
    GameObject* a = Box("A", {100, 480}, {100, 100})->gameObject();
    GameObject* b = Box("B", {400, 480}, {100, 100})->gameObject();
    a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    engine.Step();

    system->SetSelectedGameObject(a);
    // Selecting another object deselects the old one first.
    system->SetSelectedGameObject(b);
    EXPECT_EQ(system->currentSelectedGameObject(), b);
    Key(KeyCode::Return);
    Key(KeyCode::Escape);  // the game's back key: not for the UI
    Input::InjectControllerButton(ControllerButton::B, true);
    engine.Step();
    // Return gives Submit and the controller's B button gives Cancel; Escape leaves no entry.
    EXPECT_EQ(Take(), (V{"A:Select", "A:Deselect", "B:Select", "B:Submit", "B:Cancel"}));

    Click({20, 20});  // a press on nothing drops the selection
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(Take(), (V{"B:Deselect"}));
}

TEST_F(UiEventsTest, WheelScrollsWhatIsUnderThePointer) {
    GameObject* list = Box("List", kCentre, {300, 300})->gameObject();
    list->AddComponent<Recorder>();
    Box("Row", kCentre, {100, 50}, list);  // no handler: the event goes up to the list
    engine.Step();
    MouseTo(kCentre);
    // Throws away the Enter events of the move, leaving just the scroll to compare.
    Take();
    Input::InjectMouseWheel({0, -2});
    engine.Step();
    EXPECT_EQ(Take(), (V{"List:Scroll-2"}));
}

TEST_F(UiEventsTest, ExecuteReachesEveryHandlerOrTheNearestAncestor) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    parent->AddComponent<Recorder>();
    parent->AddComponent<Recorder>();
    auto* off = parent->AddComponent<Recorder>();
    off->SetEnabled(false);
    PointerEventData data;

    // Execute looks at the given object alone. The child has no handler, so it returns false,
    // while ExecuteHierarchy climbs to the parent and returns the object that handled the event.
    EXPECT_FALSE(ui::ExecuteEvents::Execute(child, data, ui::ExecuteEvents::pointerClickHandler));
    EXPECT_EQ(ui::ExecuteEvents::ExecuteHierarchy(child, data, ui::ExecuteEvents::pointerClickHandler), parent);
    // Two entries for three recorders: the disabled one is skipped.
    EXPECT_EQ(Take(), (V{"P:Click", "P:Click"}));

    // Pointer handlers refuse data of another kind.
    testsupport::LogCapture log;
    BaseEventData plain;
    // True although no recorder logs anything: the result says that a handler was there, not that
    // it accepted the data.
    EXPECT_TRUE(ui::ExecuteEvents::Execute(parent, plain, ui::ExecuteEvents::pointerClickHandler));
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ExecuteEvents::pointerClickHandler() needs pointer event data"));
}

TEST_F(UiEventsTest, TheLastEnabledSystemIsCurrent) {
    auto* second = GameObject::Create("Second")->AddComponent<ui::EventSystem>();
    EXPECT_EQ(ui::EventSystem::current(), second);
    second->SetEnabled(false);
    // Disabling the newer system makes the fixture's own current again.
    EXPECT_EQ(ui::EventSystem::current(), system);
}

}  // namespace
}  // namespace uievents
