#include <optional>
#include <vector>

#include "services/AdsFixture.h"
#include "shell/ports/IAdverts.h"

using namespace zelto;

namespace {

using adstest::AdsTest;

class RewardedVideoShow : public AdsTest {
protected:
    void Start() {
        answer.reset();
        videos->StartRoutine(videos->Show([this](bool rewarded) {
            EXPECT_FALSE(answer.has_value()) << "answered twice";
            answer = rewarded;
        }));
    }
    std::optional<bool> answer;
};

TEST_F(RewardedVideoShow, AnswersWhetherThisShowReportedTheReward) {
    enum class Step { Reward, Close, Cancel };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool rewarded;
    };
    const Case cases[] = {
        {"reward then close", {Step::Reward, Step::Close}, true},
        {"close alone", {Step::Close}, false},
        {"cancel after the reward", {Step::Reward, Step::Cancel}, true},
        {"cancel alone", {Step::Cancel}, false},
        // The reward of the first show does not carry over.
        {"close after a rewarded show", {Step::Close}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        EXPECT_TRUE(BusyOpen());
        engine.RunFor(4.1f);
        EXPECT_EQ(mediation->videoShows > 0, true);
        for (Step step : c.steps) {
            if (step == Step::Reward) mediation->onRewardedVideoRewarded.Raise("DefaultRewardedVideo");
            if (step == Step::Close) mediation->onRewardedVideoClosed.Raise();
            if (step == Step::Cancel) TapScreen();
        }
        EXPECT_FALSE(answer.has_value());
        engine.RunFor(1.1f);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.rewarded);
        EXPECT_FALSE(BusyOpen());
    }
}

TEST_F(RewardedVideoShow, ClosedVideoDelaysTheNextInterstitial) {
    Start();
    engine.RunFor(1.1f);
    mediation->onRewardedVideoOpened.Raise();
    EXPECT_EQ(LastPlay(), GameTime::Now());
    data->appTimers()->SetLastInterstitialPlayDate(AppTimers::ZeroDate());
    mediation->onRewardedVideoClosed.Raise();
    EXPECT_EQ(LastPlay(), GameTime::Now());
    engine.RunFor(1.1f);
    EXPECT_TRUE(data->appTimers()->NextInterstitial() > TimeSpan::zero());
}

TEST_F(RewardedVideoShow, NoVideoAnswersFalseAtOnce) {
    mediation->videoReady = false;
    Start();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(BusyOpen());
    EXPECT_EQ(mediation->videoShows, 0);
}

TEST_F(RewardedVideoShow, PlaceholderNeverRewards) {
    videos->_placeholderMode = true;
    Start();
    engine.RunFor(4.9f);
    EXPECT_FALSE(answer.has_value());
    engine.RunFor(0.2f);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(BusyOpen());
    videos->_placeholderMode = false;
}

TEST_F(RewardedVideoShow, ThePortPlaysTheVideoToItsEnd) {
    InstallAdverts();
    IRewardedVideos& port = Services::Get<IAdverts>().Rewarded();
    EXPECT_EQ(&port, static_cast<IRewardedVideos*>(videos));
    EXPECT_TRUE(port.IsLoaded());
    // The store runs the show as a routine of its own popup.
    auto* store = engine::GameObject::Create("Store")->AddComponent<zelto::ui::UIPopup>();
    store->StartRoutine(port.Show([this](bool rewarded) { answer = rewarded; }));
    engine.RunFor(4.1f);
    EXPECT_EQ(mediation->videoShows, 1);
    mediation->onRewardedVideoRewarded.Raise("DefaultRewardedVideo");
    mediation->onRewardedVideoClosed.Raise();
    engine.RunFor(1.1f);
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_EQ(&Services::Get<IAdverts>().Interstitial(), static_cast<IInterstitials*>(interstitials));
}

}  // namespace
