#pragma once
// Which pack and puzzle hold the daily puzzle of a date: one set of twelve
// monthly packs, "daily_01_01" to "daily_01_12", serves every year, and the
// day of the month picks the puzzle (March 5 is puzzle 4 of "daily_01_03").

#include <string>

#include "config/GameTime.h"

namespace zelto::inline content {

class DailyPuzzleRepository {
public:
    static constexpr const char* DAILY_PACK_ID = "daily_{0:00}_{1:00}";
    static constexpr int DAILY_PUZZLE_EPOCH = 2023;
    static constexpr int DAILY_PUZZLE_YEAR_CYCLE = 1;

    static std::string GetPackId(DateTime date);
    // packIndex: the manifest position of the date's pack (-1 when there is
    // none); puzzleIndex: the day of the month - 1. True when that pack is in
    // the manifest and holds that puzzle.
    static bool GetDailyPuzzleEntry(DateTime date, int& packIndex, int& puzzleIndex);
    static bool GetDailyComplete(DateTime date);
    static void SetDailyPuzzleComplete(DateTime date);
};

}  // namespace zelto::inline content
