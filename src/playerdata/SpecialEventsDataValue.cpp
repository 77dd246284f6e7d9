#include "playerdata/SpecialEventsDataValue.h"

#include <algorithm>

namespace {
constexpr auto kLevel = engine::LogLevel::Info;
}

int SpecialEventsDataValue::GetSpecialEventProgress(const std::string& packId) {
    return Guard("SpecialEventsDataValue::GetSpecialEventProgress(" + packId + ")", kLevel, 0,
                 [&] { return Read<std::int32_t>(packId, 0); });
}

bool SpecialEventsDataValue::SetSpecialEventProgress(const std::string& packId, int phraseIndex) {
    return GuardDo("SpecialEventsDataValue::SetSpecialEventProgress(" + packId + ")", kLevel, [&] {
        if (IsReservedKey(packId)) throw SaveReadError("reserved key");
        Values()[packId] = std::int32_t{phraseIndex};
        Save(false);
    });
}

std::optional<DataValue::Dict> SpecialEventsDataValue::Merge(const Dict* local, const Dict* server) const {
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
        result[key] =
            std::max(ReadField<std::int32_t>(result, key, 0, _key), ReadField<std::int32_t>(*server, key, 0, _key));
    }
    CheckResetTimestamp(result, local, server);
    return result;
}
