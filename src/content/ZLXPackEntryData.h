#pragma once
// The game's manifest entry: the game mode (from the id prefix) and the tokens
// that solving a phrase of a puzzle unlocks; a classic chapter's availability
// under the chapter time lock.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "config/ZLXGameMode.h"
#include "content/PackData.h"
#include "content/TokenModel.h"

namespace zelto::inline content {

class ZLXPackEntryData : public PackEntryData {
public:
    enum class ThrottleState { Unlocked = 0, Locked = 1, Pending = 2, Throttled = 3 };

    static constexpr const char* CLASSIC_PREFIX = "classic_";
    static constexpr const char* DAILY_PREFIX = "daily_";
    static constexpr const char* SPECIAL_PREFIX = "special_";

    ZLXGameMode gameMode = ZLXGameMode::Classic;
    // puzzle index -> phrase index -> token id (none for a non-text id), ascending.
    std::map<std::int32_t, std::map<std::int32_t, std::optional<std::string>>> tokenUnlocks;

    // Daily for "daily_...", SpecialEvent for "special_...", else Classic (case-sensitive).
    static ZLXGameMode GameModeFromId(const std::string& id);
    // The chapter number of a classic id: the text between the first and the
    // second underscore ("classic_7" -> 7); none when it is not a number.
    std::optional<int> ChapterNumber() const;

    ThrottleState GetThrottleState() const;
    bool isComingSoon() const;
    bool hasTokenUnlock() const { return !tokenUnlocks.empty(); }
    bool HasToken(const std::string& tokenId) const;
    // The picture of the token of the lowest phrase of the lowest puzzle.
    std::optional<TokenSprite> GetDisplayToken() const;
    // The phrase count of a puzzle of this entry's loaded pack; -1 when the
    // pack is not loaded or the index is out of range.
    int GetPhraseCount(int puzzleIndex) const;
};

}  // namespace zelto::inline content
