// The daily puzzle landing's streak tier and missing-day handling, the past
// days popup with its prices, and the special event landing's starting
// phrase, skip to end and countdown colours.

#include <gtest/gtest.h>

#include <chrono>

#include "content/SpecialEventData.h"
#include "content/SpecialEventsManager.h"
#include "playerdata/PlayerData.h"
#include "ui/landings/UIDailyPuzzleLanding.h"
#include "ui/landings/UIPopup_PrevDaily.h"
#include "ui/landings/UIPrevDailyPuzzleButton.h"
#include "ui/landings/UISpecialEventLanding.h"
#include "ui/landings/UISpecialEventTimer.h"
#include "ui/levelselect/ListsFixture.h"
#include "ui/popups/PopupParts.h"
#include "ui/store/UIPopup_Store.h"

using namespace zelto;

using namespace zelto::ui;
using namespace std::chrono;

namespace {

DateTime Day(int y, unsigned m, unsigned d) {
    // Noon, well away from midnight on either side.
    return DateTime{local_days{year{y} / month{m} / day{d}}} + hours(12);
}

class Landings : public liststest::ListsTest {
protected:
    // Counts back from the last day: 20 May with a count of 3 marks the 20th, 19th and 18th.
    void CompleteDays(DateTime last, int count) {
        for (int i = 0; i < count; ++i) data->SetDailyPuzzleComplete(last - days(i));
    }
    UIPopup_PrevDaily& PastDays() { return *static_cast<UIPopup_PrevDaily*>(UIGlobal::PrevDaily()); }
    // Index 0 is yesterday and higher ones lie further back. The popup has to be open for the
    // buttons to stand for the current date.
    UIPrevDailyPuzzleButton& DayButton(int i) { return *PastDays().dailyButtons[i].Get(); }
};

TEST_F(Landings, StreakTierIsTheLastConfiguredTierTheStreakReaches) {
    auto config = std::make_unique<AppConfig>();
    // Two tiers ask for 7 days on purpose. The later one in the list wins, so 7 gives C, and 8
    // stays at C because there is no higher tier. 2 is below the first threshold and gives none.
    config->dailyPuzzleStreakTiers = {{"A", 3}, {"B", 7}, {"C", 7}};
    config->dailyPuzzleBrokenTier = "Broken";
    AppConfig::Set(std::move(config));
    const DateTime today = Day(2024, 5, 20);
    struct Case {
        int streak;
        std::optional<std::string> tier;
    };
    for (const Case& c : {Case{7, "C"}, Case{3, "A"}, Case{8, "C"}, Case{2, std::nullopt}}) {
        // Cleared for each case, or the days of the case before would lengthen the streak.
        data->Reset(true);
        CompleteDays(today, c.streak);
        EXPECT_EQ(UIDailyPuzzleLanding::GetStreakTier(today), c.tier) << c.streak;
    }
    // No streak today or yesterday, but the day before yesterday done: the
    // broken tier, and the button repairs the streak.
    data->Reset(true);
    data->SetDailyPuzzleComplete(today - days(2));
    EXPECT_EQ(UIDailyPuzzleLanding::GetStreakTier(today), "Broken");
    data->Reset(true);
    // With no completed day at all there is no streak to break, so the broken tier is not given
    // either.
    EXPECT_EQ(UIDailyPuzzleLanding::GetStreakTier(today), std::nullopt);
}

TEST_F(Landings, PastDaysCountBackFromYesterdayWithTheirPrices) {
    // 28 puzzles, one for each day of the month, so 28 February is the last, with index 27.
    UsePacks({{"daily_01_02", 28}});
    // 1 March, so that yesterday lies in the month before. The seven buttons run from 28 down to
    // 22 February.
    GameTime::SetDate(Day(2023, 3, 1));
    data->SetDailyPuzzleComplete(Day(2023, 2, 27));
    data->SetDailyPuzzlePurchased(Day(2023, 2, 26));
    PastDays().OpenPopup();
    engine.Step(kStep);
    ASSERT_EQ(PastDays().dailyButtons.size(), 7u);
    EXPECT_EQ(DayButton(0).dateText.Get()->text(), "Feb 28");
    EXPECT_EQ(DayButton(6).dateText.Get()->text(), "Feb 22");
    EXPECT_EQ(DayButton(0).unlockPrice.Get()->text(), "150");
    struct Case {
        int button;
        bool price, tick;
    };
    // Button 0 is neither bought nor done and shows its price. Button 1, the 27th, is done and
    // shows the tick. Button 2, the 26th, is bought but not done and shows neither.
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        EXPECT_EQ(DayButton(c.button).rootPrice.Get()->activeSelf(), c.price) << c.button;
        EXPECT_EQ(DayButton(c.button).rootTick.Get()->activeSelf(), c.tick) << c.button;
    }

    // A bought day loads without a cost and is not marked bought again.
    SetCoins(500);
    DayButton(2).OnClick();
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(data->GetCoinBalance(), 500);
    // Asserted, because the next check reads the current level, which has to exist.
    ASSERT_TRUE(LevelContext::hasGameModel());
    EXPECT_FALSE(LevelContext::current().wasPurchased);
}

