#pragma once
// What the lower subsystems use of the themes: the active theme, its change
// event and the theme assets. ThemeData is the user interface's theme asset;
// below it, themes are only passed around. The base has no themes.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/AppConfig.h"
#include "engine/core/Event.h"

namespace zelto::inline ui {
class ThemeData;
}

namespace zelto::inline shell {

class Soundscape;

}  // namespace zelto::inline shell
namespace engine {
class AudioClip;
}

namespace zelto::inline shell {

class IThemeManager {
public:
    using ThemeAssets = AppConfig::ThemeConfig::ThemeAssets;

    virtual ~IThemeManager() = default;
    // Applies the player's saved theme (this also refreshes the theme's music
    // and soundscape).
    virtual void LoadActiveTheme() {}
    // The theme in use; none until the first theme is configured.
    virtual const ThemeData* activeTheme() const { return nullptr; }
    // Raised with the new theme after the active theme was replaced by one of
    // another name. Subscribe after the implementation has been installed.
    virtual engine::Event<const ThemeData*>& onThemeChange() { return onThemeChange_; }
    // Every theme asset of the resources folder "Themes" with its asset name,
    // for AppConfig::ThemeConfig::PreloadThemes.
    virtual ThemeAssets LoadThemeAssets() { return {}; }
    // A theme's music track (ThemeData::music) and its sound events
    // (ThemeData::soundscape), read by the audio manager; none without a theme.
    virtual std::shared_ptr<engine::AudioClip> MusicOf(const ThemeData* /*theme*/) const { return nullptr; }
    virtual std::shared_ptr<Soundscape> SoundscapeOf(const ThemeData* /*theme*/) const { return nullptr; }

private:
    engine::Event<const ThemeData*> onThemeChange_;
};

}  // namespace zelto::inline shell
