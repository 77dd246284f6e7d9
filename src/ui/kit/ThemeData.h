#pragma once
// A visual theme: the look and sound of a chapter. One JSON asset per theme
// under the resources folder "Themes", named by its file name without the
// extension (THEME_DEFAULT, THEME_00 ...):
//
//   {
//     "music": "Music_Calm",             // GameAudio's music names
//     "soundscape": "Soundscape_Calm",   // GameAudio's soundscape names
//     "isDark": false,
//     "primaryColour": "#5B5BD6",
//     "backgroundTop": "#FCF8F0", "backgroundBottom": "#E8E4F5",
//     "tile": "#FDF8EB", "ink": "#26283A", "accent": "#F5B83D", "herring": "#E0483E"
//   }
//
// Every key may be left out; its default stands. The background picture is a
// vertical gradient drawn from the two background colours. The lower layers
// only pass themes around (class ThemeData is opaque to them).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace zelto::inline shell {
class Soundscape;
}

namespace zelto::inline ui {

class ThemeData : public std::enable_shared_from_this<ThemeData> {
public:
    // The asset name.
    std::string name;
    std::string musicName;
    std::string soundscapeName;
    engine::Color primaryColour = engine::Color::white();
    bool isDark = false;
    // The house colours the widgets and the board draw with.
    engine::Color backgroundTop = engine::Color::FromBytes(252, 248, 240);
    engine::Color backgroundBottom = engine::Color::FromBytes(232, 228, 245);
    engine::Color tile = engine::Color::FromBytes(253, 248, 235);
    engine::Color ink = engine::Color::FromBytes(38, 40, 58);
    engine::Color accent = engine::Color::FromBytes(245, 184, 61);
    engine::Color herring = engine::Color::FromBytes(224, 72, 62);
    // The picture behind the board and the screens that follow the theme.
    std::shared_ptr<engine::Texture2D> backgroundImage;

    // The theme's music and sound events; none for a name GameAudio does not know.
    std::shared_ptr<engine::AudioClip> music() const;
    std::shared_ptr<Soundscape> soundscape() const;
    // The animated background's template name: the configuration's
    // backgroundDark for a dark theme, else its backgroundLight.
    std::string backgroundFX() const;

    // A theme from its asset's JSON; a document that is not an object, or a
    // music or soundscape name GameAudio does not know, logs an error naming
    // the asset and gives none.
    static std::shared_ptr<ThemeData> FromJson(const std::string& assetName, const engine::json::Json& document);
    // Every "*.json" asset directly in `folder`, in file-name order; unreadable
    // or broken files are logged and skipped.
    static std::vector<std::pair<std::string, std::shared_ptr<const ThemeData>>> LoadFolder(
        const std::filesystem::path& folder);
};

}  // namespace zelto::inline ui
