/*
 * Keeps one theme active. A theme to activate comes from the player data, the configured default
 * or a caller, and each route ends in ConfigureActiveTheme, which swaps the held theme before it
 * tells the listeners. Only SetTheme writes the choice back to the player data.
 */
#include "ui/kit/ThemeManager.h"

#include "config/AppConfig.h"
#include "engine/core/Log.h"
#include "platform/storage/Storage.h"
#include "playerdata/PlayerData.h"
#include "shell/ports/IThemeManager.h"
#include "utility/Services.h"
#include "utility/io/AssetCache.h"

namespace zelto::inline ui {

ThemeManager& ThemeManager::Install() {
    auto manager = std::make_unique<ThemeManager>();
    // Taken before the move below, which leaves manager null.
    ThemeManager& installed = *manager;
    Services::Install<IThemeManager>(std::move(manager));
    return installed;
}

ThemeManager* ThemeManager::Current() {
    return dynamic_cast<ThemeManager*>(&Services::Get<IThemeManager>());
}

void ThemeManager::LoadActiveTheme() {
    const ThemeData* saved = nullptr;
    if (PlayerData* data = PlayerData::Current()) {
        saved = data->GetActiveTheme();
    } else {
        // Without player data the configured default theme is used, and nothing is saved.
        const AppConfig::ThemeConfig& themes = AppConfig::Get().theme;
        saved = themes.GetTheme(themes.defaultThemeName);
    }
    if (!saved) {
        engine::Log::Warning("ThemeManager::LoadActiveTheme() there is no theme to make active");
        return;
    }
    ConfigureActiveTheme(saved);
}

IThemeManager::ThemeAssets ThemeManager::LoadThemeAssets() {
    return ThemeData::LoadFolder(platform::Storage::ResourcesPath() / "Themes");
}

std::shared_ptr<engine::AudioClip> ThemeManager::MusicOf(const ThemeData* theme) const {
    return theme ? theme->music() : nullptr;
}

std::shared_ptr<Soundscape> ThemeManager::SoundscapeOf(const ThemeData* theme) const {
    return theme ? theme->soundscape() : nullptr;
}

void ThemeManager::SetTheme(const ThemeData* theme) {
    if (!theme) return;
    if (PlayerData* data = PlayerData::Current()) data->SetActiveTheme(theme->name);
    ConfigureActiveTheme(theme);
}

void ThemeManager::ConfigureActiveTheme(const ThemeData* theme) {
    if (!theme) return;
    if (active_ && active_->name == theme->name) return;
    // Held by the manager, so a theme table loaded anew cannot pull it away.
    std::shared_ptr<const ThemeData> held = theme->weak_from_this().lock();
    // A theme that no shared_ptr owns is copied, so activeTheme() can then return another address
    // than the one passed in.
    active_ = held ? std::move(held) : std::make_shared<const ThemeData>(*theme);
    // Runs after active_ has let go of the previous theme, so that assets only it held can be
    // swept.
    CorvitLib::IO::ContentCache::UnloadUnusedAssets();
    onThemeChange().Raise(active_.get());
}

}  // namespace zelto::inline ui
