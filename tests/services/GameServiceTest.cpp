/*
 * Checks how play turns into achievement reports, first as plain functions from counts to keys and
 * platform ids, then through the installed service. The fixture puts a LocalGameServices behind
 * the platform interface and keeps a pointer to it, so a test can steer sign-in and read back what
 * was reported. A service test sets up the player data, calls IGameService, and then runs the
 * engine, because sign-in and reports finish in engine time rather than inside the call. A single
 * event reports only the tier its count lands on, while the start-up catch-up reports each tier
 * already passed.
 */
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "playerdata/LoadedPlayerData.h"
#include "services/gameservice/GameService.h"
#include "services/gameservice/GameServiceService.h"
#include "utility/Services.h"

using namespace zelto;

using engine::LogLevel;
using platform::LocalGameServices;

namespace {

// The lookup uses at(), so a mistyped key throws and fails the test instead of passing as an
// achievement that was not reported.
std::string Id(const std::string& key) {
    return GameService::GOOGLE_PLAY_ACHIEVEMENT_IDS().at(key);
}

TEST(GameServiceKeys, KeysAndTheirPlatformIds) {
    // Numbers are padded to at least two digits: 3 gives "03", while 100 keeps its three.
    EXPECT_EQ(GameService::GetChapterCompleteAchievementId(3), "classic_03");
    EXPECT_EQ(GameService::GetDailyPuzzlesCompleteAchievementId(100), "daily_100");
    EXPECT_EQ(GameService::GetDailyStreakAchievementId(3), "streak_03");
    EXPECT_EQ(GameService::GetSpecialEventCompleteAchievementId(20), "event_20");
    EXPECT_EQ(GameService::GetFreeBonusAchievementId(1), "free_bonus_01");
    EXPECT_EQ(GameService::GetHintUseAchievementId(HintType::Clue, 30), "hint_30");
    EXPECT_EQ(GameService::GetHintUseAchievementId(HintType::Powerup, 1), "powerup_01");
    // Only an exact tier has a key. 2 lies between the hint tiers 1 and 3, so the answer is empty
    // rather than the tier below.
    EXPECT_EQ(GameService::GetHintUseAchievementId(HintType::Clue, 2), std::nullopt);

    const auto& ids = GameService::GOOGLE_PLAY_ACHIEVEMENT_IDS();
    // The size is pinned, so a new achievement has to change this number too. The chapter keys run
    // from classic_00 to classic_25, which makes classic_26 the first one past the end.
    EXPECT_EQ(ids.size(), 48u);
    EXPECT_TRUE(ids.count("classic_00") && ids.count("classic_25") && ids.count("daily_100"));
    testsupport::LogCapture log;
    EXPECT_EQ(GameService::GetAchievementID("classic_26"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No Google Play achievement for: classic_26"));
}

TEST(GameServiceKeys, TheStartUpCatchUpListsEveryReachedTierInOrder) {
    GameService::Progress progress;
    // The index counts finished chapters: 3 gives classic_00 to classic_02 and not classic_03.
    progress.classicChapterIndex = 3;
    // 31 passes the tiers 1, 7 and 30, and the catch-up lists all three. In the same way a best
    // streak of 12 gives 3 and 10, and no spent powerup token gives no powerup key.
    progress.dailyPuzzlesComplete = 31;
    progress.bestDailyStreak = 12;
    progress.specialEventsComplete = 2;
    progress.clueTokensSpent = 3;
    progress.powerupTokensSpent = 0;
    progress.freeBonusCollected = 1;
    const std::vector<std::string> expected = {"classic_00", "classic_01", "classic_02", "daily_01",
                                               "daily_07",   "daily_30",   "streak_03",  "streak_10",
                                               "event_01",   "hint_01",    "hint_03",    "free_bonus_01"};
    EXPECT_EQ(GameService::CollectReachedAchievements(progress), expected);
    EXPECT_TRUE(GameService::CollectReachedAchievements(GameService::Progress{}).empty());

    // A saved chapter index far past the content reports each chapter once.
    for (const int index : {26, 27, 5000000, INT_MAX}) {
        // 26 is the last index that fits, with each chapter done and no warning; 27 is the first
        // to warn. The huge values also check that the work is bounded by the chapter count and
        // not by the saved number.
        GameService::Progress beyond;
        beyond.classicChapterIndex = index;
        testsupport::LogCapture log;
        const auto keys = GameService::CollectReachedAchievements(beyond);
        ASSERT_EQ(keys.size(), 26u) << index;
        EXPECT_EQ(keys.back(), "classic_25");
        EXPECT_EQ(log.Contains(LogLevel::Warning, "lies past the 26 chapter achievements"), index > 26) << index;
    }
}

class GameServiceTest : public testsupport::PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        InstallGameService();
        UseFreshServices();
    }
    // A new run of the platform's game services on the same data folder.
    void UseFreshServices() {
        // The raw pointer has to be taken before the move, since Install receives the ownership.
        // `services` is replaced on each call, and an earlier copy of it must not be used
        // afterwards.
        auto local = std::make_unique<LocalGameServices>();
        services = local.get();
        platform::GameServices::Install(std::move(local));
    }
    bool Has(const std::string& key) const { return services->Achievements().count(Id(key)) > 0; }
    // Walks the key table and not the reports, so the keys come in table order whatever order they
    // were reported in.
    std::vector<std::string> Reported() const {
        std::vector<std::string> keys;
        for (const auto& [key, id] : GameService::GOOGLE_PLAY_ACHIEVEMENT_IDS()) {
            if (services->Achievements().count(id)) keys.push_back(key);
        }
        return keys;
    }
    // The puzzle counts as completed in each result; `isNew` alone tells a first completion from a
    // replay.
    static ZLXPhraseResult Result(ZLXGameMode mode, bool isNew, int packIndex = 0) {
        ZLXPhraseResult result;
        result.gameMode = mode;
        result.didCompleteNewPuzzle = isNew;
        result.didCompletePuzzle = true;
        result.packIndex = packIndex;
        return result;
    }
    static DateTime Day(int year, unsigned month, unsigned day) {
        return DateTime{std::chrono::local_days{std::chrono::year{year} / month / day}};
    }

    LocalGameServices* services = nullptr;
};

TEST_F(GameServiceTest, TheCatchUpSignsInAndReportsHalfASecondApartAndAgainAtTheNextStartUp) {
    // The leading 2 stands for two finished chapters, so with one daily puzzle and one bonus the
    // catch-up has four tiers to report.
    data->SetClassicData({2, 0, 0});
    data->SetDailyPuzzleComplete(Day(2024, 3, 1));
    data->IncrementBonusCoinCollectCount();
    testsupport::LogCapture log;

    Services::Get<IGameService>().CheckAllAchievements();  // signed out: the first report signs in
    // The four reports fall at about 0, 0.5, 1.0 and 1.5 seconds. The checks at 0.1, 0.6 and 2.1
    // seconds therefore see one, two and four of them.
    engine.RunFor(0.1f);
    EXPECT_EQ(Reported(), std::vector<std::string>{"classic_00"});
    engine.RunFor(0.5f);
    EXPECT_EQ(Reported().size(), 2u);
    engine.RunFor(1.5f);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"classic_00", "classic_01", "daily_01", "free_bonus_01"}));
    EXPECT_EQ(log.Count(LogLevel::Info, "Reported achievement"), 4);

    // A restart keeps what the game services were told, and the catch-up
    // reports the same tiers again.
    UseFreshServices();
    // The new instance has been told nothing yet, so these four can only come from the data
    // folder.
    EXPECT_EQ(Reported().size(), 4u);
    log.Clear();
    Services::Get<IGameService>().CheckAllAchievements();
    engine.RunFor(2.5f);
    // The reported set already holds the four keys and could not show a repeat, so the log lines
    // are counted instead.
    EXPECT_EQ(log.Count(LogLevel::Info, "Reported achievement"), 4);
}

