/*
 * Checks the two quit buttons: one asks through the shared dialog and requests the quit only when
 * that is confirmed, the other requests it on the first click. The dialog is a global one, so the
 * first test cancels it, clicks again and then confirms it, watching the sound counts on the way.
 */
#include <gtest/gtest.h>

#include "content/Translation.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/KitFixture.h"
#include "ui/PopupsFixture.h"
#include "ui/kit/UIQuitButton.h"
#include "ui/kit/UIQuitButtonWithConfirmation.h"
#include "ui/popups/UIPopup_DynamicDialog.h"

using namespace zelto;

namespace {

using zelto::ui::UIPopup_DynamicDialog;

class QuitButtonTest : public uitest::PopupsTest {
protected:
    void SetUp() override {
        uitest::PopupsTest::SetUp();
        Translation::Init("en");
    }
    void TearDown() override {
        Translation::Reset();
        uitest::PopupsTest::TearDown();
    }
    // The dialog keeps whole rows, while Tap needs the object that carries the button.
    engine::GameObject* ButtonOf(const engine::Weak<engine::GameObject>& row) {
        return row->GetComponentInChildren<engine::ui::Button>()->gameObject();
    }
    // Calls the click handler directly, because the quit objects are bare and have no place on a
    // canvas to tap. The reference cast throws if the component takes no clicks.
    void Click(engine::Component& button) {
        engine::ui::PointerEventData click;
        dynamic_cast<engine::ui::IPointerClickHandler&>(button).OnPointerClick(click);
        engine.Step(kStep);
    }
};

TEST_F(QuitButtonTest, AsksFirstAndQuitsOnlyOnConfirm) {
    kittest::SoundProbe probe(engine);
    auto* quit = engine::GameObject::Create("Quit")->AddComponent<zelto::ui::UIQuitButtonWithConfirmation>();
    UIPopup_DynamicDialog* dialog = zelto::ui::UIGlobal::Dialog();
    ASSERT_TRUE(dialog);

    Click(*quit);
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->messageLabel->GetText(), "Are you sure you want to quit?");
    EXPECT_EQ(dialog->seriousButton->GetComponentInChildren<engine::ui::Label>(true)->text(), "Quit");
    EXPECT_FALSE(dialog->headerRoot->activeSelf());
    Tap(ButtonOf(dialog->cancelButton));
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(engine::Application::isQuitRequested());
    EXPECT_GE(probe.Count(AudioChannel::PieceSelect), 1);  // UI1

    // Counted just before the second round, so the check below sees only the sound of the
    // confirmation.
    const int ui2 = probe.Count(AudioChannel::Celebration);
    Click(*quit);
    Tap(ButtonOf(dialog->seriousButton));
    EXPECT_TRUE(engine::Application::isQuitRequested());
    EXPECT_EQ(probe.Count(AudioChannel::Celebration), ui2 + 1);  // UI2
}

TEST_F(QuitButtonTest, PlainQuitButtonQuitsAtOnce) {
    auto* quit = engine::GameObject::Create("Quit")->AddComponent<zelto::ui::UIQuitButton>();
    Click(*quit);
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

}  // namespace
