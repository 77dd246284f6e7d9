#pragma once
// Where the game keeps its files: the private data folder (save games, the
// writable content root, preferences, the platform stand-ins' records), the
// read-only streaming files root and the built-in resources root.

#include <filesystem>
#include <string>

namespace platform {

class Storage {
public:
    // $XDG_DATA_HOME/zelto-phrases, else ~/.local/share/zelto-phrases, unless
    // set with SetDataPath (--data-dir). Created on first use.
    static std::filesystem::path DataPath();
    // content/streaming of the game (ZELTO_CONTENT_DIR overrides content/).
    static std::filesystem::path StreamingPath();
    // content/resources of the game.
    static std::filesystem::path ResourcesPath();

    static void SetDataPath(const std::filesystem::path& path);
    static void SetContentPath(const std::filesystem::path& contentRoot);
    static void ResetToDefaults();

    // Writes `data` whole to a temporary file beside `path`, flushes it and
    // renames it over `path`, so a crash leaves either the old or the new file.
    // Creates missing parent folders. False (and a logged error) on failure.
    static bool WriteFileAtomic(const std::filesystem::path& path, const std::string& data);
    // The whole file, or false when it is missing or unreadable.
    static bool ReadFile(const std::filesystem::path& path, std::string& out);
};

}  // namespace platform
