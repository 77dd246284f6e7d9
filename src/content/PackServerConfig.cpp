/*
 * Fills the configuration from its JSON asset one field at a time, so a bad value costs only its
 * own field and a log line. Values already in the object serve as the defaults.
 */
#include "content/PackServerConfig.h"

#include "engine/core/Log.h"

namespace zelto::inline content {

namespace {

// Assigns only after a successful conversion, so the field keeps its value when the key is absent
// or of the wrong kind.
template <typename T>
void ReadField(const engine::json::Json& json, const char* key, T& field) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (auto value = engine::json::As<T>(*it)) {
        field = *value;
    } else {
        engine::Log::Error(std::string("PackServerConfig::Read() \"") + key + "\" has a value of the wrong kind");
    }
}

}  // namespace

void PackServerConfig::Read(const engine::json::Json& json) {
    if (!json.is_object()) {
        engine::Log::Error("PackServerConfig::Read() the asset is not a JSON object");
        return;
    }
    if (const auto it = json.find("manifestEndpoints"); it != json.end()) {
        if (!it->is_array()) {
            engine::Log::Error("PackServerConfig::Read() \"manifestEndpoints\" has a value of the wrong kind");
        } else {
            for (const auto& e : *it) {
                auto id = engine::json::Get<std::string>(e, "id");
                if (!id) {
                    engine::Log::Error("PackServerConfig::Read() a manifest endpoint has no text \"id\"");
                    continue;
                }
                // Asset order matters, because the repository loads the id of the front element.
                // When the first endpoint is skipped for lack of an id, the next one takes its
                // place.
                manifestEndpoints.push_back({*id, engine::json::GetOr<std::string>(e, "endpoint", "")});
            }
        }
    }
    ReadField(json, "packEndpoint", packEndpoint);
    // Read as a number and checked before the cast, so no value outside the enum gets in. Starting
    // from the current value lets an absent key pass the check unchanged.
    int type = static_cast<int>(packType);
    ReadField(json, "packType", type);
    if (type == 0 || type == 1) {
        packType = static_cast<PackType>(type);
    } else {
        engine::Log::Error("PackServerConfig::Read() \"packType\" must be 0 (Text) or 1 (Zip)");
    }
    ReadField(json, "timeoutDeadDownload", timeoutDeadDownload);
    ReadField(json, "timeoutSlowDownload", timeoutSlowDownload);
    ReadField(json, "minEmbeddedPacks", minEmbeddedPacks);
    ReadField(json, "urlDataStaging", urlDataStaging);
    ReadField(json, "urlAssetsStaging", urlAssetsStaging);
    ReadField(json, "urlDataProduction", urlDataProduction);
    ReadField(json, "urlAssetsProduction", urlAssetsProduction);
}

}  // namespace zelto::inline content
