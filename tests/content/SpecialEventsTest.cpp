/*
 * Checks how a date maps to a weekly cycle, a special event or a daily puzzle, and what becomes of
 * events whose pack or JSON cannot be used. The event tests load in layers: packs, then the event
 * list, then the manager that matches the two by pack id. Progress and completed days are read
 * from and written to the fixture's player object, so a test can set them directly. Tests that
 * need other data write a replacement file before they load. The last test covers chapter title
 * pictures, which depend on file names alone.
 */
#include "content/SpecialEventsManager.h"

#include "ContentFixture.h"
#include "content/ChapterTitleRepository.h"
#include "content/DailyPuzzleRepository.h"

using namespace zelto;

namespace {

using engine::LogLevel;
using namespace std::chrono;

// Makes failure messages readable. Month and day are not padded, so January 6, 2024 prints as
// 2024-1-6.
std::string Show(year_month_day d) {
    return std::to_string(static_cast<int>(d.year())) + "-" + std::to_string(static_cast<unsigned>(d.month())) + "-" +
           std::to_string(static_cast<unsigned>(d.day()));
}

class SpecialEventsTest : public ContentTest {
protected:
    // Returns void because ASSERT_TRUE leaves a function with a plain return; a failure there ends
    // this helper and not the test that called it.
    void LoadAll() {
        // The manager comes last, since it needs both the packs and the event list to give an
        // event its pack entry.
        PackRepository::LoadAsync();
        ASSERT_TRUE(SpecialEventRepository::Load());
        SpecialEventsManager::Load();
    }
};

// Needs no fixture: GetCycle is called here without packs, events or a locale being loaded.
TEST(SpecialEventSchedule, CyclesStartOnSaturdayAndCountWeeksFromTheYearsFirstSaturday) {
    struct Case {
        year_month_day date;
        const char* cycleId;
        int week;
        // The Saturday the cycle must begin on. The expected end is derived from it in the loop.
        year_month_day start;
    };
    // The week is the number of whole weeks since the year's first Saturday, plus one. February
    // 29, 2020 is 56 days after January 4, so 56 / 7 + 1 = 9. A year that begins on a Saturday can
    // reach 53, as 2022 does: December 31 is 364 days after January 1.
    const Case cases[] = {
        // 2024: January 1 is a Monday, the first Saturday January 6.
        {2024y / January / 6, "2024", 1, 2024y / January / 6},
        {2024y / January / 12, "2024", 1, 2024y / January / 6},  // the Friday before still belongs to it
        {2024y / January / 13, "2024", 2, 2024y / January / 13},
        // A week across New Year belongs to the year its Saturday is in.
        {2024y / January / 3, "2023", 52, 2023y / December / 30},
        {2023y / December / 30, "2023", 52, 2023y / December / 30},
        // 2023: January 1 is a Sunday, so the first Saturday is January 7 and
        // January 1 to 6 belong to the last cycle of 2022.
        {2023y / January / 7, "2023", 1, 2023y / January / 7},
        {2023y / January / 6, "2022", 53, 2022y / December / 31},
        // 2022: January 1 is itself a Saturday.
        {2022y / January / 1, "2022", 1, 2022y / January / 1},
        {2020y / February / 29, "2020", 9, 2020y / February / 29},
        {2020y / December / 31, "2020", 52, 2020y / December / 26},
    };
    for (const auto& c : cases) {
        const auto cycle = SpecialEventsManager::GetCycle(local_days{c.date});
        EXPECT_EQ(cycle.cycleId, c.cycleId) << Show(c.date);
        EXPECT_EQ(cycle.week, c.week) << Show(c.date);
        EXPECT_EQ(cycle.startDate, local_days{c.start}) << Show(c.date);
        // The end is exclusive: the cycle of January 6, 2024 ends on January 13, and that day
        // already counts as week 2.
        EXPECT_EQ(cycle.endDate, local_days{c.start} + days{7}) << Show(c.date);
        // floor<days> turns the start into the whole-day time point that weekday is built from.
        EXPECT_EQ(weekday{floor<days>(cycle.startDate)}, Saturday) << Show(c.date);
    }
}

TEST_F(SpecialEventsTest, EventsWithoutAPackAreDroppedFromTheSchedule) {
    // Opened before LoadAll so that a warning raised during the load is captured.
    testsupport::LogCapture log;
    LoadAll();
    // The repository keeps all three events, 'lost' among them; leaving it out is the manager's
    // work.
    EXPECT_EQ(SpecialEventRepository::GetAll().size(), 3u);
    const auto events = SpecialEventsManager::GetEvents();
    // ASSERT rather than EXPECT, because the following lines index into the vector.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->id, "spring");
    EXPECT_EQ(events[1]->id, "newyear");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not find pack id 'special_missing' for special event 'lost'"));
    EXPECT_EQ(events[0]->packEntry->id, "special_spring");
}

TEST_F(SpecialEventsTest, EventOfADateAndTheUpcomingOnes) {
    LoadAll();
    // January 15 lies in week 2 of 2024, which runs from January 13 up to January 20.
    const auto spring = SpecialEventsManager::GetEvent(local_days{2024y / January / 15});
    ASSERT_TRUE(spring.has_value());
    EXPECT_EQ(spring->data->id, "spring");
    // January 2 still belongs to week 52 of 2023, which began on December 30, so the event is
    // found through the previous year's cycle.
    const auto newYear = SpecialEventsManager::GetEvent(local_days{2024y / January / 2});
    ASSERT_TRUE(newYear.has_value());
    EXPECT_EQ(newYear->data->id, "newyear");
    // January 8 is in week 1 of 2024, a week without an event.
    EXPECT_FALSE(SpecialEventsManager::GetEvent(local_days{2024y / January / 8}).has_value());
    // Week 3 of 2024 had the event without a pack: nothing there.
    EXPECT_FALSE(SpecialEventsManager::GetEvent(local_days{2024y / January / 20}).has_value());

    // The search starts in week 51 of 2023, before both events. They come back by date, newyear
    // before spring, whereas GetEvents lists spring first. 'lost' is absent here too, so two
    // entries come back although 4 was passed.
    const auto upcoming = SpecialEventsManager::GetUpcomingEvents(local_days{2023y / December / 25}, 4);
    ASSERT_EQ(upcoming.size(), 2u);
    EXPECT_EQ(upcoming[0].data->id, "newyear");
    EXPECT_EQ(upcoming[1].data->id, "spring");
    // The text passed here is a token set id and not the event's own id. 'lost' names the same set
    // but has no pack, so it does not get in the way.
    EXPECT_EQ(SpecialEventsManager::GetEvent("flowers")->id, "spring");
    EXPECT_FALSE(SpecialEventsManager::GetEvent("nothing"));
}

TEST_F(SpecialEventsTest, NoEventsWhileTheGameplayLanguageIsChinese) {
    // The GAMEPLAY_LANGUAGE row gives each locale its gameplay language, here zh-CN for zhHans.
    // The table has to be in place before Init reads it.
    WriteRemote("copy.csv", "id,note,en,zhHans\nGAMEPLAY_LANGUAGE,,en,zh-CN\n");
    Translation::Init("zhHans");
    LoadAll();
    EXPECT_FALSE(SpecialEventsManager::GetEvent(local_days{2024y / January / 15}).has_value());
    EXPECT_TRUE(SpecialEventsManager::GetUpcomingEvents(local_days{2023y / December / 25}, 4).empty());
    // The cycle still carries its event; the language check applies to the two lookups above and
    // not to GetCycle.
    EXPECT_TRUE(SpecialEventsManager::GetCycle(local_days{2024y / January / 15}).data);
}

TEST_F(SpecialEventsTest, ProgressTextsAndFormat) {
    Translation::Init("en");
    LoadAll();
    const auto spring = SpecialEventsManager::GetEvents()[0];
    EXPECT_FALSE(spring->isComplete());
    // The second argument is a zero-based phrase index, while the stored progress is a count kept
    // under the pack id: finishing phrase 1 stores 2.
    SpecialEventsManager::CompletePuzzle(*spring, 1);
    EXPECT_EQ(player->eventProgress["special_spring"], 2);
    SpecialEventsManager::CompletePuzzle(*spring, 0);  // keeps the larger progress
    EXPECT_EQ(SpecialEventsManager::GetPhraseProgress(*spring), 2);
    SpecialEventsManager::CompletePuzzle(*spring, 2);
    EXPECT_TRUE(spring->isComplete());  // three phrases in puzzle 0

    EXPECT_EQ(spring->GetBodyText(), "A week of puzzles");  // empty description: the default text
    EXPECT_EQ(spring->GetNotificationText(), "Spring is here");
    const auto lost = SpecialEventRepository::GetAll()[1];
    EXPECT_EQ(lost->GetNotificationText(), "");
    // An event whose pack was not found answers "not complete".
    EXPECT_FALSE(lost->isComplete());
    // Compared as text, so the order of the keys is part of what is checked.
    EXPECT_EQ(lost->ToJson().dump(),
              R"({"id":"lost","packId":"special_missing","cycleId":"2024","week":3,"title":"Lost",)"
              R"("description":"Nowhere","notification":"","themeId":"garden","tokenSetId":"flowers"})");
}

TEST_F(SpecialEventsTest, MalformedEventsAreLeftOutAndTheRestLoads) {
    // Four of the six are refused: b for a numeric cycleId, c for a week given as text, d for
    // having no description, and the second a for a repeated id. Event e stays, because null is
    // accepted for cycleId and description, and its numeric themeId is read as absent.
    WriteRemote("specialEvents/specialEvents.json", R"([
        {"id": "a", "packId": "special_spring", "cycleId": "2024", "week": 2, "themeId": "t", "tokenSetId": "s", "title": "A", "description": "d"},
        {"id": "b", "packId": "special_spring", "cycleId": 2024, "week": 2, "themeId": "t", "tokenSetId": "s", "title": "B", "description": "d"},
        {"id": "c", "packId": "special_spring", "cycleId": "2024", "week": "2", "themeId": "t", "tokenSetId": "s", "title": "C", "description": "d"},
        {"id": "d", "packId": "special_spring", "cycleId": null, "week": 1, "themeId": "t", "tokenSetId": "s", "title": "D"},
        {"id": "a", "packId": "special_spring", "cycleId": "2025", "week": 1, "themeId": "t", "tokenSetId": "s", "title": "A2", "description": "d"},
        {"id": "e", "packId": "special_spring", "cycleId": null, "week": 1, "themeId": 4, "tokenSetId": "s", "title": "E", "description": null}])");
    testsupport::LogCapture log;
    ASSERT_TRUE(SpecialEventRepository::Load());
    const auto events = SpecialEventRepository::GetAll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->id, "a");
    EXPECT_EQ(events[1]->id, "e");
    EXPECT_FALSE(events[1]->cycleId.has_value());
    EXPECT_FALSE(events[1]->themeId.has_value());
    EXPECT_EQ(log.Count(LogLevel::Error, "the event is left out"), 4);

    // Valid JSON of the wrong shape fails the load and also empties the list, so a and e from the
    // load before do not linger.
    WriteRemote("specialEvents/specialEvents.json", R"({"not": "a list"})");
    EXPECT_FALSE(SpecialEventRepository::Load());
    EXPECT_TRUE(SpecialEventRepository::GetAll().empty());
}

