#include "utility/io/JsonUtil.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/core/Log.h"

namespace CorvitLib::detail {
namespace {

// The start of a document for an error message: long documents (whole packs)
// are cut, control characters shown as spaces.
std::string Excerpt(std::string_view text) {
    constexpr std::size_t kMax = 80;
    std::string out(text.substr(0, kMax));
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    if (text.size() > kMax) out += "... (" + std::to_string(text.size()) + " characters)";
    return out;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    std::free(demangled);
    return name;
}

void LogParseTypeError(const std::string& typeName, const std::string& failure) {
    engine::Log::Error("Could not parse type " + typeName + ". " + failure);
}

void LogParseTextError(const std::string& typeName, const std::string& failure, std::string_view text) {
    engine::Log::Error("Could not parse text " + typeName + ". " + failure + ": " + Excerpt(text));
}

}  // namespace CorvitLib::detail
