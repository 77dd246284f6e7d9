#include "engine/core/Json.h"

#include "engine/core/Log.h"

namespace engine::json {
namespace {

template <typename J>
std::optional<J> TryParseAs(std::string_view text, std::string* failure) {
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (failure) *failure = e.what();
        return std::nullopt;
    }
}

template <typename J>
std::optional<J> ParseAs(std::string_view text, std::string_view context) {
    std::string reason;
    std::optional<J> parsed = TryParseAs<J>(text, &reason);
    if (!parsed) {
        // nlohmann's messages quote the offending token; keep them short.
        if (reason.size() > 160) reason = reason.substr(0, 160) + "...";
        Log::Error(std::string(context) + ": invalid JSON (" + reason + ")");
    }
    return parsed;
}

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string_view context) { return ParseAs<Json>(text, context); }

std::optional<Json> TryParse(std::string_view text, std::string* failure) { return TryParseAs<Json>(text, failure); }

std::optional<OrderedJson> ParseOrdered(std::string_view text, std::string_view context) {
    return ParseAs<OrderedJson>(text, context);
}

}  // namespace engine::json
