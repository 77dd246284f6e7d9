/*
 * Guards a data folder with a non-blocking flock on a file inside it. TryAcquire keeps the
 * descriptor open while the lock is held, and Release closes it. The process-wide entry point
 * keeps one static lock object and ends the process when the lock cannot be had.
 */
#include "playerdata/DataFolderLock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/storage/Storage.h"

namespace zelto::inline playerdata {

DataFolderLock::Outcome DataFolderLock::TryAcquire(const std::filesystem::path& folder) {
    // Asking again for the held folder must not release the lock, or another process could take it
    // in between.
    if (held() && folder_ == folder) return Outcome::Acquired;
    Release();
    failure_.clear();
    const std::filesystem::path file = folder / LOCK_FILENAME;
    // O_CLOEXEC keeps the descriptor out of programs started by exec, which would otherwise go on
    // holding the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        engine::Log::Error("DataFolderLock::Acquire(): " + failure_);
        return Outcome::Unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close() may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::HeldElsewhere;
        failure_ = "cannot lock " + file.string() + ": " + std::strerror(error);
        engine::Log::Error("DataFolderLock::Acquire(): " + failure_);
        return Outcome::Unusable;
    }
    fd_ = fd;
    folder_ = folder;
    return Outcome::Acquired;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    folder_.clear();
}

void DataFolderLock::AcquireForProcessOrExit() {
    // Static, so the lock outlives this call and a later call can move it.
    static DataFolderLock lock;
    const std::filesystem::path folder = platform::Storage::DataPath();
    const Outcome outcome = lock.TryAcquire(folder);
    if (outcome == Outcome::Acquired) return;
    const std::string message =
        outcome == Outcome::HeldElsewhere
            ? "Another Zelto Phrases process is using the data folder " + folder.string() + "; this one exits."
            : "The data folder " + folder.string() + " cannot be used (" + lock.failure() + "); this one exits.";
    engine::Log::Error(message);
    // _Exit does not flush stdio buffers, so the message is pushed out first.
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace zelto::inline playerdata
