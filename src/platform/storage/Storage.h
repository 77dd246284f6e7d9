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
    // The whole file, or false when it is missing or unreadable. Anything but a
    // regular file (a folder, a pipe) is unreadable; unreadable files are
    // reported as a logged error, missing ones are not.
    static bool ReadFile(const std::filesystem::path& path, std::string& out);
    // Renames a file that cannot be read to "<name>.unreadable.<N>" (the first
    // free N) beside it, so that it is kept but no longer in the way. Logs
    // "<who>: moved the unreadable <name> to <new name>" as an error, or why it
    // could not; false then.
    static bool MoveAside(const std::filesystem::path& file, const std::string& who);
};

}  // namespace platform
