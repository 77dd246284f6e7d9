#pragma once
// What the content code asks of the player data and of the chapter settings,
// behind a narrow interface: the content library sits below the player data,
// which installs its implementation at start-up. The defaults answer neutral
// values (nothing unlocked, no progress, no time lock) and store nothing.
// Unlock state and progress are never cached by the content code: every
// question comes here.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ContentPlayerData {
public:
    virtual ~ContentPlayerData() = default;

    // The chapter index whose time lock the player has started.
    virtual std::optional<int> GetThrottleChapterIndex() const { return std::nullopt; }
    // The time left on the chapter time lock; none when no lock was started.
    virtual std::optional<std::chrono::seconds> GetNextChapterThrottleExpiry() const { return std::nullopt; }
    // The chapter index of the saved classic progress.
    virtual int GetClassicChapterIndex() const { return 0; }

    // The unlock mask of a token set (bit n: the token of set index n).
    virtual std::uint32_t GetTokenUnlockMask(const std::string& setId) const {
        (void)setId;
        return 0;
    }
    virtual void SetTokenUnlockMask(const std::string& setId, std::uint32_t mask) {
        (void)setId;
        (void)mask;
    }

    // Phrases solved of a special event, kept under the id of its pack.
    virtual int GetSpecialEventProgress(const std::string& packId) const {
        (void)packId;
        return 0;
    }
    // Keeps the larger of the stored and the given progress.
    virtual void SetSpecialEventProgress(const std::string& packId, int phraseProgress) {
        (void)packId;
        (void)phraseProgress;
    }

    virtual bool GetDailyPuzzleComplete(std::chrono::year_month_day date) const {
        (void)date;
        return false;
    }
    virtual void SetDailyPuzzleComplete(std::chrono::year_month_day date) { (void)date; }
};

// The chapter lock settings of the chapter configuration.
struct ContentChapterSettings {
    int chapterNumberCap = 15;
    int firstLockedChapterIndex = 11;
};

class ContentServices {
public:
    // The installed player data, or the neutral default.
    static ContentPlayerData& PlayerData();
    // Installs an implementation (none: back to the default).
    static void Install(std::unique_ptr<ContentPlayerData> playerData);

    static const ContentChapterSettings& ChapterSettings();
    static void SetChapterSettings(const ContentChapterSettings& settings);
};
