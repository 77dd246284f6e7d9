#pragma once
// The level being played, as the phrase solve reads and changes it, and the
// outcome of one phrase solve. The shell's level context derives from the
// level state.

#include <cstdint>
#include <optional>
#include <string>

#include "config/AppConfig.h"
#include "config/GameTime.h"
#include "config/ZLXGameMode.h"

namespace zelto::inline gameplay {

class ZLXPhraseModel;

// The outcome of one phrase solve (the level context's result).
struct ZLXPhraseResult {
    const ZLXPhraseModel* phrase = nullptr;  // the phrase just solved (owned by its puzzle)
    bool didCompletePuzzle = false;
    bool didCompleteNewPuzzle = false;
    bool didUnlockToken = false;
    std::int32_t startCoins = 0;
    std::int32_t endCoins = 0;
    std::optional<AppConfig::PrizeSettings::PrizePool> prizePool;
    ZLXGameMode gameMode = ZLXGameMode::Classic;
    std::int32_t packIndex = 0;
    std::int32_t puzzleIndex = 0;

    // A new completion of a classic puzzle of the first pack.
    bool didCompleteStarterPack() const {
        return didCompleteNewPuzzle && gameMode == ZLXGameMode::Classic && packIndex == 0;
    }
    bool hasPrize() const { return prizePool.has_value(); }
};

// What the phrase solve reads and changes of the level being played.
class ZLXLevelState {
public:
    virtual ~ZLXLevelState() = default;

    std::int32_t puzzleIndex = 0;
    std::int32_t phraseIndex = 0;
    std::int32_t packIndex = 0;
    std::optional<DateTime> dailyPuzzleDate;  // only for a daily puzzle
    std::string specialEventPackId;           // the pack id of the special event played; empty for none
    std::int32_t packSize = 0;                // the number of puzzles of the level's pack
    std::optional<ZLXPhraseResult> result;    // of the last phrase solve

    // The special event being played is already complete (all its tokens
    // unlocked).
    virtual bool isSpecialEventComplete() const { return false; }

    // The first puzzle of the first chapter is the tutorial; its first five
    // puzzles are the early levels.
    bool isTutorialLevel() const { return packIndex == 0 && puzzleIndex == 0; }
    bool isLevel2() const { return packIndex == 0 && puzzleIndex == 1; }
    bool isEarlyLevel() const { return packIndex == 0 && puzzleIndex < 5; }
};

}  // namespace zelto::inline gameplay
