/*
 * Builds themes from JSON assets, one at a time or a folder at once. LoadFolder lists and sorts
 * the files, parses each and passes the document to FromJson, which fills the fields, checks the
 * sound names against GameAudio and then draws the background. A theme stores its music and
 * soundscape by name, and the accessors ask GameAudio for them on each call.
 */
#include "ui/kit/ThemeData.h"

#include <algorithm>

#include "config/AppConfig.h"
#include "config/ConfigReader.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "platform/storage/Storage.h"
#include "shell/audio/GameAudio.h"
#include "shell/audio/Soundscape.h"

namespace zelto::inline ui {

namespace {

engine::Rgba8 Bytes(engine::Color c) {
    // Adding 0.5 before the cast rounds to the nearest byte instead of cutting off: 0.5 gives
    // 127.5 + 0.5 = 128. The clamp keeps channels outside 0 to 1 from leaving the byte range.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return engine::Rgba8(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

}  // namespace

std::shared_ptr<engine::AudioClip> ThemeData::music() const {
    return musicName.empty() ? nullptr : GameAudio::GetMusic(musicName);
}

std::shared_ptr<Soundscape> ThemeData::soundscape() const {
    return soundscapeName.empty() ? nullptr : GameAudio::GetSoundscape(soundscapeName);
}

std::string ThemeData::backgroundFX() const {
    const AppConfig::ThemeConfig& config = AppConfig::Get().theme;
    return isDark ? config.backgroundDark : config.backgroundLight;
}

std::shared_ptr<ThemeData> ThemeData::FromJson(const std::string& assetName, const engine::json::Json& document) {
    if (!document.is_object()) {
        engine::Log::Error("ThemeData::FromJson() the theme asset " + assetName + " is not a JSON object");
        return nullptr;
    }
    auto theme = std::make_shared<ThemeData>();
    theme->name = assetName;
    const ConfigReader r(document, "ThemeData", assetName);
    r.Read("music", theme->musicName);
    r.Read("soundscape", theme->soundscapeName);
    r.Read("isDark", theme->isDark);
    r.Read("primaryColour", theme->primaryColour);
    r.Read("backgroundTop", theme->backgroundTop);
    r.Read("backgroundBottom", theme->backgroundBottom);
    r.Read("tile", theme->tile);
    r.Read("ink", theme->ink);
    r.Read("accent", theme->accent);
    r.Read("herring", theme->herring);
    // An empty name means no music and passes; only a name that is set has to be known. The
    // soundscape check follows the same rule.
    if (!theme->musicName.empty() && !GameAudio::HasMusic(theme->musicName)) {
        engine::Log::Error("ThemeData::FromJson() the theme asset " + assetName + " names the unknown music '" +
                           theme->musicName + "'");
        return nullptr;
    }
    if (!theme->soundscapeName.empty() && !GameAudio::HasSoundscape(theme->soundscapeName)) {
        engine::Log::Error("ThemeData::FromJson() the theme asset " + assetName + " names the unknown soundscape '" +
                           theme->soundscapeName + "'");
        return nullptr;
    }
    // Has to follow the colour reads, because the colours are baked into the picture here;
    // changing them on the theme later does not redraw it.
    const auto picture = engine::Art::Gradient(
        32, 256, engine::Paint::Vertical(Bytes(theme->backgroundTop), Bytes(theme->backgroundBottom)));
    theme->backgroundImage = std::make_shared<engine::Texture2D>(*picture, assetName + "_background");
    return theme;
}

std::vector<std::pair<std::string, std::shared_ptr<const ThemeData>>> ThemeData::LoadFolder(
    const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    }
    // A listing error does not end the load: files found before it are still read, and a folder
    // that cannot be opened gives an empty result.
    if (ec) engine::Log::Error("ThemeData::LoadFolder() cannot list " + folder.string() + ": " + ec.message());
    // Directory iteration has no set order, so sorting makes the result repeatable. The order is
    // that of text, not numbers: THEME_10 comes before THEME_2.
    std::sort(files.begin(), files.end());

    std::vector<std::pair<std::string, std::shared_ptr<const ThemeData>>> themes;
    for (const std::filesystem::path& file : files) {
        const std::string assetName = file.stem().string();
        std::string text;
        if (!platform::Storage::ReadFile(file, text)) {
            engine::Log::Error("ThemeData::LoadFolder() cannot read the theme asset " + file.string());
            continue;
        }
        const std::optional<engine::json::Json> document = engine::json::Parse(text, "ThemeData " + assetName);
        if (!document) continue;
        // A rejected theme comes back null and has already been logged, so it is left out and the
        // remaining files still load.
        if (std::shared_ptr<ThemeData> theme = FromJson(assetName, *document)) {
            themes.emplace_back(assetName, std::move(theme));
        }
    }
    return themes;
}

}  // namespace zelto::inline ui
