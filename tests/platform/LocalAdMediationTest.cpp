#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

namespace {

using platform::LocalAdMediation;

class LocalAds : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The path has to change before the reload, so that preferences are read from the
        // temporary directory. TearDown keeps the same order to get back to the defaults.
        platform::Storage::SetDataPath(dir.Path());
        platform::Preferences::Reload();
        subs += ads.onInterstitialReady.Subscribe([this] { heard.push_back("ready"); });
        subs += ads.onInterstitialLoadFailed.Subscribe(
            [this](int code, const std::string&) { heard.push_back("load_failed " + std::to_string(code)); });
        subs += ads.onInterstitialOpened.Subscribe([this] { heard.push_back("opened"); });
        subs += ads.onInterstitialShowSucceeded.Subscribe([this] { heard.push_back("show_succeeded"); });
        subs +=
            ads.onInterstitialShowFailed.Subscribe([this](int, const std::string&) { heard.push_back("show_failed"); });
        subs += ads.onInterstitialClosed.Subscribe([this] { heard.push_back("closed"); });
        subs += ads.onRewardedVideoAvailable.Subscribe([this] { heard.push_back("available"); });
        subs += ads.onRewardedVideoUnavailable.Subscribe([this] { heard.push_back("unavailable"); });
        subs += ads.onRewardedVideoOpened.Subscribe([this] { heard.push_back("opened"); });
        subs += ads.onRewardedVideoRewarded.Subscribe([this](const std::string&) { heard.push_back("rewarded"); });
        subs += ads.onRewardedVideoShowFailed.Subscribe(
            [this](int, const std::string&) { heard.push_back("show_failed"); });
        subs += ads.onRewardedVideoClosed.Subscribe([this] { heard.push_back("closed"); });
        subs += ads.onImpressionSuccess.Subscribe([this](std::optional<platform::AdImpressionData> data) {
            heard.push_back("impression");
            // Three outcomes stay apart: -2 means no impression data came, -1 means data without a
            // revenue, and any other value is the revenue itself.
            if (data) revenue = data->revenue.value_or(-1);
        });
    }
    void TearDown() override {
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
    }
    // Press and release each get a frame of their own, so a later call counts as a new press. The
    // two frames also move the advert's clock on.
    void Escape() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        engine.Step(kStep);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        engine.Step(kStep);
    }
    // The "request" and "report" names recorded in ads.jsonl, in order.
    std::vector<std::string> Recorded() const {
        // Requests are marked with > and reports with <, so one list shows both directions in the
        // order they were written.
        std::vector<std::string> names;
        for (const auto& line : testsupport::ReadJsonLines(LocalAdMediation::File())) {
            if (line.contains("request")) names.push_back(">" + line["request"].get<std::string>());
            if (line.contains("report")) names.push_back("<" + line["report"].get<std::string>());
        }
        return names;
    }

    static constexpr float kStep = 1.0f / 60.0f;
    testsupport::TempDir dir;
    // The subscriptions are declared after the ads and so are destroyed first, while the events
    // they belong to still exist.
    LocalAdMediation ads;
    engine::SubscriptionBag subs;
    std::vector<std::string> heard;
    double revenue = -2;
};

TEST_F(LocalAds, FilledInterstitialPlaysUntilThePlayerClosesIt) {
    platform::Preferences::SetFloat(LocalAdMediation::kRevenueKey, 0.0123f);
    ads.LoadInterstitial();
    // Loading takes about a second: not ready at 0.9, ready at 1.1.
    engine.RunFor(0.9f);
    EXPECT_FALSE(ads.IsInterstitialReady());
    engine.RunFor(0.2f);
    EXPECT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    // Showing uses up the loaded advert at once, before any frame runs.
    EXPECT_FALSE(ads.IsInterstitialReady());
    ASSERT_NE(ads.advert(), nullptr);
    EXPECT_TRUE(ads.advert()->card.Get()->activeInHierarchy());
    engine.RunFor(2.5f);
    EXPECT_FALSE(ads.advert()->closeButton.Get()->activeSelf());
    // At 2.5 seconds neither a direct Close nor the Escape key may end the advert. The card must
    // still be there after both.
    ads.advert()->Close();
    Escape();
    EXPECT_TRUE(engine::GameObject::Find("LocalAdvert/Card")) << "closed before 3 s";
    // Brings the time to 2.5 + 0.6 seconds plus Escape's two frames, just past the 3 seconds after
    // which closing is allowed.
    engine.RunFor(0.6f);
    EXPECT_TRUE(engine::GameObject::Find("LocalAdvert/Card/Panel/Close"));
    Escape();
    EXPECT_FALSE(engine::GameObject::Find("LocalAdvert/Card"));
    engine.Step(kStep);
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "opened", "show_succeeded", "closed", "impression"}));
    // The preference was set as a float, and the float nearest to 0.0123 is not the same number as
    // the double. The check passes only if the value comes back as the decimal 0.0123.
    EXPECT_DOUBLE_EQ(revenue, 0.0123);
    EXPECT_EQ(Recorded(), (std::vector<std::string>{">load", "<ready", ">show", "<opened", "<show_succeeded", "<closed",
                                                    "<impression"}));
}

