/*
 * Reads and parses one configuration asset, answering nothing on failure so that
 * SingletonResource::Get keeps the type's defaults.
 */
#include "utility/SingletonResource.h"

#include "engine/core/Log.h"
#include "platform/storage/Storage.h"

namespace CorvitLib::detail {

std::optional<engine::json::Json> LoadConfigJson(const std::string& typeName) {
    const auto path = platform::Storage::ResourcesPath() / "Config" / (typeName + ".json");
    std::string text;
    if (!platform::Storage::ReadFile(path, text)) {
        engine::Log::Error("SingletonResource::Get() no configuration asset Config/" + typeName + "; using defaults");
        return std::nullopt;
    }
    auto json = engine::json::Parse(text, "SingletonResource::Get() Config/" + typeName);
    if (!json) return std::nullopt;
    // Valid JSON of another kind, such as the array [1, 2], is refused here, so Get only hands
    // objects to Read.
    if (!json->is_object()) {
        engine::Log::Error("SingletonResource::Get() Config/" + typeName + " is not an object; using defaults");
        return std::nullopt;
    }
    return json;
}

}  // namespace CorvitLib::detail
