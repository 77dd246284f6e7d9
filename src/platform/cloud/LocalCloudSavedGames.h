#pragma once
// The cloud saved games of this platform: a folder standing in for the
// service. Each snapshot is a sub-folder of versions ("<n>.data" with its
// "<n>.json" description), the newest complete one being current; the last few
// versions are kept. This device remembers, in its data folder, the version
// (and data) it last read or wrote of each snapshot; opening a snapshot that
// changed since then reports a conflict between the two. Two data folders
// pointed at one cloud folder behave as two devices of one player.
//
// The folder is "cloud" in the data folder, or the preference
// "CLOUD_SAVE_FOLDER" (a path; a relative one is taken from the data folder).

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/cloud/CloudSavedGames.h"

namespace platform {

class LocalCloudSavedGames : public ICloudSavedGames, public ISavedGameClient {
public:
    static constexpr const char* kFolderPreference = "CLOUD_SAVE_FOLDER";
    static constexpr int kVersionsKept = 10;

    LocalCloudSavedGames();
    ~LocalCloudSavedGames() override;

    static std::filesystem::path Folder();
    // Where this device keeps what it last saw of each snapshot.
    static std::filesystem::path DeviceFolder();

    bool IsAuthenticated() const override { return signedIn_; }
    void Authenticate(SignInCallback onSignedIn) override;
    ISavedGameClient* SavedGame() override { return this; }

    void OpenWithManualConflictResolution(const std::string& filename, DataSource source, bool prefetchDataOnConflict,
                                          ConflictCallback onConflict, OpenCallback onOpened) override;
    void ReadBinaryData(const SavedGameMetadata& opened, ReadCallback onRead) override;
    void CommitUpdate(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update, const CloudBytes& data,
                      CommitCallback onCommitted) override;

    // Snapshot names are plain file names: letters, digits, '.', '_' and '-',
    // not beginning with '.'.
    static bool IsValidName(const std::string& filename);

private:
    struct Seen {
        SavedGameMetadata meta;
        CloudBytes data;
    };
    std::optional<SavedGameMetadata> Head(const std::string& filename) const;
    bool ReadVersionData(const std::string& filename, std::int64_t version, CloudBytes& out) const;
    // Writes version `version` and answers its metadata; none on failure.
    std::optional<SavedGameMetadata> WriteVersion(const std::string& filename, std::int64_t version,
                                                  const std::string& description, const CloudBytes& data);
    std::optional<Seen> ReadSeen(const std::string& filename) const;
    void WriteSeen(const SavedGameMetadata& meta, const CloudBytes& data);
    void Answer(std::function<void()> work);

    bool signedIn_ = false;
    std::shared_ptr<bool> alive_;
};

}  // namespace platform
