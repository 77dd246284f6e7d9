/*
 * Implements what the save sections share: lazy loading from the store, saving, resetting, and the
 * merge rule based on reset times. Fields are held in an optional JSON object that Values() fills
 * on first use and Save hands back to the store. Merge either returns a whole copy or answers
 * nothing, after which a derived section can join the fields with the helpers here and finish with
 * CheckResetTimestamp. Unreadable data is reported by throwing SaveReadError.
 */
#include "playerdata/DataValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "playerdata/SynchronisedData.h"

namespace zelto::inline playerdata {

namespace savedetail {

// Keeps error messages short: past 60 characters the JSON text is cut and "..." is added.
std::string Describe(const DataValue::Dict& value) {
    std::string text = engine::json::Dump(value);
    if (text.size() > 60) text = text.substr(0, 60) + "...";
    return text;
}

}  // namespace savedetail

namespace {

bool Listed(std::string_view key, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The same answer for (a, b) and (b, a): the larger number, else the larger text.
const DataValue::Dict& PreferByContent(const DataValue::Dict& a, const DataValue::Dict& b) {
    if (a == b) return a;
    // Different large integers, such as 9007199254740993 and 9007199254740992, can convert to the
    // same double; they fall through to the text comparison.
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        if (x != y) return x > y ? a : b;
    }
    return engine::json::Dump(a) >= engine::json::Dump(b) ? a : b;
}

}  // namespace

bool DataValue::IsReservedKey(std::string_view key) {
    return key == SynchronisedData::SAVE_TIMESTAMP_KEY || key == SynchronisedData::RESET_TIMESTAMP_KEY;
}

DataValue::DataValue(SynchronisedData& synchronisedData, std::string key)
    : _synchronisedData(synchronisedData), _key(std::move(key)) {}

void DataValue::Load(bool reload) {
    // May leave the fields empty when the store has no such section. A reload replaces the held
    // fields, including changes that were not saved.
    if (!_values || reload) _values = _synchronisedData.DictForKey(_key);
}

DataValue::Dict& DataValue::Values() {
    Load(false);
    if (!_values) _values = Dict::object();
    // Throws instead of starting afresh, so a setter cannot replace a malformed section with a
    // nearly empty one.
    if (!_values->is_object()) throw SaveReadError(_key + " is not an object");
    return *_values;
}

std::optional<double> DataValue::ResetTimeOf(const Dict& section, std::string_view sectionName) {
    auto it = section.find(SynchronisedData::RESET_TIMESTAMP_KEY);
    if (it == section.end()) return std::nullopt;
    auto t = engine::json::As<double>(*it);
    if (!t) {
        throw SaveReadError(std::string(sectionName) + "." + SynchronisedData::RESET_TIMESTAMP_KEY +
                            " is not a number: " + savedetail::Describe(*it));
    }
    if (*t > 0.0) return t;
    return std::nullopt;
}

// A null copy passes, since a missing side is a valid merge input.
void DataValue::RequireObject(const Dict* copy) const {
    if (copy != nullptr && !copy->is_object()) {
        throw SaveReadError(_key + " is not an object: " + savedetail::Describe(*copy));
    }
}

std::optional<DataValue::Dict> DataValue::Merge(const Dict* local, const Dict* server) const {
    RequireObject(local);
    RequireObject(server);
    if (local == nullptr) {
        if (server == nullptr) return std::nullopt;
        return *server;
    }
    if (server == nullptr) return *local;
    const std::optional<double> a = ResetTimeOf(*local, _key);
    const std::optional<double> b = ResetTimeOf(*server, _key);
    // A copy that was reset wins whole over one that was not, so counters from before the reset do
    // not come back through a field merge.
    if (a && !b) return *local;
    if (b && !a) return *server;
    if (!a && !b) return std::nullopt;
    // Reset times at most 1.0 apart count as the same reset: 100.0 and 102.0 pick the later copy,
    // while 100.0 and 100.5 are left to the field merge.
    if (std::fabs(*b - *a) > 1.0) return *b > *a ? *server : *local;
    return std::nullopt;
}

// Needed after a field merge because the helpers skip "__tr". Times 100.0 and 100.5 store 100.5;
// when neither copy was reset, nothing is written.
void DataValue::CheckResetTimestamp(Dict& merged, const Dict* local, const Dict* server) const {
    double r = 0.0;
    if (local != nullptr) r = ResetTimeOf(*local, _key).value_or(0.0);
    if (server != nullptr) r = std::max(r, ResetTimeOf(*server, _key).value_or(0.0));
    if (r > 0.0) merged[SynchronisedData::RESET_TIMESTAMP_KEY] = r;
}

void DataValue::Reset(double resetTimestamp) {
    // Replaces the fields without loading them, so this also works on a section whose stored value
    // is malformed.
    _values = Dict::object();
    (*_values)[SynchronisedData::RESET_TIMESTAMP_KEY] = resetTimestamp;
    Save(true);
}

void DataValue::Save(bool forceUpdate) {
    // Passes null when no fields are held.
    _synchronisedData.SaveDataValue(forceUpdate, _values ? &*_values : nullptr, _key);
}

DataValue::Dict DataValue::CopyWithout(const Dict& section, std::initializer_list<std::string_view> skip) {
    Dict result = Dict::object();
    for (auto it = section.begin(); it != section.end(); ++it) {
        // Reserved keys are left out even when the caller does not list them.
        if (IsReservedKey(it.key()) || Listed(it.key(), skip)) continue;
        result[it.key()] = it.value();
    }
    return result;
}

void DataValue::KeepOtherMembers(Dict& result, const Dict& local, const Dict& server,
                                 std::initializer_list<std::string_view> handled) {
    for (auto it = local.begin(); it != local.end(); ++it) {
        if (IsReservedKey(it.key()) || Listed(it.key(), handled)) continue;
        auto other = server.find(it.key());
        // The first pass settles every unhandled member that local has, including those both
        // copies share.
        result[it.key()] = other == server.end() ? it.value() : PreferByContent(it.value(), *other);
    }
    for (auto it = server.begin(); it != server.end(); ++it) {
        // The contains test keeps this pass to members only the server has; without it the choices
        // made above would be overwritten.
        if (IsReservedKey(it.key()) || Listed(it.key(), handled) || result.contains(it.key())) continue;
        result[it.key()] = it.value();
    }
}

DateTime DataValue::DateFromTicks(std::int64_t ticks, std::string_view field, std::string_view sectionName) {
    if (auto date = GameTime::FromTicks(ticks)) return *date;
    throw SaveReadError(std::string(sectionName) + "." + std::string(field) +
                        " is not a date: " + std::to_string(ticks));
}

std::int32_t DataValue::SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Summed in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 gives 2147483648,
    // which is then clamped back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void DataValue::LogFailure(std::string_view where, engine::LogLevel level, const char* what) noexcept {
    // Building the text or writing the log may throw, and an exception leaving this noexcept
    // function would end the process.
    try {
        engine::Log::Write(level, std::string(where) + ": " + what);
    } catch (...) {
    }
}

}  // namespace zelto::inline playerdata