TEST_F(GameServiceTest, APuzzleReportsTheDailyAndStreakTiersItReaches) {
    GameTime::SetDate(Day(2024, 3, 20) + std::chrono::hours(12));
    // The 17th to the 20th make a streak of 4, and the three single days bring the total to 7,
    // which is a daily tier.
    for (unsigned d : {17u, 18u, 19u, 20u, 1u, 5u, 10u}) data->SetDailyPuzzleComplete(Day(2024, 3, d));
    ASSERT_EQ(data->GetDailyPuzzleCompleteCount(), 7);

    // The count already stands at 7 here, so only the missing new-puzzle flag holds daily_07 back.
    Services::Get<IGameService>().CompletePuzzle(Result(ZLXGameMode::Daily, false));
    Services::Get<IGameService>().CompletePuzzle(Result(ZLXGameMode::Classic, true));
    Services::Get<IGameService>().CompletePuzzle(Result(ZLXGameMode::SpecialEvent, true));  // no event complete
    engine.RunFor(1.0f);
    EXPECT_TRUE(Reported().empty());

    // The same count with a new puzzle reports daily_07 alone. The passed tiers daily_01 and
    // streak_03 stay out, because an event does not catch up on earlier ones.
    Services::Get<IGameService>().CompletePuzzle(Result(ZLXGameMode::Daily, true));
    engine.RunFor(1.0f);
    EXPECT_EQ(Reported(), std::vector<std::string>{"daily_07"}) << "a best streak of 4 is no tier";

    // The pack index goes into the key as it is: completing pack 3 reports classic_03.
    Services::Get<IGameService>().CompleteChapter(Result(ZLXGameMode::Classic, true, 3));
    engine.RunFor(0.2f);
    EXPECT_TRUE(Has("classic_03"));
}

