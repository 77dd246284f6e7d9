// The settings screen with the composed menus: the toggles' ticks and the
// sound toggle's order (the click after the flip, so that turning sound off
// is silent), the hidden vibration toggle, the two reset questions that keep
// the player's settings, and the back key.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "config/AppSettings.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/screens/MenuFixture.h"
#include "ui/screens/UIScreen_About.h"
#include "ui/screens/UIScreen_Settings.h"

using namespace zelto;

namespace uitest {
namespace {

using zelto::ui::UIScreen_Settings;

// Each sound with whether the sound setting was on when it played.
class SoundsWithSetting : public ISoundEvents {
public:
    explicit SoundsWithSetting(std::vector<std::pair<SoundscapeEvents, bool>>& played) : played_(played) {}
    void Play(SoundscapeEvents e) override { played_.emplace_back(e, AppSettings::GetSoundEnabled()); }

private:
    std::vector<std::pair<SoundscapeEvents, bool>>& played_;
};

class SettingsScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Services::Install<ISoundEvents>(std::make_unique<SoundsWithSetting>(played));
        BuildMenus();
        OpenTitle();
        Tap(engine::GameObject::Find("MainController/Screens/Title/SafeArea/Top/Settings"));
        settings = UIScreenController::GetScreen<UIScreen_Settings>();
        ASSERT_TRUE(settings->isOpen());
        played.clear();
    }
    void TearDown() override {
        AppSettings::Reset();
        MenuTest::TearDown();
    }
    // The list scrolled to its end, where the reset and the about rows are.
    void ScrollToEnd() {
        settings->GetComponentInChildren<engine::ui::ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
        engine.Step(kStep);
    }
    static bool Ticked(const engine::Weak<zelto::ui::ZLXButton>& button) {
        return button->tickImage.Get() && button->tickImage->activeSelf();
    }

    std::vector<std::pair<SoundscapeEvents, bool>> played;
    UIScreen_Settings* settings = nullptr;
};

TEST_F(SettingsScreenTest, TurningSoundOffIsSilentAndTurningItOnClicks) {
    ASSERT_TRUE(AppSettings::GetSoundEnabled());
    EXPECT_TRUE(Ticked(settings->soundButton));
    Tap(settings->soundButton->gameObject());
    EXPECT_FALSE(AppSettings::GetSoundEnabled());
    EXPECT_FALSE(Ticked(settings->soundButton));
    Tap(settings->soundButton->gameObject());
    EXPECT_TRUE(AppSettings::GetSoundEnabled());
    EXPECT_TRUE(Ticked(settings->soundButton));
    // UI2 after each flip: with the sound off, then on.
    std::vector<std::pair<SoundscapeEvents, bool>> clicks;
    for (const auto& p : played)
        if (p.first == SoundscapeEvents::UI2) clicks.push_back(p);
    EXPECT_EQ(clicks, (std::vector<std::pair<SoundscapeEvents, bool>>{{SoundscapeEvents::UI2, false},
                                                                      {SoundscapeEvents::UI2, true}}));

    // The other toggles click first and flip their own setting only.
    Tap(settings->musicButton->gameObject());
    Tap(settings->hintsButton->gameObject());
    EXPECT_FALSE(AppSettings::GetMusicEnabled());
    EXPECT_FALSE(AppSettings::GetHintsEnabled());
    EXPECT_TRUE(AppSettings::GetSoundEnabled());
    EXPECT_FALSE(Ticked(settings->musicButton));
    EXPECT_FALSE(Ticked(settings->hintsButton));
}

TEST_F(SettingsScreenTest, TheVibrationToggleNeverShows) {
    for (const bool haptics : {true, false}) {
        AppSettings::SetHapticsEnabled(haptics);
        settings->Close();
        settings->OpenScreen();
        EXPECT_FALSE(settings->hapticsButton->gameObject()->activeSelf());
    }
}

TEST_F(SettingsScreenTest, TheResetAsksTwiceAndKeepsThePlayersSettings) {
    auto* dialog = zelto::ui::UIGlobal::Dialog();
    data->SetClassicData(IPlayerData::ClassicMode(2, 3, 0));
    SetCoins(400);
    AppSettings::SetSoundEnabled(false);
    AppSettings::SetHintsEnabled(false);
    zelto::ui::TitleUI::hasSeenTitleScreen = true;
    ScrollToEnd();
    engine::GameObject* reset =
        engine::GameObject::Find("MainController/Screens/Settings/SafeArea/Scroll/Content/Reset");

    // Declining the first or the second question keeps everything.
    for (const bool atSecond : {false, true}) {
        SCOPED_TRACE(atSecond ? "declined second" : "declined first");
        Tap(reset);
        ASSERT_TRUE(dialog->isOpen());
        EXPECT_EQ(dialog->messageLabel->GetText(), "You will return to level 1\nwith 0 coins.");
        if (atSecond) {
            dialog->OnClick_Confirm();
            engine.Step(kStep);
            ASSERT_TRUE(dialog->isOpen());
            EXPECT_EQ(dialog->messageLabel->GetText(), "This will reset your progress and\ncannot be undone.");
            EXPECT_EQ(dialog->headerLabel->GetText(), "Reset your progress?");
        }
        played.clear();
        dialog->OnClick_Cancel();
        engine.Step(kStep);
        EXPECT_FALSE(dialog->isOpen());
        EXPECT_EQ(played.back().first, SoundscapeEvents::UI1);
        EXPECT_EQ(data->GetClassicData(), IPlayerData::ClassicMode(2, 3, 0));
        EXPECT_EQ(data->GetCoinBalance(), 400);
    }

    // Both confirmed: a soft reset of the progress and coins; settings stay.
    Tap(reset);
    dialog->OnClick_Confirm();
    engine.Step(kStep);
    {
        testsupport::LogCapture quiet;  // no main scene to reload in this test
        dialog->OnClick_Serious();
        engine.Step(kStep);
    }
    EXPECT_EQ(played.back().first, SoundscapeEvents::PurchaseComplete);
    EXPECT_EQ(data->GetClassicData(), IPlayerData::ClassicMode(0, 0, 0));
    EXPECT_EQ(data->GetCoinBalance(), 0);
    EXPECT_FALSE(AppSettings::GetSoundEnabled());
    EXPECT_FALSE(AppSettings::GetHintsEnabled());
    EXPECT_TRUE(AppSettings::GetMusicEnabled());
    EXPECT_FALSE(zelto::ui::TitleUI::hasSeenTitleScreen);
}

TEST_F(SettingsScreenTest, BackLeadsToTheTitleAndTheAboutScreenBackToTheSettings) {
    ScrollToEnd();
    Tap(engine::GameObject::Find("MainController/Screens/Settings/SafeArea/Scroll/Content/AboutUs"));
    EXPECT_TRUE(UIScreenController::IsOpen<zelto::ui::UIScreen_About>());
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(settings->isOpen());
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(TitleOpen());
    EXPECT_EQ(played.back().first, SoundscapeEvents::UI1);
}

}  // namespace
}  // namespace uitest
