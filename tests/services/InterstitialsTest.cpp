/*
 * Checks when an interstitial ad may play after a puzzle, and that the player's continuation runs
 * once however the ad ends. The gate, DisplayAdvertIfRequired, either skips and continues at once
 * or counts an opportunity, which may open the ad-free offer before the ad plays. The mediation
 * fake reports nothing by itself: a test raises its closed or failed event and runs the engine to
 * let the routine go on. Level results, debug switches, ad-free days and the last play date are
 * shared state, so tests set or restore them before each step that depends on them.
 */
#include <functional>
#include <string>

#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/model/ZLXPuzzleModel.h"
#include "services/AdsFixture.h"
#include "services/sharing/StoreRating.h"
#include "ui/popups/UIPopup_PlaceholderAd.h"
#include "ui/store/UIPopup_RemoveAds.h"

using namespace zelto;

namespace {

using adstest::AdsTest;
using Context = IAdverts::PuzzleContext;

// The current level has solved a phrase of pack `packIndex`.
void SolvedIn(int packIndex) {
    ZLXPhraseResult result;
    result.packIndex = packIndex;
    LevelContext::current().result = result;
}

// The current level's puzzle has one phrase with `tags`.
void PuzzleWithTags(std::vector<std::string> tags) {
    // The tagged phrase goes second, behind one without tags, so a check that read only the first
    // phrase would miss the tag.
    LevelContext& level = LevelContext::current();
    level.gameModel = std::make_unique<ZLXGameModel>();
    level.gameModel->puzzleModel = std::make_unique<ZLXPuzzleModel>();
    level.gameModel->puzzleModel->phrases.push_back(std::make_unique<ZLXPhraseModel>());
    auto second = std::make_unique<ZLXPhraseModel>();
    second->tags = std::move(tags);
    level.gameModel->puzzleModel->phrases.push_back(std::move(second));
}

class InterstitialGate : public AdsTest {
protected:
    // Passes the gate after a classic puzzle of chapter 1; answers how often Next ran.
    int PassAfterPuzzle(ZLXGameMode mode = ZLXGameMode::Classic, const std::string& packId = "",
                        bool wasPurchased = false) {
        // The counter is a local captured by reference and is read as soon as the gate returns.
        // The helper therefore suits only skips, where the continuation runs inside the call; a
        // started ad would call it after the local is gone.
        int next = 0;
        interstitials->DisplayAdvertIfRequired(
            mode, packId, Context::AfterPuzzle, [&next] { ++next; }, wasPurchased);
        return next;
    }
};

TEST_F(InterstitialGate, SkipsGoOnAtOnceWithoutCounting) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        ZLXGameMode mode = ZLXGameMode::Classic;
        std::string packId;
        bool wasPurchased = false;
    };
    const Case cases[] = {
        {"first chapter", [] { SolvedIn(0); }},
        {"first daily ever", [] {}, ZLXGameMode::Daily},
        {"chapter bought with coins", [this] { data->AddPurchasedChapter("classic_2"); }, ZLXGameMode::Classic,
         "classic_2"},
        {"daily bought with coins", [] {}, ZLXGameMode::Classic, "", true},
        {"review puzzle",
         [] {
             PuzzleWithTags({"SHAREABLE", "RATING"});
         }},
        {"nothing loaded", [this] { mediation->interstitialReady = false; }},
        {"switched off", [] { DebugFlags::ADVERTS_INTERSTITIALS_DISSABLED = true; }},
        // Last: the ad-free days stay.
        {"vip", [this] { data->AddAdFreeDays(1, true); }},
    };
    // With pacing out of the way, a skip below has to come from the rule its case arranges.
    LetPacingPass();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelContext::Reset();
        // Pack 1 passes the first-chapter rule. It is set before arrange() so that a case can
        // override it, as the first one does with pack 0.
        SolvedIn(1);
        c.arrange();
        // A skip has three marks: the continuation ran during the call, no opportunity was
        // counted, and the busy indicator stayed closed. Counting a skip would shift the schedule
        // of the ad-free offer.
        EXPECT_EQ(PassAfterPuzzle(c.mode, c.packId, c.wasPurchased), 1);
        EXPECT_EQ(interstitials->sessionAdCount(), 0);
        EXPECT_FALSE(BusyOpen());
        // The switch and the ready flag go back to normal here, so one case cannot cause the skip
        // of the next.
        DebugFlags::ADVERTS_INTERSTITIALS_DISSABLED = false;
        mediation->interstitialReady = true;
    }
    // Before a puzzle nothing ever shows, whatever else holds.
    int next = 0;
    interstitials->DisplayAdvertIfRequired(
        ZLXGameMode::Classic, "", Context::BeforePuzzle, [&] { ++next; }, false);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(interstitials->sessionAdCount(), 0);
}

