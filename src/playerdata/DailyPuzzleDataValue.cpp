/*
 * Keeps daily puzzle progress as month masks plus a last-viewed date and phrase, and joins two
 * copies of that section. The month getters and setters build a key and pass it to a shared
 * helper, which runs inside a base class guard, so a failure is logged and answered with a neutral
 * value instead of thrown. Setters change the held fields and then save. Merge lets the base rule
 * decide first, then ORs the masks and picks the last-viewed date and phrase together.
 */
#include "playerdata/DailyPuzzleDataValue.h"

#include <algorithm>

namespace zelto::inline playerdata {

namespace {
constexpr auto kLevel = engine::LogLevel::Info;
}

// The month is not padded: 2024 and 3 give "2024_3", not "2024_03". Stored masks are found by this
// exact text.
std::string DailyPuzzleDataValue::CompleteKey(int year, int month) {
    return std::to_string(year) + "_" + std::to_string(month);
}

std::string DailyPuzzleDataValue::PurchaseKey(int year, int month) {
    return "b" + CompleteKey(year, month);
}

// Answers 0 both for a month without an entry and for one that cannot be read; ReadMask tells the
// two apart.
std::uint32_t DailyPuzzleDataValue::GetMask(const std::string& key, const char* where) {
    return Guard(where, kLevel, std::uint32_t{0}, [&] { return Read<std::uint32_t>(key, 0); });
}

bool DailyPuzzleDataValue::SetMask(const std::string& key, std::uint32_t mask, const char* where) {
    return GuardDo(where, kLevel, [&] {
        // Values() loads the section first, so the other months stay in what is saved; if it
        // throws, Save is not reached.
        Values()[key] = mask;
        Save(false);
    });
}

std::optional<std::uint32_t> DailyPuzzleDataValue::ReadMask(const std::string& key, const char* where) {
    // A missing month gives an optional holding 0; only a caught failure gives an empty one.
    return Guard(where, kLevel, std::optional<std::uint32_t>{},
                 [&]() -> std::optional<std::uint32_t> { return Read<std::uint32_t>(key, 0); });
}

std::optional<std::uint32_t> DailyPuzzleDataValue::ReadCompleteMask(int year, int month) {
    return ReadMask(CompleteKey(year, month), "DailyPuzzleDataValue::ReadCompleteMask()");
}
std::optional<std::uint32_t> DailyPuzzleDataValue::ReadPurchaseMask(int year, int month) {
    return ReadMask(PurchaseKey(year, month), "DailyPuzzleDataValue::ReadPurchaseMask()");
}

std::uint32_t DailyPuzzleDataValue::GetCompleteMask(int year, int month) {
    return GetMask(CompleteKey(year, month), "DailyPuzzleDataValue::GetCompleteMask()");
}
bool DailyPuzzleDataValue::SetCompleteMask(int year, int month, std::uint32_t mask) {
    return SetMask(CompleteKey(year, month), mask, "DailyPuzzleDataValue::SetCompleteMask()");
}
std::uint32_t DailyPuzzleDataValue::GetPurchaseMask(int year, int month) {
    return GetMask(PurchaseKey(year, month), "DailyPuzzleDataValue::GetPurchaseMask()");
}
bool DailyPuzzleDataValue::SetPurchaseMask(int year, int month, std::uint32_t mask) {
    return SetMask(PurchaseKey(year, month), mask, "DailyPuzzleDataValue::SetPurchaseMask()");
}

bool DailyPuzzleDataValue::SetLastDailyPuzzleViewed(DateTime date) {
    return GuardDo("DailyPuzzleDataValue::SetLastDailyPuzzleViewed()", kLevel, [&] {
        Values()[LASTDAILYPUZZLE_KEY] = GameTime::ToTicks(date);
        Save(false);
    });
}

bool DailyPuzzleDataValue::SetLastDailyPhraseIndex(int phraseIndex) {
    return GuardDo("DailyPuzzleDataValue::SetLastDailyPhraseIndex()", kLevel, [&] {
        Values()[LASTDAILYPHRASEINDEX_KEY] = std::int32_t{phraseIndex};
        Save(false);
    });
}

std::optional<DateTime> DailyPuzzleDataValue::GetLastDailyPuzzleViewed() {
    return Guard("DailyPuzzleDataValue::GetLastDailyPuzzleViewed()", kLevel, std::optional<DateTime>{},
                 [&]() -> std::optional<DateTime> {
                     const auto ticks = ReadOptional<std::int64_t>(LASTDAILYPUZZLE_KEY);
                     // A date that was never stored is a normal empty answer and is not logged.
                     if (!ticks) return std::nullopt;
                     // Ticks outside the date range throw here, and the guard turns that into a
                     // logged empty answer.
                     return DateFromTicks(*ticks, LASTDAILYPUZZLE_KEY, _key);
                 });
}

std::optional<int> DailyPuzzleDataValue::GetLastDailyPuzzlePhraseIndex() {
    return Guard("DailyPuzzleDataValue::GetLastDailyPuzzlePhraseIndex()", kLevel, std::optional<int>{},
                 [&]() -> std::optional<int> { return ReadOptional<std::int32_t>(LASTDAILYPHRASEINDEX_KEY); });
}

std::optional<DataValue::Dict> DailyPuzzleDataValue::Merge(const Dict* local, const Dict* server) const {
    if (auto decided = DataValue::Merge(local, server)) return decided;
    // The base rule also answers nothing when both copies are null; past this line both can be
    // dereferenced.
    if (local == nullptr || server == nullptr) return std::nullopt;
    Dict result = MergeKeyed(
        *local, *server, {LASTDAILYPUZZLE_KEY, LASTDAILYPHRASEINDEX_KEY}, [&](Dict& merged, const std::string& key) {
            try {
                // The merged value is still the local mask: local 5 (days 1 and 3) and server 6
                // (days 2 and 3) give 7.
                merged[key] =
                    ReadField<std::uint32_t>(merged, key, 0, _key) | ReadField<std::uint32_t>(*server, key, 0, _key);
            } catch (const std::exception& e) {
                // Caught for each key, so one unreadable month does not stop the others from
                // merging.
                LogFailure("DailyPuzzleDataValue::Merge()", engine::LogLevel::Error, e.what());
            }
        });
    try {
        // All four values are read before either field is written, so a failure cannot pair one
        // side's date with the other's phrase. A missing date reads as 0 and loses to a positive
        // one.
        const std::int64_t localDate = ReadField<std::int64_t>(*local, LASTDAILYPUZZLE_KEY, 0, _key);
        const std::int64_t serverDate = ReadField<std::int64_t>(*server, LASTDAILYPUZZLE_KEY, 0, _key);
        const std::int32_t localPhrase = ReadField<std::int32_t>(*local, LASTDAILYPHRASEINDEX_KEY, 0, _key);
        const std::int32_t serverPhrase = ReadField<std::int32_t>(*server, LASTDAILYPHRASEINDEX_KEY, 0, _key);
        std::int64_t date = localDate;
        std::int32_t phrase = localPhrase;
        // Local date 100 with phrase 7 against server date 200 with phrase 3 gives 200 and 3; if
        // both dates were 100, the phrase would be 7.
        if (serverDate > localDate) {
            date = serverDate;
            phrase = serverPhrase;
        } else if (serverDate == localDate) {
            phrase = std::max(localPhrase, serverPhrase);
        }
        result[LASTDAILYPUZZLE_KEY] = date;
        result[LASTDAILYPHRASEINDEX_KEY] = phrase;
    } catch (const std::exception& e) {
        // The last-viewed pair keeps its local values.
        LogFailure("DailyPuzzleDataValue::Merge()", engine::LogLevel::Error, e.what());
        // MergeKeyed left both fields out of the result, so the local values are copied back
        // unparsed; a field that local lacks stays absent.
        for (const char* field : {LASTDAILYPUZZLE_KEY, LASTDAILYPHRASEINDEX_KEY}) {
            if (auto it = local->find(field); it != local->end()) result[field] = *it;
        }
    }
    // MergeKeyed drops the reserved keys, so the reset time has to be put back here.
    CheckResetTimestamp(result, local, server);
    return result;
}

}  // namespace zelto::inline playerdata
