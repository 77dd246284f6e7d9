#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "shell/services/IUIClassicPhrase.h"
#include "shell/services/IUIGame.h"
#include "shell/services/IUIHintSelector.h"
#include "shell/services/IUIScreens.h"
#include "shell/services/Services.h"
#include "support/EngineFixture.h"

namespace {

// Overrides just two answers, both different from the neutral ones, so a test can tell which
// implementation replied. Everything else is inherited from IPlayerData, whose own methods serve
// as the neutral behaviour.
class RichPlayerData : public IPlayerData {
public:
    bool isInitialised() const override { return true; }
    std::int32_t GetCoinBalance() const override { return 1234; }
};

}  // namespace

TEST(Services, NeutralStandInsLetTheStartUpGoOn) {
    Services::Reset();
    IPlayerData& data = Services::PlayerData();
    EXPECT_FALSE(data.isInitialised());
    EXPECT_EQ(data.appTimers(), nullptr);
    int loaded = 0;
    data.Load([&] { ++loaded; });
    EXPECT_EQ(loaded, 1);
    data.Load(nullptr);

    int next = 0;
    auto& gate = Services::Adverts().Interstitial();
    // The two calls differ in mode, pack, context and the last flag, yet each must run its
    // callback exactly once and before returning, which brings the count to 2.
    gate.DisplayAdvertIfRequired(
        ZLXGameMode::Classic, "classic_1", IAdverts::PuzzleContext::BeforePuzzle, [&] { ++next; }, false);
    gate.DisplayAdvertIfRequired(
        ZLXGameMode::Daily, "daily_01_08", IAdverts::PuzzleContext::AfterPuzzle, [&] { ++next; }, true);
    EXPECT_EQ(next, 2);
    gate.DisplayAdvertIfRequired(ZLXGameMode::Classic, "", IAdverts::PuzzleContext::AfterPuzzle, nullptr, false);
}

TEST(Services, NeutralStandInsAnswerNothing) {
    Services::Reset();
    const IPlayerData& data = Services::PlayerData();
    EXPECT_EQ(data.GetCoinBalance(), 0);
    EXPECT_EQ(data.GetHintBalance(HintType::Powerup), 0);
    EXPECT_EQ(data.GetClassicData(), IPlayerData::ClassicMode(0, 0, 0));
    // The optional answers stay empty instead of holding a zero, because chapter 0 is a real
    // chapter and a caller must be able to tell it from no throttle at all.
    EXPECT_FALSE(data.GetThrottleChapterIndex().has_value());
    EXPECT_FALSE(data.GetNextChapterThrottleExpiry().has_value());
    EXPECT_FALSE(data.GetLastDailyPuzzleSeen().has_value());
    EXPECT_EQ(data.GetTokenUnlockMask("animals"), 0u);
    int pack = -1, puzzle = -1;
    // Asks about level 40, well beyond the start, and still gets 0/0. The -1 values set before the
    // call show that both outputs are written.
    data.GetLevelProgress(40, pack, puzzle);
    EXPECT_EQ(pack, 0);
    EXPECT_EQ(puzzle, 0);

    EXPECT_FALSE(Services::Notifications().GetSystemEnabled());
    EXPECT_FALSE(Services::Notifications().GetUserEnabled());
    // Requests answer at once, so that no caller waits on reminders that are not there.
    int continued = 0;
    Services::Notifications().RequestNotificationsIfRequired(nullptr, [&] { ++continued; });
    std::optional<bool> switched;
    // The request to enable is answered with false, meaning that nothing was switched on. The
    // optional would still be empty if the callback had not run.
    Services::Notifications().SetEnabled(true, nullptr, [&](bool done) { switched = done; });
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(switched, false);
    EXPECT_EQ(Services::ThemeManager().activeTheme(), nullptr);
    // The list of theme assets to load is empty, so a caller that works through it has nothing to
    // wait for.
    EXPECT_TRUE(Services::ThemeManager().LoadThemeAssets().empty());
    EXPECT_EQ(Services::UIGlobal().Header(), nullptr);

    // A board runs against the neutral game screen.
    IUIGame game;
    EXPECT_EQ(game.classic().phrase().GetNextUnclaimed("WORD"), nullptr);
    EXPECT_TRUE(game.classic().phrase().phraseWords().empty());
    EXPECT_EQ(game.classic().phrase().GetSizeWithPadding(30.0f, true), 0.0f);
    EXPECT_FALSE(IUIHintSelector{}.HasTutorialHint(HintType::Clue));
}

TEST(Services, InstalledImplementationAnswersUntilReplaced) {
    Services::Install(std::make_unique<RichPlayerData>());
    EXPECT_TRUE(Services::PlayerData().isInitialised());
    EXPECT_EQ(Services::PlayerData().GetCoinBalance(), 1234);
    Services::Install(std::unique_ptr<IPlayerData>{});
    EXPECT_EQ(Services::PlayerData().GetCoinBalance(), 0);

    Services::Install(std::make_unique<RichPlayerData>());
    Services::Reset();
    EXPECT_FALSE(Services::PlayerData().isInitialised());
}

// The pairs include swapped and equal positions. 1/0/0 against 0/9/9 is true one way and false the
// other, and 2/3/4 against itself is false, so replaying the saved position does not count as
// progress.
TEST(Services, ClassicProgressComparesChapterThenPuzzleThenPhrase) {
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
    // Starting the routine must also finish it, since the engine is not stepped before the check.
    // The chapter intro on the next line must do the same when given a chapter.
    EXPECT_FALSE(engine.StartRoutine(game.classic().phrase().GenerateLines()).IsRunning());
    EXPECT_FALSE(engine.StartRoutine(chapterComplete.DoShowChapterIntro(3)).IsRunning());
}
