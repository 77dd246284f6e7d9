/*
 * Finds keys in a JSON value and logs problems with the reading type's name and the key's dotted
 * path.
 */
#include "shell/config/ConfigReader.h"

#include "engine/core/Log.h"

ConfigReader::ConfigReader(const Json& object, std::string typeName, std::string path)
    : object_(object), typeName_(std::move(typeName)), path_(std::move(path)) {}

bool ConfigReader::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

const ConfigReader::Json* ConfigReader::Find(std::string_view key) const {
    // A value that is not an object has no keys, so the lookup answers null.
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    return &*it;
}

std::string ConfigReader::Join(std::string_view key) const {
    // Path "theme" and key "id" give "theme.id"; with an empty path the key stands alone, without
    // a leading dot.
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void ConfigReader::Error(std::string_view key, std::string_view problem) const {
    engine::Log::Error(typeName_ + "::Read() '" + Join(key) + "' " + std::string(problem));
}

void ConfigReader::WrongKind(std::string_view key, const std::string& expected) const {
    Error(key, "is not " + expected + "; keeping the default");
}

void ConfigReader::Skipped(std::string_view key, const std::string& expected) const {
    Error(key, "is not " + expected + "; skipped");
}
