/*
 * Derives a pack's game mode, chapter number and lock state from its id, the chapter configuration
 * and the player's progress, and finds the tokens it unlocks. The chapter number parsed from the
 * id drives both the time lock and the coming-soon test, and these apply to classic packs only.
 */
#include "content/ZLXPackEntryData.h"

#include <charconv>

#include "config/ChapterConfig.h"
#include "content/PackRepository.h"
#include "content/TokenRepository.h"
#include "content/ZLXPackData.h"
#include "engine/core/Log.h"
#include "gameplay/ports/IPlayerData.h"
#include "utility/Services.h"

namespace zelto::inline content {

ZLXGameMode ZLXPackEntryData::GameModeFromId(const std::string& id) {
    if (id.rfind(DAILY_PREFIX, 0) == 0) return ZLXGameMode::Daily;
    if (id.rfind(SPECIAL_PREFIX, 0) == 0) return ZLXGameMode::SpecialEvent;
    return ZLXGameMode::Classic;
}

// Reads the text between the first and second underscore, or up to the end: "a_12_b" and "a_12"
// both give 12. The whole part has to be a number that fits an int, so "a_12b" and "a_" give none.
std::optional<int> ZLXPackEntryData::ChapterNumber() const {
    const auto first = id.find('_');
    if (first == std::string::npos) return std::nullopt;
    const auto second = id.find('_', first + 1);
    const std::string_view text = std::string_view(id).substr(
        first + 1, second == std::string::npos ? std::string_view::npos : second - first - 1);
    int number = 0;
    const auto* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, number);
    if (text.empty() || res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return number;
}

// With t = 5, chapter 5 is unlocked and chapter 7 locked. Chapter 6 is unlocked once the expiry
// has run down to zero; until then, or with no expiry, it is throttled if the player's
// chapterIndex is above 5 and pending otherwise.
ZLXPackEntryData::ThrottleState ZLXPackEntryData::GetThrottleState() const {
    if (gameMode != ZLXGameMode::Classic) return ThrottleState::Unlocked;
    // A classic id without a chapter number is not a chapter the time lock knows.
    const auto chapter = ChapterNumber();
    if (!chapter) return ThrottleState::Unlocked;
    const int n = *chapter;
    if (n < ChapterConfig::Get().firstLockedChapterIndex) return ThrottleState::Unlocked;
    const IPlayerData& player = Services::Get<IPlayerData>();
    const auto locked = player.GetThrottleChapterIndex();
    if (!locked) return ThrottleState::Locked;
    // The wider type keeps t + 1 from overflowing an int.
    const long long t = *locked;
    if (n <= t) return ThrottleState::Unlocked;
    if (n > t + 1) return ThrottleState::Locked;
    if (const auto left = player.GetNextChapterThrottleExpiry(); left && left->count() <= 0) {
        return ThrottleState::Unlocked;
    }
    return player.GetClassicData().chapterIndex > t ? ThrottleState::Throttled : ThrottleState::Pending;
}

bool ZLXPackEntryData::isComingSoon() const {
    if (gameMode != ZLXGameMode::Classic) return false;
    const auto chapter = ChapterNumber();
    return chapter && *chapter > ChapterConfig::Get().chapterNumberCap;
}

bool ZLXPackEntryData::HasToken(const std::string& tokenId) const {
    for (const auto& [puzzle, phrases] : tokenUnlocks)
        for (const auto& [phrase, token] : phrases)
            if (token && *token == tokenId) return true;
    return false;
}

// Shows the token of the first phrase of the first puzzle in tokenUnlocks. The emptiness checks
// have to come before each begin() is dereferenced.
std::optional<TokenSprite> ZLXPackEntryData::GetDisplayToken() const {
    if (!hasTokenUnlock()) return std::nullopt;
    const auto& phrases = tokenUnlocks.begin()->second;
    if (phrases.empty()) return std::nullopt;
    const auto& tokenId = phrases.begin()->second;
    auto token = tokenId ? TokenRepository::Get(*tokenId) : nullptr;
    if (!token) {
        engine::Log::Error("Missing token id '" + tokenId.value_or("") + "'");
        return std::nullopt;
    }
    return token->sprite;
}

// The -1 stands for a pack that is not at hand or of another type, as well as for an index outside
// it.
int ZLXPackEntryData::GetPhraseCount(int puzzleIndex) const {
    const auto pack = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack(id));
    if (!pack) return -1;
    return pack->GetPhraseCount(puzzleIndex);
}

}  // namespace zelto::inline content
