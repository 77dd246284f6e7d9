#pragma once
// The player data facade: the one place through which the game reads and
// changes saved player values. It owns the save store (SynchronisedData) and
// the application timers, loads both at start-up, makes the first-run grants,
// resets the game on request, keeps a few device-local values in the
// preferences and adds the game's rules on top of the stored numbers (a
// classic progress that never moves back, level numbers, the chapters on
// offer, the chapter time lock, the daily streak, balances, ad-free days).
//
// The game's facade is installed once at start-up and lives for the run:
//
//   PlayerData& data = PlayerData::Install();        // also Services::Get<IPlayerData>()
//   data.Load([] { ... });                           // a routine on the engine
//   PlayerData::Current()->EarnCoins(10, false);
//
// Main thread only. Every operation answers its neutral value (0, false, none)
// and changes nothing while no store exists (before Load); the ones the game
// may call before the load has finished (IsVIP, HasAdFreeDaysRemaining,
// GetAdFreeDays, HasWelcomeBundleAvailable, CanAffordAdFreeDay) answer it
// until isInitialised. A change event is raised only when the value was stored.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/GameTime.h"
#include "config/HintType.h"
#include "engine/scene/Routine.h"
#include "gameplay/ports/IPlayerData.h"
#include "playerdata/AppTimers.h"
#include "playerdata/SynchronisedData.h"

namespace zelto::inline content {
class SpecialEventData;
}
namespace zelto::inline ui {
class ThemeData;
}
namespace zelto::inline content {
class TokenSetModel;
}

namespace zelto::inline playerdata {

class PlayerData : public IPlayerData {
public:
    // Device-local preferences (not in the save file).
    static constexpr const char* ACTIVE_THEME_KEY = "PLAYER_DATA_ACTIVE_THEME";
    static constexpr const char* HINT_TUTORIAL_COMPLETE_KEY = "HINT_TUTORIAL_COMPLETE";
    static constexpr const char* SOCIAL_REWARD_CLAIMED_MASK_KEY = "SOCIAL_REWARD_CLAIMED_MASK";
    static constexpr const char* DAILY_PUZZLES_COMPLETE_KEY = "DAILY_PUZZLES_COMPLETE";
    static constexpr const char* PRIZE_POOL_REWARDED_KEY = "PRIZE_POOL_REWARDED";
    static constexpr const char* SPECIAL_EVENTS_COMPLETE_KEY = "SPECIAL_EVENTS_COMPLETE";
    static constexpr double SECONDS_IN_DAY = 86400.0;

    PlayerData();
    ~PlayerData() override;

    // Creates a facade, installs it as Services::Get<IPlayerData>() (which owns it)
    // and answers it.
    static PlayerData& Install();
    // The installed facade; null while the neutral stand-in is installed.
    static PlayerData* Current();

    // The save store and the timers; null until Load has started.
    SynchronisedData* synchronisedData() { return synchronisedData_.get(); }
    AppTimers* appTimers() override { return appTimers_.get(); }

    // ---- Loading and reset ----
    bool isInitialised() const override;
    // Starts LoadRoutine on the engine.
    void Load(std::function<void()> callback) override;
    // Creates the store and the timers, waits for the store's load, grants a
    // first run or migrates an older save, enables saving, binds the timers,
    // then calls `callback` (may be empty).
    engine::Routine LoadRoutine(std::function<void()> callback);
    // The first-run grants (start clues and powerups), then AppTimers::Refresh.
    void InitialiseData();
    void MigrateData(int previousVersion);
    // Empties the sections (the purchases only on a hard reset), deletes the
    // facade's preferences and grants again. False (and logged) when a step failed.
    bool Reset(bool isHardReset) override;

    // ---- Classic progress and level numbers ----
    ClassicMode GetClassicData() const override;
    // Ignored when the stored progress is newer: progress never moves back.
    void SetClassicData(const ClassicMode& data) override;
    int GetLevelProgress() const override;
    int GetLevelProgress(int packIndex, int puzzleIndex) const override;
    void GetLevelProgress(int levelNumber, int& packIndex, int& puzzleIndex) const override;
    // "Tutorial {0}" in chapter 0, else "Level {0}".
    static std::string GetLevelHeader(int chapterIndex, int levelNumber);
    static std::string GetLevelText(int levelNumber);

    // ---- Chapters ----
    int GetChapterCount(bool includeComingSoon) const override;
    int GetLevelCount(bool includeComingSoon) const;
    bool HasComingSoonChapters() const;
    bool AllClassicLevelsComplete() const override;
    bool HasCompletedAllAvailable() const override;

