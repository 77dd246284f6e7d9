/*
 * Keeps the save map, its file and its cloud snapshot in step through chains of callbacks. A read
 * runs sign-in, open, read and merge, and ends in LoadComplete; a commit runs open, read, merge
 * and write, and ends in SaveEnd. Those two ends clear the in-progress flags and let periodic
 * turns act again, so a started chain has to reach its end on failure too. Each cloud step
 * registers with Begin, and either its answer or Update's time-out carries the chain on. The store
 * must be set before InitialLoad, since migration and merging walk its sections.
 */
#include "playerdata/PlaySavedGames.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Weak.h"
#include "platform/clock/DeviceClock.h"
#include "platform/prefs/Preferences.h"
#include "playerdata/DataFolderLock.h"
#include "playerdata/SynchronisedData.h"

namespace zelto::inline playerdata {

using engine::Log;
using platform::CloudBytes;
using platform::SavedGameMetadata;
using platform::SavedGameRequestStatus;

namespace {

std::string Json(const DataValue::Dict& value) {
    return engine::json::Dump(value);
}

// The same section content, whenever it was last written and in any member order.
bool SameContent(const DataValue::Dict& a, const DataValue::Dict& b) {
    // Both sides are copied out of the ordered Dict, so member order drops out of the comparison
    // and erasing the timestamp leaves the callers' dictionaries alone.
    engine::json::Json x(a), y(b);
    if (x.is_object()) x.erase(SynchronisedData::SAVE_TIMESTAMP_KEY);
    if (y.is_object()) y.erase(SynchronisedData::SAVE_TIMESTAMP_KEY);
    return x == y;
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// ---------------------------------------------------------------- lifetime

void PlaySavedGames::Init() {
    Log::Info("PlaySavedGames()");
}

void PlaySavedGames::Start() {
    // The routine is started once here and loops from then on; StartPeriodicUpdate and
    // StopPeriodicUpdate just set the flag that decides whether a turn does anything.
    StartRoutine(PeriodicUpdate());
}

void PlaySavedGames::OnDestroy() {
    // The store must not write through a storage that is gone.
    if (store_ != nullptr) store_->SetStorage(nullptr);
    store_ = nullptr;
}

// Fails the cloud requests whose deadline has passed. It runs on unscaled time, so slowing or
// pausing the game's time scale does not stretch a time-out.
void PlaySavedGames::Update() {
    if (pending_.empty()) return;
    const double now = engine::Time::unscaledTimeAsDouble();
    // Expired requests leave the list before any handler runs. A handler can end a load whose
    // callback starts a new one, and the Begin in there would grow pending_ under a live iterator.
    // Being gone from the list also makes Finish turn down a late answer.
    std::vector<PendingRequest> expired;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->deadline <= now) {
            expired.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingRequest& request : expired) {
        Log::Error(std::string("PlaySavedGames: no answer to the cloud ") + request.what + " within " +
                   std::to_string(static_cast<int>(REQUEST_TIMEOUT)) + " s");
        if (request.onTimeout) request.onTimeout();
    }
}

std::uint64_t PlaySavedGames::Begin(const char* what, std::function<void()> onTimeout) {
    const std::uint64_t id = nextRequest_++;
    pending_.push_back({id, engine::Time::unscaledTimeAsDouble() + REQUEST_TIMEOUT, what, std::move(onTimeout)});
    return id;
}

// Removes the entry it finds, so a request is carried on once: by its first answer or by its
// time-out, whichever comes first.
bool PlaySavedGames::Finish(std::uint64_t request) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingRequest& p) { return p.id == request; });
    if (it == pending_.end()) return false;
    pending_.erase(it);
    return true;
}

// ---------------------------------------------------------------- the map and its file

std::optional<ISaveStorage::Dict> PlaySavedGames::GetDict(const std::string& key) {
    Log::Info("PlaySavedGames::GetDict(" + key + ")");
    auto it = _data.find(key);
    if (it == _data.end()) return std::nullopt;
    const std::string text = Json(*it);
    Log::Info("PlaySavedGames::GetDict(" + key + ") :: " + text);
    Log::Info("PlaySavedGames::GetDict(" + key + ") :: " + text);
    // The caller gets a copy; changes to it reach the map through SetDict.
    return *it;
}