TEST_F(GameServiceTest, FreeBonusAndHintTiers) {
    // The service raises the saved count itself, as the total of 11 below shows. Of these nine
    // calls only the first lands on a tier.
    for (int i = 0; i < 9; ++i) Services::Get<IGameService>().FreeBonusCollected();
    engine.RunFor(0.2f);
    EXPECT_EQ(Reported(), std::vector<std::string>{"free_bonus_01"});
    Services::Get<IGameService>().FreeBonusCollected();  // the 10th
    engine.RunFor(0.2f);
    EXPECT_TRUE(Has("free_bonus_10"));
    const auto before = Reported().size();
    Services::Get<IGameService>().FreeBonusCollected();  // the 11th
    Services::Get<IGameService>().HintUsed(HintType::Clue, 2, true);
    engine.RunFor(0.2f);
    EXPECT_EQ(Reported().size(), before);
    EXPECT_EQ(data->GetBonusCoinsCollectedCount(), 11);

    // The count comes from the caller, so 30 needs no earlier calls. Clues and powerups have
    // separate tiers, and the same number in one must not unlock the other.
    Services::Get<IGameService>().HintUsed(HintType::Powerup, 30, true);
    engine.RunFor(0.2f);
    EXPECT_TRUE(Has("powerup_30"));
    EXPECT_FALSE(Has("hint_30"));
}

TEST_F(GameServiceTest, ARefusedSignInDropsTheReportUntilTheNextCatchUp) {
    services->SetSignInAvailable(false);
    testsupport::LogCapture log;
    Services::Get<IGameService>().CompleteChapter(Result(ZLXGameMode::Classic, true, 0));
    engine.RunFor(0.2f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to authenticate"));
    EXPECT_TRUE(Reported().empty());

    services->SetSignInAvailable(true);
    // The catch-up works from saved progress and not from the lost report, so the finished chapter
    // has to be in the player data for classic_00 to come back.
    data->SetClassicData({1, 0, 0});
    Services::Get<IGameService>().CheckAllAchievements();
    engine.RunFor(0.2f);
    EXPECT_TRUE(Has("classic_00"));

    // The player is signed in by now, so this failure comes from the report itself and logs a
    // different error.
    services->SetReportsAccepted(false);
    Services::Get<IGameService>().HintUsed(HintType::Clue, 1, true);
    engine.RunFor(0.2f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to report achievement"));
}

TEST_F(GameServiceTest, SignInLogsThePlayerIdOnlyAtDebugLevel) {
    testsupport::LogCapture log;
    Services::Get<IGameService>().Authenticate();
    engine.RunFor(0.1f);
    ASSERT_TRUE(services->IsAuthenticated());
    EXPECT_TRUE(services->isActivated());
    const std::string id = services->LocalPlayerId();
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "User authenticated: " + id));
    // Looks through every record from Info upwards, so the id may not slip into some other message
    // either.
    for (const auto& record : log.Records()) {
        if (record.level >= LogLevel::Info) {
            EXPECT_EQ(record.text.find(id), std::string::npos) << record.text;
        }
    }

    // The first instance is already signed in; a refusal can only be seen on a new one.
    UseFreshServices();
    services->SetSignInAvailable(false);
    Services::Get<IGameService>().Authenticate();
    engine.RunFor(0.1f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to authenticate: "));
}

TEST_F(GameServiceTest, TheAchievementsViewSignsInFirst) {
    testsupport::LogCapture log;
    services->SetSignInAvailable(false);
    Services::Get<IGameService>().ShowAchievements();
    engine.RunFor(0.1f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to authenticate: Canceled"));

    services->SetSignInAvailable(true);
    // One call does both steps: it signs in and then opens the view, with no second request from
    // the player.
    Services::Get<IGameService>().ShowAchievements();
    engine.RunFor(0.1f);
    EXPECT_TRUE(services->IsAuthenticated());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "achievements view"));
}

}  // namespace
