/*
 * Keeps one phrase count per pack id and joins two copies of these counts without lowering any.
 */
#include "playerdata/SpecialEventsDataValue.h"

#include <algorithm>

namespace zelto::inline playerdata {

namespace {
constexpr auto kLevel = engine::LogLevel::Info;
}

int SpecialEventsDataValue::GetSpecialEventProgress(const std::string& packId) {
    return Guard("SpecialEventsDataValue::GetSpecialEventProgress(" + packId + ")", kLevel, 0,
                 [&] { return Read<std::int32_t>(packId, 0); });
}

bool SpecialEventsDataValue::SetSpecialEventProgress(const std::string& packId, int phraseIndex) {
    return GuardDo("SpecialEventsDataValue::SetSpecialEventProgress(" + packId + ")", kLevel, [&] {
        // Pack ids share one object with bookkeeping entries such as "__ts", so an id equal to a
        // reserved key is refused before it can overwrite one.
        if (IsReservedKey(packId)) throw SaveReadError("reserved key");
        Values()[packId] = std::int32_t{phraseIndex};
        Save(false);
    });
}

std::optional<DataValue::Dict> SpecialEventsDataValue::Merge(const Dict* local, const Dict* server) const {
    // A result from the base rule is final; the per-event comparison below runs when that rule
    // gives none and both copies exist.
    if (auto decided = DataValue::Merge(local, server)) return decided;
    if (local == nullptr || server == nullptr) return std::nullopt;
    Dict result = MergeKeyed(*local, *server, {}, [&](Dict& merged, const std::string& key) {
        // Local 3 against server 5 gives 5.
        merged[key] =
            std::max(ReadField<std::int32_t>(merged, key, 0, _key), ReadField<std::int32_t>(*server, key, 0, _key));
    });
    CheckResetTimestamp(result, local, server);
    return result;
}

}  // namespace zelto::inline playerdata
