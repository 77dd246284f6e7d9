#pragma once
// The base of the nine save sections. A section holds its fields in one JSON
// object, reads it lazily from the save store and writes it back through the
// store after every change. Its merge rule decides, from the reset times of two
// copies alone, which one wins whole; the kinds add their field merges for the
// copies that rule leaves undecided.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "config/GameTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace zelto::inline playerdata {

class SynchronisedData;

// A stored value that cannot be read as the kind and range its field needs, or
// a section that is not an object. Thrown inside the save sections only: the
// accessors catch it, and the store catches it around every merge.
class SaveReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataValue {
public:
    // One section's fields, or the whole save (section name to section).
    using Dict = engine::json::OrderedJson;

    DataValue(SynchronisedData& synchronisedData, std::string key);
    virtual ~DataValue() = default;
    DataValue(const DataValue&) = delete;
    DataValue& operator=(const DataValue&) = delete;

    const std::string& key() const { return _key; }

    // Reads the fields from the store when none are held yet, or always with `reload`.
    virtual void Load(bool reload);
    // Merges two copies of this section (either may be missing). Nothing means the
    // copies could not be told apart and the section has no way to join them.
    // Throws SaveReadError when a copy cannot be read; the caller keeps its local value.
    virtual std::optional<Dict> Merge(const Dict* local, const Dict* server) const;
    // Puts the later positive reset time of the two copies into a field-merged result.
    virtual void CheckResetTimestamp(Dict& merged, const Dict* local, const Dict* server) const;
    // Empties the section, marks it reset at `resetTimestamp` and writes it.
    virtual void Reset(double resetTimestamp);
    virtual void Save(bool forceUpdate);
    // Drops the held fields so that the next Load reads the store again.
    void Invalidate() { _values.reset(); }

    // The held fields (none until loaded). The store puts merge results here.
    const std::optional<Dict>& values() const { return _values; }
    std::optional<Dict>& mutableValues() { return _values; }
    void SetValues(std::optional<Dict> values) { _values = std::move(values); }

    // The reset time of a copy when it holds a positive number under "__tr";
    // nothing when it has none (a zero or negative stamp is no reset). Throws
    // SaveReadError when "__tr" is not a number.
    static std::optional<double> ResetTimeOf(const Dict& section, std::string_view sectionName);

    // Reads member `field` of `section` as T: `absent` when missing, SaveReadError
    // when of the wrong kind or out of T's range.
    template <typename T>
    static T ReadField(const Dict& section, std::string_view field, T absent, std::string_view sectionName);
    template <typename T>
    static std::optional<T> ReadOptionalField(const Dict& section, std::string_view field,
                                              std::string_view sectionName);

    // A date stored as ticks since 0001-01-01: SaveReadError when the ticks lie
    // outside 0001-01-01 to 9999-12-31.
    static DateTime DateFromTicks(std::int64_t ticks, std::string_view field, std::string_view sectionName);

    // a + b held at the bounds of the type instead of wrapping.
    static std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

protected:
    // The loaded fields (Load(false) first).
    Dict& Values();
    template <typename T>
    T Read(std::string_view field, T absent) {
        return ReadField<T>(Values(), field, absent, _key);
    }
    template <typename T>
    std::optional<T> ReadOptional(std::string_view field) {
        return ReadOptionalField<T>(Values(), field, _key);
    }

    // Runs an accessor body; a failure is logged as "<where>: <what>" at `level`
    // and answers `neutral`. Setters save inside `body`, so a failing one does not save.
    template <typename R, typename F>
    R Guard(std::string_view where, engine::LogLevel level, R neutral, F&& body) noexcept;
    // The same for a body without a result: true when it ran to its end.
    template <typename F>
    bool GuardDo(std::string_view where, engine::LogLevel level, F&& body) noexcept;

    // Field-merge helpers. A copy of `section` without the listed members.
    static Dict CopyWithout(const Dict& section, std::initializer_list<std::string_view> skip);
    // Adds to `result` every member of either copy that the kind does not merge
    // itself (`handled`, besides "__ts" and "__tr"), so that members written by
    // other versions of the game survive a merge. When both copies hold such a
    // member with different values, the choice depends on the values alone (the
    // larger number, else the larger JSON text), never on which side is local.
    static void KeepOtherMembers(Dict& result, const Dict& local, const Dict& server,
                                 std::initializer_list<std::string_view> handled);
    // "__ts" and "__tr", which every section carries besides its own fields.
    static bool IsReservedKey(std::string_view key);
    // The merge of a section keyed by content id: a copy of `local` without
    // the `skip` members, then every key of `server` but the reserved and the
    // skipped ones: a key only the server has is taken as it is, and a key both
    // have gets `both(result, key)`, where `result` still holds the local value.
    template <typename Both>
    static Dict MergeKeyed(const Dict& local, const Dict& server, std::initializer_list<std::string_view> skip,
                           Both&& both);
    // Throws SaveReadError unless `copy` is missing or a JSON object.
    void RequireObject(const Dict* copy) const;

    static void LogFailure(std::string_view where, engine::LogLevel level, const char* what) noexcept;

    SynchronisedData& _synchronisedData;
    std::string _key;
    std::optional<Dict> _values;
};

namespace savedetail {

template <typename T>
constexpr const char* KindName() {
    if constexpr (std::is_same_v<T, bool>)
        return "a boolean";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "a 32-bit integer";
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return "a 32-bit unsigned integer";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "a 64-bit integer";
    else if constexpr (std::is_floating_point_v<T>)
        return "a number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "a text";
    else
        return "a value";
}

std::string Describe(const DataValue::Dict& value);

}  // namespace savedetail

template <typename T>
std::optional<T> DataValue::ReadOptionalField(const Dict& section, std::string_view field,
                                              std::string_view sectionName) {
    if (!section.is_object()) throw SaveReadError(std::string(sectionName) + " is not an object");
    auto it = section.find(field);
    if (it == section.end()) return std::nullopt;
    if (auto v = engine::json::As<T>(*it)) return v;
    throw SaveReadError(std::string(sectionName) + "." + std::string(field) + " is not " + savedetail::KindName<T>() +
                        ": " + savedetail::Describe(*it));
}

template <typename Both>
DataValue::Dict DataValue::MergeKeyed(const Dict& local, const Dict& server,
                                      std::initializer_list<std::string_view> skip, Both&& both) {
    Dict result = CopyWithout(local, skip);
    for (auto it = server.begin(); it != server.end(); ++it) {
        const std::string& key = it.key();
        if (IsReservedKey(key)) continue;
        bool skipped = false;
        for (std::string_view s : skip) skipped = skipped || key == s;
        if (skipped) continue;
        if (!result.contains(key)) {
            result[key] = it.value();
            continue;
        }
        both(result, key);
    }
    return result;
}

template <typename T>
T DataValue::ReadField(const Dict& section, std::string_view field, T absent, std::string_view sectionName) {
    if (auto v = ReadOptionalField<T>(section, field, sectionName)) return *v;
    return absent;
}

template <typename R, typename F>
R DataValue::Guard(std::string_view where, engine::LogLevel level, R neutral, F&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& e) {
        LogFailure(where, level, e.what());
    } catch (...) {
        LogFailure(where, level, "unknown failure");
    }
    return neutral;
}

template <typename F>
bool DataValue::GuardDo(std::string_view where, engine::LogLevel level, F&& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        LogFailure(where, level, e.what());
    } catch (...) {
        LogFailure(where, level, "unknown failure");
    }
    return false;
}

}  // namespace zelto::inline playerdata
