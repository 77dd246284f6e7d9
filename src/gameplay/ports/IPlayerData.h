#pragma once
// What the lower subsystems call of the player data (the PlayerData facade over
// the saved values and the application timers). The player data subsystem
// installs its implementation with Services::Install; until then this base
// answers as a player data that is not loaded: 0, false, empty or no value,
// and changes are dropped. Its Load reports completion at once, so a start-up
// that waits for it goes on.
//
// Callers pass ids where the facade takes content objects: the id of a
// special event's pack entry, the id of a token set.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "config/GameTime.h"
#include "config/HintType.h"
#include "engine/core/Event.h"

namespace zelto::inline gameplay {

// The application timers (play-session focus date and the like).
class IAppTimers {
public:
    virtual ~IAppTimers() = default;
    // Logs "AppTimers::OnApplicationFocus( {0} )"; on focus records GameTime::Now
    // as the play-session focus date.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // Logs "AppTimers::OnApplicationPause( {0} )"; on resume records the focus date.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
};

class IPlayerData {
public:
    // A record of classic progress (0-based indices).
    struct ClassicMode {
        std::int32_t chapterIndex = 0;
        std::int32_t puzzleIndex = 0;
        std::int32_t phraseIndex = 0;

        ClassicMode() = default;
        ClassicMode(std::int32_t chapter, std::int32_t puzzle, std::int32_t phrase)
            : chapterIndex(chapter), puzzleIndex(puzzle), phraseIndex(phrase) {}
        // Later chapter, or the same chapter and a later puzzle, or the same
        // puzzle and a later phrase.
        bool IsNewerThan(const ClassicMode& other) const;
        bool operator==(const ClassicMode&) const = default;
    };

    virtual ~IPlayerData() = default;

    // Change events, raised after the value was stored: a coin spend, a coin
    // grant (with isSilent), a hint spend (kind), a hint grant (kind, isSilent)
    // and a change of the ad-free time. The neutral base never raises them.
    engine::Event<> onSpendCoin;
    engine::Event<bool> onEarnCoin;
    engine::Event<HintType> onSpendHint;
    engine::Event<HintType, bool> onEarnHint;
    engine::Event<> onNoAdsChanged;

    // Start-up and timers.
    virtual bool isInitialised() const { return false; }
    // Loads the save, then calls `callback` (the base calls it at once).
    virtual void Load(std::function<void()> callback) {
        if (callback) callback();
    }
    // None until Load has started.
    virtual IAppTimers* appTimers() { return nullptr; }
    // Empties the save (keeping coin purchases on a soft reset) and grants the
    // start hints again; false when any step failed.
    virtual bool Reset(bool /*isHardReset*/) { return false; }

    // Classic progress and chapters.
    virtual ClassicMode GetClassicData() const { return {}; }
    // Saves the record unless the saved progress is newer.
    virtual void SetClassicData(const ClassicMode& /*data*/) {}
    // 1-based level number of the saved classic progress.
    virtual int GetLevelProgress() const { return 0; }
    // 1-based level number of a classic puzzle.
    virtual int GetLevelProgress(int /*packIndex*/, int /*puzzleIndex*/) const { return 0; }
    // The inverse: the pack and puzzle of a 1-based level number.
    virtual void GetLevelProgress(int /*levelNumber*/, int& packIndex, int& puzzleIndex) const {
        packIndex = 0;
        puzzleIndex = 0;
    }
    virtual bool AllClassicLevelsComplete() const { return false; }
    // Every chapter the time lock lets the player into is complete.
    virtual bool HasCompletedAllAvailable() const { return false; }
    virtual int GetChapterCount(bool /*includeComingSoon*/) const { return 0; }
    virtual void AddPurchasedChapter(const std::string& /*packId*/) {}
    // The chapter whose time lock the player has started.
    virtual std::optional<std::int32_t> GetThrottleChapterIndex() const { return std::nullopt; }
    virtual void StartThrottleChapter(int /*chapterIndex*/) {}
    // Time left on the chapter time lock; 0 or less counts as expired.
    virtual std::optional<TimeSpan> GetNextChapterThrottleExpiry() const { return std::nullopt; }

    // Coins and hints.
    virtual std::int32_t GetCoinBalance() const { return 0; }
    virtual void EarnCoins(int /*value*/, bool /*isSilent*/) {}
    virtual void SpendCoin(int /*value*/) {}
    virtual std::int32_t GetClueBalance() const { return 0; }
    virtual std::int32_t GetPowerupBalance() const { return 0; }
    virtual std::int32_t GetHintBalance(HintType /*hintType*/) const { return 0; }
    virtual void SpendHintBalance(HintType /*hintType*/, int /*value*/) {}
    virtual void SetHintUsed(HintType /*hintType*/) {}
    virtual std::int32_t GetHintsUsed(HintType /*hintType*/) const { return 0; }
    virtual bool HasCompletedHintTutorial(HintType /*hintType*/) { return false; }

    // Daily puzzles.
    virtual bool GetDailyPuzzleComplete(DateTime /*date*/) const { return false; }
    virtual void SetDailyPuzzleComplete(DateTime /*date*/) {}
    virtual int GetDailyPuzzleCompleteCount() const { return 0; }
    virtual bool HasCompletedDailyPuzzle() const { return false; }
    virtual std::optional<DateTime> GetLastDailyPuzzleSeen() const { return std::nullopt; }
    virtual std::optional<int> GetLastDailyPuzzlePhraseIndex() const { return std::nullopt; }
    virtual void UpdateDailyPuzzleViewed(DateTime /*date*/) {}
    virtual void SetCurrentDailyPuzzlePhrase(DateTime /*date*/, int /*phraseIndex*/) {}
    virtual void ResetDailyPuzzlePhraseIndex() {}

    // Special events and tokens.
    // Phrases solved of the event whose pack entry has the id `specialEventPackId`.
    virtual int GetSpecialEventProgress(const std::string& /*specialEventPackId*/) const { return 0; }
    // Saved only when greater than the saved progress.
    virtual void SetSpecialEventProgress(const std::string& /*specialEventPackId*/, int /*phraseIndex*/) {}
    virtual int GetSpecialEventCompleteCount() const { return 0; }
    // Bit n: the token with set index n is unlocked.
    virtual std::uint32_t GetTokenUnlockMask(const std::string& /*tokenSetId*/) const { return 0; }
    virtual void SetTokenUnlockMask(const std::string& /*tokenSetId*/, std::uint32_t /*mask*/) {}
};

}  // namespace zelto::inline gameplay