TEST_F(InterstitialGate, PacingAndDailyCountDecideAfterAPuzzle) {
    SolvedIn(1);
    // Fresh install: the first ad of a session waits its minimum time.
    EXPECT_FALSE(interstitials->ShouldShowAfter(ZLXGameMode::Classic));
    LetPacingPass();
    EXPECT_TRUE(interstitials->ShouldShowAfter(ZLXGameMode::Classic));
    EXPECT_TRUE(interstitials->ShouldShowAfter(ZLXGameMode::SpecialEvent));
    // A daily puzzle finished today is still the player's first, so no ad follows. The completion
    // dated yesterday makes it the second and lifts the rule.
    data->SetDailyPuzzleComplete(GameTime::Today());
    EXPECT_FALSE(interstitials->ShouldShowAfter(ZLXGameMode::Daily));
    data->SetDailyPuzzleComplete(GameTime::Today() - std::chrono::days(1));
    EXPECT_TRUE(interstitials->ShouldShowAfter(ZLXGameMode::Daily));
    // An ad just played: the next waits its interval.
    data->appTimers()->SetLastInterstitialPlayDate(GameTime::Now());
    EXPECT_FALSE(interstitials->ShouldShowAfter(ZLXGameMode::Classic));
}

TEST_F(InterstitialGate, ShouldShowAfterTakesItsRulesInOrder) {
    // Test mode answers before the chapter and pacing rules, but after the
    // switch and the review.
    DebugFlags::ADVERTS_TEST_MODE_ENABLED = true;
    // Test mode is a stored copy of the flag, so setting the flag has no effect until it is taken
    // again.
    Adverts::RetakeTestMode();
    // Pack 0 and a fresh install would each forbid the ad outside test mode.
    SolvedIn(0);
    EXPECT_TRUE(interstitials->ShouldShowAfter(ZLXGameMode::Classic));
    // Test mode does not replace a loaded ad: with none ready the answer is still no.
    mediation->interstitialReady = false;
    EXPECT_FALSE(interstitials->ShouldShowAfter(ZLXGameMode::Classic));
    mediation->interstitialReady = true;
    PuzzleWithTags({"RATING"});
    EXPECT_TRUE(StoreRating::ShouldRequestReview());
    EXPECT_FALSE(interstitials->ShouldShowAfter(ZLXGameMode::Classic));
    // Clears the review tag, so that the next refusal can come only from the switch.
    LevelContext::Reset();
    DebugFlags::ADVERTS_INTERSTITIALS_DISSABLED = true;
    EXPECT_FALSE(interstitials->ShouldShowAfter(ZLXGameMode::Classic));
    DebugFlags::ADVERTS_INTERSTITIALS_DISSABLED = false;
    // In test mode a player with ad-free days is counted all the same.
    data->AddAdFreeDays(1, true);
    // The continuation may be null. The count of 1 shows that the gate went past the ad-free days,
    // which stop it in the skip test.
    interstitials->DisplayAdvertIfRequired(ZLXGameMode::Classic, "", Context::AfterPuzzle, nullptr, false);
    EXPECT_EQ(interstitials->sessionAdCount(), 1);
    // The switch was taken at the start: changing it later changes nothing.
    DebugFlags::ADVERTS_TEST_MODE_ENABLED = false;
    EXPECT_TRUE(Adverts::TestMode());
}

TEST(StoreRatingTags, OnlyAReviewTagAsksForAReview) {
    // Without a game model there are no tags to read, and the answer is no.
    LevelContext::Reset();
    EXPECT_FALSE(StoreRating::ShouldRequestReview());
    PuzzleWithTags({"SHAREABLE"});
    EXPECT_FALSE(StoreRating::ShouldRequestReview());
    PuzzleWithTags({"SHAREABLE", "RATING"});
    EXPECT_TRUE(StoreRating::ShouldRequestReview());
    // The level context outlives the test, so the tagged puzzle is removed for whatever runs next.
    LevelContext::Reset();
}