void PlaySavedGames::SetDict(const std::string& key, const Dict& value) {
    Log::Info("PlaySavedGames::SetDict(" + key + ", " + Json(value) + ")");
    _data[key] = value;
    // Set before Save so that the change is not forgotten when a commit is already under way: if
    // it comes too late for that commit, the flag is still up and the next periodic turn commits
    // it.
    _dataHasChanged = true;
    Save();
}

void PlaySavedGames::DeleteAll() {
    Log::Info("PlaySavedGames::DeleteAll()");
    _data = Dict::object();
    _dataHasChanged = true;
    Save();
}

void PlaySavedGames::InitialLoad(std::function<void()> onComplete) {
    Log::Info("PlaySavedGames::InitialLoad()");
    // Taken before the first load or write of the save file below.
    DataFolderLock::AcquireForProcessOrExit();
    saveFile_ = SaveFile(SaveFile::DefaultPath(SAVE_FILENAME));
    if (!LoadFromFile()) {
        // The migrated map is written out straight away, so that once the file exists a later
        // start loads it and leaves the preferences alone.
        LoadFromPreferences();
        SaveToFile();
    }
    Load(true, std::move(onComplete));
}

// Returns false, which starts the migration in InitialLoad, just for Source::None. A backup counts
// as a full load, and an empty save leaves the map as it is.
bool PlaySavedGames::LoadFromFile() {
    SaveFile::LoadResult loaded = saveFile_.Load();
    switch (loaded.source) {
        case SaveFile::Source::File:
        case SaveFile::Source::Backup:
            _data = std::move(loaded.data);
            break;
        case SaveFile::Source::Empty:
            break;  // an empty save: nothing to load, nothing to migrate
        case SaveFile::Source::None:
            return false;
    }
    Log::Info("PlaySavedGames::LoadFromFile: LOADED: " + Json(_data));
    return true;
}

// Rebuilds the map from one preference string per section, stored under the section's key. The
// store supplies the names, so without it the map ends up empty. A bad or empty string skips its
// own section and the others still load.
void PlaySavedGames::LoadFromPreferences() {
    _data = Dict::object();
    if (store_ == nullptr) {
        Log::Error("PlaySavedGames::LoadFromPreferences(): no save store");
        return;
    }
    for (const DataValue* section : store_->allValues) {
        const std::string text = platform::Preferences::GetString(section->key(), "");
        if (text.empty()) continue;
        auto parsed = engine::json::ParseOrdered(text, "PlaySavedGames::LoadFromPreferences(" + section->key() + ")");
        if (!parsed || !parsed->is_object()) {
            if (parsed) Log::Error("PlaySavedGames::LoadFromPreferences(" + section->key() + "): not a JSON object");
            continue;
        }
        _data[section->key()] = std::move(*parsed);
    }
    Log::Info("PlaySavedGames::LoadFromPreferences: LOADED: " + Json(_data));
}

void PlaySavedGames::SaveToFile() {
    // A failed write is logged and nothing more: the map stays in memory, and the next write puts
    // out the whole of it again.
    if (!saveFile_.Write(_data)) Log::Error("PlaySavedGames::SaveToFile(): the save file was not written");
}

// ---------------------------------------------------------------- merging cloud copies

