#pragma once
// Reads the members of a configuration asset's JSON object into fields that
// already hold their defaults.
//
// Kinds besides numbers, booleans and texts:
//   2D vector  {"x": 0.5, "y": -1}
//   colour     "#RRGGBB" or "#RRGGBBAA"
//   curve      [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]
//              (tangents may be left out; no two keys at the same time) An absent key keeps the default; a value of the
// wrong kind (or out of the field's range) logs an error naming the asset type
// and the key, and keeps the default too. Lists keep their good elements and
// log each bad one.
//
//   void AppConfig::Read(const engine::json::Json& j) {
//       ConfigReader r(j, kTypeName);
//       r.Read("systemFontSize", systemFontSize);
//       r.ReadObject("hints", hints);        // hints.Read(const ConfigReader&)
//       r.ReadList("localeFonts", localeFonts);
//   }

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace zelto::inline config {

class ConfigReader {
public:
    using Json = engine::json::Json;

    // `object` must outlive the reader. `typeName` names the asset in log texts.
    ConfigReader(const Json& object, std::string typeName, std::string path = {});

    bool Has(std::string_view key) const;

    // Scalars: bool, integers (range-checked), float/double, std::string.
    template <typename T>
    void Read(std::string_view key, T& field) const {
        const Json* value = Find(key);
        if (!value) return;
        if (auto v = engine::json::As<T>(*value)) {
            field = std::move(*v);
        } else {
            WrongKind(key, KindName<T>());
        }
    }

    void Read(std::string_view key, engine::Vector2& field) const;
    void Read(std::string_view key, engine::Color& field) const;
    void Read(std::string_view key, engine::AnimationCurve& field) const;
    // A curve that may be none: present in the file means present in memory.
    void Read(std::string_view key, std::optional<engine::AnimationCurve>& field) const;

    // An enumeration stored as its integer value, accepted within [min, max].
    template <typename E>
    void ReadEnum(std::string_view key, E& field, int min, int max) const {
        const Json* value = Find(key);
        if (!value) return;
        const auto v = engine::json::As<int>(*value);
        if (v && *v >= min && *v <= max) {
            field = static_cast<E>(*v);
        } else {
            WrongKind(key, "a value from " + std::to_string(min) + " to " + std::to_string(max));
        }
    }

    // A nested group: T::Read(const ConfigReader&) reads the member object.
    template <typename T>
    void ReadObject(std::string_view key, T& field) const {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_object()) {
            WrongKind(key, "an object");
            return;
        }
        field.Read(ConfigReader(*value, typeName_, Join(key)));
    }

    // An optional nested group: present in the file means present in memory.
    template <typename T>
    void ReadObject(std::string_view key, std::optional<T>& field) const {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_object()) {
            WrongKind(key, "an object");
            return;
        }
        T item{};
        item.Read(ConfigReader(*value, typeName_, Join(key)));
        field = std::move(item);
    }

    // A list of scalars or of groups. A list in the file replaces the default.
    template <typename T>
    void ReadList(std::string_view key, std::vector<T>& list) const {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_array()) {
            WrongKind(key, "a list");
            return;
        }
        std::vector<T> items;
        for (std::size_t i = 0; i < value->size(); ++i) {
            const Json& element = (*value)[i];
            const std::string elementKey = std::string(key) + "[" + std::to_string(i) + "]";
            if constexpr (IsScalar<T>()) {
                if (auto v = engine::json::As<T>(element)) {
                    items.push_back(std::move(*v));
                } else {
                    Skipped(elementKey, KindName<T>());
                }
            } else {
                if (!element.is_object()) {
                    Skipped(elementKey, "an object");
                    continue;
                }
                T item{};
                item.Read(ConfigReader(element, typeName_, Join(elementKey)));
                items.push_back(std::move(item));
            }
        }
        list = std::move(items);
    }

    const std::string& TypeName() const { return typeName_; }
    // Logs "<Type>::Read() '<path.key>' <problem>" at error level.
    void Error(std::string_view key, std::string_view problem) const;

private:
    template <typename T>
    static constexpr bool IsScalar() {
        return std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
    }
    template <typename T>
    static std::string KindName() {
        if constexpr (std::is_same_v<T, bool>) {
            return "a boolean";
        } else if constexpr (std::is_integral_v<T>) {
            return std::string(std::is_signed_v<T> ? "a " : "an unsigned ") + std::to_string(sizeof(T) * 8) +
                   "-bit integer";
        } else if constexpr (std::is_floating_point_v<T>) {
            return "a finite number";
        } else {
            return "a text";
        }
    }

    const Json* Find(std::string_view key) const;
    std::optional<engine::AnimationCurve> ReadCurve(std::string_view key, const Json& value) const;
    std::string Join(std::string_view key) const;
    void WrongKind(std::string_view key, const std::string& expected) const;
    void Skipped(std::string_view key, const std::string& expected) const;

    const Json& object_;
    std::string typeName_;
    std::string path_;
};

}  // namespace zelto::inline config
