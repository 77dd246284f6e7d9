/*
 * Builds the settings list once, hidden, and keeps weak handles to the rows whose tick can change.
 * A tap runs through a weakly guarded closure into its handler, which plays a click and then flips
 * a stored setting, opens a link or hands over to MenuScene. The ticks hold no state of their own:
 * they are read back from AppSettings or the notification service after a flip and on OnShow().
 * The reset runs through two dialogs whose answers go to free functions, so that chain does not
 * need the screen to stay alive.
 */
#include "ui/screens/UIScreen_Settings.h"

#include <string>

#include "config/AppConfig.h"
#include "config/AppSettings.h"
#include "config/URLs.h"
#include "content/TranslationKeys.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "gameplay/ports/INotifications.h"
#include "gameplay/ports/ISharing.h"
#include "gameplay/ports/ISoundEvents.h"
#include "shell/level/Main.h"
#include "shell/ports/IAnalytics.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/screens/MenuCopy.h"
#include "ui/screens/MenuParts.h"
#include "ui/screens/MenuScene.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

void Play(SoundscapeEvents e) {
    Services::Get<ISoundEvents>().Play(e);
}

// An expired or never set handle is skipped, so callers may pass a row that the screen does not
// have.
void SetTick(const engine::Weak<ZLXButton>& button, bool on) {
    if (ZLXButton* b = button.Get()) b->SetTick(on);
}

// Opens the page only when there is a non-empty address; otherwise the tap has no effect beyond
// its click sound.
void OpenLink(URLs::UrlType type) {
    if (const std::optional<std::string> url = URLs::GetURL(type, true); url && !url->empty()) URLs::Open(*url);
}

}  // namespace

UIScreen_Settings* UIScreen_Settings::Build(engine::GameObject* parent, const MenuStyle& style) {
    // ScreenRoot() returns the inner object that holds the content. The component goes on that
    // object's parent, so that hiding the root hides the whole screen.
    engine::GameObject* safe = MenuParts::ScreenRoot("Settings", parent, style);
    engine::GameObject* root = safe->transform()->parent()->gameObject();
    auto* settings = root->AddComponent<UIScreen_Settings>();
    // The buttons keep their closures after Build() has returned, so these hold a weak handle
    // instead of a raw pointer that could dangle.
    const engine::Weak<UIScreen_Settings> self = settings;
    // Each row calls its handler on the screen while it lives.
    auto on = [self](void (UIScreen_Settings::*handler)()) {
        // Both captures are copies, because `handler` is a parameter that ends with the outer
        // call.
        return [self, handler] {
            if (UIScreen_Settings* s = self.Get()) (s->*handler)();
        };
    };
    MenuParts::TopBar(safe, style, MenuCopy::SETTINGS, [self] {
        if (UIScreen_Settings* s = self.Get()) s->Back();
    });
    // The bar is found by its name, so this has to follow TopBar(). GetHeaderObject() hands out
    // this rect.
    settings->titleTransform = static_cast<engine::ui::RectTransform*>(safe->transform()->Find("TopBar"));

    engine::GameObject* list = MenuParts::ScrollColumn(safe, style)->gameObject();
    MenuParts::SectionRow(list, "SoundSection", MenuCopy::SECTION_SOUND, style);
    settings->musicButton =
        MenuParts::ToggleRow(list, "Music", MenuCopy::MUSIC, style, on(&UIScreen_Settings::OnClick_Music));
    settings->soundButton =
        MenuParts::ToggleRow(list, "Sound", MenuCopy::SOUND, style, on(&UIScreen_Settings::OnClick_Sound));
    settings->hapticsButton =
        MenuParts::ToggleRow(list, "Haptics", MenuCopy::HAPTICS, style, on(&UIScreen_Settings::OnClick_Haptics));
    MenuParts::SectionRow(list, "GameSection", MenuCopy::SECTION_GAME, style);
    settings->hintsButton =
        MenuParts::ToggleRow(list, "Hints", MenuCopy::HINTS, style, on(&UIScreen_Settings::OnClick_Hints));
    settings->notificationsButton = MenuParts::ToggleRow(list, "Notifications", MenuCopy::NOTIFICATIONS, style,
                                                         on(&UIScreen_Settings::OnClick_Notifications));
    MenuParts::ListButton(list, "Store", MenuCopy::STORE, style, true, on(&UIScreen_Settings::OnClick_Store));
    MenuParts::ListButton(list, "Share", MenuCopy::SHARE, style, false, on(&UIScreen_Settings::OnClick_Share));
    MenuParts::SectionRow(list, "MoreSection", MenuCopy::SECTION_MORE, style);
    MenuParts::ListButton(list, "Support", MenuCopy::SUPPORT, style, false, on(&UIScreen_Settings::OnClick_Support));
    MenuParts::ListButton(list, "Privacy", MenuCopy::PRIVACY, style, false, on(&UIScreen_Settings::OnClick_Privacy));
    MenuParts::ListButton(list, "DesignPuzzle", MenuCopy::DESIGN_PUZZLE, style, false,
                          on(&UIScreen_Settings::OnClick_DesignPuzzle));
    MenuParts::ListButton(list, "AboutUs", MenuCopy::ABOUT_US, style, false, on(&UIScreen_Settings::OnClick_AboutUs));
    MenuParts::ListButton(list, "Language", MenuCopy::LANGUAGE, style, false, on(&UIScreen_Settings::OnClick_Language));
    MenuParts::ListButton(list, "Reset", MenuCopy::RESET, style, false, on(&UIScreen_Settings::OnClick_ResetDemo));
    LocalizedLabel* version = MenuParts::TextRow(list, "Version", "", style.popup.small, false, style.popup.muted);
    // The version goes in as a format argument of the translated line, not as finished text.
    MenuParts::SetKey(version, MenuCopy::VERSION, FormatArgs{engine::Application::version()});
    settings->version = version;
    root->SetActive(false);
    return settings;
}

