#pragma once
// The one store of all saved player values: it owns the nine save sections,
// gates their writes until the start-up load has finished, resets them and
// merges incoming copies into them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "playerdata/CurrencyDataValue.h"
#include "playerdata/DailyPuzzleDataValue.h"
#include "playerdata/HintsDataValue.h"
#include "playerdata/NewsDataValue.h"
#include "playerdata/PurchasesDataValue.h"
#include "playerdata/PuzzleProgressDataValue.h"
#include "playerdata/SpecialEventsDataValue.h"
#include "playerdata/SynchronisedDataBase.h"
#include "playerdata/TimersValue.h"
#include "playerdata/TokenUnlocksDataValue.h"

class SynchronisedData : public SynchronisedDataBase {
public:
    static constexpr int DATA_VERSION = 6;
    static constexpr const char* CURRENT_DATA_VERSION = "DATA_VERSION";
    static constexpr const char* SAVE_TIMESTAMP_KEY = "__ts";
    static constexpr const char* RESET_TIMESTAMP_KEY = "__tr";

    SynchronisedData();

    // Raised after a key-value store's initial sync has invalidated all sections.
    engine::Event<> onSignificantDataChanged;

    HintsDataValue hints;
    SpecialEventsDataValue specialEvents;
    DailyPuzzleDataValue dailyPuzzles;
    TokenUnlocksDataValue tokenUnlocks;
    PuzzleProgressDataValue progress;
    CurrencyDataValue currency;
    PurchasesDataValue purchases;
    NewsDataValue news;
    TimersValue timers;
    // The nine sections in the order above.
    const std::vector<DataValue*> allValues;

    // The section of that name, or null.
    DataValue* FindSection(std::string_view name) const;

    void LoadAll(bool forceUpdate);
    void SaveAll(bool forceUpdate);
    // Allows section writes from now on, and writes the sections that were
    // changed while writes were still held back.
    void EnableSaving();
    bool savingEnabled() const { return _savingEnabled; }

    // The stored save format version, -1 when none is stored.
    int GetVersion();
    // Stores the current version, whatever `version` says.
    void SetVersion(int version);
    void InitialiseData() { SetVersion(DATA_VERSION); }
    void MigrateData(int previousVersion);

    // Empties every section but the purchases (all nine on a hard reset), all
    // with one reset time, and writes them.
    void ResetData(bool isHardReset);
    void DeleteAll() override;
    void OnInitialSync() override;
    void OnChanged(const std::vector<std::string>& changedKeys) override;

    // Merges `incoming` into the live values of one section with the section's
    // own rule. A failure is logged and leaves the section's local value;
    // answers whether the merge ran.
    bool MergeIntoSection(DataValue& section, const Dict* incoming, std::string_view where);

    // The stored entry of a section, or a new empty object (not stored) when
    // there is none, it cannot be read or it is not an object.
    Dict DictForKey(const std::string& key);
    // The gate of every section write.
    void SaveDataValue(bool forceUpdate, Dict* data, const std::string& key);
    // Stamps "__ts" into `data` and hands it to the storage.
    void SaveDataValueIgnoreTimestamp(bool forceUpdate, Dict& data, const std::string& key);

private:
    bool _savingEnabled = false;
    // Sections whose writes were held back before saving was enabled.
    std::vector<std::string> heldBackWrites_;
};
