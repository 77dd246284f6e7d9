#pragma once
// One game process per data folder: the process holds an exclusive lock
// (flock) on "zeltophrases.lock" in the data folder for as long as it runs, so a
// second process cannot write the same save file over the first one's.

#include <filesystem>
#include <string>

namespace zelto::inline playerdata {

class DataFolderLock {
public:
    static constexpr const char* LOCK_FILENAME = "zeltophrases.lock";

    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum class Outcome {
        Acquired,
        HeldElsewhere,  // another process (or another lock object) holds it
        Unusable,       // the lock file cannot be opened or locked: see failure()
    };
    // Takes the lock of `folder`.
    Outcome TryAcquire(const std::filesystem::path& folder);
    // True when TryAcquire answers Acquired.
    bool Acquire(const std::filesystem::path& folder) { return TryAcquire(folder) == Outcome::Acquired; }
    // Why the last TryAcquire answered Unusable: the lock file and the system's reason.
    const std::string& failure() const { return failure_; }
    void Release();
    bool held() const { return fd_ >= 0; }
    const std::filesystem::path& folder() const { return folder_; }

    // Takes the lock of the data folder for the rest of the process (moving it
    // when the data folder changed). When another game process holds it, or the
    // folder cannot take a lock file (not writable, not a folder), logs which
    // and ends this process with status 1.
    static void AcquireForProcessOrExit();

private:
    int fd_ = -1;
    std::filesystem::path folder_;
    std::string failure_;
};

}  // namespace zelto::inline playerdata
