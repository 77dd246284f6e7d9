#pragma once
// DAILYPUZZLES: month by month, a mask of the completed daily puzzles ("2024_3")
// and one of the days unlocked with coins ("b2024_3"), bit (day - 1) for each
// day; and the daily puzzle and phrase the player saw last. Dates are stored as ticks
// (100 ns intervals since 0001-01-01 00:00:00).

#include "playerdata/DataValue.h"

namespace zelto::inline playerdata {

class DailyPuzzleDataValue : public DataValue {
public:
    static constexpr const char* KEY = "DAILYPUZZLES";
    static constexpr const char* PUZZLE_KEY = "{0}_{1}";
    static constexpr const char* PUZZLE_PURCHASE_KEY = "b{0}_{1}";
    static constexpr const char* LASTDAILYPUZZLE_KEY = "ldp";
    static constexpr const char* LASTDAILYPHRASEINDEX_KEY = "ldpi";

    explicit DailyPuzzleDataValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    std::uint32_t GetCompleteMask(int year, int month);
    bool SetCompleteMask(int year, int month, std::uint32_t mask);
    std::uint32_t GetPurchaseMask(int year, int month);
    bool SetPurchaseMask(int year, int month, std::uint32_t mask);
    // The stored masks (0 when absent); none, logged, when the stored value
    // cannot be read, so that a caller adding a bit does not overwrite it.
    std::optional<std::uint32_t> ReadCompleteMask(int year, int month);
    std::optional<std::uint32_t> ReadPurchaseMask(int year, int month);
    bool SetLastDailyPuzzleViewed(DateTime date);
    bool SetLastDailyPhraseIndex(int phraseIndex);
    std::optional<DateTime> GetLastDailyPuzzleViewed();
    std::optional<int> GetLastDailyPuzzlePhraseIndex();

    static std::string CompleteKey(int year, int month);
    static std::string PurchaseKey(int year, int month);

    // Month masks are ORed (an entry that cannot be read keeps its local value);
    // the later "ldp" wins with its own "ldpi", equal dates take the larger "ldpi".
    std::optional<Dict> Merge(const Dict* local, const Dict* server) const override;

private:
    std::uint32_t GetMask(const std::string& key, const char* where);
    std::optional<std::uint32_t> ReadMask(const std::string& key, const char* where);
    bool SetMask(const std::string& key, std::uint32_t mask, const char* where);
};

}  // namespace zelto::inline playerdata
