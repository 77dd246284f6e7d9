#pragma once
// The process-wide holder of the active theme. Installed once at start-up as
// Services::Get<IThemeManager>(), which owns it; the lower layers and the widgets
// reach the active theme and its change event through that port:
//
//   ThemeManager::Install();
//   Services::Get<IThemeManager>().onThemeChange().Subscribe(...);
//   ThemeManager::Current()->SetTheme(theme);   // a level's theme, saved
//
// Making a theme of the active one's name active again changes nothing and
// raises nothing (SetTheme still saves the name). Main thread only; the
// change event is raised synchronously, so listeners have run when SetTheme
// and ConfigureActiveTheme return.

#include <memory>

#include "shell/ports/IThemeManager.h"
#include "ui/kit/ThemeData.h"

namespace zelto::inline ui {

class ThemeManager final : public IThemeManager {
public:
    // Creates a manager, installs it as Services::Get<IThemeManager>() and answers it.
    static ThemeManager& Install();
    // The installed manager; null while another (or the neutral one) is installed.
    static ThemeManager* Current();

    // Makes the saved theme active (PlayerData::GetActiveTheme).
    void LoadActiveTheme() override;
    const ThemeData* activeTheme() const override { return active_.get(); }
    // The theme assets of the resources folder "Themes".
    ThemeAssets LoadThemeAssets() override;
    std::shared_ptr<engine::AudioClip> MusicOf(const ThemeData* theme) const override;
    std::shared_ptr<Soundscape> SoundscapeOf(const ThemeData* theme) const override;

    // Saves the theme's name as the player's choice, then configures it.
    void SetTheme(const ThemeData* theme);
    // Makes a theme active without saving it: unless the active theme has the
    // same name, sweeps the assets nothing references any more and raises
    // onThemeChange. A null theme is ignored.
    void ConfigureActiveTheme(const ThemeData* theme);

private:
    std::shared_ptr<const ThemeData> active_;
};

}  // namespace zelto::inline ui
