/*
 * Builds the about page and answers its buttons. Build lays the page out under a screen root and
 * ties each button to a member function through a weak handle. The link handlers open an address
 * from URLs and play a sound, and Back leads to the settings through MenuScene.
 */
#include "ui/screens/UIScreen_About.h"

#include <optional>
#include <string>

#include "config/URLs.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/popups/UIGlobal.h"
#include "ui/screens/MenuCopy.h"
#include "ui/screens/MenuParts.h"
#include "ui/screens/MenuScene.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

void Play(SoundscapeEvents e) {
    Services::Get<ISoundEvents>().Play(e);
}

}  // namespace

UIScreen_About* UIScreen_About::Build(engine::GameObject* parent, const MenuStyle& style) {
    engine::GameObject* safe = MenuParts::ScreenRoot("About", parent, style);
    // ScreenRoot answers the safe area; the component goes on its parent, so switching that object
    // off hides the whole screen and not just the safe area.
    engine::GameObject* root = safe->transform()->parent()->gameObject();
    auto* about = root->AddComponent<UIScreen_About>();
    const engine::Weak<UIScreen_About> self = about;
    // Turns a member function into a button callback. Each callback carries its own copy of the
    // weak handle, so it can outlive Build and does nothing once the screen is gone.
    auto on = [self](void (UIScreen_About::*handler)()) {
        return [self, handler] {
            if (UIScreen_About* a = self.Get()) (a->*handler)();
        };
    };
    MenuParts::TopBar(safe, style, MenuCopy::ABOUT, on(&UIScreen_About::Back));
    engine::GameObject* list = MenuParts::ScrollColumn(safe, style)->gameObject();
    MenuParts::TextRow(list, "Body", MenuCopy::ABOUT_BODY, style.popup.body, false, style.popup.ink);
    MenuParts::ListButton(list, "ContactUs", MenuCopy::CONTACT_US, style, true, on(&UIScreen_About::OnClick_ContactUs));
    MenuParts::ListButton(list, "Twitter", MenuCopy::TWITTER, style, false, on(&UIScreen_About::OnClick_Twitter));
    MenuParts::ListButton(list, "Facebook", MenuCopy::FACEBOOK, style, false, on(&UIScreen_About::OnClick_Facebook));
    MenuParts::ListButton(list, "Discord", MenuCopy::DISCORD, style, false, on(&UIScreen_About::OnClick_Discord));
    root->SetActive(false);
    return about;
}

void UIScreen_About::OnShow() {
    UIGlobal::SetScreenSpaceCamera(gameObject(), false);
}

void UIScreen_About::Back() {
    Play(SoundscapeEvents::UI1);
    MenuScene::OpenSettings();
}

void UIScreen_About::OnClick_ContactUs() {
    // A missing or empty address opens nothing, yet the click sound below still plays.
    if (const std::optional<std::string> url = URLs::GetURL(URLs::UrlType::FAQ, true); url && !url->empty()) {
        URLs::Open(*url);
    }
    Play(SoundscapeEvents::UI2);
}

void UIScreen_About::OnClick_Twitter() {
    URLs::Open(URLs::TWITTER());
    Play(SoundscapeEvents::UI2);
}

void UIScreen_About::OnClick_Facebook() {
    URLs::Open(URLs::FACEBOOK());
    Play(SoundscapeEvents::UI2);
}

void UIScreen_About::OnClick_Discord() {
    URLs::Open(URLs::DISCORD());
    Play(SoundscapeEvents::UI2);
}

}  // namespace zelto::inline ui
