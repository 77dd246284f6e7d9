#pragma once
// The news page: a designer-made page whose version marks whether the player
// has read it; showing it records the version as read, which takes the
// title's news dot away. The page scrolls and can be shared.
//
//   UIScreen_News* news = UIScreen_News::Build(menuRoot, MenuStyle::Light());

#include "core/screens/UIScreen.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/IScrollHeaderController.h"
#include "ui/screens/MenuStyle.h"

namespace zelto::inline ui {

class UIScreen_News : public Tarnwick::ZeltoCore::UIScreen, public IScrollHeaderController {
public:
    // The version of the page's content.
    int newsVersion = 1;
    engine::Weak<engine::ui::RectTransform> firstElement;

    // The news' scene under `parent`, hidden.
    static UIScreen_News* Build(engine::GameObject* parent, const MenuStyle& style);

    // The player has not read this version of the page yet.
    bool GetHasNews() const;
    engine::ui::RectTransform* GetHeaderObject() override { return firstElement.Get(); }

    void OnShow() override;
    void Back() override;
    void OnClick_Share();
};

}  // namespace zelto::inline ui