TEST_F(SpecialEventsTest, DailyPuzzleOfADate) {
    PackRepository::LoadAsync();
    struct Case {
        year_month_day date;
        // Holds the month but no year, so March 2024 and March 2031 share one pack.
        const char* packId;
        bool found;
        // -1 when no loaded pack has the id.
        int packIndex;
        // Day of the month minus one. It is filled in even when the pack is missing, as the April
        // and December rows show.
        int puzzleIndex;
    };
    const Case cases[] = {
        {2024y / March / 5, "daily_01_03", true, 3, 4},
        {2031y / March / 31, "daily_01_03", true, 3, 30},
        {2024y / March / 1, "daily_01_03", true, 3, 0},
        {2024y / April / 5, "daily_01_04", false, -1, 4},  // no pack for April: no puzzle, no crash
        {2024y / December / 25, "daily_01_12", false, -1, 24},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DailyPuzzleRepository::GetPackId(local_days{c.date}), c.packId);
        // Both start at 0, a value the rows without a pack do not expect, so those rows prove that
        // the call writes its outputs even when it returns false.
        int packIndex = 0, puzzleIndex = 0;
        EXPECT_EQ(DailyPuzzleRepository::GetDailyPuzzleEntry(local_days{c.date}, packIndex, puzzleIndex), c.found)
            << Show(c.date);
        EXPECT_EQ(packIndex, c.packIndex) << Show(c.date);
        EXPECT_EQ(puzzleIndex, c.puzzleIndex) << Show(c.date);
    }
    // Completed days are stored as whole days since the epoch. The query at 15:00 on the same date
    // has to drop the time of day to match.
    player->dailyComplete.insert(sys_days{2024y / March / 5}.time_since_epoch().count());
    EXPECT_TRUE(DailyPuzzleRepository::GetDailyComplete(local_days{2024y / March / 5} + 15h));
    EXPECT_FALSE(DailyPuzzleRepository::GetDailyComplete(local_days{2024y / March / 6}));
}