bool PlaySavedGames::MergeSnapshot(const CloudBytes& bytes, const char* where, bool markUnsynced) {
    const std::string text = ToText(bytes);
    if (text.empty()) return true;  // a snapshot never committed changes nothing
    std::optional<Dict> snapshot = SaveFile::Parse(text, where);
    // Text that does not parse ends the merge before any section, the map or the file has been
    // touched.
    if (!snapshot) return false;
    if (store_ == nullptr) {
        Log::Error(std::string(where) + ": no save store to merge into");
        return false;
    }
    // Two separate results: mapChanged means the local file is out of date, cloudBehind means the
    // snapshot is. Take HINTS with no reset involved: cloud "hu" 7 against local 5 merges to 7,
    // which changes the map but leaves the cloud up to date; cloud 3 against local 5 stays at 5,
    // so the map is unchanged and the cloud is behind.
    bool mapChanged = false;
    bool cloudBehind = false;
    for (DataValue* section : store_->allValues) {
        const std::string& name = section->key();
        auto entry = snapshot->find(name);
        const Dict* incoming = entry == snapshot->end() ? nullptr : &*entry;
        if (incoming != nullptr && !incoming->is_object()) {
            Log::Error(std::string(where) + ": the cloud's " + name + " is not an object and is ignored");
            incoming = nullptr;
        }
        if (incoming != nullptr) store_->MergeIntoSection(*section, incoming, where);
        // Read after the merge, so this is the merged state. The comparison below also runs for
        // sections the snapshot lacks, which brings in live values that had not reached the map.
        const std::optional<Dict>& live = section->values();
        if (!live) continue;
        auto stored = _data.find(name);
        if (stored == _data.end() || !SameContent(*stored, *live)) {
            // Only a section that holds something goes into the map; an empty one
            // that was never stored stays out of the file.
            if (stored != _data.end() || !live->empty()) {
                _data[name] = *live;
                mapChanged = true;
            }
        }
        if (incoming == nullptr) {
            // An entry that was not an object was set to null above, so it counts as missing here
            // and the cloud is behind if the live section holds anything.
            if (!live->empty()) cloudBehind = true;
        } else if (!SameContent(*incoming, *live)) {
            // A merge writes a copy in its full form (every counter, no "__ts"):
            // the cloud is behind only when it lacks something, not its form.
            std::optional<Dict> full;
            try {
                // Merging the cloud's copy with itself gives its full form with no new content.
                // When there is no result or the merge throws, "full" stays empty and the cloud
                // counts as behind; the price is at most an extra commit.
                full = SynchronisedData::MergeCopies(*section, incoming, incoming);
            } catch (const std::exception&) {
            }
            if (!full || !SameContent(*full, *live)) cloudBehind = true;
        }
    }
    // Members that name no section (written by another version of the game) are kept.
    for (auto it = snapshot->begin(); it != snapshot->end(); ++it) {
        // A member the map already holds is kept as it is, so for these names the local copy wins
        // over the cloud's.
        if (store_->FindSection(it.key()) == nullptr && !_data.contains(it.key())) {
            _data[it.key()] = it.value();
            mapChanged = true;
        }
    }
    if (mapChanged) SaveToFile();
    // Loading passes true, so that the next turn commits instead of reading. Saving passes false,
    // because its commit of the merged map follows at once and a raised flag would cause a second
    // one.
    if (markUnsynced && cloudBehind) _dataHasChanged = true;
    return true;
}

// The handler holds a Weak because the service may report a conflict after this object is gone; in
// that case the resolver is not called.
platform::ConflictCallback PlaySavedGames::ConflictHandler() {
    engine::Weak<PlaySavedGames> self = this;
    return [self](platform::ISavedGameConflictResolver& resolver, const SavedGameMetadata& original,
                  const CloudBytes& originalData, const SavedGameMetadata& unmerged, const CloudBytes& unmergedData) {
        if (PlaySavedGames* live = self.Get()) {
            live->ConflictResolver(resolver, original, originalData, unmerged, unmergedData);
        }
    };
}