TEST(InterstitialOffer, ScheduleFollowsFirstAndStep) {
    // Offers start at `first` and repeat every `step` opportunities: 3 and 4 give 3, 7 and 11. A
    // step of 0 offers once only, and the step of -1 offers at each opportunity from `first` on.
    struct Case {
        int first, step;
        std::vector<int> offers;  // among opportunities 1 to 12
    };
    const Case cases[] = {
        {1, 5, {1, 6, 11}}, {1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {1, 0, {1}},        {2, -1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {3, 4, {3, 7, 11}},
    };
    for (const Case& c : cases) {
        std::vector<int> offers;
        for (int n = 1; n <= 12; ++n)
            if (Interstitials::IsOfferDue(n, c.first, c.step)) offers.push_back(n);
        EXPECT_EQ(offers, c.offers) << "first " << c.first << " step " << c.step;
    }
}

class InterstitialOfferFlow : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        offer = zelto::ui::UIGlobal::RemoveAds();
        ASSERT_NE(offer, nullptr);
        SolvedIn(1);
    }
    zelto::ui::UIPopup_RemoveAds* offer = nullptr;
};

TEST_F(InterstitialOfferFlow, FirstOpportunityOffersThenTheAdPlaysWhenClosed) {
    LetPacingPass();
    int next = 0;
    interstitials->DisplayAdvertIfRequired(
        ZLXGameMode::Classic, "", Context::AfterPuzzle, [&] { ++next; }, false);
    // The offer opens inside the call and the opportunity is counted at once, before any ad has
    // played.
    EXPECT_TRUE(offer->isOpen());
    EXPECT_EQ(interstitials->sessionAdCount(), 1);
    // The ad waits for as long as the offer is open; the busy indicator appears only after it
    // closes.
    engine.RunFor(0.5f);
    EXPECT_FALSE(BusyOpen());
    offer->Close();
    engine.RunFor(1.5f);
    EXPECT_TRUE(BusyOpen());
    EXPECT_EQ(mediation->interstitialShows, 1);
    // The continuation follows the close by one second, hence the 1.1 seconds of engine time.
    mediation->onInterstitialClosed.Raise();
    engine.RunFor(1.1f);
    EXPECT_EQ(next, 1);
    // Opportunities 2 to 5 play ads without the offer.
    mediation->interstitialShows = 0;
    for (int n = 2; n <= 5; ++n) {
        // Each closed ad sets the last play date, and the interval would then block the next
        // round, so the date is cleared every time.
        data->appTimers()->SetLastInterstitialPlayDate(AppTimers::ZeroDate());
        interstitials->DisplayAdvertIfRequired(
            ZLXGameMode::Classic, "", Context::AfterPuzzle, [&] { ++next; }, false);
        EXPECT_FALSE(offer->isOpen());
        engine.RunFor(1.1f);
        mediation->onInterstitialClosed.Raise();
        engine.RunFor(1.1f);
    }
    // Four ads for opportunities 2 to 5. The continuation count is 5 because it includes the first
    // opportunity.
    EXPECT_EQ(mediation->interstitialShows, 4);
    EXPECT_EQ(next, 5);
}

TEST_F(InterstitialOfferFlow, BuyingAdFreeDaysInTheOfferSkipsTheAd) {
    LetPacingPass();
    int next = 0;
    interstitials->DisplayAdvertIfRequired(
        ZLXGameMode::Classic, "", Context::AfterPuzzle, [&] { ++next; }, false);
    ASSERT_TRUE(offer->isOpen());
    // Ad-free days are looked at again once the offer closes, so a purchase made inside it cancels
    // the waiting ad. The continuation still has to run, or the player would be stuck.
    data->AddAdFreeDays(1, true);
    offer->Close();
    engine.RunFor(2.0f);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(BusyOpen());
    EXPECT_EQ(mediation->interstitialShows, 0);
}

