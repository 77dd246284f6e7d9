/*
 * Keeps typed settings in one JSON object that is loaded on first use and then served from memory.
 * Each value is stored under a tag for its type, and a getter finds only values with its own tag.
 * Setters change the cached object and rewrite the whole file at once.
 */
#include "platform/prefs/Preferences.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/storage/Storage.h"

namespace platform {
namespace {

using engine::json::Json;

struct PrefsState {
    std::optional<Json> values;  // {"key": {"i": 1} | {"f": 1.5} | {"s": "x"}}
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

Json& Values() {
    PrefsState& st = State();
    if (!st.values) {
        // Set before anything is read, so each early return hands back a usable empty object.
        st.values = Json::object();
        const std::filesystem::path file = Preferences::FilePath();
        std::error_code ec;
        // symlink_status looks at the link itself, so a link whose target is gone counts as
        // present and is moved aside rather than taken for a first start.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return *st.values;
        // The preferences can carry save sections, so a file that cannot be
        // read is kept aside rather than written over.
        std::string text;
        const bool read = Storage::ReadFile(file, text);
        // An empty file means no preferences yet, not a damaged file.
        if (read && text.empty()) return *st.values;
        if (read) {
            if (auto parsed = engine::json::Parse(text, "Preferences"); parsed && parsed->is_object()) {
                st.values = std::move(*parsed);
                return *st.values;
            }
        }
        engine::Log::Error("Preferences: " + file.string() + " is not readable; starting with empty preferences");
        Storage::MoveAside(file, "Preferences");
    }
    return *st.values;
}

void Write() {
    Storage::WriteFileAtomic(Preferences::FilePath(), engine::json::Dump(Values(), 1));
}

// The pointer leads into the cached object and holds only until that changes, so the getters
// convert the value at once.
const Json* Find(const std::string& key, const char* kind) {
    Json& v = Values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_object()) return nullptr;
    auto k = it->find(kind);
    if (k == it->end()) return nullptr;
    return &*k;
}

}  // namespace

std::filesystem::path Preferences::FilePath() {
    return Storage::DataPath() / "prefs.json";
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    const Json* v = Find(key, "i");
    if (v == nullptr) return defaultValue;
    // A value under the right tag that does not convert also gives the default.
    return engine::json::As<int>(*v).value_or(defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    const Json* v = Find(key, "f");
    if (v == nullptr) return defaultValue;
    return engine::json::As<float>(*v).value_or(defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    const Json* v = Find(key, "s");
    if (v == nullptr) return defaultValue;
    return engine::json::As<std::string>(*v).value_or(defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) {
    // Replaces the whole entry, including a value of another type: after SetString and then SetInt
    // on one key, GetString gives its default.
    Values()[key] = Json{{"i", value}};
    Write();
}

void Preferences::SetFloat(const std::string& key, float value) {
    Values()[key] = Json{{"f", value}};
    Write();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Values()[key] = Json{{"s", value}};
    Write();
}

bool Preferences::HasKey(const std::string& key) {
    return Values().contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    // The file is rewritten only if the key was there.
    if (Values().erase(key) > 0) Write();
}

void Preferences::DeleteAll() {
    Values() = Json::object();
    Write();
}

// Setters have already written their changes; this writes the cached values once more, loading
// them first if needed.
void Preferences::Save() {
    Write();
}

// Drops the cache without writing, so the next access reads the file again.
void Preferences::Reload() {
    State().values.reset();
}

}  // namespace platform
