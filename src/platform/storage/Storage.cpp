/*
 * Finds the game's data and content folders and reads, replaces or sets aside files. Path
 * overrides live in one process-wide Paths value; while an entry is empty, each lookup works out
 * the folder again from the environment or a built-in default. That state has no lock, so setters
 * and lookups must not run at the same time on different threads. The file operations report
 * failure by returning false.
 */
#include "platform/storage/Storage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

struct Paths {
    std::optional<fs::path> data;
    std::optional<fs::path> content;
};

Paths& State() {
    static Paths paths;
    return paths;
}

fs::path DefaultDataPath() {
    // Only an absolute path is accepted: a value such as "data" is ignored and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / "zelto-phrases";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return fs::path(home) / ".local" / "share" / "zelto-phrases";
    }
    return fs::temp_directory_path() / "zelto-phrases";
}

fs::path ContentRoot() {
    if (State().content) return *State().content;
    if (const char* env = std::getenv("ZELTO_CONTENT_DIR"); env != nullptr && env[0] != '\0') return fs::path(env);
    // This last choice is fixed at build time, so it works only where the source folder exists.
    return fs::path(ZELTO_SOURCE_DIR) / "content";
}

}  // namespace

fs::path Storage::DataPath() {
    fs::path path = State().data ? *State().data : DefaultDataPath();
    // A failure to create the folder is not reported here; the caller meets it when opening a file
    // inside.
    std::error_code ec;
    fs::create_directories(path, ec);
    return path;
}

fs::path Storage::StreamingPath() {
    return ContentRoot() / "streaming";
}
fs::path Storage::ResourcesPath() {
    return ContentRoot() / "resources";
}

void Storage::SetDataPath(const fs::path& path) {
    State().data = path;
}
void Storage::SetContentPath(const fs::path& contentRoot) {
    State().content = contentRoot;
}
void Storage::ResetToDefaults() {
    State() = Paths{};
}

bool Storage::WriteFileAtomic(const fs::path& path, const std::string& data) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The temporary file is in the same folder because rename replaces a file in one step only
    // within one file system. Its name is fixed, so writes to the same path must not overlap.
    const fs::path tmp = path.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Log::Error("Storage::WriteFileAtomic() cannot open " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // A write may take less than asked: if 4096 of 10000 bytes are stored, the loop goes on
        // with the remaining 5904. A call interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            engine::Log::Error("Storage::WriteFileAtomic() cannot write " + tmp.string() + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Close even when the flush failed, so the descriptor is never leaked.
    const bool flushed = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!flushed || !closed) {
        engine::Log::Error("Storage::WriteFileAtomic() cannot flush " + tmp.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename comes after the flush; the other way round, a crash could leave the final name on
    // incomplete content.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        engine::Log::Error("Storage::WriteFileAtomic() cannot rename " + tmp.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool Storage::ReadFile(const fs::path& path, std::string& out) {
    std::string reason;
    switch (engine::ReadWholeFile(path, out, reason)) {
        case engine::FileReadResult::Read:
            return true;
        case engine::FileReadResult::Missing:
            return false;
        case engine::FileReadResult::NotRegularFile:
        case engine::FileReadResult::Failed:
            break;
    }
    engine::Log::Error("Storage::ReadFile() cannot read " + path.string() + ": " + reason);
    return false;
}

bool Storage::MoveAside(const fs::path& file, const std::string& who) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const fs::path aside = file.string() + ".unreadable." + std::to_string(n);
        // symlink_status looks at the link itself, so a link to nothing also counts as taken. The
        // check is needed because rename would replace an existing file of that name.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file, aside, ec);
        if (ec) {
            engine::Log::Error(who + ": cannot move " + file.string() + " aside: " + ec.message());
            return false;
        }
        engine::Log::Error(who + ": moved the unreadable " + file.filename().string() + " to " +
                           aside.filename().string());
        return true;
    }
    engine::Log::Error(who + ": cannot move " + file.string() + " aside: no free name");
    return false;
}

}  // namespace platform
