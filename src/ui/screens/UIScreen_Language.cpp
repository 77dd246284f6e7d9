/*
 * Builds a page with one text row and a back button, and leads back to the settings through
 * MenuScene.
 */
#include "ui/screens/UIScreen_Language.h"

#include "ui/popups/UIGlobal.h"
#include "ui/screens/MenuCopy.h"
#include "ui/screens/MenuParts.h"
#include "ui/screens/MenuScene.h"

namespace zelto::inline ui {

UIScreen_Language* UIScreen_Language::Build(engine::GameObject* parent, const MenuStyle& style) {
    engine::GameObject* safe = MenuParts::ScreenRoot("Language", parent, style);
    // The parent of the safe area is the root of the whole screen, and is what gets hidden below.
    engine::GameObject* root = safe->transform()->parent()->gameObject();
    auto* language = root->AddComponent<UIScreen_Language>();
    // Held weakly so that a press after the screen is destroyed does nothing.
    const engine::Weak<UIScreen_Language> self = language;
    MenuParts::TopBar(safe, style, MenuCopy::LANGUAGE, [self] {
        if (UIScreen_Language* l = self.Get()) l->Back();
    });
    engine::GameObject* list = MenuParts::ScrollColumn(safe, style)->gameObject();
    MenuParts::TextRow(list, "Body", MenuCopy::LANGUAGE_BODY, style.popup.body, false, style.popup.ink);
    root->SetActive(false);
    return language;
}

void UIScreen_Language::OnShow() {
    UIGlobal::SetScreenSpaceCamera(gameObject(), false);
}

void UIScreen_Language::Back() {
    MenuScene::OpenSettings();
}

}  // namespace zelto::inline ui