TEST_F(InterstitialOfferFlow, DuringTheWelcomeOfferOnlyAPlayerWhoCanPayIsOffered) {
    // Test mode lets the first session's ad through the pacing.
    DebugFlags::ADVERTS_TEST_MODE_ENABLED = true;
    Adverts::RetakeTestMode();
    ASSERT_TRUE(data->HasWelcomeBundleAvailable());
    // One coin short of the 400 a day costs. The first opportunity is due for an offer, but the ad
    // plays straight away instead.
    SetCoins(399);
    int next = 0;
    interstitials->DisplayAdvertIfRequired(
        ZLXGameMode::Classic, "", Context::AfterPuzzle, [&] { ++next; }, false);
    EXPECT_FALSE(offer->isOpen());
    EXPECT_TRUE(BusyOpen());
    engine.RunFor(1.1f);
    mediation->onInterstitialClosed.Raise();
    engine.RunFor(1.1f);
    ASSERT_EQ(next, 1);
    // The sixth opportunity with enough coins for a day: the offer.
    SetCoins(400);
    Interstitials* fresh = interstitials;
    // The count stands at 1, so these are opportunities 2 to 5 and the call after the loop is the
    // sixth, the next one due. Test mode passes the pacing, so the play date needs no clearing
    // here.
    for (int n = 2; n <= 5; ++n) {
        fresh->DisplayAdvertIfRequired(ZLXGameMode::Classic, "", Context::AfterPuzzle, nullptr, false);
        engine.RunFor(1.1f);
        mediation->onInterstitialClosed.Raise();
        engine.RunFor(1.1f);
    }
    fresh->DisplayAdvertIfRequired(ZLXGameMode::Classic, "", Context::AfterPuzzle, nullptr, false);
    EXPECT_TRUE(offer->isOpen());
}

class InterstitialShow : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        LetPacingPass();
        SolvedIn(1);
        // Without the popup no offer can open, and the ad starts directly.
        global->removeAds = nullptr;
        // Past the first opportunity, which would make the offer.
        interstitials->DisplayAdvertIfRequired(ZLXGameMode::Classic, "", Context::AfterPuzzle, nullptr, false);
        engine.RunFor(1.1f);
        mediation->onInterstitialClosed.Raise();
        engine.RunFor(1.1f);
        // The opening ad has just set the date and raised the show count. Both are cleared so that
        // each test starts with pacing open and its own numbers.
        data->appTimers()->SetLastInterstitialPlayDate(AppTimers::ZeroDate());
        mediation->interstitialShows = 0;
    }
    // Starts a show through the gate; `next` counts the continuation.
    void Start() {
        // Taken before the gate runs, so times given to RunTo and `nextAt` count from the start of
        // the show.
        start = engine::Time::timeAsDouble();
        interstitials->DisplayAdvertIfRequired(
            ZLXGameMode::Classic, "", Context::AfterPuzzle,
            [this] {
                ++next;
                nextAt = engine::Time::timeAsDouble() - start;
            },
            false);
    }
    double start = 0;
    int next = 0;
    // Stays at -1 until the continuation has run.
    double nextAt = -1;
};

TEST_F(InterstitialShow, CancelWorksFromFourSecondsOn) {
    Start();
    EXPECT_TRUE(BusyOpen());
    // The busy indicator covers the first second, and only then is the ad asked for.
    RunTo(start, 1.05);
    EXPECT_EQ(mediation->interstitialShows, 1);
    RunTo(start, 2.0);
    // At 2 seconds the tap is too early and must leave no trace; the same tap at 5 seconds
    // cancels.
    TapScreen();
    EXPECT_EQ(CancelEvents(), 0);
    RunTo(start, 5.0);
    TapScreen();
    EXPECT_EQ(CancelEvents(), 1);
    // The tap is recorded at once, but the continuation comes about 0.1 seconds later. The
    // tolerance below allows for the engine steps in between.
    EXPECT_EQ(next, 0);
    engine.RunFor(0.2f);
    EXPECT_EQ(next, 1);
    EXPECT_NEAR(nextAt, 5.1 + 2 * kStep, 2.5 * kStep);
    EXPECT_FALSE(BusyOpen());
    // The service's late close records the date and goes no further.
    EXPECT_EQ(LastPlay(), AppTimers::ZeroDate());
    // The cancelled show has already continued. A second continuation here would move the player
    // on twice, so the late close may only set the date.
    mediation->onInterstitialClosed.Raise();
    engine.RunFor(1.2f);
    EXPECT_EQ(LastPlay(), GameTime::Now());
    EXPECT_EQ(next, 1);
    EXPECT_EQ(CancelEvents(), 1);
}

TEST_F(InterstitialShow, CloseContinuesOneSecondLaterWithTheDateSet) {
    Start();
    RunTo(start, 6.0);
    mediation->onInterstitialShowSucceeded.Raise();
    mediation->onInterstitialClosed.Raise();
    // The date is set by the close itself and not after the one-second wait. Closed at 6.0, the
    // continuation is due at 7.0, between the two checks below.
    EXPECT_EQ(LastPlay(), GameTime::Now());
    RunTo(start, 6.9);
    EXPECT_EQ(next, 0);
    EXPECT_TRUE(BusyOpen());
    RunTo(start, 7.1);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(BusyOpen());
}

