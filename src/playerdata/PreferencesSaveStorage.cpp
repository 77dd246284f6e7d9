/*
 * Reads and writes save sections as JSON text in the platform's string preferences. GetDict yields
 * a section only after it passes the empty, parse and object checks.
 */
#include "playerdata/PreferencesSaveStorage.h"

#include "engine/core/Log.h"
#include "platform/prefs/Preferences.h"

namespace zelto::inline playerdata {

std::optional<ISaveStorage::Dict> PreferencesSaveStorage::GetDict(const std::string& key) {
    const std::string text = platform::Preferences::GetString(key, "");
    if (text.empty()) return std::nullopt;
    auto parsed = engine::json::ParseOrdered(text, "PreferencesSaveStorage::GetDict(" + key + ")");
    if (!parsed) return std::nullopt;
    // Valid JSON such as [1,2] or null parses but stops here, so callers can rely on getting an
    // object.
    if (!parsed->is_object()) {
        engine::Log::Error("PreferencesSaveStorage::GetDict(" + key + "): not a JSON object, ignored");
        return std::nullopt;
    }
    return parsed;
}

void PreferencesSaveStorage::SetDict(const std::string& key, const Dict& value) {
    platform::Preferences::SetString(key, engine::json::Dump(value));
}

void PreferencesSaveStorage::DeleteAll() {
    platform::Preferences::DeleteAll();
}

}  // namespace zelto::inline playerdata
