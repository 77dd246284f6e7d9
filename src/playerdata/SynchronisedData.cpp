/*
 * Runs the start-up of the save store and then stands between the sections and the storage. Load
 * attaches the cloud, waits for its first answer and loads the sections; writes pass through
 * SaveDataValue, which holds them back until EnableSaving has been called. Later changes from the
 * storage arrive in OnChanged, are merged into the live sections and are written out again. Two
 * flags decide whether a write gets through: _savingEnabled and the base's _receivedInitialSync.
 */
#include "playerdata/SynchronisedData.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "platform/prefs/Preferences.h"
#include "playerdata/PlaySavedGames.h"

namespace zelto::inline playerdata {

// allValues holds pointers to members of this same object, which stay valid because the base class
// forbids copying. Its order is the order in which sections are loaded, saved and searched.
SynchronisedData::SynchronisedData()
    : hints(*this),
      specialEvents(*this),
      dailyPuzzles(*this),
      tokenUnlocks(*this),
      progress(*this),
      currency(*this),
      purchases(*this),
      news(*this),
      timers(*this),
      allValues{&hints,    &specialEvents, &dailyPuzzles, &tokenUnlocks, &progress,
                &currency, &purchases,     &news,         &timers} {}

SynchronisedData::~SynchronisedData() {
    // The cloud object is told to forget this store before the sections are destroyed. The weak
    // handle gives null when the cloud object went first.
    if (PlaySavedGames* cloud = cloud_.Get()) cloud->SetStore(nullptr);
}

engine::Routine SynchronisedData::Load(std::function<void()> onComplete) {
    // Taken before LoadBase, so the time spent there counts towards INITIAL_SYNC_WAIT.
    const double started = engine::Time::unscaledTimeAsDouble();
    if (PlaySavedGames::isSupported()) {
        cloud_ = PlaySavedGames::Instance();
        // The store is attached before LoadBase starts the cloud's initial load.
        if (PlaySavedGames* cloud = cloud_.Get()) cloud->SetStore(this);
    }
    co_await LoadBase();
    co_await engine::WaitRealSeconds{0.5f};
    while (IsAwaitingInitialSync()) {
        if (engine::Time::unscaledTimeAsDouble() - started >= INITIAL_SYNC_WAIT) {
            engine::Log::Warning("SynchronisedData::Load(): no answer from the cloud within " +
                                 std::to_string(static_cast<int>(INITIAL_SYNC_WAIT)) +
                                 " s; going on with the local save");
            // Besides ending the wait, this opens the second gate in SaveDataValue; left false, it
            // would keep turning writes away for as long as the cloud stays silent.
            _receivedInitialSync = true;
            break;
        }
        co_await engine::WaitRealSeconds{0.5f};
    }
    LoadAll(true);
    if (onComplete) onComplete();
}

DataValue* SynchronisedData::FindSection(std::string_view name) const {
    for (DataValue* section : allValues) {
        if (section->key() == name) return section;
    }
    return nullptr;
}

void SynchronisedData::LoadAll(bool forceUpdate) {
    // A reload replaces whatever was held back: it is the stored state now.
    if (forceUpdate) heldBackWrites_.clear();
    for (DataValue* section : allValues) section->Load(forceUpdate);
}

void SynchronisedData::SaveAll(bool forceUpdate) {
    for (DataValue* section : allValues) section->Save(forceUpdate);
}

void SynchronisedData::EnableSaving() {
    _savingEnabled = true;
    std::vector<std::string> held;
    // The list is emptied before the writes start, so a repeated call does not write the same
    // sections again.
    held.swap(heldBackWrites_);
    for (const std::string& key : held) {
        DataValue* section = FindSection(key);
        // A section without live values has nothing to write and is passed over.
        if (section != nullptr && section->values()) section->Save(false);
    }
}

int SynchronisedData::GetVersion() {
    return platform::Preferences::GetInt(CURRENT_DATA_VERSION, -1);
}

void SynchronisedData::SetVersion(int) {
    platform::Preferences::SetInt(CURRENT_DATA_VERSION, DATA_VERSION);
}

void SynchronisedData::MigrateData(int previousVersion) {
    engine::Log::Info("SynchronisedData.MigrateData()");
    if (previousVersion < DATA_VERSION) {
        engine::Log::Info("SynchronisedData::MIGRATING DATA =================== ");
        engine::Log::Info("SynchronisedData::MIGRATING DATA COMPLETE =================== ");
    }
}

bool SynchronisedData::ResetData(bool isHardReset) {
    const double t = GetCurrentTimestamp();
    try {
        // Sections are loaded before they are reset. If a later step throws, those already reset
        // stay so in memory, and the false result does not undo them.
        LoadAll(false);
        for (DataValue* section : {static_cast<DataValue*>(&hints), static_cast<DataValue*>(&specialEvents),
                                   static_cast<DataValue*>(&dailyPuzzles), static_cast<DataValue*>(&tokenUnlocks),
                                   static_cast<DataValue*>(&progress), static_cast<DataValue*>(&news),
                                   static_cast<DataValue*>(&currency), static_cast<DataValue*>(&timers)}) {
            section->Reset(t);
        }
        if (isHardReset) purchases.Reset(t);
        // This includes the purchases even on a soft reset, where they are written with their
        // values kept. The writes still go through the gate, so true means that no step threw, not
        // that the storage already holds the result.
        SaveAll(true);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SynchronisedData::ResetData(): ") + e.what());
    }
    return false;
}

void SynchronisedData::DeleteAll() {
    // The stored entries go first; the hard reset then writes empty sections carrying a reset
    // time, so the order cannot be swapped without erasing those too.
    SynchronisedDataBase::DeleteAll();
    ResetData(true);
}

void SynchronisedData::OnInitialSync() {
    // Invalidation comes before the event, so listeners do not run while sections still count as
    // current.
    for (DataValue* section : allValues) section->Invalidate();
    onSignificantDataChanged.Raise();
}

std::optional<SynchronisedData::Dict> SynchronisedData::MergeCopies(const DataValue& section, const Dict* local,
                                                                    const Dict* server) {
    std::optional<Dict> merged = section.Merge(local, server);
    if (merged || local == nullptr || server == nullptr) return merged;
    // A missing timestamp reads as 0, so a stamped copy beats an unstamped one. Local 100 and
    // server 101 keep the server copy; 100 and 100 keep the local one.
    const double localTime = DataValue::ReadField<double>(*local, SAVE_TIMESTAMP_KEY, 0.0, section.key());
    const double serverTime = DataValue::ReadField<double>(*server, SAVE_TIMESTAMP_KEY, 0.0, section.key());
    return serverTime > localTime ? *server : *local;
}

bool SynchronisedData::MergeIntoSection(DataValue& section, const Dict* incoming, std::string_view where) {
    try {
        section.Load(false);
        const std::optional<Dict>& live = section.values();
        std::optional<Dict> merged = MergeCopies(section, live ? &*live : nullptr, incoming);
        // Reached after the merge has succeeded; an exception from loading or merging skips it,
        // which is what leaves the live values untouched.
        section.SetValues(std::move(merged));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(where) + ": " + section.key() + " keeps its local values: " + e.what());
    }
    return false;
}