TEST_F(InterstitialShow, ShowFailureContinuesAndKeepsTheDate) {
    Start();
    RunTo(start, 1.5);
    // A failure waits the same second as a close: 1.5 leads to 2.5. It leaves the date alone, so
    // an ad nobody saw does not start the interval.
    mediation->onInterstitialShowFailed.Raise(520, "no ad");
    RunTo(start, 2.4);
    EXPECT_EQ(next, 0);
    RunTo(start, 2.6);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(LastPlay(), AppTimers::ZeroDate());
}

TEST_F(InterstitialShow, AFinishedShowLeavesNoCancelOnTheBusyIndicator) {
    Start();
    RunTo(start, 0.5);
    // The failure arrives before the ad has been asked for, and the show must still end.
    mediation->onInterstitialShowFailed.Raise(520, "no ad");
    RunTo(start, 2.0);
    ASSERT_EQ(next, 1);
    // A coin purchase opens the busy indicator later on.
    RunTo(start, 6.0);
    // 6 seconds is past the point where a cancel is accepted, so one left over from the finished
    // show would react to this tap and close the indicator under the purchase.
    auto* busy = zelto::ui::UIGlobal::BusyIndicator();
    busy->OpenPopup();
    engine.Step(kStep);
    TapScreen();
    engine.RunFor(0.5f);
    EXPECT_EQ(CancelEvents(), 0);
    EXPECT_TRUE(BusyOpen());
    EXPECT_EQ(next, 1);
    busy->Close();
}

TEST_F(InterstitialShow, NoAdLoadedContinuesAtOnce) {
    // The ad that was ready when the gate counted has gone by the show.
    int done = 0;
    mediation->interstitialReady = false;
    // Show is started directly, past the gate that would have caught the missing ad. The routine
    // ends before its first wait, so the continuation has run by the time StartRoutine returns.
    interstitials->StartRoutine(interstitials->Show([&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(BusyOpen());
}

TEST_F(InterstitialShow, PlaceholderStandsInForAboutFiveSeconds) {
    interstitials->_placeholderMode = true;
    Start();
    EXPECT_TRUE(BusyOpen());
    RunTo(start, 2.0);
    EXPECT_TRUE(zelto::ui::UIGlobal::PlaceholderAd()->isOpen());
    RunTo(start, 4.9);
    EXPECT_EQ(next, 0);
    RunTo(start, 5.1);
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(BusyOpen());
    EXPECT_FALSE(zelto::ui::UIGlobal::PlaceholderAd()->isOpen());
    // The placeholder sets the play date like a real ad, so pacing works the same, but the
    // mediation is never asked to show anything.
    EXPECT_EQ(LastPlay(), GameTime::Now());
    EXPECT_EQ(mediation->interstitialShows, 0);
    interstitials->_placeholderMode = false;
}

TEST_F(AdsTest, LoadFailuresRetryWithGrowingDelaysUntilReady) {
    const int loads = mediation->interstitialLoads;
    std::vector<double> retries;
    double start = engine::Time::timeAsDouble();
    for (int failure = 0; failure < 3; ++failure) {
        // Each delay is measured from its own failure. The loop below stops at the next load
        // request, or after 20 seconds so that a missing retry cannot hang the test.
        start = engine::Time::timeAsDouble();
        const int before = mediation->interstitialLoads;
        mediation->onInterstitialLoadFailed.Raise(509, "no fill");
        while (mediation->interstitialLoads == before && engine::Time::timeAsDouble() - start < 20) engine.Step(kStep);
        retries.push_back(engine::Time::timeAsDouble() - start);
    }
    EXPECT_EQ(mediation->interstitialLoads, loads + 3);
    // The first retry is immediate, and each further failure in a row adds 5 seconds: 0, 5, 10.
    EXPECT_NEAR(retries[0], 0.0, 2 * kStep);
    EXPECT_NEAR(retries[1], 5.0, 2 * kStep);
    EXPECT_NEAR(retries[2], 10.0, 2 * kStep);
    // A loaded ad clears the count, so the next failure is again retried at once and not after 15
    // seconds.
    mediation->onInterstitialReady.Raise();
    EXPECT_EQ(interstitials->retryCount(), 0);
    start = engine::Time::timeAsDouble();
    mediation->onInterstitialLoadFailed.Raise(509, "no fill");
    engine.RunFor(2 * kStep);
    EXPECT_EQ(mediation->interstitialLoads, loads + 4);
}

}  // namespace
