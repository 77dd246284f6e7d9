#pragma once
// A saved-game record of a puzzle in progress, with its JSON form. Offered for
// saving mid-puzzle; a record of another data version or another application
// version reads as none.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace zelto::inline gameplay {

class ZLXGameState {
public:
    static constexpr int DATA_VERSION = 1;

    int applicationVersion = 0;
    int hintsUsed = 0;
    std::string packId;
    int puzzleIndex = 0;
    int packModified = 0;
    std::string remotePuzzleId;
    std::vector<std::string> foundAnswers;
    std::vector<int> leftTrackFragmentIndex;
    std::vector<int> rightTrackFragmentIndex;

    static std::optional<ZLXGameState> FromJson(const engine::json::OrderedJson& data);
    // "dataVer", "appVer" (the running application's version), "packModified",
    // "packId", "puzzleIndex", "foundAnswers".
    engine::json::OrderedJson ToJson() const;
};

}  // namespace zelto::inline gameplay
