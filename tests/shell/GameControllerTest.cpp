// The board's root: the interstitial gate before a level, the landings, the
// results and chapter progress after a solve, and focus and pause.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "config/DebugFlags.h"
#include "engine/core/Application.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "shell/ports/IAdverts.h"
#include "shell/startup/MainController.h"
#include "utility/Services.h"

using namespace zelto;

namespace gameflow {
namespace {

// Everything the game root asks of the interface, in one log.
struct Calls {
    // The phrase, game and landing recorders all append here through a reference, so the order of
    // calls across different interfaces can be compared, not just within one.
    std::vector<std::string> log;
    // Matches the whole entry, arguments included: "ShowFooter(true)" is not found by
    // "ShowFooter". It says nothing about order or how often the call came.
    bool Has(const std::string& call) const { return std::find(log.begin(), log.end(), call) != log.end(); }
};

class RecordingPhrase : public IUIClassicPhrase {
public:
    explicit RecordingPhrase(Calls& calls) : calls_(calls) {}
    void EnterWithFade() override { calls_.log.push_back("phrase.EnterWithFade"); }
    void LoadEmpty() override { calls_.log.push_back("phrase.LoadEmpty"); }

private:
    Calls& calls_;
};

class RecordingClassic : public IUIClassicMode {
public:
    explicit RecordingClassic(Calls& calls) : phrase_(calls) {}
    IUIClassicPhrase& phrase() override { return phrase_; }

private:
    RecordingPhrase phrase_;
};

class RecordingGame : public IUIGame {
public:
    explicit RecordingGame(Calls& calls) : calls_(calls), classic_(calls) {}
    IUIClassicMode& classic() override { return classic_; }
    engine::GameObject* dailyPuzzleHeader() override { return dailyHeader; }
    void ShowFooter(bool shown) override { calls_.log.push_back(shown ? "ShowFooter(true)" : "ShowFooter(false)"); }
    void LoadTheme(const ThemeData*) override { calls_.log.push_back("LoadTheme"); }
    void Hide() override { calls_.log.push_back("game.Hide"); }
    void SetFooterVisible() override { calls_.log.push_back("SetFooterVisible"); }
    void SetPlayAreaOffset(float change) override { playAreaOffset = change; }

    engine::GameObject* dailyHeader = nullptr;
    // Starts at a value that none of the offsets written out in these tests has (0, -45 and -55),
    // so an offset that was never set cannot pass for a correct one.
    float playAreaOffset = 99.0f;

private:
    Calls& calls_;
    RecordingClassic classic_;
};

// One object stands in for four screens, so a test can hand the same pointer to each of the
// controller's slots. The overloads of Show tell the daily and event landings apart by their
// argument.
class RecordingLandings : public IUIDailyPuzzleLanding,
                          public IUISpecialEventLandingView,
                          public IUIClassicResults,
                          public IUIChapterComplete {
public:
    explicit RecordingLandings(Calls& calls) : calls_(calls) {}
    void Show(DateTime) override { calls_.log.push_back("daily.Show"); }
    void Show(const std::optional<SpecialEventsManager::SpecialEventContext>&) override {
        calls_.log.push_back("event.Show");
    }
    // This one override serves both the results and the chapter progress, so the two leave the
    // same "Show" entry and only their place in the log separates them.
    void Show() override { calls_.log.push_back("Show"); }
    void Hide() override {}
    bool isOpen() const override { return false; }

private:
    Calls& calls_;
};

// The interstitial gate, holding its continuation until the test lets go.
class HeldGate : public IInterstitials {
public:
    // Each request adds one entry to every vector, so the same index describes the same request.
    // The continuation is kept instead of run, and a later request replaces one that is still
    // held.
    void DisplayAdvertIfRequired(ZLXGameMode mode, const std::string& packId, IAdverts::PuzzleContext context,
                                 std::function<void()> next, bool wasPurchased) override {
        modes.push_back(mode);
        packIds.push_back(packId);
        contexts.push_back(context);
        purchased.push_back(wasPurchased);
        held = std::move(next);
    }
    std::vector<ZLXGameMode> modes;
    std::vector<std::string> packIds;
    std::vector<IAdverts::PuzzleContext> contexts;
    std::vector<bool> purchased;
    std::function<void()> held;
};

class GatedAdverts : public IAdverts {
public:
    HeldGate gate;
    int preloads = 0;
    std::vector<bool> pauses;
    void Preload() override { ++preloads; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    IInterstitials& Interstitial() override { return gate; }
};

class RecordingTimers : public IAppTimers {
public:
    std::vector<std::string> log;
    void OnApplicationFocus(bool focused) override { log.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
};

// Adds timers to the fake player data. The returned pointer is to a member, so it is good for as
// long as this object stays installed.
class TimedPlayerData : public FakePlayerData {
public:
    RecordingTimers timers;
    IAppTimers* appTimers() override { return &timers; }
};

class GameControllerTest : public GameFlowFixture {
protected:
    // The base installs a plain fake first, and this replaces it, so player has to be pointed at
    // the new object as well. Raw pointers are taken before each move because Services owns the
    // objects from then on. Both services must be in place before StartMainAndBoard runs the
    // start-up, and game is set only by that call, so the interface is attached after it.
    void SetUp() override {
        GameFlowFixture::SetUp();
        auto data = std::make_unique<TimedPlayerData>();
        timed = data.get();
        player = data.get();
        Services::Install<IPlayerData>(std::move(data));
        auto ads = std::make_unique<GatedAdverts>();
        adverts = ads.get();
        Services::Install<IAdverts>(std::move(ads));
        StartMainAndBoard();
        ui.dailyHeader = engine::GameObject::Create("DailyHeader");
        // Switched off so that a test can tell when the controller turns it on.
        ui.dailyHeader->SetActive(false);
        results = engine::GameObject::Create("Results");
        game->uiGame = &ui;
        game->uiDailyPuzzleLanding = &landings;
        game->uiSpecialEventLanding = &landings;
        game->uiResults = &landings;
        game->uiChapterComplete = &landings;
        game->uiResultsObject = results;
    }