void PlaySavedGames::ConflictResolver(platform::ISavedGameConflictResolver& resolver, const SavedGameMetadata& original,
                                      const CloudBytes& originalData, const SavedGameMetadata&,
                                      const CloudBytes& unmergedData) {
    Log::Info("PlaySavedGames::ConflictResolver()");
    const std::string firstText = ToText(originalData);
    const std::string secondText = ToText(unmergedData);
    // An empty or unparsable version becomes an empty map, so its sections reach MergeCopies as
    // null and the other version still counts.
    const auto parse = [](const std::string& text) {
        if (text.empty()) return Dict::object();
        return SaveFile::Parse(text, "PlaySavedGames::ConflictResolver()").value_or(Dict::object());
    };
    const Dict first = parse(firstText);
    const Dict second = parse(secondText);
    Log::Info("PlaySavedGames::ConflictResolver(): 1: " + firstText);
    Log::Info("PlaySavedGames::ConflictResolver(): 2: " + secondText);

    const auto entry = [](const Dict& map, const std::string& name) -> const Dict* {
        auto it = map.find(name);
        if (it == map.end() || !it->is_object()) return nullptr;
        return &*it;
    };
    Dict resolved = Dict::object();
    if (store_ != nullptr) {
        // Merges the two cloud versions with each other and leaves the live sections and the map
        // untouched. Local progress joins later, when MergeSnapshot takes in the snapshot that was
        // opened.
        for (const DataValue* section : store_->allValues) {
            const std::string& name = section->key();
            const Dict* local = entry(first, name);
            const Dict* server = entry(second, name);
            try {
                if (auto merged = SynchronisedData::MergeCopies(*section, local, server)) resolved[name] = *merged;
            } catch (const std::exception& e) {
                // A section whose merge throws falls back to the first version, so one bad section
                // does not keep the conflict from being resolved.
                Log::Error("PlaySavedGames::ConflictResolver(): " + name + " keeps the first version: " + e.what());
                if (local != nullptr) resolved[name] = *local;
            }
        }
    }
    // Members that name no section survive the resolution too.
    for (const Dict* map : {&first, &second}) {
        for (auto it = map->begin(); it != map->end(); ++it) {
            // The first map is walked first, so it wins when both versions hold the same unknown
            // member. Without a store no name counts as a section, and all members are carried
            // over this way.
            const bool section = store_ != nullptr && store_->FindSection(it.key()) != nullptr;
            if (!section && !resolved.contains(it.key())) resolved[it.key()] = it.value();
        }
    }
    platform::SavedGameMetadataUpdate update;
    update.description = Description();
    const std::string json = Json(resolved);
    Log::Info("PlaySavedGames::ConflictResolver(): resolved: " + json);
    resolver.ResolveConflict(original, update, ToBytes(json));
}

// ---------------------------------------------------------------- reading

void PlaySavedGames::Load(bool useCache, std::function<void()> onComplete) {
    Log::Info("PlaySavedGames::Load()");
    // Queued before any early return, so that the callback runs whether the read is unsupported,
    // already under way or new.
    if (onComplete) _loadCallback.push_back(std::move(onComplete));
    if (!isSupported()) {
        LoadComplete(false);
        return;
    }
    // Periodic turns stay off until LoadComplete, which keeps a turn from starting more work in
    // the middle of this read.
    StopPeriodicUpdate();
    // A request that joins a running read also gets that read's cache setting; its own useCache is
    // dropped.
    if (readInProgress_) return;  // the read under way answers this request too
    _loadUsingCache = useCache;
    readInProgress_ = true;

    platform::ICloudSavedGames& service = platform::CloudSavedGames::Get();
    if (service.IsAuthenticated()) {
        LoadStart();
        return;
    }
    engine::Weak<PlaySavedGames> self = this;
    // A sign-in that gets no answer is handled as a failed one, so the load still ends and its
    // callbacks run.
    const std::uint64_t request = Begin("sign-in", [this] { ProcessAuthentication(platform::SignInStatus::Failed); });
    service.Authenticate([self, request](platform::SignInStatus status) {
        PlaySavedGames* live = self.Get();
        if (live != nullptr && live->Finish(request)) live->ProcessAuthentication(status);
    });
}

void PlaySavedGames::ProcessAuthentication(platform::SignInStatus status) {
    Log::Info(std::string("PlaySavedGames::ProcessAuthentication( ") + platform::ToString(status) + " )");
    if (status != platform::SignInStatus::Success) {
        LoadComplete(false);
        return;
    }
    LoadStart();
}

