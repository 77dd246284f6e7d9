#pragma once
// The settings screen: music, sound, hint tips and reminders as toggles with
// tick marks (the vibration toggle stays hidden), the coin store, sharing,
// the help, privacy and puzzle-submission links, the about screen, the
// language page and a soft game reset behind two confirmations (the player
// settings are kept); the version line at the foot. The list scrolls.
//
//   UIScreen_Settings* settings = UIScreen_Settings::Build(menuRoot, MenuStyle::Light());

#include "core/screens/UIScreen.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/IScrollHeaderController.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/ZLXButton.h"
#include "ui/screens/MenuStyle.h"

namespace zelto::inline ui {

class UIScreen_Settings : public Tarnwick::ZeltoCore::UIScreen, public IScrollHeaderController {
public:
    engine::Weak<ZLXButton> musicButton;
    engine::Weak<ZLXButton> soundButton;
    engine::Weak<ZLXButton> hapticsButton;
    engine::Weak<ZLXButton> hintsButton;
    // May be absent.
    engine::Weak<ZLXButton> notificationsButton;
    engine::Weak<engine::ui::RectTransform> titleTransform;
    engine::Weak<LocalizedLabel> version;

    // The settings' scene under `parent`, hidden.
    static UIScreen_Settings* Build(engine::GameObject* parent, const MenuStyle& style);

    engine::ui::RectTransform* GetHeaderObject() override { return titleTransform.Get(); }

    void OnShow() override;
    void Back() override;

    void OnClick_Sound();
    void OnClick_Music();
    void OnClick_Haptics();
    void OnClick_Hints();
    void OnClick_Notifications();
    void OnClick_Store();
    void OnClick_Share();
    void OnClick_Support();
    void OnClick_Privacy();
    void OnClick_DesignPuzzle();
    void OnClick_AboutUs();
    void OnClick_Language();
    void OnClick_ResetDemo();

private:
    void UpdateNotificationToggle();
    void UpdateToggles();
};

}  // namespace zelto::inline ui
