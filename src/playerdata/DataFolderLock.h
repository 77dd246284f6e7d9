#pragma once
// One game process per data folder: the process holds an exclusive lock
// (flock) on "zeltophrases.lock" in the data folder for as long as it runs, so a
// second process cannot write the same save file over the first one's.

#include <filesystem>

class DataFolderLock {
public:
    static constexpr const char* LOCK_FILENAME = "zeltophrases.lock";

    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of `folder`; false when another process (or another lock
    // object) holds it or the lock file cannot be opened.
    bool Acquire(const std::filesystem::path& folder);
    void Release();
    bool held() const { return fd_ >= 0; }
    const std::filesystem::path& folder() const { return folder_; }

    // Takes the lock of the data folder for the rest of the process (moving it
    // when the data folder changed). When another game process holds it, logs
    // so and ends this process.
    static void AcquireForProcessOrExit();

private:
    int fd_ = -1;
    std::filesystem::path folder_;
};
