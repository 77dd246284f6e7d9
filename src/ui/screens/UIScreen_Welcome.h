#pragma once
// The welcome screen of a first run: the game's name with its flip-book, a
// short greeting and one button that starts the first puzzle. The coin
// header stays hidden.
//
//   UIScreen_Welcome* welcome = UIScreen_Welcome::Build(menuRoot, MenuStyle::Light());

#include "core/screens/UIScreen.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "ui/screens/MenuStyle.h"

namespace zelto::inline ui {

class UITextureAnimation;

class UIScreen_Welcome : public Tarnwick::ZeltoCore::UIScreen {
public:
    engine::Weak<engine::GameObject> titleStatic;
    engine::Weak<UITextureAnimation> titleAnimated;

    // The welcome's scene under `parent`, hidden.
    static UIScreen_Welcome* Build(engine::GameObject* parent, const MenuStyle& style);

    void OnShow() override;
    // The back key asks whether to quit, as on the title.
    void Back() override;
    void OnClick_StartGame();

private:
    engine::Routine PlayTitle();
};

}  // namespace zelto::inline ui
