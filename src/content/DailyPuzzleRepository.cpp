/*
 * Turns a date into its daily puzzle: the month picks the pack, the day picks the puzzle, and
 * PackRepository tells whether both exist. Completion is kept by the IPlayerData service, which is
 * asked anew on each call.
 */
#include "content/DailyPuzzleRepository.h"

#include "content/CompositeFormat.h"
#include "content/PackRepository.h"
#include "gameplay/ports/IPlayerData.h"
#include "utility/Services.h"

namespace zelto::inline content {

namespace {

// Floored, so a time before 1970 still counts to the day it falls in.
std::chrono::year_month_day DayOf(DateTime date) {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(date)};
}

}  // namespace

std::string DailyPuzzleRepository::GetPackId(DateTime date) {
    return *CompositeFormat::Format(DAILY_PACK_ID,
                                    {DAILY_PUZZLE_YEAR_CYCLE, static_cast<unsigned>(DayOf(date).month())});
}

bool DailyPuzzleRepository::GetDailyPuzzleEntry(DateTime date, int& packIndex, int& puzzleIndex) {
    packIndex = PackRepository::GetPackIndex(GetPackId(date));
    puzzleIndex = static_cast<int>(static_cast<unsigned>(DayOf(date).day())) - 1;
    // Both outputs are already set here, so the caller gets them even when the answer is false.
    if (packIndex < 0 || puzzleIndex < 0) return false;
    const auto entry = PackRepository::GetPackEntry(packIndex);
    return entry && puzzleIndex < entry->size;
}

bool DailyPuzzleRepository::GetDailyComplete(DateTime date) {
    return Services::Get<IPlayerData>().GetDailyPuzzleComplete(date);
}

void DailyPuzzleRepository::SetDailyPuzzleComplete(DateTime date) {
    Services::Get<IPlayerData>().SetDailyPuzzleComplete(date);
}

}  // namespace zelto::inline content
