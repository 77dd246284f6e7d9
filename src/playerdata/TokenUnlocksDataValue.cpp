#include "playerdata/TokenUnlocksDataValue.h"

namespace {
constexpr auto kLevel = engine::LogLevel::Info;
}

std::uint32_t TokenUnlocksDataValue::GetTokenUnlockMask(const std::string& packId) {
    return Guard("TokenUnlocksDataValue::GetTokenUnlockMask(" + packId + ")", kLevel, std::uint32_t{0},
                 [&] { return Read<std::uint32_t>(packId, 0); });
}

std::optional<std::uint32_t> TokenUnlocksDataValue::ReadTokenUnlockMask(const std::string& packId) {
    return Guard("TokenUnlocksDataValue::ReadTokenUnlockMask(" + packId + ")", kLevel, std::optional<std::uint32_t>{},
                 [&]() -> std::optional<std::uint32_t> { return Read<std::uint32_t>(packId, 0); });
}

bool TokenUnlocksDataValue::SetTokenUnlockMask(const std::string& packId, std::uint32_t mask) {
    return GuardDo("TokenUnlocksDataValue::SetTokenUnlockMask(" + packId + ")", kLevel, [&] {
        if (IsReservedKey(packId)) throw SaveReadError("reserved key");
        Values()[packId] = mask;
        Save(false);
    });
}

std::optional<DataValue::Dict> TokenUnlocksDataValue::Merge(const Dict* local, const Dict* server) const {
    if (auto decided = DataValue::Merge(local, server)) return decided;
    if (local == nullptr || server == nullptr) return std::nullopt;
    Dict result = CopyWithout(*local, {});
    for (auto it = server->begin(); it != server->end(); ++it) {
        const std::string& key = it.key();
        if (IsReservedKey(key)) continue;
        if (!result.contains(key)) {
            result[key] = it.value();
            continue;
        }
        result[key] = ReadField<std::uint32_t>(result, key, 0, _key) | ReadField<std::uint32_t>(*server, key, 0, _key);
    }
    CheckResetTimestamp(result, local, server);
    return result;
}
