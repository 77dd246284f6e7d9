#pragma once
// The save store's storage on this platform: the whole save as one map of
// section dictionaries, written to the local save file on every section write
// and kept in one snapshot of the platform's cloud saved games, committed 1 s
// after a write. Every 30 s a periodic turn either commits (when something
// changed) or reads the snapshot and merges it into the live sections.
//
// Every cloud snapshot that is read, at start-up as later, is merged into the
// sections by their merge rules, never put in place of them; a commit first
// reads and merges the snapshot it opened; conflicting versions are merged
// section by section. Every cloud request has a time-out.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "platform/cloud/CloudSavedGames.h"
#include "playerdata/ISaveStorage.h"
#include "playerdata/SaveFile.h"
#include "utility/MonoSingleton.h"

namespace zelto::inline playerdata {

class SynchronisedData;

class PlaySavedGames : public MonoSingleton<PlaySavedGames>, public ISaveStorage {
public:
    static constexpr int PERIODIC_UPDATE_INTERVAL = 30;
    static constexpr const char* SAVE_FILENAME = "zeltophrases.save";
    // Seconds any one cloud request may take before it counts as failed.
    static constexpr float REQUEST_TIMEOUT = 10.0f;

    static bool isSupported() { return _isSupported; }

    // ISaveStorage.
    bool IsSupported() const override { return isSupported(); }
    std::optional<Dict> GetDict(const std::string& key) override;
    void SetDict(const std::string& key, const Dict& value) override;
    void DeleteAll() override;

    // The store whose sections cloud copies are merged into (borrowed; null to let go).
    void SetStore(SynchronisedData* store) { store_ = store; }

    // Reads the save file (or migrates the legacy preferences), then reads the
    // cloud snapshot; `onComplete` runs when that read has ended, whatever its outcome.
    void InitialLoad(std::function<void()> onComplete);
    bool LoadFromFile();
    void LoadFromPreferences();
    void SaveToFile();

    // Reads the cloud snapshot and merges it into the sections. `useCache` marks
    // the start-up read (the service may answer from its cache).
    void Load(bool useCache, std::function<void()> onComplete);
    // Starts the save routine: the file at once, a cloud commit 1 s later.
    void Save();
    void StartPeriodicUpdate();
    void StopPeriodicUpdate();

    // Raised with changed section names; this storage never raises it.
    engine::Event<const std::vector<std::string>&> OnChanged;

    const Dict& data() const { return _data; }
    bool initialised() const { return _initialised; }
    bool saveInProgress() const { return _saveInProgress; }
    bool dataHasChanged() const { return _dataHasChanged; }
    bool readInProgress() const { return readInProgress_; }

protected:
    void Init() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline bool _isSupported = true;

    // Reading.
    void ProcessAuthentication(platform::SignInStatus status);
    void LoadStart();
    void Load_OnSavedGameOpened(platform::SavedGameRequestStatus status, const platform::SavedGameMetadata& meta);
    void Load_OnSavedGameDataRead(platform::SavedGameRequestStatus status, const platform::CloudBytes& data);
    void LoadComplete(bool success);

    // Committing.
    engine::Routine SaveRoutine();
    void Save_OnSavedGameOpened(platform::SavedGameRequestStatus status, const platform::SavedGameMetadata& meta);
    void Save_OnSavedGameRead(platform::SavedGameRequestStatus status, const platform::CloudBytes& data,
                              platform::SavedGameMetadata meta);
    void Save_OnSavedGameWritten(platform::SavedGameRequestStatus status, const platform::SavedGameMetadata& meta);
    void SaveEnd(bool success);

    engine::Routine PeriodicUpdate();

    void ConflictResolver(platform::ISavedGameConflictResolver& resolver, const platform::SavedGameMetadata& original,
                          const platform::CloudBytes& originalData, const platform::SavedGameMetadata& unmerged,
                          const platform::CloudBytes& unmergedData);
    platform::ConflictCallback ConflictHandler();

    // Merges a cloud snapshot into the live sections and puts each changed one
    // back into the map; rewrites the file when the map changed. With
    // `markUnsynced`, a snapshot that lacks something of the local save makes
    // the next turn commit. False when the text is not a save.
    bool MergeSnapshot(const platform::CloudBytes& data, const char* where, bool markUnsynced);

    // Cloud request time-outs: Begin registers a request, Finish claims its
    // answer (false when it had timed out already and must be ignored).
    std::uint64_t Begin(const char* what, std::function<void()> onTimeout);
    bool Finish(std::uint64_t request);
    struct PendingRequest {
        std::uint64_t id;
        double deadline;
        const char* what;
        std::function<void()> onTimeout;
    };

    static std::string Description();
    static platform::CloudBytes ToBytes(const std::string& text);
    static std::string ToText(const platform::CloudBytes& bytes);

    Dict _data = Dict::object();
    bool _initialised = false;
    bool _saveInProgress = false;
    bool _dataHasChanged = false;
    bool _loadUsingCache = false;
    std::vector<std::function<void()>> _loadCallback;
    bool _periodicUpdateRunning = false;

    SynchronisedData* store_ = nullptr;
    SaveFile saveFile_{SaveFile::DefaultPath(SAVE_FILENAME)};
    // A read is open; a write meanwhile lands in the live sections and the map,
    // and the read merges into them rather than over them, so it is kept.
    bool readInProgress_ = false;
    std::vector<PendingRequest> pending_;
    std::uint64_t nextRequest_ = 1;
};

}  // namespace zelto::inline playerdata
