#pragma once
// CURRENCY: the earned and spent counters of coins, clue hints and powerups,
// from which every balance is computed (balances are never stored), and the
// number of free-coin bonuses collected. Counters saturate instead of wrapping.

#include "playerdata/DataValue.h"

namespace zelto::inline playerdata {

class CurrencyDataValue : public DataValue {
public:
    static constexpr const char* KEY = "CURRENCY";
    static constexpr const char* KEY_COIN_EARN = "coe";
    static constexpr const char* KEY_COIN_SPEND = "cos";
    static constexpr const char* KEY_CLUE_EARN = "cle";
    static constexpr const char* KEY_CLUE_SPEND = "cls";
    static constexpr const char* KEY_POWERUP_EARN = "cpe";
    static constexpr const char* KEY_POWERUP_SPEND = "cps";
    static constexpr const char* KEY_BONUS_COUNT = "bc";

    explicit CurrencyDataValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    bool EarnCoins(int value);
    bool SpendCoin(int value);
    bool EarnClues(int value, bool isSilent);
    bool SpendClue(int value);
    bool EarnPowerups(int value, bool isSilent);
    bool SpendPowerup(int value);

    int GetCoinEarn();
    int GetClueEarn();
    int GetClueSpend();
    int GetPowerupEarn();
    int GetPowerupSpend();

    // Earned minus spent (may be negative: the section does not refuse a spend).
    int GetCoinBalance();
    int GetClueBalance();
    int GetPowerupBalance();

    bool IncrementBonusCoinCollectCount();
    int GetBonusCoinsCollectedCount();

    // Every counter takes the larger side; each spent counter is then capped by
    // its earned counter.
    std::optional<Dict> Merge(const Dict* local, const Dict* server) const override;

private:
    bool Add(const char* field, int value, const char* where);
    int Get(const char* field, const char* where);
    int Balance(const char* earn, const char* spend, const char* where);
};

}  // namespace zelto::inline playerdata