void PlaySavedGames::LoadStart() {
    Log::Info("PlaySavedGames::LoadStart()");
    platform::ISavedGameClient* client = platform::CloudSavedGames::Get().SavedGame();
    if (client == nullptr) {
        Log::Info("PlaySavedGames::NO GAME CLIENT?");
        LoadComplete(false);
        return;
    }
    engine::Weak<PlaySavedGames> self = this;
    const std::uint64_t request =
        Begin("open", [this] { Load_OnSavedGameOpened(SavedGameRequestStatus::TimeoutError, {}); });
    client->OpenWithManualConflictResolution(
        SAVE_FILENAME,
        _loadUsingCache ? platform::DataSource::ReadCacheOrNetwork : platform::DataSource::ReadNetworkOnly, true,
        ConflictHandler(), [self, request](SavedGameRequestStatus status, const SavedGameMetadata& meta) {
            PlaySavedGames* live = self.Get();
            if (live != nullptr && live->Finish(request)) live->Load_OnSavedGameOpened(status, meta);
        });
}

// Every failure from here on goes through LoadComplete(false). Without it readInProgress_ would
// stay set and each later Load would return early. The client is fetched again because it may have
// become null since the open.
void PlaySavedGames::Load_OnSavedGameOpened(SavedGameRequestStatus status, const SavedGameMetadata& meta) {
    Log::Info(std::string("PlaySavedGames::Load_OnSavedGameOpened(") + platform::ToString(status) + ")");
    if (status != SavedGameRequestStatus::Success) {
        LoadComplete(false);
        return;
    }
    platform::ISavedGameClient* client = platform::CloudSavedGames::Get().SavedGame();
    if (client == nullptr) {
        LoadComplete(false);
        return;
    }
    engine::Weak<PlaySavedGames> self = this;
    const std::uint64_t request =
        Begin("read", [this] { Load_OnSavedGameDataRead(SavedGameRequestStatus::TimeoutError, {}); });
    client->ReadBinaryData(meta, [self, request](SavedGameRequestStatus readStatus, const CloudBytes& data) {
        PlaySavedGames* live = self.Get();
        if (live != nullptr && live->Finish(request)) live->Load_OnSavedGameDataRead(readStatus, data);
    });
}

void PlaySavedGames::Load_OnSavedGameDataRead(SavedGameRequestStatus status, const CloudBytes& data) {
    Log::Info(std::string("PlaySavedGames::Load_OnSavedGameDataRead(") + platform::ToString(status) + ")");
    if (status != SavedGameRequestStatus::Success) {
        LoadComplete(false);
        return;
    }
    bool merged = false;
    // A merge that throws counts as a failed read, and LoadComplete below is still reached.
    try {
        merged = MergeSnapshot(data, "PlaySavedGames::Load_OnSavedGameDataRead()", true);
        if (merged) Log::Info("PlaySavedGames::Load_OnSavedGameDataRead: LOADED: " + Json(_data));
    } catch (const std::exception& e) {
        Log::Error(std::string("PlaySavedGames::Load_OnSavedGameDataRead(): ") + e.what());
        merged = false;
    }
    LoadComplete(merged);
}

// Ends a read, whatever its outcome. _initialised follows the latest read, so a later failure sets
// it back to false and lengthens the next periodic wait.
void PlaySavedGames::LoadComplete(bool success) {
    Log::Info(std::string("PlaySavedGames::LoadComplete( ") + Flag(success) + " )");
    readInProgress_ = false;
    StartPeriodicUpdate();
    _initialised = success;
    std::vector<std::function<void()>> callbacks;
    // The list is emptied and readInProgress_ cleared before any callback runs, so a callback may
    // call Load again: its request starts a new read and lands in the fresh list instead of the
    // one being walked.
    callbacks.swap(_loadCallback);
    for (auto& callback : callbacks) {
        // Caught one by one, so that a failing callback does not keep the others from running.
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("PlaySavedGames::LoadComplete(): a callback failed: ") + e.what());
        }
    }
}

// ---------------------------------------------------------------- committing