TEST_F(LocalAds, VideoRewardsOnlyWhenWatchedToTheEnd) {
    ads.LoadRewardedVideo();
    engine.RunFor(1.1f);
    ads.ShowRewardedVideo();
    engine.RunFor(5.0f);
    // A video can be left after 5 seconds, but then the list has closed and no rewarded.
    Escape();  // leaves early
    engine.Step(kStep);
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "opened", "closed", "impression"}));
    heard.clear();
    // One load serves one showing, so this needs a new load and must fail without opening.
    ads.ShowRewardedVideo();  // not loaded again
    engine.Step(kStep);
    EXPECT_EQ(heard, std::vector<std::string>{"show_failed"});
    heard.clear();
    ads.LoadRewardedVideo();
    engine.RunFor(1.1f);
    ads.ShowRewardedVideo();
    // The close button appears after 15 seconds: still hidden at 14, shown at 15.1.
    engine.RunFor(14.0f);
    EXPECT_FALSE(ads.advert()->closeButton.Get()->activeSelf());
    engine.RunFor(1.1f);
    ASSERT_TRUE(ads.advert()->closeButton.Get()->activeSelf());
    ads.advert()->Close();
    engine.Step(kStep);
    // The reward is reported before the close, so a listener that acts on the close already knows
    // about it.
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "opened", "rewarded", "closed", "impression"}));
    // No revenue was set here, yet the impression carries 0 and not an absent value, which would
    // read -1.
    EXPECT_DOUBLE_EQ(revenue, 0.0);
}

TEST_F(LocalAds, ModesSteerTheAnswers) {
    struct Case {
        std::string mode;
        std::vector<std::string> heard;
    };
    // With no_fill the load fails and so does the show that follows. With no_close the closed
    // event is left out but the impression still comes. The name loud is no known mode: it gives a
    // warning and then the normal course.
    const Case cases[] = {
        {"no_fill", {"load_failed 509", "show_failed"}},
        {"show_fail", {"ready", "show_failed"}},
        {"no_close", {"ready", "opened", "show_succeeded", "impression"}},
        {"loud", {"ready", "opened", "show_succeeded", "closed", "impression"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new capture for each case, so the warning of one mode cannot count for another.
        testsupport::LogCapture log;
        heard.clear();
        platform::Preferences::SetString(LocalAdMediation::kModeKey, c.mode);
        ads.LoadInterstitial();
        engine.RunFor(1.1f);
        ads.ShowInterstitial();
        engine.RunFor(3.1f);
        // In the two modes where the show fails there may be no advert to close. In the others 3.1
        // seconds have passed, so Close is accepted.
        if (ads.advert()) ads.advert()->Close();
        engine.RunFor(0.1f);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "unknown ADS_LOCAL_MODE"), c.mode == "loud");
    }
    // A video watched to the end earns nothing with "no_reward".
    heard.clear();
    platform::Preferences::SetString(LocalAdMediation::kModeKey, "no_reward");
    ads.LoadRewardedVideo();
    engine.RunFor(1.1f);
    ads.ShowRewardedVideo();
    engine.RunFor(15.1f);
    ads.advert()->Close();
    engine.Step(kStep);
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "opened", "closed", "impression"}));
}

}  // namespace
