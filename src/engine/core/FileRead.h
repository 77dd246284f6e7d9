#pragma once
// Reading a file whole. Only regular files are read: a folder, a device or a
// pipe at the path is refused rather than read as an empty file (or waited on).

#include <filesystem>
#include <string>

namespace engine {

enum class FileReadResult {
    Read,
    Missing,         // nothing at the path
    NotRegularFile,  // a folder, a device, a pipe...
    Failed,          // could not be opened or read
};

// Reads `path` whole into `out`. On anything but Read, `reason` says why in a
// few words ("is a folder", the system's message) and `out` is left alone.
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& reason);

}  // namespace engine