// Works in two passes: all changed sections are merged in memory before the first is written. Keys
// that name no section are ignored, and a failure in one section is caught there, so the others
// still get their turn.
void SynchronisedData::OnChanged(const std::vector<std::string>& changedKeys) {
    for (const std::string& key : changedKeys) {
        if (DataValue* section = FindSection(key)) {
            const Dict incoming = DictForKey(key);
            MergeIntoSection(*section, &incoming, "SynchronisedData::OnChanged()");
        }
    }
    for (const std::string& key : changedKeys) {
        if (DataValue* section = FindSection(key)) {
            try {
                section->Save(true);
            } catch (const std::exception& e) {
                engine::Log::Error("SynchronisedData::OnChanged(): " + key + ": " + e.what());
            }
        }
    }
}

SynchronisedData::Dict SynchronisedData::DictForKey(const std::string& key) {
    try {
        std::optional<Dict> entry = GetDict(key);
        // An absent entry becomes an empty object rather than null, so MergeIntoSection always
        // passes a present incoming copy to the merge.
        if (!entry) return Dict::object();
        if (!entry->is_object()) {
            engine::Log::Error(
                "SynchronisedData::DictForKey(" + key +
                "): the stored section is not an object and is ignored: " + savedetail::Describe(*entry));
            return Dict::object();
        }
        return std::move(*entry);
    } catch (const std::exception& e) {
        engine::Log::Error("SynchronisedData::DictForKey(" + key + "): " + e.what());
    }
    return Dict::object();
}

void SynchronisedData::SaveDataValue(bool forceUpdate, Dict* data, const std::string& key) {
    if (!_savingEnabled) {
        // Just the key is remembered, once per section, because EnableSaving writes the values
        // live at that time. Three changes to SPECIALEVENTS before then leave one entry and cause
        // one write.
        if (data != nullptr && FindSection(key) != nullptr &&
            std::find(heldBackWrites_.begin(), heldBackWrites_.end(), key) == heldBackWrites_.end()) {
            heldBackWrites_.push_back(key);
        }
        return;
    }
    // Unlike the gate above, this one records nothing: the change waits in memory until a later
    // save of the section.
    if (IsAwaitingInitialSync()) {
        engine::Log::Info("SynchronisedData::SaveDataValue(): NOT SAVING WAITING FOR INITIAL SYNC");
        return;
    }
    if (data == nullptr) {
        engine::Log::Info("SynchronisedData::SaveDataValue(): NOT SAVING DATA IS NULL");
        return;
    }
    SaveDataValueIgnoreTimestamp(forceUpdate, *data, key);
}

void SynchronisedData::SaveDataValueIgnoreTimestamp(bool, Dict& data, const std::string& key) {
    // The stamp goes into the caller's object as well as the stored copy, and MergeCopies later
    // compares it to find the newer of two copies.
    data[SAVE_TIMESTAMP_KEY] = GetCurrentTimestamp();
    SetDict(key, data);
}

}  // namespace zelto::inline playerdata
