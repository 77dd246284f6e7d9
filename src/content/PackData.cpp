/*
 * Holds the rules of the in-memory pack data: time stamps, checked access to JSON records, and
 * edits that keep a pack and its manifest entry in step. The packjson helpers throw
 * PackFormatError on a wrong form, and the content readers turn that into a logged error. An edit
 * goes through CreateOrUpdateContent, which calls SetModified to stamp the pack and mark the
 * repository's entry dirty; PackManifestData::isDirty then finds that mark.
 */
#include "content/PackData.h"

#include <limits>

#include "content/PackRepository.h"
#include "content/PackSerializer.h"
#include "engine/core/Log.h"

namespace zelto::inline content {

std::chrono::sys_seconds PackTimeStamp::TimeStampToDateTime(std::int32_t seconds) {
    return std::chrono::sys_seconds{std::chrono::seconds{seconds}};
}

std::int32_t PackTimeStamp::DateTimeToTimeStamp(std::chrono::sys_time<std::chrono::nanoseconds> date) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
    // Held at the ends rather than wrapped: 2040-01-01 is 2208988800 seconds, above 2147483647,
    // and gives 2147483647 instead of a negative stamp.
    if (seconds > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (seconds < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

std::int32_t PackTimeStamp::Now() {
    return DateTimeToTimeStamp(
        std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()));
}

namespace packjson {

// Only a missing key throws; a key holding null is returned, whereas Has counts it as absent.
const PackJson& Require(const PackJson& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) throw PackFormatError(std::string("missing key \"") + key + "\"");
    return *it;
}

PackJson& Require(PackJson& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) throw PackFormatError(std::string("missing key \"") + key + "\"");
    return *it;
}

std::int32_t ToInt32(const PackJson& value, const char* what) {
    if (auto v = engine::json::As<std::int32_t>(value)) return *v;
    throw PackFormatError(std::string(what) + " must be a 32-bit integer, not " +
                          engine::json::Dump(value).substr(0, 40));
}

std::optional<std::string> StringOrNone(const PackJson& value) {
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

bool Has(const PackJson& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && !it->is_null();
}

}  // namespace packjson

// Starts with an empty object, so the puzzles appended to fill a gap also have a record.
ContentData::ContentData() : data(std::make_shared<PackJson>(PackJson::object())) {}

// The record is shared, not copied, and keeps its own "tags" and "flag"; the fields are read out
// beside it.
ContentData ContentData::Parse(std::shared_ptr<PackJson> record) {
    ContentData content;
    if (!record || !record->is_object()) throw PackFormatError("a puzzle record must be an object");
    content.data = std::move(record);
    const PackJson& data = *content.data;
    if (const auto it = data.find("tags"); it != data.end()) {
        if (!it->is_array()) throw PackFormatError("\"tags\" must be a list of texts");
        for (const auto& tag : *it) {
            if (!tag.is_string()) throw PackFormatError("\"tags\" must hold only texts");
            content.tags.push_back(tag.get<std::string>());
        }
    }
    if (const auto it = data.find("flag"); it != data.end()) content.flag = packjson::ToInt32(*it, "\"flag\"");
    return content;
}

PackJson ContentData::Write() const {
    PackJson json = PackJson::object();
    if (!tags.empty()) json["tags"] = tags;
    if (flag != 0) json["flag"] = flag;
    if (data && data->is_object()) {
        // Runs last so that the record wins: a flag field of 2 and a record with "flag" 3 give 3.
        for (auto it = data->begin(); it != data->end(); ++it) json[it.key()] = it.value();
    }
    return json;
}

void PackData::SetModified(std::optional<std::int32_t> stamp) {
    modified = stamp ? *stamp : PackTimeStamp::Now();
    // A pack the repository does not list only gets its own stamp.
    if (auto repositoryEntry = PackRepository::GetPackEntry(id)) {
        repositoryEntry->modified = modified;
        repositoryEntry->isDirty = true;
    }
}

bool PackData::CreateOrUpdateContent(int index, std::shared_ptr<PackJson> puzzle) {
    if (index < 0 || !puzzle || !puzzle->is_object()) {
        engine::Log::Error("PackData::CreateOrUpdateContent() refused puzzle " + std::to_string(index) + " of pack '" +
                           id + "'");
        return false;
    }
    // Fills up to the index: index 4 in a pack of two puzzles appends three, leaving 2 and 3
    // empty, and the size becomes 5.
    SetModified();
    while (content.size() < static_cast<std::size_t>(index) + 1) content.emplace_back();
    content[static_cast<std::size_t>(index)].data = std::move(puzzle);
    if (entry) entry->size = static_cast<std::int32_t>(content.size());
    return true;
}

bool PackManifestData::isDirty() const {
    for (const auto& entry : packs)
        if (entry && entry->isDirty) return true;
    return false;
}

// Compares addresses, not ids, so a copy of an entry gives -1.
int PackManifestData::GetPackIndex(const PackEntryData& entry) const {
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i].get() == &entry) return static_cast<int>(i);
    return -1;
}

}  // namespace zelto::inline content
