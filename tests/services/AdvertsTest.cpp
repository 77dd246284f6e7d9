/*
 * Checks how Adverts starts the mediation service and how it reports ad impressions. Starting
 * takes two outside answers in a fixed order, the tracking authorisation and then the service's
 * own completion event, and the tests stop between them to see what is held back. Impressions are
 * raised on the fake mediation and read back from the mobile analytics file.
 */
#include <functional>
#include <optional>

#include "services/AdsFixture.h"

using namespace zelto;

namespace {

using adstest::AdsTest;

TEST_F(AdsTest, OverlappingStartsAskOnceAndRunEachCallbackOnce) {
    Adverts* adverts = Adverts::Instance();
    int first = 0, second = 0;
    // With both ads not ready, a preload that goes through has to ask for both, which makes the
    // load counters tell how many preloads ran.
    mediation->interstitialReady = false;
    mediation->videoReady = false;
    adverts->Preload();
    adverts->Initialise([&] { ++first; });
    adverts->Preload();
    ASSERT_EQ(tracking->waiting.size(), 1u);
    tracking->AnswerAll();
    // Another request while the service starts only waits with the first.
    adverts->Initialise([&] { ++second; });
    EXPECT_TRUE(tracking->waiting.empty());
    EXPECT_EQ(mediation->inits, 1);
    // Init has been called, but the service has not reported back, so the two preloads are still
    // waiting. They run on completion, which gives 2 loads of each kind.
    EXPECT_EQ(mediation->interstitialLoads, 0);
    mediation->onInitializationCompleted.Raise();
    EXPECT_TRUE(adverts->isInitialised());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(mediation->interstitialLoads, 2);
    EXPECT_EQ(mediation->videoLoads, 2);
    // Once started, a preload loads at once and only what is not ready.
    mediation->interstitialReady = true;
    adverts->Preload();
    EXPECT_EQ(mediation->interstitialLoads, 2);
    // Only the video is still not ready, so its count goes from 2 to 3 and the interstitial stays
    // at 2.
    EXPECT_EQ(mediation->videoLoads, 3);
    adverts->Initialise([&] { ++first; });
    // After the start a callback runs within the call itself, and no second Init is made.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(mediation->inits, 1);
}

TEST_F(AdsTest, EachImpressionReportIsLoggedOnceWithItsRevenue) {
    Adverts* adverts = Adverts::Instance();
    adverts->Initialise(nullptr);
    tracking->AnswerAll();
    mediation->onInitializationCompleted.Raise();
    const platform::AdImpressionData data{"interstitial", "local", "placeholder", 0.0123};
    mediation->onImpressionSuccess.Raise(data);
    // Reports arrive through two events, and the second may come without data. Of the three raised
    // here the empty one is dropped, which leaves two lines, and the report without revenue is
    // logged as 0.0.
    mediation->onImpressionDataReady.Raise(std::nullopt);
    mediation->onImpressionDataReady.Raise(platform::AdImpressionData{"rewarded_video", "local", "placeholder", {}});
    std::vector<engine::json::OrderedJson> impressions;
    for (const auto& line : testsupport::ReadJsonLines(platform::LocalMobileAnalytics::File()))
        if (line.value("event", "") == "ad_impression") impressions.push_back(line);
    ASSERT_EQ(impressions.size(), 2u);
    const auto& first = impressions[0]["parameters"];
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0]["name"], "ad_platform");
    EXPECT_EQ(first[1]["value"], "local");
    EXPECT_EQ(first[2]["value"], "interstitial");
    EXPECT_EQ(first[3]["value"], "placeholder");
    EXPECT_EQ(first[4]["value"], "USD");
    EXPECT_DOUBLE_EQ(first[5]["value"].get<double>(), 0.0123);
    EXPECT_DOUBLE_EQ(impressions[1]["parameters"][5]["value"].get<double>(), 0.0);
}

}  // namespace