    // ---- Chapter time lock ----
    std::optional<std::int32_t> GetThrottleChapterIndex() const override;
    void StartThrottleChapter(int chapterIndex) override;
    std::optional<TimeSpan> GetNextChapterThrottleExpiry() const override;
    std::optional<DateTime> GetNextChapterThrottleExpiryDate() const;
    // The most negative span when no lock is recorded.
    TimeSpan GetChapterTimeTaken() const;

    // ---- Chapters unlocked with coins ----
    void AddPurchasedChapter(const std::string& packId) override;
    bool HasPurchasedChapter(const std::string& packId) const;
    int GetPurchasedChapterCount() const;

    // ---- Daily puzzles ----
    bool GetDailyPuzzleComplete(DateTime date) const override;
    void SetDailyPuzzleComplete(DateTime date) override;
    int GetDailyPuzzleCompleteCount() const override;
    bool HasCompletedDailyPuzzle() const override;
    // Current and best runs of completed days up to `date` (from 2023-01-01).
    void GetDailyPuzzleStreak(DateTime date, int& current, int& best) const;
    bool CanRepairDailyStreak(DateTime date) const;
    bool GetDailyPuzzlePurchased(DateTime date) const;
    bool SetDailyPuzzlePurchased(DateTime date);
    void UpdateDailyPuzzleViewed(DateTime date) override;
    void SetCurrentDailyPuzzlePhrase(DateTime date, int phraseIndex) override;
    void ResetDailyPuzzlePhraseIndex() override;
    std::optional<DateTime> GetLastDailyPuzzleSeen() const override;
    std::optional<int> GetLastDailyPuzzlePhraseIndex() const override;
    // The first day the streak counts.
    static DateTime StreakEpoch();

    // ---- Special events, tokens ----
    int GetSpecialEventProgress(const std::string& specialEventPackId) const override;
    int GetSpecialEventProgress(const SpecialEventData& specialEvent) const;
    // Kept only when above the stored progress.
    void SetSpecialEventProgress(const std::string& specialEventPackId, int phraseIndex) override;
    void SetSpecialEventProgress(const SpecialEventData& specialEvent, int phraseIndex);
    int GetSpecialEventCompleteCount() const override;
    std::uint32_t GetTokenUnlockMask(const std::string& tokenSetId) const override;
    std::uint32_t GetTokenUnlockMask(const TokenSetModel& set) const;
    void SetTokenUnlockMask(const std::string& tokenSetId, std::uint32_t mask) override;
    void SetTokenUnlockMask(const TokenSetModel& set, std::uint32_t mask);

    // ---- Theme, news, social rewards ----
    void SetActiveTheme(const std::string& themeAssetName);
    // The chosen theme, the default theme when none is chosen or it is unknown.
    const ThemeData* GetActiveTheme() const;
    int GetNewsLastReadVersion() const;
    void SetNewsLastReadVersion(int version);
    void SetNewsLastReadDate(DateTime date);
    int GetSocialRewardClaimedMask() const;
    void SetSocialRewardClaimedMask(int mask);

    // ---- Hints ----
    void SetHintUsed(HintType hintType) override;
    std::int32_t GetHintsUsed(HintType hintType) const override;
    void SetHintTutorialShown(HintType hintType);
    bool HasCompletedHintTutorial(HintType hintType) override;
    // Bit `hintType` of the legacy preference.
    bool LegacyHasCompletedHintTutorial(HintType hintType) const;

    // ---- Balances (earned - spent; nothing checks that a spend is covered) ----
    std::int32_t GetCoinBalance() const override;
    void EarnCoins(int value, bool isSilent) override;
    void SpendCoin(int value) override;
    bool ShouldShowCoins() const;
    std::int32_t GetClueBalance() const override;
    std::int32_t GetPowerupBalance() const override;
    std::int32_t GetHintBalance(HintType hintType) const override;
    std::int32_t GetHintSpend(HintType hintType) const;
    void SpendHintBalance(HintType hintType, int value) override;
    // These answer whether the change was stored (and its event raised).
    bool SpendClue(int value);
    bool SpendPowerup(int value);
    bool EarnClues(int value, bool isSilent);
    bool EarnPowerups(int value, bool isSilent);
    void IncrementBonusCoinCollectCount();
    int GetBonusCoinsCollectedCount() const;

    // ---- Ad-free days ----
    // Answers whether the new end was stored.
    bool AddAdFreeDays(int days, bool isSilent);
    bool HasAdFreeDaysRemaining() const;
    int GetAdFreeDays() const;
    bool IsVIP() const;
    bool HasWelcomeBundleAvailable() const;
    bool CanAffordAdFreeDay() const;

private:
    std::unique_ptr<SynchronisedData> synchronisedData_;
    std::unique_ptr<AppTimers> appTimers_;
};

}  // namespace zelto::inline playerdata
