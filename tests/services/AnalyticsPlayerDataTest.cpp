// The events that read the chapter time lock and the chapters bought, against
// the real player data.

#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "playerdata/LoadedPlayerData.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/ports/IAnalytics.h"
#include "utility/Services.h"

using namespace zelto;

using engine::json::OrderedJson;
using platform::LocalMobileAnalytics;

namespace {

// Sends events through the installed analytics service and reads the last line that reached the
// mobile file. The 90 coins come back as coinTotal.
class AnalyticsPlayerDataTest : public testsupport::PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        InstallAnalytics();
        SetCoins(90);
    }
    OrderedJson LastMobileLine() {
        const auto lines = testsupport::ReadJsonLines(LocalMobileAnalytics::File());
        return lines.empty() ? OrderedJson() : lines.back();
    }
    // A missing parameter fails the test here and still returns a number, so a check against 0
    // cannot pass quietly on an event that lacks the value.
    double Value(const OrderedJson& line, const std::string& name) {
        for (const auto& p : line["parameters"]) {
            if (p["name"] == name) return p["value"].get<double>();
        }
        ADD_FAILURE() << "no parameter " << name;
        return 0.0;
    }
};

TEST_F(AnalyticsPlayerDataTest, ChapterEventsWithoutARecordedLock) {
    Services::Get<IAnalytics>().UnlockChapter(4);
    auto line = LastMobileLine();
    EXPECT_EQ(line["event"], "unlockChapter");
    EXPECT_EQ(Value(line, "coinTotal"), 90);
    EXPECT_EQ(Value(line, "chapter"), 4);
    // Without a recorded lock the remaining time is sent as -1, which keeps it apart from a lock
    // that has just run out at 0.
    EXPECT_EQ(Value(line, "timeRemaining"), -1.0);
    EXPECT_EQ(Value(line, "totalManuallyUnlocked"), 0);

    ZLXPhraseResult result;
    result.packIndex = 6;
    Services::Get<IAnalytics>().CompleteChapter(result);
    line = LastMobileLine();
    EXPECT_EQ(line["event"], "finishChapter");
    EXPECT_EQ(Value(line, "chapter"), 6);
    // The chapter's time has no start to count from either, and this event sends the smallest
    // TimeSpan in seconds instead of -1.
    EXPECT_EQ(Value(line, "time"), std::chrono::duration<double>(TimeSpan::min()).count());
}

TEST_F(AnalyticsPlayerDataTest, UnlockingALockedChapterReportsTheTimeLeftAndTheChaptersBought) {
    data->StartThrottleChapter(3);
    const auto left = data->GetNextChapterThrottleExpiry();
    ASSERT_TRUE(left);
    // Moves the game clock to one hour before the lock expires: an offset of left - 3600 s leaves
    // 3600 s. The tolerance of 5 s covers the time that passes between this call and the event.
    GameTime::AddOffset(*left - std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(3600)));
    data->AddPurchasedChapter("classic_05");

    Services::Get<IAnalytics>().UnlockChapter(4);
    const auto line = LastMobileLine();
    EXPECT_NEAR(Value(line, "timeRemaining"), 3600.0, 5.0);
    EXPECT_EQ(Value(line, "totalManuallyUnlocked"), 1);
}

}  // namespace
