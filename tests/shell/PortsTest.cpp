#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "gameplay/ports/INotifications.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/ports/IUIGame.h"
#include "gameplay/ports/IUIGlobal.h"
#include "gameplay/ports/IUIHintSelector.h"
#include "gameplay/ports/IUIScreens.h"
#include "shell/ports/IAdverts.h"
#include "shell/ports/IThemeManager.h"
#include "support/EngineFixture.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using PortsEngine = testsupport::EngineFixture;
// Adds nothing to Component; it exists because a routine needs a component on a game object to
// start it.
class Owner : public engine::Component {};

}  // namespace

TEST(Ports, NeutralStandInsLetTheStartUpGoOn) {
    Services::Reset();
    IPlayerData& data = Services::Get<IPlayerData>();
    EXPECT_FALSE(data.isInitialised());
    EXPECT_EQ(data.appTimers(), nullptr);
    int loaded = 0;
    // The count has to be 1 as soon as Load returns: a callback put off until later, or run twice,
    // would fail here.
    data.Load([&] { ++loaded; });
    EXPECT_EQ(loaded, 1);
    data.Load(nullptr);

    int next = 0;
    auto& gate = Services::Get<IAdverts>().Interstitial();
    gate.DisplayAdvertIfRequired(
        ZLXGameMode::Classic, "classic_1", IAdverts::PuzzleContext::BeforePuzzle, [&] { ++next; }, false);
    gate.DisplayAdvertIfRequired(
        ZLXGameMode::Daily, "daily_01_08", IAdverts::PuzzleContext::AfterPuzzle, [&] { ++next; }, true);
    // Both calls, one before a classic puzzle and one after a daily puzzle, must go straight on as
    // if no advert were required.
    EXPECT_EQ(next, 2);
    gate.DisplayAdvertIfRequired(ZLXGameMode::Classic, "", IAdverts::PuzzleContext::AfterPuzzle, nullptr, false);
}

// A caller waiting for a reward must get its answer even when there is no video, and that answer
// must be false so that nothing is granted.
TEST_F(PortsEngine, NeutralRewardVideoAnswersNotRewardedAtOnce) {
    Services::Reset();
    IRewardedVideos& video = Services::Get<IAdverts>().Rewarded();
    EXPECT_FALSE(video.IsLoaded());
    std::vector<bool> answers;
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
    owner->StartRoutine(video.Show([&](bool rewarded) { answers.push_back(rewarded); }));
    // No frame has been stepped yet, so the answer came while StartRoutine was running. The frames
    // run afterwards check that it is not given a second time.
    EXPECT_EQ(answers, std::vector<bool>{false});
    engine.RunFor(0.1f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST(Ports, NeutralStandInsAnswerNothing) {
    Services::Reset();
    const IPlayerData& data = Services::Get<IPlayerData>();
    EXPECT_EQ(data.GetCoinBalance(), 0);
    EXPECT_EQ(data.GetHintBalance(HintType::Powerup), 0);
    EXPECT_EQ(data.GetClassicData(), IPlayerData::ClassicMode(0, 0, 0));
    EXPECT_FALSE(data.GetThrottleChapterIndex().has_value());
    EXPECT_FALSE(data.GetNextChapterThrottleExpiry().has_value());
    EXPECT_FALSE(data.GetLastDailyPuzzleSeen().has_value());
    EXPECT_EQ(data.GetTokenUnlockMask("animals"), 0u);
    // Both start at -1 so that the zeros checked below must have been written by GetLevelProgress,
    // not left over.
    int pack = -1, puzzle = -1;
    data.GetLevelProgress(40, pack, puzzle);
    EXPECT_EQ(pack, 0);
    EXPECT_EQ(puzzle, 0);

    EXPECT_FALSE(Services::Get<INotifications>().GetSystemEnabled());
    EXPECT_FALSE(Services::Get<INotifications>().GetUserEnabled());
    // Requests answer at once, so that no caller waits on reminders that are not there.
    int continued = 0;
    Services::Get<INotifications>().RequestNotificationsIfRequired(nullptr, [&] { ++continued; });
    // Starts empty so that an answer of false differs from no answer at all: an empty optional
    // does not equal false, so the check below also proves that the callback ran.
    std::optional<bool> switched;
    Services::Get<INotifications>().SetEnabled(true, nullptr, [&](bool done) { switched = done; });
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(switched, false);
    EXPECT_EQ(Services::Get<IThemeManager>().activeTheme(), nullptr);
    EXPECT_TRUE(Services::Get<IThemeManager>().LoadThemeAssets().empty());
    EXPECT_EQ(Services::Get<IUIGlobal>().Header(), nullptr);

    // A board runs against the neutral game screen.
    IUIGame game;
    // The neutral phrase has no words, so a lookup gives null and the padded size is 0 even for a
    // height of 30. Board code must cope with both.
    EXPECT_EQ(game.classic().phrase().GetNextUnclaimed("WORD"), nullptr);
    EXPECT_TRUE(game.classic().phrase().phraseWords().empty());
    EXPECT_EQ(game.classic().phrase().GetSizeWithPadding(30.0f, true), 0.0f);
    EXPECT_FALSE(IUIHintSelector{}.HasTutorialHint(HintType::Clue));
}

// A later part counts only when the earlier ones are equal: 1/0/0 is newer than 0/9/9, and 2/3/0
// is newer than 2/2/9. The comparison is strict, so a position is not newer than itself.
TEST(Ports, ClassicProgressComparesChapterThenPuzzleThenPhrase) {
    using CM = IPlayerData::ClassicMode;
    const struct {
        CM a, b;
        bool newer;
    } cases[] = {
        {{1, 0, 0}, {0, 9, 9}, true}, {{0, 9, 9}, {1, 0, 0}, false}, {{2, 3, 0}, {2, 2, 9}, true},
        {{2, 3, 4}, {2, 3, 3}, true}, {{2, 3, 4}, {2, 3, 4}, false}, {{2, 3, 4}, {2, 4, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.IsNewerThan(c.b), c.newer)
            << c.a.chapterIndex << "," << c.a.puzzleIndex << "," << c.a.phraseIndex << " vs " << c.b.chapterIndex << ","
            << c.b.puzzleIndex << "," << c.b.phraseIndex;
    }
}

using UIStandInRoutines = testsupport::EngineFixture;

TEST_F(UIStandInRoutines, EndAtOnce) {
    IUIGame game;
    IUIChapterComplete chapterComplete;
    // IsRunning is checked without stepping the engine, so a routine that waited even one frame
    // would fail.
    EXPECT_FALSE(engine.StartRoutine(game.classic().phrase().GenerateLines()).IsRunning());
    EXPECT_FALSE(engine.StartRoutine(chapterComplete.DoShowChapterIntro(3)).IsRunning());
}
