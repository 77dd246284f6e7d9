/*
 * Keeps one 32-bit mask per key and saves after each write. Every access goes through Guard or
 * GuardDo with a label that names the key. When the base class leaves a merge undecided, two
 * copies are joined bit by bit, so a bit set on either side survives.
 */
#include "playerdata/TokenUnlocksDataValue.h"

namespace zelto::inline playerdata {

namespace {
constexpr auto kLevel = engine::LogLevel::Info;
}

std::uint32_t TokenUnlocksDataValue::GetTokenUnlockMask(const std::string& packId) {
    // The fallback is 0, so a failed read looks like an absent key; ReadTokenUnlockMask keeps the
    // two apart.
    return Guard("TokenUnlocksDataValue::GetTokenUnlockMask(" + packId + ")", kLevel, std::uint32_t{0},
                 [&] { return Read<std::uint32_t>(packId, 0); });
}

std::optional<std::uint32_t> TokenUnlocksDataValue::ReadTokenUnlockMask(const std::string& packId) {
    return Guard("TokenUnlocksDataValue::ReadTokenUnlockMask(" + packId + ")", kLevel, std::optional<std::uint32_t>{},
                 [&]() -> std::optional<std::uint32_t> { return Read<std::uint32_t>(packId, 0); });
}

bool TokenUnlocksDataValue::SetTokenUnlockMask(const std::string& packId, std::uint32_t mask) {
    return GuardDo("TokenUnlocksDataValue::SetTokenUnlockMask(" + packId + ")", kLevel, [&] {
        // Checked before Values() is touched, so a refused key changes nothing and saves nothing.
        if (IsReservedKey(packId)) throw SaveReadError("reserved key");
        Values()[packId] = mask;
        Save(false);
    });
}

std::optional<DataValue::Dict> TokenUnlocksDataValue::Merge(const Dict* local, const Dict* server) const {
    if (auto decided = DataValue::Merge(local, server)) return decided;
    if (local == nullptr || server == nullptr) return std::nullopt;
    Dict result = MergeKeyed(*local, *server, {}, [&](Dict& merged, const std::string& key) {
        // Local mask 5 and server mask 3 give 7.
        merged[key] = ReadField<std::uint32_t>(merged, key, 0, _key) | ReadField<std::uint32_t>(*server, key, 0, _key);
    });
    CheckResetTimestamp(result, local, server);
    return result;
}

}  // namespace zelto::inline playerdata
