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

bool DataFolderLock::Acquire(const std::filesystem::path& folder) {
    if (held() && folder_ == folder) return true;
    Release();
    const std::filesystem::path file = folder / LOCK_FILENAME;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Log::Error("DataFolderLock::Acquire(): cannot open " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    folder_ = folder;
    return true;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    folder_.clear();
}

void DataFolderLock::AcquireForProcessOrExit() {
    static DataFolderLock lock;
    const std::filesystem::path folder = platform::Storage::DataPath();
    if (lock.Acquire(folder)) return;
    const std::string message =
        "Another Zelto Phrases process is using the data folder " + folder.string() + "; this one exits.";
    engine::Log::Error(message);
    std::fflush(nullptr);
    std::_Exit(1);
}