// Tries both sides of the price: 149 coins are refused, 150 are just enough. Opening the dialog
// costs nothing. Only confirming takes the coins, records the day as bought, closes the popup and
// loads the level.
TEST_F(Landings, APastDayCostsItsPriceOnlyWhenTheCoinsCoverIt) {
    UsePacks({{"daily_01_02", 28}});
    GameTime::SetDate(Day(2023, 3, 1));
    PastDays().OpenPopup();
    engine.Step(kStep);

    // One coin short. The click plays a sound and explains itself in the dialog, which has to be
    // cancelled before the next click.
    SetCoins(149);
    DayButton(0).OnClick();
    EXPECT_EQ(Count(sounds, SoundscapeEvents::Herring), 1);
    EXPECT_EQ(DialogMessage(), "Not enough coins.");
    Dialog().OnClick_Cancel();
    EXPECT_EQ(data->GetCoinBalance(), 149);
    EXPECT_FALSE(LevelContext::hasGameModel());

    SetCoins(150);
    DayButton(0).OnClick();
    EXPECT_EQ(DialogMessage(), "Spend 150 coins to unlock this puzzle?");
    // Backing out leaves the balance alone, and the day can be asked for again with the next
    // click.
    Dialog().OnClick_Cancel();
    EXPECT_EQ(data->GetCoinBalance(), 150);
    DayButton(0).OnClick();
    Dialog().OnClick_Confirm();
    EXPECT_EQ(data->GetCoinBalance(), 0);
    EXPECT_TRUE(data->GetDailyPuzzlePurchased(Day(2023, 2, 28)));
    EXPECT_EQ(Count(sounds, SoundscapeEvents::PurchaseComplete), 1);
    EXPECT_FALSE(Tarnwick::ZeltoCore::UIScreenController::isPopupOpen(&PastDays()));
    ASSERT_TRUE(LevelContext::hasGameModel());
    // True only for the start that paid. A day that was bought earlier loads with false.
    EXPECT_TRUE(LevelContext::current().wasPurchased);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 27);
}

TEST_F(Landings, ADayWithoutAPackHasNoPriceAndCostsNothing) {
    // March is not in the manifest, February's pack file is missing.
    UsePacks({{"daily_01_02", 28}}, {"daily_01_02"});
    GameTime::SetDate(Day(2023, 3, 2));
    SetCoins(500);
    PastDays().OpenPopup();
    engine.Step(kStep);
    // Today is 2 March, so button 0 is 1 March and button 1 is 28 February: one day without a pack
    // entry, one whose file is gone. Both have to look and act the same.
    for (int i : {0, 1}) {
        UIPrevDailyPuzzleButton& b = DayButton(i);
        EXPECT_FALSE(b.hasPuzzle) << i;
        EXPECT_FALSE(b.rootPrice.Get()->activeSelf()) << i;
        EXPECT_TRUE(b.rootMissing.Get()->activeSelf()) << i;
        // The 500 coins would cover the price, so it is the lack of a puzzle that stops the
        // purchase, before any question is asked.
        b.OnClick();
        EXPECT_FALSE(DialogOpen());
    }
    EXPECT_EQ(data->GetCoinBalance(), 500);
    EXPECT_FALSE(data->GetDailyPuzzlePurchased(Day(2023, 3, 1)));
    EXPECT_FALSE(LevelContext::hasGameModel());

    // The landing of such a day shows no clue and cannot start it.
    UIDailyPuzzleLanding* landing = UIDailyPuzzleLanding::Build(nullptr, ListStyle::Light());
    landing->Show(Day(2023, 3, 1));
    EXPECT_EQ(landing->clueText.Get()->text(), "");
    EXPECT_TRUE(landing->noPuzzleRoot.Get()->activeSelf());
    // Play must not begin the exit here, or the landing would leave with no level to go to.
    landing->OnClick_Play();
    EXPECT_FALSE(LevelContext::hasGameModel());
    EXPECT_FALSE(landing->isExiting);
}

TEST_F(Landings, TheDailyLandingShowsTheDayAndPlayStartsIt) {
    UsePacks({{"daily_01_02", 28}});
    // The day before the one shown, so a mix-up of the two dates would show the completed mark.
    data->SetDailyPuzzleComplete(Day(2023, 2, 4));
    UIDailyPuzzleLanding* landing = UIDailyPuzzleLanding::Build(nullptr, ListStyle::Light());
    landing->Show(Day(2023, 2, 5));
    // 5 February has index 4 in its pack, the day of the month less one.
    EXPECT_EQ(landing->clueText.Get()->text(), "Clue 4");
    EXPECT_FALSE(landing->completedRoot.Get()->activeSelf());
    EXPECT_TRUE(landing->isOpen());
    // The play recent button comes up some time after the landing opens, hence the wait of up to
    // two seconds.
    ASSERT_TRUE(engine.RunUntil([&] { return landing->playRecentRoot.Get()->activeSelf(); }, 2.0f, kStep));
    EXPECT_EQ(landing->playRecentLabel.Get()->GetText(), "Play recent");
    landing->OnClick_Play();
    // The landing counts as closed as soon as play is clicked, but its object stays active until
    // the exit has ended, which the last line waits for. Clicks that arrive in between have to be
    // ignored.
    EXPECT_TRUE(landing->isExiting);
    EXPECT_FALSE(landing->isOpen());
    // Play recent after play does nothing.
    landing->OnClick_PlayRecent();
    EXPECT_FALSE(Tarnwick::ZeltoCore::UIScreenController::isPopupOpen(&PastDays()));
    ASSERT_TRUE(LevelContext::hasGameModel());
    EXPECT_EQ(LevelContext::current().dailyPuzzleDate, Day(2023, 2, 5));
    EXPECT_EQ(GameContext::current().navigationContext, NavigationContext::DailyPuzzle);
    ASSERT_TRUE(engine.RunUntil([&] { return !landing->gameObject()->activeSelf(); }, 2.0f, kStep));
}

