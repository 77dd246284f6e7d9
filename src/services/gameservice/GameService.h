#pragma once
// The platform's game services (platform/gameservices): the player is signed
// in at start-up, progress turns into achievement keys when a tier is reached,
// the keys are reported one after another, and at every start-up every tier
// already reached is reported again, so that reports lost while the player was
// signed out arrive later. The game names its achievements by keys of its own
// ("daily_07", "classic_03"); GOOGLE_PLAY_ACHIEVEMENT_IDS maps each key to the
// platform's achievement id. Main thread only; a batch of reports is a routine
// of the engine, so it outlives scene loads.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/HintType.h"
#include "gameplay/ports/ZLXLevelState.h"

namespace zelto::inline services {

class GameService {
public:
    static constexpr std::array<int, 4> DAILY_PUZZLE_COMPLETE_TIERS{1, 7, 30, 100};
    static constexpr std::array<int, 4> DAILY_STREAK_TIERS{3, 10, 25, 50};
    static constexpr std::array<int, 4> SPECIAL_EVENT_COMPLETE_TIERS{1, 3, 10, 20};
    static constexpr std::array<int, 4> HINT_TIERS{1, 3, 10, 30};
    static constexpr std::array<int, 2> COLLECT_BONUS_TIERS{1, 10};
    // "classic_00" to "classic_25".
    static constexpr int CHAPTER_ACHIEVEMENT_COUNT = 26;
    // Seconds between two reports of one batch.
    static constexpr float kReportInterval = 0.5f;

    // Key -> platform achievement id, for the 48 keys of the game.
    static const std::map<std::string, std::string>& GOOGLE_PLAY_ACHIEVEMENT_IDS();

    static void Authenticate();
    static void CompleteChapter(const ZLXPhraseResult& result);
    static void CompletePuzzle(const ZLXPhraseResult& result);
    static void FreeBonusCollected();
    static void HintUsed(HintType hintType, int hintCount, bool show);
    static void CheckAllAchievements();
    static void ShowAchievements();
    static inline bool isShowingAccessPoint = false;
    // The platform has no access point here.
    static void ShowGlobalAchievementAccessPoint(bool /*isVisible*/) {}
    // Logs "ResetAchievements()"; the game services keep what was reported.
    static void ResetAchievements();

    static std::string GetChapterCompleteAchievementId(int chapterIndex);
    static std::string GetDailyPuzzlesCompleteAchievementId(int dayCount);
    static std::string GetSpecialEventCompleteAchievementId(int eventCount);
    static std::string GetDailyStreakAchievementId(int streakCount);
    static std::string GetFreeBonusAchievementId(int collectCount);
    // None when `count` is not a hint tier.
    static std::optional<std::string> GetHintUseAchievementId(HintType hintType, int count);

    // Reports one key; signs in first when needed.
    static void ReportAchievement(const std::string& key, bool show);
    static void ApplyAchievement(const std::string& id, bool show);
    // The platform id of a key, or none after a warning.
    static std::optional<std::string> GetAchievementID(const std::string& key);
    // Starts a batch: the first key at once, the next ones kReportInterval apart.
    static void ReportAchievements(std::vector<std::string> keys, bool show);

    // The saved counters the achievements follow.
    struct Progress {
        int classicChapterIndex = 0;
        int dailyPuzzlesComplete = 0;
        int bestDailyStreak = 0;  // as of GameTime::Now
        int specialEventsComplete = 0;
        int clueTokensSpent = 0;
        int powerupTokensSpent = 0;
        int freeBonusCollected = 0;
    };
    static Progress ReadProgress();
    // The keys of every tier `progress` has reached, in report order.
    static std::vector<std::string> CollectReachedAchievements(const Progress& progress);
};

}  // namespace zelto::inline services
