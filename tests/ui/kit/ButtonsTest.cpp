/*
 * Drives the kit's buttons with injected taps, submits and Escape presses on a stepped engine,
 * then checks the sounds, handler calls, looks and opened addresses that follow. The base fixture
 * builds buttons whose handlers raise counters held in the fixture. A second fixture builds on it
 * with a screen and two back buttons, and records by name which of them a key press toggled. The
 * address tests swap in their own opener, which only records, and take it out again before they
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/URLs.h"
#include "core/screens/UIScreen.h"
#include "core/screens/UIScreenController.h"
#include "core/screens/UIScreenGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "ui/KitFixture.h"
#include "ui/kit/HardwareBackButton.h"
#include "ui/kit/UIButtonSound.h"
#include "ui/kit/UIUrlButton.h"
#include "ui/kit/ZLXButton.h"

using namespace zelto;

namespace {

using engine::Vector2;
using engine::ui::ExecuteEvents;
using namespace zelto::ui;

// Half of 540 and half of 960: a button left where MakeButton puts it, or a rectangle stretched
// over the canvas, lies under this point.
constexpr Vector2 kCentre(270, 480);

class ButtonsTest : public kittest::KitTest {
protected:
    // A house button in the middle of a 540 x 960 input canvas; its press
    // plays ButtonPress, its release UI1 and its click UI2.
    ZLXButton* MakeButton(engine::GameObject* parent, const std::string& name = "Button") {
        ZLXButton* button = ZLXButton::Build(parent, name, "", ZLXButtonStyle{}, name);
        button->onPointerUp = SoundscapeEvents::UI1;
        button->onPointerClick = SoundscapeEvents::UI2;
        // The counters belong to the fixture, so two buttons made in one test add to the same
        // totals.
        button->onClick.Add([this] { ++clicks; });
        button->onPointerDownHandler.Add([this] { ++downs; });
        button->onPointerUpHandler.Add([this] { ++ups; });
        return button;
    }
    int clicks = 0;
    int downs = 0;
    int ups = 0;
};

TEST_F(ButtonsTest, SoundsPlayOnlyWhileInteractableButHandlersAlwaysRun) {
    kittest::SoundProbe sounds(engine);
    ZLXButton* button = MakeButton(MakeInputCanvas()->gameObject());
    engine.Step();

    Tap(kCentre);
    EXPECT_EQ(sounds.Counts(), "1,1,1");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    // A submit plays onSubmit's sound and runs the click handlers, but not the down and up
    // handlers. With UI2 as its sound, the third count goes from 1 to 2, as does clicks, while
    // downs and ups stay at 1.
    button->onSubmit = SoundscapeEvents::UI2;
    engine::ui::BaseEventData submit;
    ExecuteEvents::Execute<engine::ui::ISubmitHandler>(button->gameObject(), submit, ExecuteEvents::submitHandler);
    EXPECT_EQ(sounds.Counts(), "1,1,2");
    EXPECT_EQ(clicks, 2);

    // Once not interactable, the button still runs its down and up handlers, so both reach 2. The
    // click handler stays out for the tap as well as the submit, and no sound count moves.
    button->SetInteractable(false);
    engine.Step();
    Tap(kCentre);
    ExecuteEvents::Execute<engine::ui::ISubmitHandler>(button->gameObject(), submit, ExecuteEvents::submitHandler);
    EXPECT_EQ(sounds.Counts(), "1,1,2");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST_F(ButtonsTest, ButtonSoundGivesAnyTargetThePressSound) {
    kittest::SoundProbe sounds(engine);
    engine::GameObject* canvas = MakeInputCanvas()->gameObject();
    auto* target = MakeRect("Card", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    target->AddComponent<engine::ui::Image>();
    // There is no button on this object, so the single press sound can come only from this
    // component; release and click stay silent.
    target->AddComponent<UIButtonSound>();
    engine.Step();
    Tap(kCentre);
    EXPECT_EQ(sounds.Counts(), "1,0,0");
}

TEST_F(ButtonsTest, PressShrinksTheButtonAndTheTickFollowsSetTick) {
    ZLXButtonStyle style;
    style.withTick = true;
    ZLXButton* button = ZLXButton::Build(MakeInputCanvas()->gameObject(), "Toggle", "", style, "Music");
    engine.Step();
    ASSERT_TRUE(button->tickImage.Get());
    EXPECT_FALSE(button->tickImage.Get()->activeSelf());
    button->SetTick(true);
    EXPECT_TRUE(button->tickImage.Get()->activeSelf());

    // Press and release are injected apart with a step after each, so the scale can be read while
    // the button is held.
    engine::Input::InjectMouseDown(engine::Input::kLeftButton, kCentre);
    engine.Step();
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, ZLXButton::kPressedScale);
    engine::Input::InjectMouseUp(engine::Input::kLeftButton, kCentre);
    engine.Step();
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);

    // Without a tick image SetTick does nothing.
    ZLXButton* plain = ZLXButton::Build(button->gameObject()->parent(), "Plain", "", ZLXButtonStyle{}, "Plain");
    plain->SetTick(true);
    EXPECT_FALSE(plain->tickImage.Get());
}

TEST_F(ButtonsTest, EnabledWhileSelectedShowsTheHighlightAtOnce) {
    ZLXButton* button = MakeButton(MakeInputCanvas()->gameObject());
    engine.Step();
    button->Select();
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    // No step runs between enabling and this read, so a tint that needed a frame to arrive would
    // fail here.
    const engine::Color tint = button->targetGraphic.Get()->EffectiveColor();
    EXPECT_FLOAT_EQ(tint.r, button->colors.highlightedColor.r);
    // If the two colours were equal, the check above would pass without any highlight.
    EXPECT_NE(button->colors.highlightedColor.r, button->colors.normalColor.r);
}

// A screen with back buttons, as the navigator sees it.
class BackScreen : public Tarnwick::ZeltoCore::UIScreen {
public:
    int closes = 0;
    // Only counts and does not call the base Close, so one test can go on pressing Escape on the
    // same screen.
    void Close() override { ++closes; }
};

class BackButtonTest : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        engine::GameObject::Create("ScreenController")->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
        canvas = MakeInputCanvas()->gameObject();
        auto* screenRect = MakeRect("Screen", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        screen = screenRect->gameObject()->AddComponent<BackScreen>();
        canvas->AddComponent<Tarnwick::ZeltoCore::UIScreenGroup>();
        // First sits 200 above the middle and Second 200 below it, so something over the lower
        // half covers Second alone. Second is made last, which makes it the later candidate.
        first = Back("First", {0, 200});
        second = Back("Second", {0, -200});
        engine.Step();
        screen->OpenScreen();
    }
    ZLXButton* Back(const std::string& name, Vector2 position) {
        ZLXButton* button = MakeButton(screen->gameObject(), name);
        static_cast<engine::ui::RectTransform*>(button->transform())->SetAnchoredPosition(position);
        // The name is captured by value because the handler runs long after the parameter is gone.
        button->onClick.Add([this, name] { toggled.push_back(name); });
        button->gameObject()->AddComponent<HardwareBackButton>();
        return button;
    }
    // Joins the names toggled since the last call and clears them, so each check sees only its own
    // key press; an empty string means no button was toggled.
    std::string Toggled() {
        std::string all;
        for (const auto& t : toggled) all += (all.empty() ? "" : ",") + t;
        toggled.clear();
        return all;
    }

    engine::GameObject* canvas = nullptr;
    BackScreen* screen = nullptr;
    ZLXButton* first = nullptr;
    ZLXButton* second = nullptr;
    std::vector<std::string> toggled;
};

TEST_F(BackButtonTest, TheLaterSelectableButtonWinsAndCoveredOnesAreSkipped) {
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(Toggled(), "Second");

    // A full-screen blocker in front of the second button's half.
    auto* blocker = MakeRect("Blocker", screen->gameObject(), {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    blocker->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0, 0, 0, 0.5f));
    engine.Step();
    EXPECT_FALSE(second->GetComponent<HardwareBackButton>()->GetCanSelect());
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(Toggled(), "First");

    // Second is still covered, so no candidate is left and the key closes the screen instead. A
    // count of exactly 1 also shows that the two earlier presses, which a button took, did not
    // close it.
    first->SetInteractable(false);
    engine.Step();
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(Toggled(), "");
    EXPECT_EQ(screen->closes, 1);

    // Disabled marker or inactive object: not a candidate.
    engine::Destroy(blocker->gameObject());
    // With the blocker gone, Second would win again as the later button, so First winning shows
    // that the disabled marker takes it out.
    first->SetInteractable(true);
    second->GetComponent<HardwareBackButton>()->SetEnabled(false);
    engine.Step();
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(Toggled(), "First");
}

TEST_F(BackButtonTest, ToggleRunsEveryClickHandlerOfTheControl) {
    std::vector<std::string> opened;
    URLs::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* link = second->gameObject()->AddComponent<UIUrlButton>();
    link->urlType = URLs::UrlType::FAQ;
    kittest::SoundProbe sounds(engine);
    // Called directly, without a key press: one call must reach the onClick handler, the link
    // component beside it and the click sound.
    second->GetComponent<HardwareBackButton>()->Toggle();
    EXPECT_EQ(Toggled(), "Second");
    EXPECT_EQ(opened, std::vector<std::string>{*URLs::GetURL(URLs::UrlType::FAQ, false)});
    EXPECT_EQ(sounds.Count(AudioChannel::Celebration), 1);  // the click's UI2
    // The opener refers to the local list, so it must be removed before the test returns.
    URLs::SetOpener(nullptr);
}

TEST_F(ButtonsTest, UrlButtonFallsBackToItsBackupAndLogsOnlyWithoutOne) {
    std::vector<std::string> opened;
    URLs::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        URLs::UrlType type;
        std::string backup;
        std::string opens;  // "" : nothing
        int errors;
    };
    const std::string faq = *URLs::GetURL(URLs::UrlType::FAQ, false);
    for (const Case& c :
         {Case{URLs::UrlType::FAQ, "", faq, 0}, Case{URLs::UrlType::FAQ, "https://backup.example", faq, 0},
          Case{URLs::UrlType::NONE, "https://backup.example", "https://backup.example", 0},
          Case{URLs::UrlType::NONE, "", "", 1}}) {
        opened.clear();
        // A new capture for each case keeps one case's error out of the next one's count.
        testsupport::LogCapture log;
        auto* button = engine::GameObject::Create("Link")->AddComponent<UIUrlButton>();
        button->urlType = c.type;
        button->backupUrl = c.backup;
        engine::ui::PointerEventData click;
        button->OnPointerClick(click);
        EXPECT_EQ(opened, c.opens.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opens}) << c.backup;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "URLs.GetURL failed"), c.errors) << c.backup;
    }
    URLs::SetOpener(nullptr);
}

}  // namespace
