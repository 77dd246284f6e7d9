#include "content/DailyPuzzleRepository.h"

#include "content/CompositeFormat.h"
#include "content/ContentServices.h"
#include "content/PackRepository.h"

std::string DailyPuzzleRepository::GetPackId(std::chrono::year_month_day date) {
    return *CompositeFormat::Format(DAILY_PACK_ID, {DAILY_PUZZLE_YEAR_CYCLE, static_cast<unsigned>(date.month())});
}

bool DailyPuzzleRepository::GetDailyPuzzleEntry(std::chrono::year_month_day date, int& packIndex, int& puzzleIndex) {
    packIndex = PackRepository::GetPackIndex(GetPackId(date));
    puzzleIndex = static_cast<int>(static_cast<unsigned>(date.day())) - 1;
    if (packIndex < 0 || puzzleIndex < 0) return false;
    const auto entry = PackRepository::GetPackEntry(packIndex);
    return entry && puzzleIndex < entry->size;
}

bool DailyPuzzleRepository::GetDailyComplete(std::chrono::year_month_day date) {
    return ContentServices::PlayerData().GetDailyPuzzleComplete(date);
}

void DailyPuzzleRepository::SetDailyPuzzleComplete(std::chrono::year_month_day date) {
    ContentServices::PlayerData().SetDailyPuzzleComplete(date);
}
