/*
 * Drives the screen controller in a live scene of two screens and two popups that sit under one
 * canvas and count their own hooks. The fixture builds the controller and the four screens, then
 * adds the group that registers them, so each test starts with everything registered and hidden.
 * The tests then open, close or destroy screens, or inject the Escape key, and read the result
 * from the controller's state, the hook counts and the focus. Key input and destruction with
 * Destroy take effect only when the engine steps, while opening and closing are checked at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/screens/IHardwareBackButton.h"
#include "core/screens/UIScreen.h"
#include "core/screens/UIScreenController.h"
#include "core/screens/UIScreenGroup.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using namespace Tarnwick::ZeltoCore;

namespace {

// A screen that counts its hooks.
class CountingScreen : public UIScreen {
public:
    int shows = 0;
    int hides = 0;
    int focusChanges = 0;
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
    void OnFocusChanged() override { ++focusChanges; }
};
class ScreenA : public CountingScreen {};
class ScreenB : public CountingScreen {};
class Popup1 : public CountingScreen {};
class Popup2 : public CountingScreen {};

// A back button whose selectability the test sets.
class FakeBackButton : public engine::Component, public IHardwareBackButton {
public:
    bool canSelect = true;
    int toggles = 0;
    // Being switched off in the scene also makes the button unselectable, whatever the test has
    // set in canSelect.
    bool GetCanSelect() override { return canSelect && isActiveAndEnabled(); }
    void Toggle() override { ++toggles; }
};

// The controller is reached both through the controller_ pointer and through static calls, which
// act on the current instance, so a test that destroys the controller must stop using the pointer.
class ScreensTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        controller_ = engine::GameObject::Create("ScreenController")->AddComponent<UIScreenController>();
        root_ = engine::GameObject::Create<engine::ui::RectTransform>("Screens");
        root_->AddComponent<engine::ui::Canvas>();
        a_ = Add<ScreenA>("A");
        b_ = Add<ScreenB>("B");
        p1_ = Add<Popup1>("P1");
        p2_ = Add<Popup2>("P2");
        // The group goes on last because it registers the screens it finds below it as it is
        // added. A screen created afterwards has to be passed to RegisterScreen by hand.
        root_->AddComponent<UIScreenGroup>();
        engine.Step();
    }
    // Input state is static and outlives the fixture, so a key left down by one test would
    // otherwise reach the next.
    void TearDown() override { engine::Input::Reset(); }

    template <typename T>
    T* Add(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create<engine::ui::RectTransform>(name, parent ? parent : root_)->AddComponent<T>();
    }
    // The press and the release each get a step of their own. Without the release the key would
    // stay down, and a second PressBack in the same test would not count as a new press.
    void PressBack() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        engine.Step();
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        engine.Step();
    }
    // Which of the four screens has the focus, and that only it is interactable.
    std::string Focused() const {
        std::string focused;
        // All four pointers are dereferenced here, so this helper may not be called once a test
        // has destroyed one of the screens. Such tests ask the controller or a surviving screen
        // instead.
        for (const CountingScreen* s : std::vector<const CountingScreen*>{a_, b_, p1_, p2_}) {
            // Names are appended rather than returned at the first match, so two focused screens
            // would give "AP1" and fail the comparison with a single name.
            if (s->isFocused()) focused += s->name();
            const auto* group = s->group.Get();
            if (group) {
                // EXPECT is required here, since the ASSERT macros only compile in functions that
                // return void. The check runs on each call, so comparing the focus also compares
                // the interactable state of the groups.
                EXPECT_EQ(group->interactable(), s->isFocused()) << s->name();
            }
        }
        return focused;
    }

    UIScreenController* controller_ = nullptr;
    engine::GameObject* root_ = nullptr;
    ScreenA* a_ = nullptr;
    ScreenB* b_ = nullptr;
    Popup1* p1_ = nullptr;
    Popup2* p2_ = nullptr;
};

}  // namespace

TEST_F(ScreensTest, RegistrationHidesScreensAndFindsThemByType) {
    EXPECT_EQ(UIScreenController::Instance(), controller_);
    EXPECT_EQ(UIScreenController::GetScreen<ScreenA>(), a_);
    EXPECT_EQ(UIScreenController::GetScreen<Popup2>(), p2_);
    for (const CountingScreen* s : std::vector<const CountingScreen*>{a_, b_, p1_, p2_}) {
        EXPECT_FALSE(s->isOpen());
        // Registration hides a screen once through OnHide. The later tests count from this
        // baseline of 1, not from 0.
        EXPECT_EQ(s->hides, 1);
    }
    // Exact types only: the base is not registered.
    testsupport::LogCapture log;
    EXPECT_EQ(UIScreenController::GetScreen<CountingScreen>(), nullptr);
    EXPECT_FALSE(UIScreenController::IsOpen<CountingScreen>());
    // Opening an unregistered type must end in a logged error and not in a crash, because there is
    // no screen to act on.
    UIScreenController::OpenScreen<CountingScreen>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no screen registered"));
}

TEST_F(ScreensTest, OpenScreenReplacesCurrentAndReopeningOnlyRefocuses) {
    UIScreenController::OpenScreen<ScreenA>();
    EXPECT_TRUE(UIScreenController::IsOpen<ScreenA>());
    EXPECT_EQ(controller_->currentScreen(), a_);
    EXPECT_EQ(Focused(), "A");

    UIScreenController::OpenScreen<ScreenA>();
    // Opening the screen that is already current runs neither OnShow nor OnHide again.
    EXPECT_EQ(a_->shows, 1);
    EXPECT_EQ(a_->hides, 1);  // the registration's only

    b_->OpenScreen();
    EXPECT_FALSE(a_->isOpen());
    // One hide comes from the registration and one from being replaced by B.
    EXPECT_EQ(a_->hides, 2);
    EXPECT_EQ(controller_->currentScreen(), b_);
    EXPECT_EQ(Focused(), "B");

    UIScreenController::CloseScreen<ScreenB>();
    EXPECT_EQ(controller_->currentScreen(), nullptr);
    EXPECT_FALSE(b_->isOpen());
    // With nothing open no name is appended, and the loop in Focused has also checked that no
    // group was left interactable.
    EXPECT_EQ(Focused(), "");
}

TEST_F(ScreensTest, PopupsStackAndHandTheFocusBack) {
    a_->OpenScreen();
    p1_->OpenPopup();
    p2_->OpenPopup();
    EXPECT_EQ(Focused(), "P2");
    EXPECT_EQ(controller_->popupDepth(), 2);
    EXPECT_TRUE(UIScreenController::isPopupOpen(p1_));
    EXPECT_EQ(controller_->GetFocusedScreen(), p2_);

    // P1 lies below P2 on the stack, so this takes an entry out of the middle and not off the top.
    p1_->Close();  // not focused: the focus stays
    EXPECT_FALSE(p1_->isOpen());
    EXPECT_EQ(Focused(), "P2");
    EXPECT_FALSE(UIScreenController::isPopupOpen(p1_));

    p2_->Close();
    // P1 has already left the stack, so the focus passes over it and goes straight to the current
    // screen.
    EXPECT_EQ(Focused(), "A");
    EXPECT_FALSE(UIScreenController::isPopupOpen());
    EXPECT_TRUE(a_->isOpen());
}

TEST_F(ScreensTest, OpenScreenUnderAPopupWaitsForTheFocus) {
    a_->OpenScreen();
    p1_->OpenPopup();
    // The exchange of the current screen happens at once, below the popup: A hides and B shows.
    // Only the focus is held back, until the popup closes.
    b_->OpenScreen();
    EXPECT_FALSE(a_->isOpen());
    EXPECT_TRUE(b_->isOpen());
    EXPECT_EQ(Focused(), "P1");
    p1_->Close();
    EXPECT_EQ(Focused(), "B");
}

TEST_F(ScreensTest, OpeningAnOpenPopupIsRefused) {
    p1_->OpenPopup();
    testsupport::LogCapture log;
    p1_->OpenPopup();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot open popup P1 because it is already open"));
    // The refusal comes before the stack or the hooks are touched. A second entry would make the
    // depth 2 and would leave P1 on the stack after one Close.
    EXPECT_EQ(controller_->popupDepth(), 1);
    EXPECT_EQ(p1_->shows, 1);
}

TEST_F(ScreensTest, CloseOfAScreenNeitherOpenNorCurrentChangesNothing) {
    a_->OpenScreen();
    p1_->OpenPopup();
    // B was registered but never opened. Closing it must not fall through to the current screen or
    // to the popup on top.
    b_->Close();
    EXPECT_EQ(controller_->currentScreen(), a_);
    EXPECT_EQ(controller_->popupDepth(), 1);
    EXPECT_EQ(Focused(), "P1");
}

TEST_F(ScreensTest, FocusSelectsTheDefaultControl) {
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    auto* play = Add<engine::ui::Selectable>("Play", b_->gameObject());
    b_->defaultSelectable = play;
    // A has no default control, so giving it the focus leaves the selection empty. That shows the
    // selection below comes from B's field.
    a_->OpenScreen();
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    b_->OpenScreen();
    EXPECT_EQ(events->currentSelectedGameObject(), play->gameObject());
}

TEST_F(ScreensTest, FocusOnAHiddenScreenChangesNothing) {
    // Focus is refused on a screen that is not open, and the hook stays silent because nothing
    // changed.
    a_->Focus(true);
    EXPECT_FALSE(a_->isFocused());
    EXPECT_EQ(a_->focusChanges, 0);
}

TEST_F(ScreensTest, BackKeyGoesToTheFocusedScreen) {
    a_->OpenScreen();
    p1_->OpenPopup();
    PressBack();  // the popup has no back button: it closes
    EXPECT_FALSE(p1_->isOpen());
    EXPECT_EQ(Focused(), "A");

    // Neither button existed when the screens were registered, yet the next press must reach them.
    // A list gathered once at registration would miss them.
    auto* first = Add<FakeBackButton>("Back1", a_->gameObject());
    auto* last = Add<FakeBackButton>("Back2", a_->gameObject());
    PressBack();  // the later button in hierarchy order wins
    EXPECT_EQ(last->toggles, 1);
    EXPECT_EQ(first->toggles, 0);
    EXPECT_TRUE(a_->isOpen());

    // An unselectable button is passed over and the search goes on to the one before it, so the
    // press is not lost.
    last->canSelect = false;
    PressBack();
    EXPECT_EQ(first->toggles, 1);

    first->canSelect = false;
    PressBack();  // none selectable: the screen closes itself
    EXPECT_FALSE(a_->isOpen());
    EXPECT_EQ(controller_->currentScreen(), nullptr);
}

TEST_F(ScreensTest, BackKeyWithoutFocusedScreenPressesTopMostCanvasButton) {
    // Each canvas is created without a parent, apart from the screens' canvas, so the sorting
    // order alone ranks the buttons.
    auto canvasWithButton = [&](const std::string& name, int order) {
        engine::GameObject* object = engine::GameObject::Create<engine::ui::RectTransform>(name);
        object->AddComponent<engine::ui::Canvas>()->SetSortingOrder(order);
        return Add<FakeBackButton>(name + "Back", object);
    };
    // The creation order High, Low, Middle matches neither the rising nor the falling sorting
    // order. Walking the canvases as created would pick Low once High is out, and the second half
    // of the test would fail.
    FakeBackButton* high = canvasWithButton("High", 10);
    FakeBackButton* low = canvasWithButton("Low", 1);
    FakeBackButton* middle = canvasWithButton("Middle", 5);
    // No screen has been opened, so nothing has the focus and the key goes to the canvases
    // instead.
    PressBack();
    EXPECT_EQ(high->toggles, 1);
    EXPECT_EQ(middle->toggles + low->toggles, 0);

    high->canSelect = false;
    PressBack();
    EXPECT_EQ(middle->toggles, 1);
    EXPECT_EQ(low->toggles, 0);
}

TEST_F(ScreensTest, DestroyedGroupLeavesNoScreenBehind) {
    a_->OpenScreen();
    engine::Object::Destroy(root_);
    // Destroy only marks the object, and the step carries it out along with the screens below it.
    // From here on a_, b_, p1_ and p2_ dangle and may only be left alone.
    engine.Step();
    testsupport::LogCapture log;
    EXPECT_EQ(UIScreenController::GetScreen<ScreenA>(), nullptr);
    EXPECT_EQ(UIScreenController::GetScreen<Popup1>(), nullptr);
    EXPECT_EQ(controller_->currentScreen(), nullptr);
}

TEST_F(ScreensTest, DestroyedPopupLeavesTheStackAndFocusMovesDown) {
    a_->OpenScreen();
    p1_->OpenPopup();
    p2_->OpenPopup();
    // The popup on top goes without Close being called, so the stack has to drop it and pass the
    // focus on by itself.
    engine::Object::Destroy(p2_->gameObject());
    engine.Step();
    EXPECT_EQ(controller_->popupDepth(), 1);
    EXPECT_EQ(controller_->GetFocusedScreen(), p1_);
    EXPECT_TRUE(p1_->isFocused());

    // No step follows, so the stack and the focus must be right by the time DestroyImmediate
    // returns.
    engine::Object::DestroyImmediate(p1_->gameObject());
    EXPECT_FALSE(UIScreenController::isPopupOpen());
    EXPECT_TRUE(a_->isFocused());
    p2_ = nullptr;
    p1_ = nullptr;
    // The popup can open again once rebuilt.
    auto* again = Add<Popup1>("P1again");
    // The group did its registering in SetUp and does not pick up this newcomer, so the test
    // registers it.
    controller_->RegisterScreen(again);
    again->OpenPopup();
    EXPECT_EQ(controller_->popupDepth(), 1);
    EXPECT_EQ(controller_->GetFocusedScreen(), again);
}

TEST_F(ScreensTest, DeregisteringKeepsAnotherScreensRegistration) {
    // A second group registers its own screen of type ScreenA, replacing the first.
    engine::GameObject* other = engine::GameObject::Create<engine::ui::RectTransform>("OtherScreens");
    auto* replacement = Add<ScreenA>("A2", other);
    other->AddComponent<UIScreenGroup>();
    // This stops the test if the second group did not take over the entry, because everything
    // below depends on that.
    ASSERT_EQ(UIScreenController::GetScreen<ScreenA>(), replacement);

    // The first group goes: the replacement keeps its entry.
    engine::Object::DestroyImmediate(root_);
    a_ = nullptr;
    b_ = nullptr;
    p1_ = nullptr;
    p2_ = nullptr;
    EXPECT_EQ(UIScreenController::GetScreen<ScreenA>(), replacement);
    UIScreenController::OpenScreen<ScreenA>();
    EXPECT_TRUE(replacement->isOpen());
    EXPECT_TRUE(replacement->isFocused());
}

TEST_F(ScreensTest, SecondControllerDisablesItselfAndInstanceIsFoundAgain) {
    testsupport::LogCapture log;
    auto* second = engine::GameObject::Create("Second")->AddComponent<UIScreenController>();
    engine.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duplicated Screen Manager detected"));
    // The newcomer gives way and the first controller stays the instance.
    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(UIScreenController::Instance(), controller_);

    engine::Object::DestroyImmediate(controller_->gameObject());
    // hasInstance only reports, while Instance also searches the scene, so the search is tested
    // separately below.
    EXPECT_FALSE(UIScreenController::hasInstance());
    // The disabled one is not taken; a fresh active one is.
    EXPECT_EQ(UIScreenController::Instance(), nullptr);
    auto* third = engine::GameObject::Create("Third")->AddComponent<UIScreenController>();
    EXPECT_EQ(UIScreenController::Instance(), third);
}
