/*
 * Turns text into nlohmann documents in two stages: a bracket scan refuses deep nesting, then the
 * library parses and its exceptions become an empty result. Parse and ParseOrdered share the
 * logging path, which wraps the silent one behind TryParse. The template parameter picks the
 * document type.
 */
#include "engine/core/Json.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::json {
namespace {

template <typename J>
std::optional<J> TryParseAs(std::string_view text, std::string* failure) {
    // Runs before the parser, so no over-deep document is ever built.
    if (const auto depth = DepthBeyond(text)) {
        if (failure) *failure = "nested " + std::to_string(*depth) + " levels deep";
        return std::nullopt;
    }
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (failure) *failure = e.what();
        return std::nullopt;
    }
}

template <typename J>
std::optional<J> ParseAs(std::string_view text, std::string_view context) {
    // TryParseAs would refuse this text as well; checking here lets the log line name the limit.
    if (const auto depth = DepthBeyond(text)) {
        Log::Error(std::string(context) + ": invalid JSON (nested " + std::to_string(*depth) +
                   " levels deep, more than " + std::to_string(kMaxDepth) + ")");
        return std::nullopt;
    }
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

std::optional<int> DepthBeyond(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // For [{"a": "]"}] the depth reaches 2, and the bracket inside the string is
                // ignored.
                deepest = std::max(deepest, ++depth);
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    // With the default limit, 64 levels give nothing and 65 return 65.
    if (deepest > limit) return deepest;
    return std::nullopt;
}

std::optional<Json> Parse(std::string_view text, std::string_view context) {
    return ParseAs<Json>(text, context);
}

std::optional<Json> TryParse(std::string_view text, std::string* failure) {
    return TryParseAs<Json>(text, failure);
}

std::optional<OrderedJson> ParseOrdered(std::string_view text, std::string_view context) {
    return ParseAs<OrderedJson>(text, context);
}

}  // namespace engine::json