void PlaySavedGames::Save() {
    if (!isActiveAndEnabled()) {
        // No routine can run (the engine is shutting down): the file at least.
        SaveToFile();
        return;
    }
    StartRoutine(SaveRoutine());
}

// Gathers writes that come close together into one commit. Writes at 0.0, 0.3 and 0.8 s write the
// file three times, but the cloud is opened once, about 1 s after the first.
engine::Routine PlaySavedGames::SaveRoutine() {
    StopPeriodicUpdate();
    // Comes before the checks below, so the file is written even when the cloud is unsupported or
    // a commit is already running.
    SaveToFile();
    if (!isSupported()) {
        SaveEnd(false);
        co_return;
    }
    if (_saveInProgress) {
        Log::Info("PlaySavedGames::Save():: SAVE IN PROGRESS");
        // Leaves periodic turns off, as the routine that set _saveInProgress turns them on again
        // through SaveEnd. The change itself is in the map and goes out with that commit if the
        // map has not yet been turned into bytes.
        co_return;
    }
    Log::Info("PlaySavedGames::Save()");
    _saveInProgress = true;
    co_await engine::WaitRealSeconds{1.0f};

    // Cleared before the cloud requests rather than after them: a write that arrives while they
    // run raises the flag again and is committed by a later turn. Clearing it on success would
    // lose that write.
    _dataHasChanged = false;
    platform::ISavedGameClient* client = platform::CloudSavedGames::Get().SavedGame();
    if (client == nullptr) {
        SaveEnd(false);
        co_return;
    }
    engine::Weak<PlaySavedGames> self = this;
    const std::uint64_t request =
        Begin("open", [this] { Save_OnSavedGameOpened(SavedGameRequestStatus::TimeoutError, {}); });
    client->OpenWithManualConflictResolution(
        SAVE_FILENAME, platform::DataSource::ReadCacheOrNetwork, true, ConflictHandler(),
        [self, request](SavedGameRequestStatus status, const SavedGameMetadata& meta) {
            PlaySavedGames* live = self.Get();
            if (live != nullptr && live->Finish(request)) live->Save_OnSavedGameOpened(status, meta);
        });
}

void PlaySavedGames::Save_OnSavedGameOpened(SavedGameRequestStatus status, const SavedGameMetadata& meta) {
    Log::Info(std::string("PlaySavedGames::Save_OnSavedGameOpened(") + platform::ToString(status) + ")");
    platform::ISavedGameClient* client = platform::CloudSavedGames::Get().SavedGame();
    if (status != SavedGameRequestStatus::Success || client == nullptr) {
        SaveEnd(false);
        return;
    }
    // What the snapshot holds now (another device's progress, a resolved
    // conflict) joins the live sections before they are committed over it.
    engine::Weak<PlaySavedGames> self = this;
    // The metadata is captured by copy, since the reference ends with this callback and the commit
    // two steps later still needs it.
    const std::uint64_t request =
        Begin("read", [this, meta] { Save_OnSavedGameRead(SavedGameRequestStatus::TimeoutError, {}, meta); });
    client->ReadBinaryData(meta, [self, request, meta](SavedGameRequestStatus readStatus, const CloudBytes& data) {
        PlaySavedGames* live = self.Get();
        if (live != nullptr && live->Finish(request)) live->Save_OnSavedGameRead(readStatus, data, meta);
    });
}

