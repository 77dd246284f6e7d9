/*
 * Keeps running totals of what was earned and spent for coins, clues and power-ups, plus a count
 * of bonus collections. No balance is stored: it is worked out as earned minus spent on each
 * request. Changes go through Add, which updates one total and saves, and reads go through Get or
 * Balance. Merge relies on the totals normally only growing, which lets it combine two saves by
 * taking the larger value of each field.
 */
#include "playerdata/CurrencyDataValue.h"

#include <algorithm>
#include <limits>

namespace zelto::inline playerdata {

namespace {
constexpr auto kLevel = engine::LogLevel::Error;
}

// Spending also adds: SpendCoin(30) raises the spent total by 30 and leaves the earned total
// alone. The balance is not checked here, so spending more than was earned is recorded too.
bool CurrencyDataValue::Add(const char* field, int value, const char* where) {
    return GuardDo(where, kLevel, [&] {
        const std::int32_t current = Read<std::int32_t>(field, 0);
        // A plain int addition near the upper limit would overflow, which is undefined behaviour
        // in C++, so the sum goes through SaturatingAdd.
        Values()[field] = SaturatingAdd(current, value);
        Save(false);
    });
}

int CurrencyDataValue::Get(const char* field, const char* where) {
    return Guard(where, kLevel, 0, [&] { return Read<std::int32_t>(field, 0); });
}

int CurrencyDataValue::Balance(const char* earn, const char* spend, const char* where) {
    return Guard(where, kLevel, 0, [&] {
        // Subtracts in 64 bits because the difference of two 32-bit values may not fit in 32.
        // Totals of 500 and 120 give 380; 2,000,000,000 and -2,000,000,000 would give
        // 4,000,000,000, which is clamped to 2,147,483,647. The result can be negative.
        const std::int64_t balance =
            static_cast<std::int64_t>(Read<std::int32_t>(earn, 0)) - Read<std::int32_t>(spend, 0);
        return static_cast<int>(std::clamp<std::int64_t>(balance, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max()));
    });
}

bool CurrencyDataValue::EarnCoins(int value) {
    return Add(KEY_COIN_EARN, value, "CurrencyDataValue::EarnCoins()");
}
bool CurrencyDataValue::SpendCoin(int value) {
    return Add(KEY_COIN_SPEND, value, "CurrencyDataValue::SpendCoin()");
}
bool CurrencyDataValue::EarnClues(int value, bool) {
    return Add(KEY_CLUE_EARN, value, "CurrencyDataValue::EarnClues()");
}
bool CurrencyDataValue::SpendClue(int value) {
    return Add(KEY_CLUE_SPEND, value, "CurrencyDataValue::SpendClue()");
}
bool CurrencyDataValue::EarnPowerups(int value, bool) {
    return Add(KEY_POWERUP_EARN, value, "CurrencyDataValue::EarnPowerups()");
}
bool CurrencyDataValue::SpendPowerup(int value) {
    return Add(KEY_POWERUP_SPEND, value, "CurrencyDataValue::SpendPowerup()");
}

int CurrencyDataValue::GetCoinEarn() {
    return Get(KEY_COIN_EARN, "CurrencyDataValue::GetCoinEarn()");
}
int CurrencyDataValue::GetClueEarn() {
    return Get(KEY_CLUE_EARN, "CurrencyDataValue::GetClueEarn()");
}
int CurrencyDataValue::GetClueSpend() {
    return Get(KEY_CLUE_SPEND, "CurrencyDataValue::GetClueSpend()");
}
int CurrencyDataValue::GetPowerupEarn() {
    return Get(KEY_POWERUP_EARN, "CurrencyDataValue::GetPowerupEarn()");
}
int CurrencyDataValue::GetPowerupSpend() {
    return Get(KEY_POWERUP_SPEND, "CurrencyDataValue::GetPowerupSpend()");
}

int CurrencyDataValue::GetCoinBalance() {
    return Balance(KEY_COIN_EARN, KEY_COIN_SPEND, "CurrencyDataValue::GetCoinBalance()");
}
int CurrencyDataValue::GetClueBalance() {
    return Balance(KEY_CLUE_EARN, KEY_CLUE_SPEND, "CurrencyDataValue::GetClueBalance()");
}
int CurrencyDataValue::GetPowerupBalance() {
    return Balance(KEY_POWERUP_EARN, KEY_POWERUP_SPEND, "CurrencyDataValue::GetPowerupBalance()");
}

bool CurrencyDataValue::IncrementBonusCoinCollectCount() {
    return Add(KEY_BONUS_COUNT, 1, "CurrencyDataValue::IncrementBonusCoinCollectCount()");
}
int CurrencyDataValue::GetBonusCoinsCollectedCount() {
    return Get(KEY_BONUS_COUNT, "CurrencyDataValue::GetBonusCoinsCollectedCount()");
}

std::optional<DataValue::Dict> CurrencyDataValue::Merge(const Dict* local, const Dict* server) const {
    // The base class goes first, and any result it gives is final. The field-by-field merge below
    // needs both sides, hence the null check before they are dereferenced.
    if (auto decided = DataValue::Merge(local, server)) return decided;
    if (local == nullptr || server == nullptr) return std::nullopt;
    Dict result = Dict::object();
    // Takes the maximum and not the sum, because both saves may contain the same past earnings and
    // a sum would count them twice.
    const auto larger = [&](const char* field) {
        return std::max(ReadField<std::int32_t>(*local, field, 0, _key),
                        ReadField<std::int32_t>(*server, field, 0, _key));
    };
    const struct {
        const char* earn;
        const char* spend;
    } pairs[] = {
        {KEY_COIN_EARN, KEY_COIN_SPEND}, {KEY_CLUE_EARN, KEY_CLUE_SPEND}, {KEY_POWERUP_EARN, KEY_POWERUP_SPEND}};
    for (const auto& pair : pairs) {
        const std::int32_t earned = larger(pair.earn);
        result[pair.earn] = earned;
        // Earned and spent may come from different sides, so spent is capped to keep the merged
        // balance from going below zero. Local 50 earned and 70 spent against server 60 and 10
        // gives 60 earned and 60 spent, a balance of 0.
        result[pair.spend] = std::min(larger(pair.spend), earned);
    }
    result[KEY_BONUS_COUNT] = larger(KEY_BONUS_COUNT);
    // The list names the fields already settled above. A new currency has to be added both to the
    // pairs and here.
    KeepOtherMembers(result, *local, *server,
                     {KEY_COIN_EARN, KEY_COIN_SPEND, KEY_CLUE_EARN, KEY_CLUE_SPEND, KEY_POWERUP_EARN, KEY_POWERUP_SPEND,
                      KEY_BONUS_COUNT});
    CheckResetTimestamp(result, local, server);
    return result;
}

}  // namespace zelto::inline playerdata
