#pragma once
// The in-memory pack content: a manifest of pack entries in play order, and
// loaded packs whose puzzles are kept as their JSON records.
//
// Time stamps ("modified", "published") are whole seconds since 1970-01-01
// 00:00:00 UTC as signed 32-bit integers.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace zelto::inline content {

using PackJson = engine::json::OrderedJson;

struct PackTimeStamp {
    static std::chrono::sys_seconds TimeStampToDateTime(std::int32_t seconds);
    // Seconds since the epoch, truncated toward zero and held within the
    // 32-bit range.
    static std::int32_t DateTimeToTimeStamp(std::chrono::sys_time<std::chrono::nanoseconds> date);
    // The current UTC time as a stamp.
    static std::int32_t Now();
};

struct PackEntryStatus {
    static constexpr const char* EMPTY = "EMPTY";
    static constexpr const char* PUBLISHED = "PUBLISHED";
};

// A manifest or pack record that does not have the required form. Raised only
// inside the content readers, which turn it into a logged error.
struct PackFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class PackEntryData;

// One puzzle of a pack: its JSON record (shared with whoever reads it, never
// copied) with the record's "tags" and "flag".
class ContentData {
public:
    ContentData();
    std::shared_ptr<PackJson> data;  // always an object
    std::vector<std::string> tags;
    std::int32_t flag = 0;

    // Takes the record; throws PackFormatError when "tags" holds a non-text or
    // "flag" is not a 32-bit integer.
    static ContentData Parse(std::shared_ptr<PackJson> record);
    // "tags" (when any) and "flag" (when not 0) first, then every key of the
    // record in its stored order; the record's own "tags" and "flag" win.
    PackJson Write() const;
};

// One loaded pack.
class PackData {
public:
    virtual ~PackData() = default;

    std::string id;  // from the pack file's name, never from its content
    std::int32_t modified = 0;
    std::optional<std::int32_t> published;
    std::vector<ContentData> content;  // a puzzle's position is its puzzle index
    // The manifest entry of the same id; none for a pack read only to check the cache.
    std::shared_ptr<PackEntryData> entry;

    std::chrono::sys_seconds modifiedDate() const { return PackTimeStamp::TimeStampToDateTime(modified); }

    // Sets the stamp (the current UTC time when none is given) here and on the
    // repository's entry of this id, and marks that entry dirty.
    void SetModified(std::optional<std::int32_t> stamp = std::nullopt);
    // Stores a puzzle record at `index`, appending empty puzzles before it
    // when needed, and sets the entry's size. A negative index is refused.
    bool CreateOrUpdateContent(int index, std::shared_ptr<PackJson> puzzle);
};

// The manifest's entry for one pack.
class PackEntryData {
public:
    virtual ~PackEntryData() = default;

    std::string id;
    std::int32_t size = 0;  // number of puzzles, stored as "totalPuzzles"
    std::int32_t modified = 0;
    std::optional<std::string> name;
    bool isDirty = false;
    bool embedded = false;

    std::chrono::sys_seconds modifiedDate() const { return PackTimeStamp::TimeStampToDateTime(modified); }
};

class PackManifestData {
public:
    virtual ~PackManifestData() = default;

    std::optional<std::int32_t> modified;
    std::vector<std::shared_ptr<PackEntryData>> packs;  // play order; the position is the pack index

    std::chrono::sys_seconds modifiedDate() const { return PackTimeStamp::TimeStampToDateTime(modified.value_or(0)); }
    bool isDirty() const;
    int GetPackIndex(const PackEntryData& entry) const;
};

}  // namespace zelto::inline content
