/*
 * Keeps the schedule of special events and finds the one for the week of a given date. Load takes
 * its events from SpecialEventRepository, so that repository has to be loaded first. GetCycle
 * turns a date into a year id and a week number and looks these up in the schedule; the dated
 * GetEvent and GetUpcomingEvents build on it. Phrase progress is kept in the player data.
 */
#include "content/SpecialEventsManager.h"

#include "content/SpecialEventRepository.h"
#include "content/Translation.h"
#include "gameplay/ports/IPlayerData.h"
#include "utility/Services.h"

namespace zelto::inline content {

namespace {

using namespace std::chrono;

std::vector<std::shared_ptr<SpecialEventData>>& Schedule() {
    static std::vector<std::shared_ptr<SpecialEventData>> events;
    return events;
}

}  // namespace

void SpecialEventsManager::Load() {
    auto& schedule = Schedule();
    schedule.clear();
    // GetAll returns a copy of the list, so moving pointers out of it leaves the repository's own
    // list whole.
    for (auto& event : SpecialEventRepository::GetAll()) {
        if (event->Load()) schedule.push_back(std::move(event));
    }
}

SpecialEventsManager::SpecialEventContext SpecialEventsManager::GetCycle(DateTime dateTime) {
    const local_days date = floor<days>(dateTime);
    const int dayOfWeek = static_cast<int>(weekday{date}.c_encoding());
    // Days since the last Saturday: Wednesday gives 3 - 6 = -3, plus 7 is 4, and Saturday gives 0.
    int a = dayOfWeek - static_cast<int>(WEEK_START);
    if (a < 0) a += CYCLE_DAYS;
    const local_days start = date - days{a};
    // The year of the cycle's start counts, not that of the date, so the first days of January can
    // belong to the last week of the old year. A start 14 days after the first Saturday is week 14
    // / 7 + 1 = 3.
    const year y = year_month_day{start}.year();
    const local_days january1 = local_days{y / January / 1};
    int toSaturday = static_cast<int>(WEEK_START) - static_cast<int>(weekday{january1}.c_encoding());
    if (toSaturday < 0) toSaturday += CYCLE_DAYS;
    const local_days firstSaturday = january1 + days{toSaturday};

    SpecialEventContext context;
    context.cycleId = ToSpecialEventCycleId(static_cast<int>(y));
    context.week = static_cast<int>((start - firstSaturday).count() / CYCLE_DAYS) + 1;
    context.startDate = start;
    context.endDate = start + days{CYCLE_DAYS};
    for (const auto& event : Schedule()) {
        if (event->cycleId == context.cycleId && event->week == context.week) {
            context.data = event;
            break;
        }
    }
    return context;
}

std::optional<SpecialEventsManager::SpecialEventContext> SpecialEventsManager::GetEvent(DateTime date) {
    if (Translation::IsChinese()) return std::nullopt;
    SpecialEventContext context = GetCycle(date);
    if (!context.data) return std::nullopt;
    return context;
}

// The first scheduled event with this token set wins, and null means none. Unlike the lookup by
// date, this one ignores the gameplay language.
std::shared_ptr<SpecialEventData> SpecialEventsManager::GetEvent(const std::string& tokenSetId) {
    for (const auto& event : Schedule())
        if (event->tokenSetId == tokenSetId) return event;
    return nullptr;
}

std::vector<std::shared_ptr<SpecialEventData>> SpecialEventsManager::GetEvents() {
    return Schedule();
}

std::vector<SpecialEventsManager::SpecialEventContext> SpecialEventsManager::GetUpcomingEvents(DateTime now,
                                                                                               int count) {
    std::vector<SpecialEventContext> upcoming;
    if (Translation::IsChinese()) return upcoming;
    // The count is of cycles looked at, so fewer events may come back; zero or less gives none.
    for (int i = 1; i <= count; ++i) {
        if (auto context = GetEvent(now + days{CYCLE_DAYS * i})) upcoming.push_back(std::move(*context));
    }
    return upcoming;
}

int SpecialEventsManager::GetPhraseProgress(const SpecialEventData& specialEvent) {
    return Services::Get<IPlayerData>().GetSpecialEventProgress(specialEvent.ProgressId());
}

void SpecialEventsManager::CompletePuzzle(const SpecialEventData& specialEvent, int phraseIndex) {
    // Stored as the number of phrases passed: finishing phrase 0 stores 1.
    Services::Get<IPlayerData>().SetSpecialEventProgress(specialEvent.ProgressId(), phraseIndex + 1);
}

std::string SpecialEventsManager::ToSpecialEventCycleId(int year) {
    return std::to_string(year);
}

void SpecialEventsManager::Reset() {
    Schedule().clear();
}

}  // namespace zelto::inline content