TEST_F(SpecialEventsTest, DailyPackShorterThanTheMonthHasNoPuzzleForTheLastDays) {
    WriteEmbedded("manifests/manifest_test.json",
                  R"({"packs": [{"id": "daily_01_02", "totalPuzzles": 28, "name": "February"}]})");
    PackRepository::LoadAsync();
    int packIndex = 0, puzzleIndex = 0;
    // With 28 puzzles the valid indexes are 0 to 27. February 28 gives 27, the last one; February
    // 29 gives 28 and is refused.
    EXPECT_TRUE(DailyPuzzleRepository::GetDailyPuzzleEntry(local_days{2023y / February / 28}, packIndex, puzzleIndex));
    EXPECT_FALSE(DailyPuzzleRepository::GetDailyPuzzleEntry(local_days{2024y / February / 29}, packIndex, puzzleIndex));
    // The pack itself was found, so packIndex is 0 although the call returned false. The return
    // value, and not packIndex, tells whether there is a puzzle.
    EXPECT_EQ(packIndex, 0);
    EXPECT_EQ(puzzleIndex, 28);
}

TEST_F(SpecialEventsTest, ChapterTitlePictures) {
    // Chapter numbers are padded to two digits, and this path has no extension; the full path from
    // Get ends in ".png".
    EXPECT_EQ(ChapterTitleRepository::GetResourcePath(5), "ChapterTitles/fancyText_CHAPTER_05");
    EXPECT_EQ(ChapterTitleRepository::GetResourcePath(12), "ChapterTitles/fancyText_CHAPTER_12");
    // Get answers with a path when the picture exists on disk, so chapter 3 needs a file, and
    // chapter 4, which has none, gives no value.
    testsupport::WriteFile(platform::Storage::ResourcesPath() / "ChapterTitles/fancyText_CHAPTER_03.png", "png");
    EXPECT_EQ(ChapterTitleRepository::Get(3),
              platform::Storage::ResourcesPath() / "ChapterTitles/fancyText_CHAPTER_03.png");
    EXPECT_FALSE(ChapterTitleRepository::Get(4).has_value());
}

}  // namespace
