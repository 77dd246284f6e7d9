// The level starts of the running game as the analytics files in the data
// folder keep them: the first board, the next puzzle after its phrase is
// solved, and a daily puzzle bought with coins.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/BusinessModelConfig.h"
#include "e2e/GameFixture.h"
#include "engine/core/Json.h"
#include "gameplay/ports/IUIGlobal.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "utility/Services.h"

using namespace zelto;

namespace e2e {
namespace {

using engine::json::Json;

class LevelAnalyticsTest : public GameFixture {
protected:
    // The events of one analytics file whose name is `event`, in file order.
    std::vector<Json> Events(const char* file, const std::string& event) const {
        std::vector<Json> found;
        std::istringstream lines(testsupport::ReadFile(data / file));
        for (std::string line; std::getline(lines, line);) {
            Json parsed = Json::parse(line, nullptr, false);
            if (!parsed.is_discarded() && parsed.value("event", "") == event) found.push_back(parsed["values"]);
        }
        return found;
    }
};

TEST_F(LevelAnalyticsTest, EachLevelStartReachesTheProductAndAttributionFiles) {
    StartUp();
    ASSERT_EQ(LevelContext::current().packId(), "classic_0");
    std::vector<Json> starts = Events("analytics_product.jsonl", "startClassicPuzzle");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["level"], 1);
    EXPECT_EQ(starts[0]["levelPhrase"], 1001);
    EXPECT_TRUE(starts[0].contains("coinTotal"));
    std::vector<Json> achieved = Events("analytics_attribution.jsonl", "af_level_achieved");
    ASSERT_EQ(achieved.size(), 1u);
    EXPECT_EQ(achieved[0]["af_level"], "1");
    EXPECT_TRUE(Events("analytics_product.jsonl", "startDailyPuzzle").empty());

    // The tutorial's phrase in its two portions; after it the second puzzle starts.
    ZLXGameModel* tutorial = player.model();
    ASSERT_TRUE(player.BuildWord(0));
    ASSERT_TRUE(engine.RunUntil([&] { return player.AnswerPieces(1).size() > 0; }, 15.0f));
    ASSERT_TRUE(player.WaitForPlay());
    ASSERT_TRUE(player.PlayPhrase());
    EXPECT_EQ(player.solvedPhrases, (std::vector<int>{0}));
    ASSERT_TRUE(TapToContinue());
    ASSERT_TRUE(player.WaitForNewModel(tutorial, 20.0f)) << "the next puzzle never reached the board";
    starts = Events("analytics_product.jsonl", "startClassicPuzzle");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1]["level"], 2);
    EXPECT_EQ(starts[1]["levelPhrase"], 2001);
    achieved = Events("analytics_attribution.jsonl", "af_level_achieved");
    ASSERT_EQ(achieved.size(), 2u);
    EXPECT_EQ(achieved[1]["af_level"], "2");
}

// The coin header, counting its coins-added animations.
struct CountingHeader : IUIGlobalHeader {
    void PlayCoinsAddedAnimation(int value) override { played.push_back(value); }
    std::vector<int> played;
};
struct HeaderGlobal : IUIGlobal {
    IUIGlobalHeader* Header() override { return header; }
    IUIGlobalHeader* header = nullptr;
};

// A past day's daily puzzle bought with coins: its start is a daily start, and the coin header shows the coins
// spent once, as the puzzle opens.
TEST_F(LevelAnalyticsTest, ABoughtDailyPuzzleStartsAsADailyAndShowsItsCoinsSpent) {
    StartUp();
    CountingHeader header;
    auto global = std::make_unique<HeaderGlobal>();
    global->header = &header;
    Services::Install<IUIGlobal>(std::move(global));
    ZLXGameModel* before = player.model();
    using namespace std::chrono;
    ASSERT_TRUE(Main::LoadDailyPuzzle(DateTime(local_days{year{2024} / month{3} / day{5}}) + hours{10}, true));
    ASSERT_TRUE(player.WaitForNewModel(before, 20.0f));
    const std::vector<Json> daily = Events("analytics_product.jsonl", "startDailyPuzzle");
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0]["phrase"], 1);
    EXPECT_EQ(header.played, (std::vector<int>{-BusinessModelConfig::Get().PlayRecentDailyCost}));
}

}  // namespace
}  // namespace e2e
