/*
 * Drives buttons and toggles with injected mouse and key input and checks their state, their look
 * and the callbacks they fire. A press both selects and clicks, and the selection then decides
 * where Return and the arrow keys go, so many steps depend on the ones before them. Button clicks
 * are counted in local variables, while toggle changes go through the shared Journal and are read
 * with Take. Colour fades advance with the time passed to the engine, so the tests choose their
 * frame lengths to hit known points of a fade.
 */
#include <gtest/gtest.h>

#include "UiEventsFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uievents {
namespace {

const Vector2 kCentre(270, 480);

// The tolerance absorbs the rounding of a colour reached by interpolation.
void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-3f);
    EXPECT_NEAR(got.g, want.g, 1e-3f);
    EXPECT_NEAR(got.b, want.b, 1e-3f);
    EXPECT_NEAR(got.a, want.a, 1e-3f);
}

class SelectableTest : public UiEventsTest {};

// Follows one button through Highlighted, Pressed, Selected and Disabled. Each state starts from
// the one before, so the order of the blocks matters.
TEST_F(SelectableTest, ColorTintFadesOnTheEngineClock) {
    ui::Image* image = Box("Button", kCentre, {100, 100});
    auto* button = image->gameObject()->AddComponent<ui::Button>();
    button->colors.highlightedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    button->colors.pressedColor = Color(0.2f, 0.2f, 0.2f, 1.0f);
    button->colors.fadeDuration = 0.2f;
    engine.Step();
    ExpectColor(image->GetMaterialColor("_Color"), Color::white());

    MouseTo(kCentre);  // the fade starts in this frame
    EXPECT_EQ(button->currentSelectionState(), ui::SelectionState::Highlighted);
    // Half of the 0.2 s fade from white (1.0) to 0.5 gives 0.75; the next 0.1 s completes it.
    engine.Step(0.1f);
    ExpectColor(image->GetMaterialColor("_Color"), Color(0.75f, 0.75f, 0.75f, 1.0f));
    engine.Step(0.1f);
    ExpectColor(image->GetMaterialColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1.0f));
    ExpectColor(image->EffectiveColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));

    // Press and release are injected apart, not with Click, so that the pressed state lasts long
    // enough to be seen.
    Input::InjectMouseDown(Input::kLeftButton, kCentre);
    engine.Step();
    EXPECT_EQ(button->currentSelectionState(), ui::SelectionState::Pressed);
    // Longer than the 0.2 s fade, so the colour has reached its target.
    engine.RunFor(0.3f);
    ExpectColor(image->GetMaterialColor("_Color"), Color(0.2f, 0.2f, 0.2f, 1.0f));
    Input::InjectMouseUp(Input::kLeftButton, kCentre);
    // The pointer is still over the button after the release, yet Selected wins over Highlighted.
    engine.Step();
    // Pressing selected it.
    EXPECT_EQ(button->currentSelectionState(), ui::SelectionState::Selected);

    // A canvas group above turns it off in the next frame, and no longer clicks.
    int clicks = 0;
    // Added after the earlier press, so the count covers just the click made while the button is
    // disabled.
    button->onClick.Add([&] { ++clicks; });
    canvas->gameObject()->AddComponent<ui::CanvasGroup>()->SetInteractable(false);
    engine.RunFor(0.3f);
    EXPECT_EQ(button->currentSelectionState(), ui::SelectionState::Disabled);
    ExpectColor(image->GetMaterialColor("_Color"), button->colors.disabledColor);
    Click(kCentre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(SelectableTest, SpriteSwapShowsTheStateSprite) {
    ui::Image* image = Box("Button", kCentre, {100, 100});
    auto normal = std::make_shared<Sprite>();
    auto pressed = std::make_shared<Sprite>();
    // The swap replaces image->sprite itself. The sprite set here, before the button is added, is
    // the one that comes back when a state has none.
    image->sprite = normal;
    auto* button = image->gameObject()->AddComponent<ui::Button>();
    button->transition = ui::Transition::SpriteSwap;
    button->spriteState.pressedSprite = pressed;
    engine.Step();

    Input::InjectMouseDown(Input::kLeftButton, kCentre);
    engine.Step();
    EXPECT_EQ(image->sprite, pressed);
    Input::InjectMouseUp(Input::kLeftButton, kCentre);
    engine.Step();
    EXPECT_EQ(image->sprite, normal);  // selected has no sprite of its own
    // Checked without a step: no disabled sprite is set, so the normal one stays.
    button->SetInteractable(false);
    EXPECT_EQ(image->sprite, normal);
}

TEST_F(SelectableTest, ButtonClicksOnTapAndOnSubmit) {
    auto* button = Box("Button", kCentre, {100, 100})->gameObject()->AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    engine.Step();
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(system->currentSelectedGameObject(), button->gameObject());
    // Return goes to the selected object, which is the button because the click above selected it.
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, 2);
    Input::InjectMouseDown(Input::kRightButton, kCentre);
    Input::InjectMouseUp(Input::kRightButton, kCentre);
    engine.RunFor(0.1f);
    EXPECT_EQ(clicks, 2);  // only the left button clicks
}

