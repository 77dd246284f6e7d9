#pragma once
// The one store of all saved player values: it owns the nine save sections,
// gates their writes until the start-up load has finished, resets them and
// merges incoming copies into them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Weak.h"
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

namespace zelto::inline playerdata {

class PlaySavedGames;

class SynchronisedData : public SynchronisedDataBase {
public:
    static constexpr int DATA_VERSION = 6;
    static constexpr const char* CURRENT_DATA_VERSION = "DATA_VERSION";
    static constexpr const char* SAVE_TIMESTAMP_KEY = "__ts";
    static constexpr const char* RESET_TIMESTAMP_KEY = "__tr";
    // The longest start-up wait for the first cloud read, in seconds; then the
    // game goes on with the local save and a later answer is merged in.
    static constexpr float INITIAL_SYNC_WAIT = 10.0f;

    SynchronisedData();
    ~SynchronisedData() override;

    // The start-up: reads the save (file, then cloud), waits for the cloud's
    // first answer (polling every 0.5 s, at most INITIAL_SYNC_WAIT), loads every
    // section and runs `onComplete`. Writes stay held back until EnableSaving.
    engine::Routine Load(std::function<void()> onComplete) override;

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
    // with one reset time, and writes them. False (and logged) when a step
    // failed part-way.
    bool ResetData(bool isHardReset);
    void DeleteAll() override;
    void OnInitialSync() override;
    void OnChanged(const std::vector<std::string>& changedKeys) override;

    // The section's merge of two copies. Where the section's rule cannot tell
    // two present copies apart (NEWS without resets), the copy written later
    // ("__ts") is kept, the local one on a tie, so a merge never answers
    // nothing for two copies and never replaces a newer local copy. Throws
    // SaveReadError like the section's Merge.
    static std::optional<Dict> MergeCopies(const DataValue& section, const Dict* local, const Dict* server);

    // Merges `incoming` into the live values of one section (loading them
    // first). A failure is logged and leaves the section's local value;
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
    engine::Weak<PlaySavedGames> cloud_;
    bool _savingEnabled = false;
    // Sections whose writes were held back before saving was enabled.
    std::vector<std::string> heldBackWrites_;
};

}  // namespace zelto::inline playerdata
