#pragma once
// The collectable token sets read at start-up from "tokens/tokens.json":
//   [{"id": "set", "gameMode": 0, "themeId": "theme",
//     "tokens": [{"id": "tok", "sheet": "sheet", "setIndex": 0, "sheetIndex": 3}, ...]}, ...]
// Unlock questions read the player data's masks on every call.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/SpecialEventsManager.h"
#include "content/TokenModel.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace zelto::inline content {

class TokenRepository {
public:
    static constexpr const char* SET_JSON_ASSET = "tokens/tokens.json";

    // The sprite sheets of the resources folder "Tokens": each sheet's name
    // and its number of pictures. None by default; the art layer installs it.
    using SpriteSheetSource = std::function<std::map<std::string, int>()>;
    static void SetSpriteSheetSource(SpriteSheetSource source);

    // Raised with a set when unlocking a token completes it (when asked to).
    static inline engine::Event<std::shared_ptr<TokenSetModel>> onSetUnlock;

    // Reads the token file. A set or token that is malformed is logged and
    // left out, and the rest loads; false when the file is missing or is not a
    // JSON list.
    static bool Load();

    static std::shared_ptr<TokenSetModel> GetSet(const std::string& setId);
    static std::vector<std::shared_ptr<TokenSetModel>> GetSets();
    static std::shared_ptr<TokenModel> Get(const std::string& tokenId);
    static std::vector<std::shared_ptr<TokenModel>> GetTokens(const std::vector<std::string>& tokenIds);
    static std::shared_ptr<TokenModel> GetRandomToken(engine::Random& random = engine::Random::Shared());
    static std::vector<std::shared_ptr<TokenModel>> GetRandomTokens(int count,
                                                                    engine::Random& random = engine::Random::Shared());

    static bool isTokenUnlocked(const TokenModel& token);
    static bool isTokenUnlocked(const std::string& tokenId);
    static void UnlockToken(const std::string& tokenId, bool triggerSetUnlock);
    static void UnlockToken(const TokenModel& token, bool triggerSetUnlock);
    static bool IsSetComplete(const TokenSetModel& set);
    static bool IsInProgress(const TokenSetModel& set);
    static bool hasUnlockedTokens();

    static bool IsSpecialCurrent(const SpecialEventData& specialEvent, const SpecialEventContext* currentEvent);
    static bool IsSpecialStarted(const SpecialEventData& specialEvent);
    static bool IsSpecialComplete(const SpecialEventData& specialEvent);

    // Unlocks every token of a phrase before the classic progress position.
    static void CheckClassicTokenUnlocks(int packProgressIndex, int puzzleProgressIndex, int phraseProgressIndex);
    // Unlocks the tokens of the phrases each event's progress has passed.
    static void CheckSpecialEventTokensUnlocked(const std::vector<std::shared_ptr<SpecialEventData>>& specialEvents);

    // Content check: duplicate set ids and tokens the manifest names but the
    // token file lacks.
    static void Validate();

    static void Reset();
};

}  // namespace zelto::inline content
