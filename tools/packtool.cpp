// zelto_packtool: writes the shipped content root (manifest, packs, tokens,
// special events) from the phrase sources.
//
//   zelto_packtool [--source DIR] [--out DIR] [--manifest-id ID] [--modified SECONDS]
//
// By default it reads content/source/ and writes content/streaming/embedded/
// of this checkout; the manifest id is the first manifest endpoint of
// Config/PackServerConfig.json ("en" when the asset names none). Files of the
// four content folders that the sources no longer produce are removed. Exit
// status 0 on success, 1 when the sources have a problem (nothing is written
// then), 2 for a bad command line.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "PackBuilder.h"
#include "content/PackServerConfig.h"
#include "engine/core/Log.h"
#include "gameplay/generator/PuzzleGeneratorConfig.h"
#include "platform/storage/Storage.h"

using namespace zelto;

namespace fs = std::filesystem;

namespace {

// The fixed stamp of the shipped content: 2026-01-01 00:00:00 UTC.
constexpr std::int32_t kContentStamp = 1767225600;
const char* const kFolders[] = {"manifests", "packs", "tokens", "specialEvents"};

int Usage(const std::string& problem) {
    std::cerr << "zelto_packtool: " << problem << "\n"
              << "usage: zelto_packtool [--source DIR] [--out DIR] [--manifest-id ID] [--modified SECONDS]\n";
    return 2;
}

std::string DefaultManifestId() {
    const bool hasAsset = fs::exists(platform::Storage::ResourcesPath() / "Config" / "PackServerConfig.json");
    if (hasAsset) {
        const auto& endpoints = PackServerConfig::Get().manifestEndpoints;
        if (!endpoints.empty()) return endpoints.front().id;
    }
    return "en";
}

}  // namespace

int main(int argc, char** argv) {
    packtool::BuildOptions options;
    options.source = fs::path(ZELTO_SOURCE_DIR) / "content" / "source";
    options.modified = kContentStamp;
    fs::path out = fs::path(ZELTO_SOURCE_DIR) / "content" / "streaming" / "embedded";
    std::string manifestId;

    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return Usage("writes the shipped content from the phrase sources"), 0;
        if (i + 1 >= args.size()) return Usage("missing value after " + arg);
        const std::string& value = args[++i];
        if (arg == "--source") {
            options.source = value;
        } else if (arg == "--out") {
            out = value;
        } else if (arg == "--manifest-id") {
            manifestId = value;
        } else if (arg == "--modified") {
            try {
                std::size_t used = 0;
                const long long stamp = std::stoll(value, &used);
                if (used != value.size() || stamp < 0 || stamp > INT32_MAX) throw std::out_of_range(value);
                options.modified = static_cast<std::int32_t>(stamp);
            } catch (const std::exception&) {
                return Usage("--modified needs whole seconds since 1970 within 32 bits");
            }
        } else {
            return Usage("unknown option " + arg);
        }
    }

    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    if (manifestId.empty()) manifestId = DefaultManifestId();
    // The id becomes part of a file name.
    const bool safeId = std::all_of(manifestId.begin(), manifestId.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
    if (!safeId) return Usage("bad manifest id " + manifestId);
    options.manifestId = manifestId;
    PuzzleGeneratorConfig::InstallModelSettings();

    packtool::BuiltFiles files;
    if (!packtool::Build(options, files)) {
        std::cerr << "zelto_packtool: the sources have problems (see above); nothing written\n";
        return 1;
    }

    bool ok = true;
    for (const auto& [path, text] : files) ok = platform::Storage::WriteFileAtomic(out / path, text) && ok;
    for (const char* folder : kFolders) {
        std::error_code ec;
        if (!fs::is_directory(out / folder, ec)) continue;
        for (const auto& item : fs::directory_iterator(out / folder, ec)) {
            const std::string relative = std::string(folder) + "/" + item.path().filename().string();
            if (item.is_regular_file() && item.path().extension() == ".json" && !files.count(relative)) {
                fs::remove(item.path(), ec);
                std::cout << "removed " << relative << "\n";
            }
        }
    }
    if (!ok) return 1;
    std::cout << "wrote " << files.size() << " files to " << out.string() << "\n";
    return 0;
}
