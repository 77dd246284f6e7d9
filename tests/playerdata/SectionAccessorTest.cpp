// What the sections answer and write through their accessors.

#include <climits>

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "support/TestSupport.h"

using namespace zelto;

using namespace savetest;
using engine::LogLevel;

namespace {

// Exercises the getters and setters of the save sections against an in-memory storage and a
// stopped clock. Tests either load an empty store or seed one section with JSON, call the
// accessors, and then compare the answers and the stored JSON. The storage also lists the key of
// each save, which lets tests prove that a call saved once or not at all. Stored entries carry the
// save time under "__ts", so the expected JSON depends on where the clock stands.
class SectionAccess : public StoreFixture {};

TEST_F(SectionAccess, FreshSectionsAnswerNeutralValues) {
    store.LoadAll(true);
    EXPECT_EQ(store.progress.GetChapterIndex() + store.progress.GetPuzzleIndex() + store.progress.GetPhraseIndex(), 0);
    EXPECT_FALSE(store.progress.GetThrottleChapterIndex());
    EXPECT_FALSE(store.progress.GetThrottleStartTimestamp());
    EXPECT_EQ(store.currency.GetCoinBalance(), 0);
    EXPECT_EQ(store.currency.GetBonusCoinsCollectedCount(), 0);
    EXPECT_EQ(store.purchases.GetAdFreeTimestamp(), 0.0);
    EXPECT_EQ(store.purchases.GetPurchasedChapterCount(), 0);
    EXPECT_FALSE(store.purchases.HasAdFreeDaysRemaining());
    EXPECT_EQ(store.dailyPuzzles.GetCompleteMask(2024, 3), 0u);
    EXPECT_FALSE(store.dailyPuzzles.GetLastDailyPuzzleViewed());
    EXPECT_FALSE(store.dailyPuzzles.GetLastDailyPuzzlePhraseIndex());
    EXPECT_EQ(store.specialEvents.GetSpecialEventProgress("special_1"), 0);
    EXPECT_EQ(store.tokenUnlocks.GetTokenUnlockMask("set"), 0u);
    EXPECT_FALSE(store.hints.HasCompletedHintTutorial(HintType::Powerup));
    EXPECT_EQ(store.news.GetLastReadNewsVersion(), 0);
    EXPECT_FALSE(store.news.GetNewsLastReadDate());
    // The first launch date has no empty state: a missing value reads as tick 0, while the
    // optional getters above answer nothing.
    EXPECT_EQ(store.timers.GetFirstLaunchDate(), Date(0));
    // Here the caller supplies the fallback, and it comes back unchanged when no date is stored.
    EXPECT_EQ(store.timers.GetLastFreeCoinCollectionDate(Date(777)), Date(777));
    // Reading a missing value must not create it, so none of the getters above may have saved
    // anything.
    EXPECT_TRUE(storage.writes.empty());
}

TEST_F(SectionAccess, SettersWriteTheirKeys) {
    store.LoadAll(true);
    // Masks are stored per month under keys without zero padding: "2024_3" for completed puzzles,
    // and "b2024_12" with a leading b for purchased ones.
    store.dailyPuzzles.SetCompleteMask(2024, 3, 5);
    store.dailyPuzzles.SetPurchaseMask(2024, 12, 2);
    store.dailyPuzzles.SetLastDailyPuzzleViewed(Date(638456256000000000));
    store.dailyPuzzles.SetLastDailyPhraseIndex(2);
    // March has a completion mask only, so its purchase mask must stay zero.
    EXPECT_EQ(store.dailyPuzzles.GetPurchaseMask(2024, 3), 0u);
    EXPECT_TRUE(SameContent(storage.data["DAILYPUZZLES"],
                            J(R"({"2024_3":5,"b2024_12":2,"ldp":638456256000000000,"ldpi":2,"__ts":1700000000.0})")));

    store.hints.SetHintUsed(HintType::Clue);
    store.hints.SetHintUsed(HintType::Clue);
    store.hints.SetHintUsed(HintType::Powerup);
    // This value must be counted nowhere. The whole entry is compared below, so a raised counter
    // or a stray key would fail the test.
    store.hints.SetHintUsed(static_cast<HintType>(7));
    store.hints.SetHintTutorialShown(HintType::Powerup);
    EXPECT_EQ(store.hints.GetHintsUsed(HintType::Clue), 2);
    EXPECT_TRUE(store.hints.HasCompletedHintTutorial(HintType::Powerup));
    EXPECT_FALSE(store.hints.HasCompletedHintTutorial(HintType::Clue));
    EXPECT_TRUE(SameContent(storage.data["HINTS"], J(R"({"hu":2,"pu":1,"htp":1,"__ts":1700000000.0})")));

    // The version is part of the key, so each version has an update date of its own.
    store.timers.SetUpdateDate("1.4.2", Date(99));
    EXPECT_EQ(storage.data["TIMERS"]["uv_1.4.2"], 99);
    store.news.SetNewsLastReadDate(Date(638456256000000000));
    EXPECT_EQ(store.news.GetNewsLastReadDate(), Date(638456256000000000));
}

TEST_F(SectionAccess, ProgressTripleAndTimeLockAreOneSaveEach) {
    store.LoadAll(true);
    store.progress.SetClassicProgress(3, 4, 1);
    // The three numbers go out in one write, so storage never holds a new chapter beside an old
    // puzzle or phrase.
    EXPECT_EQ(storage.writes.size(), 1u);
    EXPECT_TRUE(SameContent(storage.data["PROGRESS"], J(R"({"ci":3,"pzi":4,"phi":1,"__ts":1700000000.0})")));
    SetNow(1700000123.5);
    // Setting the chapter index also stamps the start time from the clock, and both travel in a
    // single save.
    store.progress.SetThrottleChapterIndex(3);
    EXPECT_EQ(storage.writes.size(), 2u);
    EXPECT_EQ(store.progress.GetThrottleChapterIndex(), 3);
    EXPECT_EQ(store.progress.GetThrottleStartTimestamp(), 1700000123.5);
    // Save times follow the game clock, administration offset included.
    GameTime::AddOffset(std::chrono::days{1});
    store.progress.SetThrottleChapterIndex(4);
    // The date is reset before the checks, so the extra 86400 seconds can only come from the
    // values stored earlier.
    GameTime::ResetDate();
    EXPECT_EQ(store.progress.GetThrottleStartTimestamp(), 1700000123.5 + 86400);
    EXPECT_EQ(storage.data["PROGRESS"]["__ts"], 1700000123.5 + 86400);
}

TEST_F(SectionAccess, CountersSaturateAndBalancesMayGoNegative) {
    Seed("CURRENCY", R"({"coe":2147483600,"cos":10})");
    // 2147483600 + 100 would pass INT_MAX (2147483647), so the counter stops there and does not
    // wrap to a negative number.
    store.currency.EarnCoins(100);
    EXPECT_EQ(store.currency.GetCoinEarn(), INT_MAX);
    // No clues were earned, so spending three leaves -3; balances are not held at zero.
    store.currency.SpendClue(3);
    EXPECT_EQ(store.currency.GetClueBalance(), -3);

    // The balance is earned minus spent. Here that is -4294967295, far below the int range, so it
    // is clamped to INT_MIN.
    Seed("CURRENCY", R"({"coe":-2147483648,"cos":2147483647})");
    EXPECT_EQ(store.currency.GetCoinBalance(), INT_MIN);

    Seed("HINTS", R"({"hu":2147483647})");
    store.hints.SetClueUsed();
    EXPECT_EQ(store.hints.GetCluesUsed(), INT_MAX);
}

TEST_F(SectionAccess, UnreadableValuesAnswerNeutralLogAndAreNotOverwritten) {
    const struct {
        const char* section;
        const char* json;
        LogLevel level;
    } cases[] = {
        {"CURRENCY", R"({"coe":3000000000})", LogLevel::Error},
        {"TOKENUNLOCKS", R"({"set":-4})", LogLevel::Info},
        {"NEWS", R"({"lrv":"seven"})", LogLevel::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // Capture starts before seeding, so messages logged while loading count as well as those
        // from the getter.
        testsupport::LogCapture log;
        Seed(c.section, c.json);
        // Forget any save made while seeding, so that the check below sees only what the accessors
        // do.
        storage.writes.clear();
        // Zero is the expected neutral answer, so the start value has to be something else.
        int answer = -1;
        if (std::string(c.section) == "CURRENCY") {
            answer = store.currency.GetCoinEarn();
            // Adding to an unreadable counter must not save: treating it as zero would replace the
            // stored 3000000000 with 5.
            store.currency.EarnCoins(5);
        } else if (std::string(c.section) == "TOKENUNLOCKS") {
            answer = static_cast<int>(store.tokenUnlocks.GetTokenUnlockMask("set"));
        } else {
            answer = store.news.GetLastReadNewsVersion();
        }
        EXPECT_EQ(answer, 0);
        EXPECT_GE(log.Count(c.level, c.section), 1);
        EXPECT_TRUE(storage.writes.empty());
        EXPECT_TRUE(SameContent(storage.data[c.section], J(c.json)));
    }
}

TEST_F(SectionAccess, AdFreeTime) {
    const struct {
        double aftFromNow;
        int days;
        // Days are rounded up, so one second left counts as 1 day and 86401 seconds as 2. A time
        // equal to now has already run out, and a huge one is clamped to INT_MAX.
        bool remaining;
    } left[] = {{1, 1, true},  {86400, 1, true}, {86401, 2, true},
                {0, 0, false}, {-5, 0, false},   {1e300, INT_MAX, true}};
    for (const auto& c : left) {
        SCOPED_TRACE(c.aftFromNow);
        Seed("PURCHASES", Dict{{"aft", now + c.aftFromNow}}.dump());
        EXPECT_EQ(store.purchases.GetAdFreeDays(), c.days);
        EXPECT_EQ(store.purchases.HasAdFreeDaysRemaining(), c.remaining);
    }
    // Time that ran out two hours ago is not deducted: the new day counts from now.
    Seed("PURCHASES", Dict{{"aft", now - 7200}}.dump());
    store.purchases.AddAdFreeDays(1);
    EXPECT_EQ(store.purchases.GetAdFreeTimestamp(), now + 86400);
    // Time still running is extended: two hours plus one day end at now + 93600.
    Seed("PURCHASES", Dict{{"aft", now + 7200}}.dump());
    store.purchases.AddAdFreeDays(1);
    EXPECT_EQ(store.purchases.GetAdFreeTimestamp(), now + 7200 + 86400);
}

TEST_F(SectionAccess, PurchasedChapters) {
    store.LoadAll(true);
    store.purchases.AddPurchasedChapter("classic_11");
    store.purchases.AddPurchasedChapter("classic_11");
    store.purchases.AddPurchasedChapter("classic_12");
    // Three calls but two saves, because adding a chapter already on the list writes nothing.
    EXPECT_EQ(storage.writes.size(), 2u);
    EXPECT_EQ(storage.data["PURCHASES"]["pc"], "classic_11,classic_12");
    EXPECT_EQ(store.purchases.GetPurchasedChapterCount(), 2);
    EXPECT_TRUE(store.purchases.HasPurchasedChapter("classic_12"));
    // Chapter ids are matched with case.
    EXPECT_FALSE(store.purchases.HasPurchasedChapter("Classic_12"));
    // Empty pieces are kept, even after the last comma, so four entries come back.
    EXPECT_EQ(PurchasesDataValue::SplitChapters("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST_F(SectionAccess, LastViewedDailyPuzzleDate) {
    // A negative tick count reads as never viewed, yet the phrase index beside it is still
    // answered.
    Seed("DAILYPUZZLES", R"({"ldp":-5,"ldpi":1})");
    EXPECT_FALSE(store.dailyPuzzles.GetLastDailyPuzzleViewed());
    EXPECT_EQ(store.dailyPuzzles.GetLastDailyPuzzlePhraseIndex(), 1);

    // Two copies that never viewed one merge into the zero date and phrase 0.

    Seed("DAILYPUZZLES", "{}");
    const Dict other = J("{}");
    // The merge itself puts the zero values in place: an unmerged fresh section answers nothing
    // for both getters.
    ASSERT_TRUE(store.MergeIntoSection(store.dailyPuzzles, &other, "Test"));
    EXPECT_EQ(store.dailyPuzzles.GetLastDailyPuzzleViewed(), Date(0));
    EXPECT_EQ(store.dailyPuzzles.GetLastDailyPuzzlePhraseIndex(), 0);
}

}  // namespace
