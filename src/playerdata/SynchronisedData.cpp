#include "playerdata/SynchronisedData.h"

#include <algorithm>

#include "platform/prefs/Preferences.h"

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
    held.swap(heldBackWrites_);
    for (const std::string& key : held) {
        DataValue* section = FindSection(key);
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

void SynchronisedData::ResetData(bool isHardReset) {
    const double t = GetCurrentTimestamp();
    try {
        LoadAll(false);
        for (DataValue* section : {static_cast<DataValue*>(&hints), static_cast<DataValue*>(&specialEvents),
                                   static_cast<DataValue*>(&dailyPuzzles), static_cast<DataValue*>(&tokenUnlocks),
                                   static_cast<DataValue*>(&progress), static_cast<DataValue*>(&news),
                                   static_cast<DataValue*>(&currency), static_cast<DataValue*>(&timers)}) {
            section->Reset(t);
        }
        if (isHardReset) purchases.Reset(t);
        SaveAll(true);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

void SynchronisedData::DeleteAll() {
    SynchronisedDataBase::DeleteAll();
    ResetData(true);
}

void SynchronisedData::OnInitialSync() {
    for (DataValue* section : allValues) section->Invalidate();
    onSignificantDataChanged.Raise();
}

bool SynchronisedData::MergeIntoSection(DataValue& section, const Dict* incoming, std::string_view where) {
    try {
        const std::optional<Dict>& live = section.values();
        std::optional<Dict> merged = section.Merge(live ? &*live : nullptr, incoming);
        section.SetValues(std::move(merged));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(where) + ": " + section.key() + " keeps its local values: " + e.what());
    }
    return false;
}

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
        if (data != nullptr && FindSection(key) != nullptr &&
            std::find(heldBackWrites_.begin(), heldBackWrites_.end(), key) == heldBackWrites_.end()) {
            heldBackWrites_.push_back(key);
        }
        return;
    }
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
    data[SAVE_TIMESTAMP_KEY] = GetCurrentTimestamp();
    SetDict(key, data);
}