// Reads everything again on each opening, since the stored values may have changed while the
// screen was closed.
void UIScreen_Settings::OnShow() {
    UIGlobal::SetScreenSpaceCamera(gameObject(), false);
    UpdateNotificationToggle();
    // The row is built and wired like the others and only switched off here. UpdateToggles() still
    // sets its tick, so the row would be correct if it were shown.
    if (ZLXButton* haptics = hapticsButton.Get()) haptics->gameObject()->SetActive(false);
    UpdateToggles();
}

// Kept apart from UpdateToggles() because this value comes from a service that answers later, and
// its callback has only this one tick to renew.
void UIScreen_Settings::UpdateNotificationToggle() {
    SetTick(notificationsButton, Services::Get<INotifications>().GetUserEnabled());
}

void UIScreen_Settings::UpdateToggles() {
    SetTick(musicButton, AppSettings::GetMusicEnabled());
    SetTick(soundButton, AppSettings::GetSoundEnabled());
    SetTick(hapticsButton, AppSettings::GetHapticsEnabled());
    SetTick(hintsButton, AppSettings::GetHintsEnabled());
}

void UIScreen_Settings::Back() {
    Play(SoundscapeEvents::UI1);
    MenuScene::OpenTitle();
}

void UIScreen_Settings::OnClick_Sound() {
    // The click after the flip: heard only when the sound is now on.
    AppSettings::SetSoundEnabled(!AppSettings::GetSoundEnabled());
    // The tick takes the value read back from the settings, so it shows what was stored rather
    // than what was asked for.
    SetTick(soundButton, AppSettings::GetSoundEnabled());
    Play(SoundscapeEvents::UI2);
}

// The click may come before the flip here, as the music setting does not decide whether the click
// is heard.
void UIScreen_Settings::OnClick_Music() {
    Play(SoundscapeEvents::UI2);
    AppSettings::SetMusicEnabled(!AppSettings::GetMusicEnabled());
    SetTick(musicButton, AppSettings::GetMusicEnabled());
}

void UIScreen_Settings::OnClick_Haptics() {
    Play(SoundscapeEvents::UI2);
    AppSettings::SetHapticsEnabled(!AppSettings::GetHapticsEnabled());
    SetTick(hapticsButton, AppSettings::GetHapticsEnabled());
}

void UIScreen_Settings::OnClick_Hints() {
    Play(SoundscapeEvents::UI2);
    AppSettings::SetHintsEnabled(!AppSettings::GetHintsEnabled());
    SetTick(hintsButton, AppSettings::GetHintsEnabled());
}

