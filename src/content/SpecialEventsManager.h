#pragma once
// The weekly schedule of special events: 7-day cycles that start on Saturday,
// each named by the year of its start and a week number counted from that
// year's first Saturday (week 1 starts on it). No events while the gameplay
// language is Chinese.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GameTime.h"
#include "content/SpecialEventData.h"

namespace zelto::inline content {

class SpecialEventsManager {
public:
    static constexpr int CYCLE_DAYS = 7;
    static constexpr unsigned WEEK_START = 6;  // Saturday, counting Sunday as 0

    // One cycle of the schedule.
    struct SpecialEventContext {
        std::shared_ptr<SpecialEventData> data;  // the event of the cycle, or none
        std::string cycleId;
        int week = 0;
        DateTime startDate;  // midnight of the Saturday the cycle starts on
        DateTime endDate;    // startDate plus 7 days
    };

    // Takes the repository's events that have a pack in the manifest.
    static void Load();
    // The cycle of the date part of `date`.
    static SpecialEventContext GetCycle(DateTime date);
    static std::optional<SpecialEventContext> GetEvent(DateTime date);
    static std::shared_ptr<SpecialEventData> GetEvent(const std::string& tokenSetId);
    static std::vector<std::shared_ptr<SpecialEventData>> GetEvents();
    // The events of the next `count` cycles after the one of `now`, skipping
    // cycles without one.
    static std::vector<SpecialEventContext> GetUpcomingEvents(DateTime now, int count);
    static int GetPhraseProgress(const SpecialEventData& specialEvent);
    static void CompletePuzzle(const SpecialEventData& specialEvent, int phraseIndex);
    static std::string ToSpecialEventCycleId(int year);

    static void Reset();
};

using SpecialEventContext = SpecialEventsManager::SpecialEventContext;

}  // namespace zelto::inline content
