#pragma once
// The language page: the game is played in English, so the page only says
// so and leads back to the settings.
//
//   UIScreen_Language* language = UIScreen_Language::Build(menuRoot, MenuStyle::Light());

#include "core/screens/UIScreen.h"
#include "ui/screens/MenuStyle.h"

namespace zelto::inline ui {

class UIScreen_Language : public Tarnwick::ZeltoCore::UIScreen {
public:
    // The language page's scene under `parent`, hidden.
    static UIScreen_Language* Build(engine::GameObject* parent, const MenuStyle& style);

    void OnShow() override;
    // Back to the settings, without a sound.
    void Back() override;
};

}  // namespace zelto::inline ui
