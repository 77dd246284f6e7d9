#pragma once
// Helpers of the analytics and game-service tests: a data folder of their own,
// the back ends' JSON lines read back, and a player data with set answers.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"
#include "utility/Services.h"

namespace testsupport {

// Every line of a JSON-lines file that parses, in order.
inline std::vector<engine::json::OrderedJson> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<engine::json::OrderedJson> lines;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return lines;
    const std::string text = ReadFile(file);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        auto line = engine::json::OrderedJson::parse(text.substr(start, end - start), nullptr, false);
        if (!line.is_discarded()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

class FixedPlayerData : public IPlayerData {
public:
    std::int32_t coins = 0;
    int level = 0;  // answered for every pack and puzzle
    std::int32_t GetCoinBalance() const override { return coins; }
    int GetLevelProgress(int, int) const override { return level; }
};

// A data folder of its own and the neutral services put back afterwards.
struct DataFolderScope {
    TempDir dir;
    DataFolderScope() { platform::Storage::SetDataPath(dir.Path()); }
    ~DataFolderScope() {
        Services::Reset();
        platform::Storage::ResetToDefaults();
    }
};

}  // namespace testsupport
