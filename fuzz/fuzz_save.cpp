// Loads a save text into the store and merges a second one into it, section by
// section, as a cloud read and a conflict resolution do. The input is the two
// texts separated by a NUL byte. Nothing may crash, hang or leak; a section that
// cannot be read keeps its local values.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "playerdata/SaveFile.h"
#include "playerdata/SynchronisedData.h"

using namespace zelto;

namespace {

class MemoryStorage : public ISaveStorage {
public:
    bool IsSupported() const override { return true; }
    std::optional<Dict> GetDict(const std::string& key) override {
        if (auto it = data.find(key); it != data.end()) return *it;
        return std::nullopt;
    }
    void SetDict(const std::string& key, const Dict& value) override { data[key] = value; }
    void DeleteAll() override { data = Dict::object(); }
    Dict data = Dict::object();
};

void Exercise(SynchronisedData& store) {
    store.hints.GetHintsUsed(HintType::Clue);
    store.hints.HasCompletedHintTutorial(HintType::Powerup);
    store.specialEvents.GetSpecialEventProgress("special_1");
    store.dailyPuzzles.GetCompleteMask(2024, 3);
    store.dailyPuzzles.GetLastDailyPuzzleViewed();
    store.dailyPuzzles.GetLastDailyPuzzlePhraseIndex();
    store.tokenUnlocks.GetTokenUnlockMask("set");
    store.progress.GetChapterIndex();
    store.progress.GetThrottleStartTimestamp();
    store.currency.GetCoinBalance();
    store.currency.EarnCoins(5);
    store.purchases.GetAdFreeDays();
    store.purchases.AddPurchasedChapter("classic_11");
    store.news.GetNewsLastReadDate();
    store.timers.GetFirstLaunchDate();
    store.timers.SetLastFreeCoinCollectionDate(GameTime::Now());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t split = input.find('\0');
    const std::string_view first = input.substr(0, split);
    const std::string_view second = split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);

    const std::optional<SaveFile::Dict> local = SaveFile::Parse(first, "fuzz");
    const std::optional<SaveFile::Dict> server = SaveFile::Parse(second, "fuzz");

    MemoryStorage storage;
    if (local) storage.data = *local;
    SynchronisedData store;
    store.SetStorage(&storage);
    store.InitialSyncReceived();
    store.LoadAll(true);
    store.EnableSaving();
    Exercise(store);

    for (DataValue* section : store.allValues) {
        const SaveFile::Dict* incoming = nullptr;
        if (server) {
            if (auto it = server->find(section->key()); it != server->end()) incoming = &*it;
        }
        store.MergeIntoSection(*section, incoming, "fuzz");
        // Either order of the same two copies.
        if (local && incoming) {
            if (auto it = local->find(section->key()); it != local->end()) {
                try {
                    section->Merge(incoming, &*it);
                } catch (const SaveReadError&) {
                }
            }
        }
    }
    Exercise(store);
    store.SaveAll(false);
    store.ResetData(false);
    return 0;
}
