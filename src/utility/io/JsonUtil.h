#pragma once
// Guards around JSON parse functions: any failure of the parse function (an
// exception it throws) becomes a logged error, a false result and an empty
// output, so readers can throw freely while their callers only see a bool.
//
//   std::optional<Manifest> manifest;
//   if (!CorvitLib::JsonUtil::TryParse(&ManifestFromJson, text, manifest)) return;
//
// `parse` is any callable taking `const engine::json::Json&` and returning the
// value. The output is a std::optional<T>, std::unique_ptr<T> or
// std::shared_ptr<T> (for parse functions that answer a pointer, such as
// polymorphic packs); on failure it is reset.
//
// Text that is valid JSON but not an object reaches `parse` as a JSON null, so
// the parse function decides whether that is a failure.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/Json.h"

namespace CorvitLib {

namespace detail {

// The readable (demangled, namespace-qualified) name of a type.
std::string TypeName(const std::type_info& type);
void LogParseTypeError(const std::string& typeName, const std::string& failure);
void LogParseTextError(const std::string& typeName, const std::string& failure, std::string_view text);

template <typename Out>
struct ParseOutput;

template <typename T>
struct ParseOutput<std::optional<T>> {
    using Value = T;
    template <typename R>
    static void Store(std::optional<T>& out, R&& result) {
        out.emplace(std::forward<R>(result));
    }
};

template <typename T>
struct ParseOutput<std::unique_ptr<T>> {
    using Value = T;
    template <typename R>
    static void Store(std::unique_ptr<T>& out, R&& result) {
        out = std::forward<R>(result);
    }
};

template <typename T>
struct ParseOutput<std::shared_ptr<T>> {
    using Value = T;
    template <typename R>
    static void Store(std::shared_ptr<T>& out, R&& result) {
        out = std::forward<R>(result);
    }
};

}  // namespace detail

class JsonUtil {
public:
    // Runs parse(data). On success stores the result in `out` and answers true;
    // on failure resets `out`, logs "Could not parse type <T>. <failure>" and
    // answers false.
    template <typename Parse, typename Out>
    static bool TryParse(Parse&& parse, const engine::json::Json& data, Out& out) {
        using Output = detail::ParseOutput<Out>;
        try {
            Output::Store(out, std::forward<Parse>(parse)(data));
            return true;
        } catch (const std::exception& e) {
            out = Out{};
            detail::LogParseTypeError(detail::TypeName(typeid(typename Output::Value)), e.what());
        } catch (...) {
            out = Out{};
            detail::LogParseTypeError(detail::TypeName(typeid(typename Output::Value)), "Unknown failure");
        }
        return false;
    }

    // Reads `jsonText` and hands its object (or a JSON null when it is not an
    // object) to the first form. Text that is not JSON resets `out`, logs
    // "Could not parse text <T>. <failure>: <the start of the text>" and
    // answers false.
    template <typename Parse, typename Out>
    static bool TryParse(Parse&& parse, std::string_view jsonText, Out& out) {
        using Output = detail::ParseOutput<Out>;
        std::string failure;
        std::optional<engine::json::Json> parsed = engine::json::TryParse(jsonText, &failure);
        if (!parsed) {
            out = Out{};
            detail::LogParseTextError(detail::TypeName(typeid(typename Output::Value)), failure, jsonText);
            return false;
        }
        engine::json::Json document = std::move(*parsed);
        if (!document.is_object()) document = nullptr;
        return TryParse(std::forward<Parse>(parse), std::as_const(document), out);
    }

    // Keeps string literals and std::string on the text form.
    template <typename Parse, typename Out>
    static bool TryParse(Parse&& parse, const char* jsonText, Out& out) {
        return TryParse(std::forward<Parse>(parse), std::string_view(jsonText != nullptr ? jsonText : ""), out);
    }
    template <typename Parse, typename Out>
    static bool TryParse(Parse&& parse, const std::string& jsonText, Out& out) {
        return TryParse(std::forward<Parse>(parse), std::string_view(jsonText), out);
    }
};

}  // namespace CorvitLib
