/*
 * Reads a file through a single descriptor, so the type check applies to the very file that is
 * read even if the path is replaced meanwhile. Text gathers in a local string and reaches `out`
 * only after the last read succeeds.
 */
#include "engine/core/FileRead.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

FileReadResult ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& reason) {
    // Non-blocking, so that opening a pipe does not wait for a writer; it makes
    // no difference to reading a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Copied first, because later library calls may change errno.
        const int error = errno;
        reason = std::strerror(error);
        if (error == ENOENT) return FileReadResult::Missing;
        if (error == EISDIR) {
            reason = "is a folder";
            return FileReadResult::NotRegularFile;
        }
        return FileReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = std::strerror(errno);
        ::close(fd);
        return FileReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = S_ISDIR(info.st_mode) ? "is a folder" : "is not a regular file";
        ::close(fd);
        return FileReadResult::NotRegularFile;
    }
    std::string text;
    // The size is only a hint for the reservation; the loop runs until read returns 0.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal arrived before any data was read, so trying again loses nothing.
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            ::close(fd);
            return FileReadResult::Failed;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out = std::move(text);
    return FileReadResult::Read;
}

}  // namespace engine
