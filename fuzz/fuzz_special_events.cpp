// Reads any text as the special-event file against the test content, then
// schedules it as the game does: binds events to their packs, looks up cycles
// and upcoming events around the dates of the file's own years, reads texts,
// progress and completion, writes each event back and runs the content check.
// Nothing may crash, hang or leak.

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "FuzzContent.h"
#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/Translation.h"

using namespace zelto;

namespace {

DateTime Day(int year, unsigned month, unsigned day) {
    const std::chrono::local_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    return std::chrono::time_point_cast<TimeSpan>(date);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Quiet();
    static fuzzsupport::ContentRoots roots;
    static const bool loaded = [] {
        Translation::Init("en");
        return PackRepository::Load() && TokenRepository::Load();
    }();
    if (!loaded) std::abort();
    roots.Reset();
    fuzzsupport::WriteFile(roots.embedded / SpecialEventRepository::JSON_ASSET, fuzzsupport::Text(data, size));

    if (!SpecialEventRepository::Load()) return 0;
    SpecialEventsManager::Load();
    for (const auto& event : SpecialEventRepository::GetAll()) {
        (void)event->Load();
        (void)event->isComplete();
        (void)event->GetTitleText();
        (void)event->GetBodyText();
        (void)event->GetNotificationText();
        (void)event->ProgressId();
        (void)event->ToJson().dump();
        if (event->tokenSetId) (void)SpecialEventsManager::GetEvent(*event->tokenSetId);
        (void)SpecialEventsManager::GetPhraseProgress(*event);
        SpecialEventsManager::CompletePuzzle(*event, 0);
        (void)TokenRepository::IsSpecialComplete(*event);
    }
    for (int year : {1970, 2023, 2024, 2025}) {
        for (unsigned month : {1u, 6u, 12u}) {
            const DateTime date = Day(year, month, month == 12u ? 31u : 1u);
            (void)SpecialEventsManager::GetCycle(date);
            (void)SpecialEventsManager::GetEvent(date);
        }
    }
    (void)SpecialEventsManager::GetUpcomingEvents(Day(2023, 12, 20), 60);
    TokenRepository::CheckSpecialEventTokensUnlocked(SpecialEventRepository::GetAll());
    SpecialEventRepository::Validate();
    return 0;
}
