#pragma once
// The one way the game reads JSON: bad text becomes a short logged error and an
// empty result, and typed reads check the kind and the range of a value
// (nlohmann's own conversions narrow numbers silently).

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Arrays and objects nested deeper than this are refused: writing, comparing
// and copying a document recurse once per level, so a hostile file nested
// thousands deep would overflow the stack long after it was read.
inline constexpr int kMaxDepth = 64;

// Parses text. On failure logs "<context>: invalid JSON (<reason>)" at error
// level, without echoing the document, and returns nothing. A document nested
// deeper than kMaxDepth is a failure too.
std::optional<Json> Parse(std::string_view text, std::string_view context);
std::optional<OrderedJson> ParseOrdered(std::string_view text, std::string_view context);
// Parses text without logging: on failure returns nothing and, when `failure`
// is given, puts the reason there, for callers that report it in words of
// their own.
std::optional<Json> TryParse(std::string_view text, std::string* failure);

// The deepest nesting of arrays and objects in `text` when it is more than
// `limit`, read without parsing (brackets inside strings do not count); nothing
// when the text stays within `limit`.
std::optional<int> DepthBeyond(std::string_view text, int limit = kMaxDepth);

// Reads a value as T when its JSON kind fits T and, for numbers, when it lies in
// T's range. Integers accept integral floating values (3.0) but not 3.5.
template <typename T, typename J>
std::optional<T> As(const J& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.template get<bool>();
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto v = value.template get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
            return static_cast<T>(v);
        }
        if (value.is_number_integer()) {
            const auto v = value.template get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    return std::nullopt;
            } else {
                if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    return std::nullopt;
            }
            return static_cast<T>(v);
        }
        if (value.is_number_float()) {
            const double d = value.template get<double>();
            if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
            // T holds [-2^digits, 2^digits) (from 0 when unsigned), and both
            // bounds are exact doubles; T's max is not (2^63 - 1 rounds up).
            const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double lowest = std::is_signed_v<T> ? -end : 0.0;
            if (d < lowest || d >= end) return std::nullopt;
            return static_cast<T>(d);
        }
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return std::nullopt;
        const double d = value.template get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.template get<std::string>();
        return std::nullopt;
    } else {
        static_assert(sizeof(T) == 0, "engine::json::As: unsupported type");
    }
}

// The member `key` of an object read as T; nothing when absent, of the wrong
// kind or out of range, or when `object` is not an object.
template <typename T, typename J>
std::optional<T> Get(const J& object, std::string_view key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    return As<T>(*it);
}

template <typename T, typename J>
T GetOr(const J& object, std::string_view key, T fallback) {
    if (auto v = Get<T>(object, key)) return *v;
    return fallback;
}

// Dumps without throwing on invalid UTF-8 (bad bytes are replaced).
template <typename J>
std::string Dump(const J& value, int indent = -1) {
    return value.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace engine::json
