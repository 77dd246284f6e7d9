/*
 * Adds the game's own fields to manifest entries on their way between JSON and memory, and leaves
 * packs to the base serializer. Reading lets the base fill the entry first, then derives the game
 * mode from its id and rebuilds the token unlocks; writing appends the unlocks to the base's JSON.
 * Malformed unlock data is reported by throwing PackFormatError.
 */
#include "content/ZLXPackSerializer.h"

#include <charconv>

namespace zelto::inline content {

namespace {

std::int32_t ParsePhraseKey(const std::string& key) {
    // A decimal integer, optionally signed and surrounded by blanks.
    std::size_t begin = 0, end = key.size();
    while (begin < end && key[begin] == ' ') ++begin;
    while (end > begin && key[end - 1] == ' ') --end;
    // from_chars accepts a minus sign but no plus, so a leading plus is skipped here; " +3 " gives
    // 3.
    if (begin < end && key[begin] == '+') ++begin;
    std::int32_t value = 0;
    const char* first = key.data() + begin;
    const char* last = key.data() + end;
    const auto res = std::from_chars(first, last, value);
    // The whole trimmed key must be used up: "3x" stops at the x, an empty key has no digits and
    // 2147483648 overflows, and each of them throws.
    if (first == last || res.ec != std::errc() || res.ptr != last)
        throw PackFormatError("phrase key \"" + key.substr(0, 20) + "\" is not a 32-bit decimal integer");
    return value;
}

}  // namespace

std::shared_ptr<ZLXPackData> ZLXPackSerializer::DoPackFromJson(PackJson& json) const {
    return PackSerializer::DoPackFromJson(json);
}

PackJson ZLXPackSerializer::DoPackToJson(const ZLXPackData& pack) const {
    return PackSerializer::DoPackToJson(pack);
}

std::shared_ptr<ZLXPackEntryData> ZLXPackSerializer::DoPackEntryFromJson(const PackJson& json) const {
    auto entry = PackSerializer::DoPackEntryFromJson(json);
    entry->gameMode = ZLXPackEntryData::GameModeFromId(entry->id);
    entry->tokenUnlocks.clear();
    const auto it = json.find("tokenUnlocks");
    // A missing list is valid and leaves the entry without unlocks; a null in its place throws
    // below.
    if (it == json.end()) return entry;
    if (!it->is_array()) throw PackFormatError("\"tokenUnlocks\" must be a list");
    for (const auto& unlock : *it) {
        if (!unlock.is_object()) throw PackFormatError("an element of \"tokenUnlocks\" is not an object");
        const std::int32_t puzzleIndex = packjson::ToInt32(packjson::Require(unlock, "puzzleIndex"), "\"puzzleIndex\"");
        const PackJson& phrases = packjson::Require(unlock, "phrases");
        if (!phrases.is_object()) throw PackFormatError("\"phrases\" of a token unlock must be an object");
        // Creates the puzzle's map even when its phrases object is empty, so hasTokenUnlock() is
        // then true.
        auto& map = entry->tokenUnlocks[puzzleIndex];
        map.clear();  // a later unlock of the same puzzle replaces the earlier one whole
        for (auto p = phrases.begin(); p != phrases.end(); ++p)
            map[ParsePhraseKey(p.key())] = packjson::StringOrNone(p.value());
    }
    return entry;
}

PackJson ZLXPackSerializer::DoPackEntryToJson(const ZLXPackEntryData& entry) const {
    PackJson json = PackSerializer::DoPackEntryToJson(entry);
    PackJson unlocks = PackJson::array();
    for (const auto& [puzzleIndex, phrases] : entry.tokenUnlocks) {
        PackJson unlock = PackJson::object();
        unlock["puzzleIndex"] = puzzleIndex;
        PackJson map = PackJson::object();
        // A phrase without a token is written as null, not dropped, so its index survives being
        // read back.
        for (const auto& [phraseIndex, token] : phrases)
            map[std::to_string(phraseIndex)] = token ? PackJson(*token) : PackJson(nullptr);
        unlock["phrases"] = std::move(map);
        unlocks.push_back(std::move(unlock));
    }
    json["tokenUnlocks"] = std::move(unlocks);
    return json;
}

}  // namespace zelto::inline content