void UIScreen_Settings::OnClick_Notifications() {
    Play(SoundscapeEvents::UI2);
    INotifications& notifications = Services::Get<INotifications>();
    const engine::Weak<UIScreen_Settings> self = this;
    // The answer comes through a callback that may find the screen gone, hence the weak handle.
    // The tick is read from the service rather than set to the wanted value: if reminders are off
    // and the request to turn them on ends with `changed` false, the tick is left alone.
    notifications.SetEnabled(!notifications.GetUserEnabled(), this, [self](bool changed) {
        if (UIScreen_Settings* s = self.Get(); s && changed) s->UpdateNotificationToggle();
    });
}

void UIScreen_Settings::OnClick_Store() {
    Play(SoundscapeEvents::UI2);
    MenuScene::OpenStore();
}

void UIScreen_Settings::OnClick_Share() {
    Play(SoundscapeEvents::UI2);
    // The share is counted only once the sheet reports success. The callback captures nothing, so
    // it also works after the screen has closed.
    Services::Get<ISharing>().ShowShareSheet("", AppConfig::Get().social.shareImage, [](bool shared) {
        if (shared) Services::Get<IAnalytics>().Share("settings", nullptr);
    });
}

void UIScreen_Settings::OnClick_Support() {
    Play(SoundscapeEvents::UI2);
    OpenLink(URLs::UrlType::FAQ);
}

void UIScreen_Settings::OnClick_Privacy() {
    Play(SoundscapeEvents::UI2);
    OpenLink(URLs::UrlType::PRIVACY);
}

void UIScreen_Settings::OnClick_DesignPuzzle() {
    Play(SoundscapeEvents::UI2);
    // This address has a function of its own and no UrlType, so it does not pass through
    // OpenLink().
    URLs::Open(URLs::DESIGN_A_PUZZLE());
}

void UIScreen_Settings::OnClick_AboutUs() {
    Play(SoundscapeEvents::UI2);
    MenuScene::OpenAbout();
}

void UIScreen_Settings::OnClick_Language() {
    Play(SoundscapeEvents::UI2);
    MenuScene::OpenLanguage();
}

namespace {

// The answer to the second question, and the only place in this chain that resets the game.
void ConfirmReset(bool confirmed) {
    if (!confirmed) {
        Play(SoundscapeEvents::UI1);
        return;
    }
    Play(SoundscapeEvents::PurchaseComplete);
    Main::ResetGame(false);
}

// The answer to the first question. A yes resets nothing yet; it only opens the second dialog, and
// if there is no dialog to be had the chain ends here with the game untouched.
void AskAgain(bool confirmed) {
    if (!confirmed) {
        Play(SoundscapeEvents::UI1);
        return;
    }
    Play(SoundscapeEvents::UI2);
    if (UIPopup_DynamicDialog* dialog = UIGlobal::Dialog()) {
        dialog->SeriousConfirm(&ConfirmReset, MenuCopy::Text(MenuCopy::RESET_MESSAGE_2),
                               MenuCopy::Text(TranslationKeys::RESTART_TITLE), MenuCopy::Text(TranslationKeys::CONFIRM),
                               true);
    }
}

}  // namespace

// Starts the chain Confirm(), AskAgain(), SeriousConfirm(), ConfirmReset(); a no at either
// question ends it with the back sound.
void UIScreen_Settings::OnClick_ResetDemo() {
    Play(SoundscapeEvents::UI2);
    UIPopup_DynamicDialog* dialog = UIGlobal::Dialog();
    // Without a dialog the reset is refused and logged, never carried out unasked.
    if (!dialog) {
        engine::Log::Error("UIScreen_Settings::OnClick_ResetDemo() has no dialog to ask with");
        return;
    }
    dialog->Confirm(&AskAgain, MenuCopy::Text(MenuCopy::RESET_MESSAGE), MenuCopy::Text(MenuCopy::RESET_HEADER),
                    MenuCopy::Text(TranslationKeys::CONFIRM), true, MenuCopy::Text(MenuCopy::CANCEL));
}

}  // namespace zelto::inline ui
