#pragma once
// The about screen: a few words about the game's makers and the contact and
// social links. Back returns to the settings.
//
//   UIScreen_About* about = UIScreen_About::Build(menuRoot, MenuStyle::Light());

#include "core/screens/UIScreen.h"
#include "ui/screens/MenuStyle.h"

namespace zelto::inline ui {

class UIScreen_About : public Tarnwick::ZeltoCore::UIScreen {
public:
    // The about's scene under `parent`, hidden.
    static UIScreen_About* Build(engine::GameObject* parent, const MenuStyle& style);

    void OnShow() override;
    void Back() override;

    void OnClick_ContactUs();
    void OnClick_Twitter();
    void OnClick_Facebook();
    void OnClick_Discord();
};

}  // namespace zelto::inline ui