    // Declared before ui and landings, which keep a reference to it: members are built in this
    // order and destroyed in reverse, so the log outlives its writers.
    Calls calls;
    RecordingGame ui{calls};
    RecordingLandings landings{calls};
    engine::GameObject* results = nullptr;
    TimedPlayerData* timed = nullptr;
    GatedAdverts* adverts = nullptr;
};

TEST_F(GameControllerTest, TheBoardWaitsBehindTheGateAndThenLoadsTheLevel) {
    EXPECT_FALSE(game->isLoaded());  // hidden until a level loads
    // The pack id expected below follows from this date: 5 March 2024 gives "daily_01_03".
    GameTime::SetDate(Day(2024, 3, 5));
    ASSERT_TRUE(Main::LoadCurrentDailyPuzzle());
    ASSERT_EQ(adverts->gate.modes.size(), 1u);
    EXPECT_EQ(adverts->gate.modes[0], ZLXGameMode::Daily);
    EXPECT_EQ(adverts->gate.packIds[0], "daily_01_03");
    EXPECT_EQ(adverts->gate.contexts[0], IAdverts::PuzzleContext::BeforePuzzle);
    EXPECT_FALSE(adverts->gate.purchased[0]);
    EXPECT_EQ(adverts->preloads, 1);
    // Nothing shows until the gate lets go.
    EXPECT_FALSE(game->isLoaded());
    EXPECT_TRUE(board.loads.empty());
    // Switched on by hand, so that the check after the gate can see the controller hide it.
    results->SetActive(true);

    adverts->gate.held();
    EXPECT_TRUE(game->isLoaded());
    // Exactly one load, and with the chapter intro not allowed.
    EXPECT_EQ(board.loads, std::vector<bool>{false});
    EXPECT_TRUE(calls.Has("ShowFooter(true)"));
    EXPECT_TRUE(calls.Has("phrase.EnterWithFade"));
    EXPECT_FALSE(results->activeSelf());  // the root's activation hides the results
    EXPECT_EQ(ui.playAreaOffset, GameController::DAILY_PUZZLE_PLAY_AREA_OFFSET);
    EXPECT_TRUE(ui.dailyHeader->activeSelf());

    // A special event passes the gate as a classic level.
    ASSERT_TRUE(Main::LoadSpecialEventPuzzle(SpecialEventsManager::GetEvents().front(), 0));
    EXPECT_EQ(adverts->gate.modes.back(), ZLXGameMode::Classic);
    // This is the second request's continuation, which took the place of the first one. The offset
    // must then go back to 0 from the daily value left by the first level.
    adverts->gate.held();
    EXPECT_EQ(ui.playAreaOffset, 0.0f);
}

TEST_F(GameControllerTest, TheLandingsShowAnEmptyPhraseBoxOverAHiddenBoard) {
    struct Case {
        bool daily;
        float offset;
        const char* show;
    };
    for (const Case& c : {Case{true, -45.0f, "daily.Show"}, Case{false, -55.0f, "event.Show"}}) {
        calls.log.clear();
        if (c.daily) {
            Main::LoadDailyPuzzleLanding(Day(2024, 3, 5));
        } else {
            SpecialEventsManager::SpecialEventContext context;
            context.data = SpecialEventsManager::GetEvents().front();
            Main::LoadSpecialEventLanding(context);
        }
        EXPECT_TRUE(game->isLoaded());
        EXPECT_FALSE(board.active);
        EXPECT_EQ(ui.playAreaOffset, c.offset);
        EXPECT_EQ(ui.dailyHeader->activeSelf(), c.daily);
        // Put back by hand so that the event landing starts from a hidden header; otherwise the
        // daily case would leave it on and spoil the next check.
        ui.dailyHeader->SetActive(false);
        // Only the last five calls are compared, in order; whatever was logged before them is left
        // open.
        const std::vector<std::string> tail(calls.log.end() - 5, calls.log.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"LoadTheme", "SetFooterVisible", "phrase.EnterWithFade",
                                                  "phrase.LoadEmpty", c.show}));
        EXPECT_TRUE(board.loads.empty());
    }
}

TEST_F(GameControllerTest, AfterASolveTheResultsThenTheChapterProgressShow) {
    ASSERT_TRUE(Main::LoadPuzzle(0, 1, 0, std::nullopt, nullptr, false, false));
    adverts->gate.held();
    // Drops what loading the level logged, so the final comparison holds only the results and
    // progress calls.
    calls.log.clear();
    // A phrase of a puzzle with more to come: no footer fade.
    LevelContext::current().result = LevelContext::Result{};
    game->ShowResults();
    EXPECT_TRUE(board.fades.empty());
    // The puzzle's last phrase: the footer fades out, then the results show.
    LevelContext::current().result->didCompletePuzzle = true;
    game->ShowResults();
    EXPECT_EQ(board.fades, std::vector<bool>{false});
    game->ShowProgress();
    // Each ShowResults gives one "Show", the first without a fade and the second after it.
    // ShowProgress then hides the game interface before it shows the chapter progress.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"Show", "Show", "game.Hide", "Show"}));
}

TEST_F(GameControllerTest, FocusAndPauseReachTheServicesAndTheTimers) {
    ASSERT_TRUE(Main::LoadPuzzle(0, 1, 0, std::nullopt, nullptr, false, false));
    adverts->gate.held();
    engine::Application::SetPause(true);
    engine::Application::SetPause(false);
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    EXPECT_EQ(adverts->pauses, (std::vector<bool>{true, false}));
    // The timers hear all four changes in the order they came, while the adverts record just the
    // pause and the resume.
    EXPECT_EQ(timed->timers.log, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
    // A hidden board passes nothing on.
    game->Unload();
    engine::Application::SetPause(true);
    // Still the two entries from before: the third pause came after Unload and was not passed on.
    EXPECT_EQ(adverts->pauses.size(), 2u);
}

TEST_F(GameControllerTest, TheForcedDebugDateKeepsTodaysDayWithinTheForcedMonth) {
    // A second Main is removed; the forced date is read by the first one only.
    DebugFlags::FORCE_YEAR_AND_MONTH = true;
    DebugFlags::FORCED_DATE = "09:00:00 2023-02-14";
    // The fixture's engine already holds a Main, so it is shut down before a new engine and a new
    // Main read the flags set above.
    engine.Shutdown();
    LevelContext::Reset();
    engine::Engine second;
    GameTime::SetDate(Day(2024, 1, 31, 15));
    engine::GameObject::Create("Main")->AddComponent<Main>();
    // Year and month come from the forced date and the day from the current one. The 31st does not
    // exist in February 2023, so it is cut to the 28th. GameTime::Date drops the time of day on
    // both sides.
    EXPECT_EQ(GameTime::Date(GameTime::Now()), GameTime::Date(Day(2023, 2, 28)));
    DebugFlags::FORCE_DAY = true;
    second.Shutdown();
    engine::Engine third;
    engine::GameObject::Create("Main")->AddComponent<Main>();
    // With FORCE_DAY the day is taken from the forced date too, which gives the 14th.
    EXPECT_EQ(GameTime::Date(GameTime::Now()), GameTime::Date(Day(2023, 2, 14)));
    third.Shutdown();
    // The flags are static and would carry over into later tests. The checks above are EXPECTs,
    // which go on after a failure, so these lines are still reached.
    DebugFlags::FORCE_YEAR_AND_MONTH = false;
    DebugFlags::FORCE_DAY = false;
    DebugFlags::FORCED_DATE = "09:00:00 2023-08-14";
}

}  // namespace
}  // namespace gameflow