TEST(SpecialEventLanding, StartingPhrase) {
    struct Case {
        bool complete;
        int progress;
        std::optional<int> levelPhrase;
        // The phrase being played if the current level belongs to this event, otherwise empty.
        int count;
        // Number of phrases in the pack, -1 when it is not loaded.
        bool skipToLast;
        int phrase;
    };
    const Case cases[] = {
        {false, 2, std::nullopt, 5, false, 2},  // an incomplete event resumes at its progress
        {false, 2, 4, 5, false, 2},             // whatever the current level
        {true, 5, 3, 5, false, 3},              // complete, its pack in play: the phrase last played
        {true, 5, std::nullopt, 5, false, 0},   // complete, another level: from the start
        {false, 1, std::nullopt, 5, true, 4},   // the debug switch: the last phrase
        {false, 7, std::nullopt, 5, false, 0},  // beyond the count
        {false, 0, std::nullopt, -1, true, 0},  // the pack is not loaded
    };
    // Needs no fixture, as the choice depends on the arguments alone. Skipping to the last phrase
    // gives count - 1, so 5 gives 4, but with a count of -1 that would be -2, and the result has
    // to be 0 instead.
    for (const Case& c : cases) {
        EXPECT_EQ(UISpecialEventLanding::StartingPhrase(c.complete, c.progress, c.levelPhrase, c.count, c.skipToLast),
                  c.phrase)
            << c.complete << " " << c.progress << " " << c.count;
    }
}

TEST_F(Landings, SkipToEndOnAnEventWhosePackIsNotLoadedStartsAtPhraseZero) {
    UISpecialEventLanding* landing = UISpecialEventLanding::Build(nullptr, ListStyle::Light());
    SpecialEventsManager::SpecialEventContext context;
    context.data = std::make_shared<SpecialEventData>();
    context.data->id = "lost";
    // No such pack is set up here, so the number of phrases is unknown when the skip is clicked.
    context.data->packId = "special_missing";
    context.startDate = GameTime::Today();
    context.endDate = context.startDate + days(7);
    landing->Show(context);
    landing->OnClick_SkipToEnd();
    EXPECT_EQ(landing->currentPhraseIndex, 0);
    // The skip must not leave any progress behind for an event that could not be started.
    EXPECT_EQ(SpecialEventsManager::GetPhraseProgress(*context.data), 0);
    EXPECT_FALSE(LevelContext::hasGameModel());

    // Without an event the landing shows its empty frame and no play.
    landing->Show(std::nullopt);
    EXPECT_TRUE(landing->noEventRoot.Get()->activeSelf());
    EXPECT_FALSE(landing->playNextButton.Get()->activeSelf());
}

TEST_F(Landings, TheEventCountdownTurnsToItsSoonColoursBelowOneDay) {
    UISpecialEventLanding* landing = UISpecialEventLanding::Build(nullptr, ListStyle::Light());
    UISpecialEventTimer* timer = landing->activeTimer.Get();
    SpecialEventsManager::SpecialEventContext context;
    const DateTime now = Day(2024, 5, 20);
    // The limit is exclusive: exactly one day left does not count as soon.
    EXPECT_TRUE(UISpecialEventTimer::IsEndingSoon(now + hours(23), now));
    EXPECT_FALSE(UISpecialEventTimer::IsEndingSoon(now + days(1), now));
    // 25 hours and not 24, because the timer reads the time again later, and a deadline of exactly
    // one day could have slipped below the limit by then. The same timer is used for both, so the
    // second round also checks that the colours turn back.
    for (const auto& [left, soon] : {std::pair{hours(23), true}, std::pair{hours(25), false}}) {
        context.endDate = GameTime::Now() + left;
        timer->Show(context);
        EXPECT_EQ(timer->IsEndingSoon(), soon);
        EXPECT_EQ(timer->timerBackground.Get()->color(),
                  PopupParts::ToColor(soon ? timer->remainingSoonBG : timer->remainingBG));
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix. The digits after it depend on the time of the run and are left out.
        EXPECT_EQ(timer->timerText.Get()->text().rfind("Ends in: ", 0), 0u) << timer->timerText.Get()->text();
    }
}

}  // namespace
