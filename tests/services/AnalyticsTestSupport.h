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

using namespace zelto;

namespace testsupport {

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