// A snapshot that could not be read stops the commit, because writing over it could drop another
// device's progress. One that was read but is not a save is replaced by the map.
void PlaySavedGames::Save_OnSavedGameRead(SavedGameRequestStatus status, const CloudBytes& data,
                                          SavedGameMetadata meta) {
    platform::ISavedGameClient* client = platform::CloudSavedGames::Get().SavedGame();
    if (status != SavedGameRequestStatus::Success || client == nullptr) {
        Log::Error(std::string("PlaySavedGames::Save(): the opened snapshot could not be read (") +
                   platform::ToString(status) + ")");
        SaveEnd(false);
        return;
    }
    try {
        if (!MergeSnapshot(data, "PlaySavedGames::Save()", false)) {
            Log::Error("PlaySavedGames::Save(): the cloud snapshot is not a save; it is replaced");
        }
    } catch (const std::exception& e) {
        // An exception in the merge does not stop the commit, which goes on with the map as it
        // stands.
        Log::Error(std::string("PlaySavedGames::Save(): ") + e.what());
    }
    platform::SavedGameMetadataUpdate update;
    update.description = Description();
    engine::Weak<PlaySavedGames> self = this;
    const std::uint64_t request =
        Begin("commit", [this] { Save_OnSavedGameWritten(SavedGameRequestStatus::TimeoutError, {}); });
    // The map is turned into bytes here, after the merge. This is the last moment at which a write
    // still joins this commit.
    client->CommitUpdate(meta, update, ToBytes(Json(_data)),
                         [self, request](SavedGameRequestStatus written, const SavedGameMetadata& result) {
                             PlaySavedGames* live = self.Get();
                             if (live != nullptr && live->Finish(request))
                                 live->Save_OnSavedGameWritten(written, result);
                         });
}

void PlaySavedGames::Save_OnSavedGameWritten(SavedGameRequestStatus status, const SavedGameMetadata&) {
    Log::Info(std::string("PlaySavedGames::Save_OnSavedGameWritten(") + platform::ToString(status) + ")");
    SaveEnd(status == SavedGameRequestStatus::Success);
}

// Once _saveInProgress is set, every way out of a commit has to come through here, or later saves
// would write the file and go no further. A failure raises the change flag again, so a periodic
// turn retries the commit.
void PlaySavedGames::SaveEnd(bool success) {
    Log::Info("PlaySavedGames::SaveEnd()");
    if (!success) _dataHasChanged = true;
    _saveInProgress = false;
    StartPeriodicUpdate();
}

// ---------------------------------------------------------------- periodic turns

void PlaySavedGames::StartPeriodicUpdate() {
    Log::Info("PlaySavedGames::StartPeriodicUpdate()");
    _periodicUpdateRunning = true;
}

void PlaySavedGames::StopPeriodicUpdate() {
    Log::Info("PlaySavedGames::StopPeriodicUpdate()");
    _periodicUpdateRunning = false;
}

// A turn that finds the flag off is skipped, not postponed: the next look comes after another full
// wait. That wait is 30 s, or 32 s while the latest read has failed or none has ended.
engine::Routine PlaySavedGames::PeriodicUpdate() {
    while (true) {
        Log::Info("PlaySavedGames::PeriodicUpdate()");
        if (!_initialised) co_await engine::WaitRealSeconds{2.0f};
        co_await engine::WaitRealSeconds{static_cast<float>(PERIODIC_UPDATE_INTERVAL)};
        if (_periodicUpdateRunning) {
            // One of the two is enough for a turn, since a commit also reads and merges the
            // snapshot before it writes.
            if (_dataHasChanged) {
                Save();
            } else {
                Load(false, {});
            }
        }
    }
}

// ---------------------------------------------------------------- helpers

std::string PlaySavedGames::Description() {
    // The device's local date and time in the general form, "6/1/2024 3:04:05 PM".
    const auto local = std::chrono::floor<std::chrono::seconds>(platform::DeviceClock::LocalNow());
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{local - day};
    const int hour24 = static_cast<int>(time.hours().count());
    // On a 12-hour clock 0 and 12 both show as 12: hour 0 gives 12 AM, 12 gives 12 PM and 15 gives
    // 3 PM.
    const int hour = hour24 % 12 == 0 ? 12 : hour24 % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%u/%u/%d %d:%02d:%02d %s", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()), hour,
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                  hour24 < 12 ? "AM" : "PM");
    return std::string("Saved game at ") + text;
}

// Copies the text byte for byte with no header or terminator, and ToText reverses it. Zero bytes
// therefore become empty text, which MergeSnapshot accepts as a snapshot with nothing in it.
CloudBytes PlaySavedGames::ToBytes(const std::string& text) {
    return CloudBytes(text.begin(), text.end());
}

std::string PlaySavedGames::ToText(const CloudBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace zelto::inline playerdata
