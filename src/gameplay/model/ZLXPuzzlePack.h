#pragma once
// What the phrase models need of a loaded pack: its manifest entry's id and
// game mode, and its puzzle records in puzzle order. The content subsystem's
// packs hand theirs over in this form (the records are shared, not copied).

#include <memory>
#include <string>
#include <vector>

#include "config/ZLXGameMode.h"
#include "engine/core/Json.h"

namespace zelto::inline gameplay {

struct ZLXPuzzleEntryInfo {
    std::string id;
    ZLXGameMode gameMode = ZLXGameMode::Classic;
};

struct ZLXPuzzlePack {
    ZLXPuzzleEntryInfo entry;
    // A puzzle's position is its puzzle index; a record is a JSON object.
    std::vector<std::shared_ptr<const engine::json::OrderedJson>> content;
};

}  // namespace zelto::inline gameplay
