/*
 * Looks up each key through Find and assigns the caller's field only once the value has converted
 * as a whole, so a failed read leaves the field untouched. Nested readers repeat the type name and
 * carry a dotted path, which Join puts before the key when Error builds the log text. Reading
 * changes nothing in the reader, so keys may be read in any order.
 */
#include "config/ConfigReader.h"

#include "engine/core/Log.h"

namespace zelto::inline config {

ConfigReader::ConfigReader(const Json& object, std::string typeName, std::string path)
    : object_(object), typeName_(std::move(typeName)), path_(std::move(path)) {}

bool ConfigReader::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

const ConfigReader::Json* ConfigReader::Find(std::string_view key) const {
    // A reader built on something other than an object finds no key, so the fields keep their
    // defaults and nothing is logged.
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    return &*it;
}

// Path "hints" and key "cost[2]" give "hints.cost[2]"; at the top level the key stands alone.
std::string ConfigReader::Join(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void ConfigReader::Read(std::string_view key, engine::Vector2& field) const {
    const Json* value = Find(key);
    if (!value) return;
    const auto x = engine::json::Get<float>(*value, "x");
    const auto y = engine::json::Get<float>(*value, "y");
    if (x && y) {
        field = {*x, *y};
    } else {
        WrongKind(key, "a 2D vector {\"x\", \"y\"}");
    }
}

void ConfigReader::Read(std::string_view key, engine::Color& field) const {
    const Json* value = Find(key);
    if (!value) return;
    // The parse fills a local colour, so whatever a failed parse leaves there cannot reach the
    // field.
    engine::Color colour;
    if (value->is_string() && engine::Color::TryParseHtml(value->get_ref<const std::string&>().c_str(), colour)) {
        field = colour;
    } else {
        WrongKind(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
}

void ConfigReader::Read(std::string_view key, engine::AnimationCurve& field) const {
    const Json* value = Find(key);
    if (!value) return;
    if (auto curve = ReadCurve(key, *value)) field = std::move(*curve);
}

void ConfigReader::Read(std::string_view key, std::optional<engine::AnimationCurve>& field) const {
    const Json* value = Find(key);
    if (!value) return;
    if (auto curve = ReadCurve(key, *value)) field = std::move(*curve);
}

std::optional<engine::AnimationCurve> ConfigReader::ReadCurve(std::string_view key, const Json& value) const {
    if (!value.is_array()) {
        WrongKind(key, "a curve (a list of keys)");
        return std::nullopt;
    }
    // A tangent may be left out (0), but one that is there must be a number.
    auto tangent = [](const Json& k, const char* name, float& out) {
        // True means acceptable, not present: the frame keeps its initial tangent.
        if (!k.contains(name)) return true;
        const auto v = engine::json::As<float>(k[name]);
        if (v) out = *v;
        return v.has_value();
    };
    std::vector<engine::Keyframe> keys;
    for (const Json& k : value) {
        engine::Keyframe frame;
        const auto time = engine::json::Get<float>(k, "time");
        const auto v = engine::json::Get<float>(k, "value");
        if (!time || !v || !tangent(k, "inTangent", frame.inTangent) || !tangent(k, "outTangent", frame.outTangent)) {
            WrongKind(key, "a curve: each key needs a numeric \"time\" and \"value\"");
            return std::nullopt;
        }
        frame.time = *time;
        frame.value = *v;
        // Compares with each key kept so far, not just the last: times 0, 1, 0 fail at the third
        // key. One bad key discards the whole curve, unlike ReadList, which drops single elements.
        for (const auto& earlier : keys) {
            if (earlier.time == frame.time) {
                WrongKind(key, "a curve: two keys share a time");
                return std::nullopt;
            }
        }
        keys.push_back(frame);
    }
    // An empty list passes the checks and gives a curve without keys.
    return engine::AnimationCurve(std::move(keys));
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

}  // namespace zelto::inline config
