#pragma once
// Helpers shared by the pack server tests: small packs, reply envelopes and a
// snapshot of both content roots to show that nothing on disk changed.

#include <filesystem>
#include <map>
#include <string>

#include "support/TestSupport.h"

namespace servertest {

// A pack file with one puzzle whose phrase is `phrase`.
inline std::string PackJsonText(const std::string& phrase = "A CAT", int modified = 7) {
    return R"({"modified": )" + std::to_string(modified) +
           R"(, "puzzles": [{"prefix": "Pets", "phrases": [{"phrase": ")" + phrase + R"("}]}]})";
}

inline std::string Envelope(const std::string& res, int status = 0, const std::string& message = "ok") {
    return R"({"status": )" + std::to_string(status) + R"(, "message": ")" + message + R"(", "res": )" + res + "}";
}

// Every file below `root` with its content.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(root)) return files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (e.is_regular_file()) files[e.path().lexically_relative(root).string()] = testsupport::ReadFile(e.path());
    }
    return files;
}

}  // namespace servertest
