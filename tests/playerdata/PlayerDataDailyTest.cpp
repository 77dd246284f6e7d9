// Daily puzzles of the player data facade: completion, the streak and its
// repair, days bought with coins, and masks that cannot be read.

#include <initializer_list>

#include <gtest/gtest.h>

#include "PlayerDataTestSupport.h"

using namespace zelto;

using namespace savetest;

namespace {

class PlayerDataDaily : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        Load();
    }
    // Marks `count` days done, from `last` backwards.
    void Done(DateTime last, int count) {
        for (int i = 0; i < count; ++i) data->SetDailyPuzzleComplete(last - std::chrono::days{i});
    }
    std::pair<int, int> Streak(DateTime date) {
        int current = -1, best = -1;
        data->GetDailyPuzzleStreak(date, current, best);
        return {current, best};
    }
};

TEST_F(PlayerDataDaily, CompletingADayCountsOnceAndResetsTheLastPhraseOnce) {
    const DateTime day = Day(2024, 5, 31, 9 * 3600);
    data->SetCurrentDailyPuzzlePhrase(day, 2);
    data->SetDailyPuzzleComplete(day);
    EXPECT_TRUE(data->GetDailyPuzzleComplete(Day(2024, 5, 31)));
    EXPECT_FALSE(data->GetDailyPuzzleComplete(Day(2024, 5, 30)));
    EXPECT_EQ(Store().dailyPuzzles.GetCompleteMask(2024, 5), 1u << 30);  // the 31st is bit 30
    EXPECT_EQ(data->GetDailyPuzzleCompleteCount(), 1);
    EXPECT_TRUE(data->HasCompletedDailyPuzzle());
    EXPECT_EQ(data->GetLastDailyPuzzleSeen(), day);
    EXPECT_EQ(data->GetLastDailyPuzzlePhraseIndex(), 0);
    EXPECT_EQ(SavedFile()["DAILYPUZZLES"]["2024_5"], 1u << 30);

    data->SetCurrentDailyPuzzlePhrase(day, 3);
    data->SetDailyPuzzleComplete(day);
    EXPECT_EQ(data->GetDailyPuzzleCompleteCount(), 1);
    EXPECT_EQ(data->GetLastDailyPuzzlePhraseIndex(), 3);
    data->ResetDailyPuzzlePhraseIndex();
    EXPECT_EQ(data->GetLastDailyPuzzlePhraseIndex(), 0);
}

TEST_F(PlayerDataDaily, TheStreakCountsBackAcrossMonthAndYearEnds) {
    // Today and the three days before it (across the year end), a gap, then
    // seven done days (across the month end).
    const DateTime today = Day(2024, 1, 2, 20 * 3600);
    Done(today, 4);              // 2 Jan back to 30 Dec
    Done(Day(2023, 12, 28), 7);  // 28 Dec back to 22 Dec
    EXPECT_EQ(Streak(today), std::make_pair(4, 7));

    // An undone today keeps the streak that ended yesterday; the earlier gap ends it.
    EXPECT_EQ(Streak(Day(2024, 1, 3)).first, 4);
    EXPECT_EQ(Streak(Day(2023, 12, 29)).first, 7);
    EXPECT_EQ(Streak(Day(2024, 1, 4)).first, 0);
}

TEST_F(PlayerDataDaily, AStreakBrokenYesterdayCanBeRepairedAcrossAMonthEnd) {
    struct Case {
        const char* name;
        std::initializer_list<DateTime> done;
        bool canRepair;
    };
    const DateTime today = Day(2024, 3, 1);
    const Case cases[] = {
        {"the day before yesterday done", {Day(2024, 2, 28), Day(2024, 2, 27)}, true},
        {"the day before yesterday undone", {Day(2024, 2, 27)}, false},
        {"today done", {Day(2024, 3, 1), Day(2024, 2, 28)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(data->Reset(false));
        for (DateTime d : c.done) data->SetDailyPuzzleComplete(d);
        EXPECT_EQ(data->CanRepairDailyStreak(today), c.canRepair);
    }
    // Playing yesterday's puzzle mends it.
    ASSERT_TRUE(data->Reset(false));
    Done(Day(2024, 2, 28), 3);
    data->SetDailyPuzzleComplete(Day(2024, 2, 29));
    EXPECT_EQ(Streak(today).first, 4);
}

TEST_F(PlayerDataDaily, DaysBeforeTheEpochNeverCountAndFarDatesEndAtOnce) {
    data->SetDailyPuzzleComplete(Day(2022, 12, 31));
    data->SetDailyPuzzleComplete(Day(2023, 1, 1));
    data->SetDailyPuzzleComplete(Day(2023, 1, 2));
    EXPECT_EQ(Streak(Day(2023, 1, 2)), std::make_pair(2, 2));
    EXPECT_EQ(Streak(Day(2022, 12, 31)), std::make_pair(0, 0));
    // A clock far in the future or past: no current streak, the best stays.
    EXPECT_EQ(Streak(Day(9999, 12, 31)), std::make_pair(0, 2));
    EXPECT_EQ(Streak(Day(1, 1, 1)), std::make_pair(0, 0));
    EXPECT_FALSE(data->CanRepairDailyStreak(Day(9999, 12, 31)));
}

TEST_F(PlayerDataDaily, ADayBoughtWithCoinsIsItsOwnMask) {
    EXPECT_TRUE(data->SetDailyPuzzlePurchased(Day(2024, 6, 1)));
    EXPECT_TRUE(data->SetDailyPuzzlePurchased(Day(2024, 6, 3)));
    EXPECT_TRUE(data->GetDailyPuzzlePurchased(Day(2024, 6, 1)));
    EXPECT_FALSE(data->GetDailyPuzzlePurchased(Day(2024, 6, 2)));
    EXPECT_FALSE(data->GetDailyPuzzleComplete(Day(2024, 6, 1)));
    EXPECT_EQ(Store().dailyPuzzles.GetPurchaseMask(2024, 6), 0b101u);
}

TEST_F(PlayerDataDaily, AMaskThatCannotBeReadIsNotOverwrittenWithOneBit) {
    // Stored values of another kind (a newer game's form, a damaged copy).
    Dict& daily = *Store().dailyPuzzles.mutableValues();
    daily["2024_7"] = "0x7fff";
    daily["b2024_7"] = -1;
    Dict& tokens = *Store().tokenUnlocks.mutableValues();
    tokens["set_a"] = "all";

    testsupport::LogCapture log;
    data->SetDailyPuzzleComplete(Day(2024, 7, 4));
    EXPECT_FALSE(data->SetDailyPuzzlePurchased(Day(2024, 7, 4)));
    data->SetTokenUnlockMask("set_a", 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "left unchanged"), 3);

    EXPECT_EQ(Store().dailyPuzzles.values()->at("2024_7"), "0x7fff");
    EXPECT_EQ(Store().dailyPuzzles.values()->at("b2024_7"), -1);
    EXPECT_EQ(Store().tokenUnlocks.values()->at("set_a"), "all");
    EXPECT_EQ(data->GetDailyPuzzleCompleteCount(), 0);
    EXPECT_FALSE(data->GetLastDailyPuzzleSeen());

    // A readable mask takes the bit.
    data->SetTokenUnlockMask("set_b", 0b11u);
    EXPECT_EQ(data->GetTokenUnlockMask("set_b"), 0b11u);
}

}  // namespace