// Right lies level with Left, and Up lies straight above it, since screen y grows upwards (480 to
// 800).
TEST_F(SelectableTest, ArrowKeysMoveTheSelection) {
    auto* left = Box("Left", {100, 480}, {80, 80})->gameObject()->AddComponent<ui::Button>();
    auto* right = Box("Right", {400, 480}, {80, 80})->gameObject()->AddComponent<ui::Button>();
    auto* up = Box("Up", {100, 800}, {80, 80})->gameObject()->AddComponent<ui::Button>();
    engine.Step();
    // Gives the arrow keys a starting point, as they move on from the current selection.
    left->Select();
    Key(KeyCode::RightArrow);
    EXPECT_EQ(system->currentSelectedGameObject(), right->gameObject());
    Key(KeyCode::RightArrow);  // nothing further right
    EXPECT_EQ(system->currentSelectedGameObject(), right->gameObject());
    Key(KeyCode::LeftArrow);
    // A button that is not interactable is passed over as a target, so the selection stays on Left
    // until Up is turned on again.
    up->SetInteractable(false);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(system->currentSelectedGameObject(), left->gameObject());
    up->SetInteractable(true);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(system->currentSelectedGameObject(), up->gameObject());
}

class ToggleTest : public UiEventsTest {
protected:
    // Builds a toggle with a smaller check mark on top and journals its changes as "name:on" or
    // "name:off". A null group makes it independent.
    ui::Toggle* MakeToggle(const std::string& name, Vector2 at, ui::ToggleGroup* group) {
        GameObject* go = Box(name, at, {60, 60})->gameObject();
        ui::Image* check = Box(name + "Check", at, {30, 30}, go);
        // The mark covers the toggle's centre, so it must let the click through to the box below.
        check->raycastTarget = false;
        auto* t = go->AddComponentWith<ui::Toggle>([&](ui::Toggle& t) { t.graphic = check; });
        t->SetGroup(group);
        // Added after SetGroup, so a change made while joining the group is not journaled.
        t->onValueChanged.Add([this, name](bool on) { Journal().push_back(name + (on ? ":on" : ":off")); });
        return t;
    }
};

TEST_F(ToggleTest, GroupKeepsOneOn) {
    auto* group = GameObject::Create("Group")->AddComponent<ui::ToggleGroup>();
    ui::Toggle* a = MakeToggle("A", {100, 480}, group);
    ui::Toggle* b = MakeToggle("B", {270, 480}, group);
    ui::Toggle* c = MakeToggle("C", {440, 480}, group);
    engine.Step();  // the group starts with its first on
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(a->graphic.Get()->enabled());
    EXPECT_FALSE(b->graphic.Get()->enabled());
    // Drops what the first step journaled, so that the next Take holds the click's changes alone.
    Take();

    Click({270, 480});
    // The toggle that gives way reports before the one that was clicked.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:off", "B:on"}));
    EXPECT_FALSE(a->graphic.Get()->enabled());
    EXPECT_TRUE(b->graphic.Get()->enabled());
    Click({270, 480});  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(Take().empty());

    group->allowSwitchOff = true;
    Click({270, 480});
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    // Nothing is journaled for C, yet the group counts it as active.
    c->SetIsOnWithoutNotify(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"B:off"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<ui::Toggle*>{c}));
}

TEST_F(ToggleTest, LoneToggleFlipsOnClickAndSubmit) {
    ui::Toggle* t = MakeToggle("T", kCentre, nullptr);
    engine.Step();
    Click(kCentre);
    // The click also selected the toggle, so Return reaches it and turns it off again.
    Key(KeyCode::Return);
    EXPECT_EQ(Take(), (std::vector<std::string>{"T:on", "T:off"}));
    t->SetInteractable(false);
    Click(kCentre);
    EXPECT_FALSE(t->isOn());
}

TEST_F(ToggleTest, ACheckMarkAssignedAfterEnableFollowsTheState) {
    GameObject* go = Box("Late", kCentre, {60, 60})->gameObject();
    auto* t = go->AddComponent<ui::Toggle>();
    ui::Image* check = Box("LateCheck", kCentre, {30, 30}, go);
    // The image starts enabled and the toggle is off, so the step has to hide a mark it was not
    // given at creation.
    t->graphic = check;
    engine.Step();
    EXPECT_FALSE(check->enabled());
}

}  // namespace
}  // namespace uievents
