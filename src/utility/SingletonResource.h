#pragma once
// One read-only configuration asset per type, loaded on first use from the
// resources file "Config/<TypeName>.json" and kept for the whole run.
//
// A configuration type derives from SingletonResource<T>, gives its fields
// their designer defaults, names itself and reads what the file holds:
//
//   struct AppConfig : CorvitLib::SingletonResource<AppConfig> {
//       static constexpr const char* kTypeName = "AppConfig";
//       int hintsPerDay = 3;
//       void Read(const engine::json::Json& j);   // keeps defaults for absent keys
//   };
//
// A missing or malformed file logs an error and leaves every field at its
// default, so the game still runs.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace CorvitLib {

namespace detail {
// The parsed object of Config/<typeName>.json, or nothing (error logged).
std::optional<engine::json::Json> LoadConfigJson(const std::string& typeName);
}  // namespace detail

template <typename T>
class SingletonResource {
public:
    // Project folder the assets are authored in; nothing reads it at run time.
    static inline const std::string RESOURCE_ROOT = "Tarnwick/Resources";
    static inline const std::string RESOURCE_PATH = "Config";

    static const T& Get() {
        if (!instance_) {
            auto asset = std::make_unique<T>();
            if (auto json = detail::LoadConfigJson(T::kTypeName)) asset->Read(*json);
            instance_ = std::move(asset);
        }
        return *instance_;
    }

    // Forgets the loaded asset, so the next Get() loads it again.
    static void Unload() { instance_.reset(); }

    // Installs an asset built in code (tests and tools).
    static void Set(std::unique_ptr<T> asset) { instance_ = std::move(asset); }

    static bool IsLoaded() { return instance_ != nullptr; }

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace CorvitLib
