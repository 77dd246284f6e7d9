#include "engine/core/Json.h"

#include "engine/core/Log.h"

namespace engine::json {
namespace {

template <typename J>
std::optional<J> ParseAs(std::string_view text, std::string_view context) {
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        std::string reason = e.what();
        // nlohmann's messages quote the offending token; keep them short.
        if (reason.size() > 160) reason = reason.substr(0, 160) + "...";
        Log::Error(std::string(context) + ": invalid JSON (" + reason + ")");
        return std::nullopt;
    }
}

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string_view context) { return ParseAs<Json>(text, context); }

std::optional<OrderedJson> ParseOrdered(std::string_view text, std::string_view context) {
    return ParseAs<OrderedJson>(text, context);
}

}  // namespace engine::json
