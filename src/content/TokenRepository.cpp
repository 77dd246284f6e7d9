/*
 * Loads the token sets from their JSON file and answers lookups, random picks and unlock questions
 * about them. Load builds one shared State with the sets in file order, lookups by set id and
 * token id, and the ids for random picks. Unlock state stays in the player data, so
 * isTokenUnlocked and UnlockToken go through MaskOf and need an IPlayerData service. The two Check
 * methods bring the masks up to a given progress, and the started and complete questions about an
 * event are answered from the tokens its pack names.
 */
#include "content/TokenRepository.h"

#include <algorithm>
#include <unordered_map>

#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "gameplay/ports/IPlayerData.h"
#include "utility/Services.h"

namespace zelto::inline content {

namespace {

using engine::json::Json;

// The sets own their tokens and the tokens point back weakly, so the two do not keep each other
// alive. A token held by a caller across a reload can lose its set; the unlock methods then report
// it as locked and write nothing.
struct State {
    std::vector<std::shared_ptr<TokenSetModel>> sets;
    std::unordered_map<std::string, std::shared_ptr<TokenSetModel>> setsLookup;
    std::unordered_map<std::string, std::shared_ptr<TokenModel>> tokenLookup;
    std::vector<std::string> tokenIds;  // registration order, for the random picks
    TokenRepository::SpriteSheetSource sheetSource;
};

State& S() {
    static State state;
    return state;
}

// An absent key and a value that is not a text both give none, so a null "themeId" reads as no
// theme.
std::optional<std::string> TextOrNone(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// A token object; none (with the reason) when it cannot be a token.
std::shared_ptr<TokenModel> ReadToken(const Json& json, const std::shared_ptr<TokenSetModel>& set,
                                      std::string& reason) {
    if (!json.is_object()) {
        reason = "a token is not an object";
        return nullptr;
    }
    // Presence alone is tested here. A null "sheet" passes and the token loads without a picture,
    // while the id and both indexes must also have the right type below.
    for (const char* key : {"id", "sheet", "setIndex", "sheetIndex"}) {
        if (!json.contains(key)) {
            reason = std::string("a token lacks \"") + key + "\"";
            return nullptr;
        }
    }
    auto token = std::make_shared<TokenModel>();
    token->set = set;
    token->id = TextOrNone(json, "id");
    if (!token->id) {
        reason = "a token's \"id\" is not a text";
        return nullptr;
    }
    token->sheet = TextOrNone(json, "sheet");
    const auto setIndex = engine::json::Get<int>(json, "setIndex");
    const auto sheetIndex = engine::json::Get<int>(json, "sheetIndex");
    if (!setIndex || !sheetIndex) {
        reason = "token '" + *token->id + "' has a \"setIndex\" or \"sheetIndex\" that is not a 32-bit integer";
        return nullptr;
    }
    // The set index is a bit of the set's 32-bit unlock mask.
    if (*setIndex < 0 || *setIndex > 31) {
        reason = "token '" + *token->id + "' has the set index " + std::to_string(*setIndex) + ", outside 0 to 31";
        return nullptr;
    }
    token->setIndex = *setIndex;
    token->sheetIndex = *sheetIndex;
    return token;
}

void AttachSprite(TokenModel& token, const std::map<std::string, int>& sheets) {
    const std::string sheet = token.sheet.value_or("");
    // Without a sheet name the lookup is skipped, so an empty name cannot match. Failures in this
    // method are logged but the token stays loaded, with no sprite.
    const auto it = token.sheet ? sheets.find(sheet) : sheets.end();
    if (it == sheets.end()) {
        engine::Log::Error("Unknown sprite sheet '" + sheet + "' for token '" + *token.id + "'");
        return;
    }
    if (token.sheetIndex >= 0 && token.sheetIndex < it->second) {
        token.sprite = TokenSprite{sheet, token.sheetIndex};
        return;
    }
    // The message counts pictures from 1, so index 7 is shown as 8. Widening to long long first
    // keeps the largest int from overflowing.
    engine::Log::Error("Sprite sheet index out of range for " + sheet + ":" +
                       std::to_string(static_cast<long long>(token.sheetIndex) + 1) + " for token '" + *token.id + "'");
}

std::uint32_t MaskOf(const TokenSetModel& set) {
    return Services::Get<IPlayerData>().GetTokenUnlockMask(set.id);
}

// Every token id named by an entry's unlocks, in puzzle and phrase order.
std::vector<std::string> UnlockTokenIds(const ZLXPackEntryData& entry) {
    std::vector<std::string> ids;
    for (const auto& [puzzle, phrases] : entry.tokenUnlocks)
        for (const auto& [phrase, token] : phrases)
            if (token) ids.push_back(*token);
    return ids;
}

}  // namespace

void TokenRepository::SetSpriteSheetSource(SpriteSheetSource source) {
    S().sheetSource = std::move(source);
}

bool TokenRepository::Load() {
    State& s = S();
    // Cleared before anything can fail, so a failed load leaves the repository empty. The sheet
    // source is kept because it is called next.
    s.sets.clear();
    s.setsLookup.clear();
    s.tokenLookup.clear();
    s.tokenIds.clear();
    const std::map<std::string, int> sheets = s.sheetSource ? s.sheetSource() : std::map<std::string, int>{};

    const auto text = PackCache::GetText(SET_JSON_ASSET);
    if (!text) {
        engine::Log::Error(std::string("TokenRepository::Load() could not read ") + SET_JSON_ASSET);
        return false;
    }
    const auto json = engine::json::Parse(*text, std::string("TokenRepository::Load() ") + SET_JSON_ASSET);
    if (!json || !json->is_array()) {
        if (json) engine::Log::Error(std::string("TokenRepository::Load() ") + SET_JSON_ASSET + " is not a JSON list");
        return false;
    }
    for (std::size_t i = 0; i < json->size(); ++i) {
        const Json& object = (*json)[i];
        const std::string where = "TokenRepository::Load() set " + std::to_string(i) + ": ";
        const auto id = engine::json::Get<std::string>(object, "id");
        if (!id) {
            engine::Log::Error(where + "no text \"id\"; the set is left out");
            continue;
        }
        // The first set of an id wins. The unlock mask is keyed by set id, so two sets of one id
        // would share their bits.
        if (s.setsLookup.count(*id) > 0) {
            engine::Log::Error(where + "the set id '" + *id + "' was already read; the set is left out");
            continue;
        }
        const auto mode = engine::json::Get<int>(object, "gameMode");
        // Checked before the cast to ZLXGameMode below, so no value outside 0 to 2 gets into the
        // enum.
        if (!mode || *mode < 0 || *mode > 2) {
            engine::Log::Error(where + "set '" + *id + "' has no \"gameMode\" of 0, 1 or 2; the set is left out");
            continue;
        }
        if (!object.contains("themeId")) {
            engine::Log::Error(where + "set '" + *id + "' has no \"themeId\"; the set is left out");
            continue;
        }
        const auto tokens = object.find("tokens");
        if (tokens == object.end() || !tokens->is_array()) {
            engine::Log::Error(where + "set '" + *id + "' has no \"tokens\" list; the set is left out");
            continue;
        }
        auto set = std::make_shared<TokenSetModel>();
        set->id = *id;
        set->gameMode = static_cast<ZLXGameMode>(*mode);
        set->themeId = TextOrNone(object, "themeId");
        // Registered before its tokens are read, so the set stays loaded even when its tokens are
        // all left out.
        s.sets.push_back(set);
        s.setsLookup[set->id] = set;
        for (const Json& tokenJson : *tokens) {
            std::string reason;
            auto token = ReadToken(tokenJson, set, reason);
            if (!token) {
                engine::Log::Error(where + "set '" + set->id + "': " + reason + "; the token is left out");
                continue;
            }
            // A display shows at most SIZE tokens of a set.
            if (static_cast<int>(set->tokens.size()) >= TokenSetModel::SIZE) {
                engine::Log::Error(where + "set '" + set->id + "' has more than " +
                                   std::to_string(TokenSetModel::SIZE) + " tokens; token '" + *token->id +
                                   "' is left out");
                continue;
            }
            AttachSprite(*token, sheets);
            set->tokens.push_back(token);
            // A later token of the same id replaces the earlier one here; both stay in their sets.
            if (s.tokenLookup.count(*token->id) == 0) s.tokenIds.push_back(*token->id);
            // The id list takes a repeated id once, so it is no likelier than others in a random
            // pick, and the pick yields the later token.
            s.tokenLookup[*token->id] = token;
        }
    }
    return true;
}

std::shared_ptr<TokenSetModel> TokenRepository::GetSet(const std::string& setId) {
    const auto it = S().setsLookup.find(setId);
    if (it == S().setsLookup.end()) {
        engine::Log::Error("Unknown set id '" + setId + "'");
        return nullptr;
    }
    return it->second;
}

std::vector<std::shared_ptr<TokenSetModel>> TokenRepository::GetSets() {
    return S().sets;
}

std::shared_ptr<TokenModel> TokenRepository::Get(const std::string& tokenId) {
    const auto it = S().tokenLookup.find(tokenId);
    if (it == S().tokenLookup.end()) {
        engine::Log::Error("Unknown token id '" + tokenId + "'");
        return nullptr;
    }
    return it->second;
}

// Keeps the order of the ids given and leaves out unknown ones, so the result can be shorter than
// the input and positions may not line up.
std::vector<std::shared_ptr<TokenModel>> TokenRepository::GetTokens(const std::vector<std::string>& tokenIds) {
    std::vector<std::shared_ptr<TokenModel>> tokens;
    for (const auto& id : tokenIds) {
        if (auto token = Get(id)) {
            tokens.push_back(std::move(token));
        } else {
            engine::Log::Error("Could not find token id '" + id + "'");
        }
    }
    return tokens;
}

std::shared_ptr<TokenModel> TokenRepository::GetRandomToken(engine::Random& random) {
    const auto& ids = S().tokenIds;
    if (ids.empty()) return nullptr;
    // The upper bound passed is the list size, so the index relies on Range leaving that bound
    // out.
    return S().tokenLookup[ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))]];
}

std::vector<std::shared_ptr<TokenModel>> TokenRepository::GetRandomTokens(int count, engine::Random& random) {
    // Works on a copy and erases what is picked, so no id comes twice. Asking for 10 of 4 tokens
    // gives 4, and a count of zero or less gives none.
    std::vector<std::string> left = S().tokenIds;
    std::vector<std::shared_ptr<TokenModel>> chosen;
    while (count-- > 0 && !left.empty()) {
        const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(left.size())));
        chosen.push_back(S().tokenLookup[left[k]]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return chosen;
}

bool TokenRepository::isTokenUnlocked(const TokenModel& token) {
    const auto set = token.set.lock();
    if (!set) return false;
    // With a mask of 5 (binary 101), set index 2 gives 5 >> 2 = 1, unlocked; set index 1 gives 2,
    // whose low bit is 0, so locked.
    return (MaskOf(*set) >> token.setIndex) & 1u;
}

bool TokenRepository::isTokenUnlocked(const std::string& tokenId) {
    const auto token = Get(tokenId);
    return token && isTokenUnlocked(*token);
}

void TokenRepository::UnlockToken(const std::string& tokenId, bool triggerSetUnlock) {
    if (const auto token = Get(tokenId)) UnlockToken(*token, triggerSetUnlock);
}

void TokenRepository::UnlockToken(const TokenModel& token, bool triggerSetUnlock) {
    const auto set = token.set.lock();
    if (!set) return;
    // Unsigned, so that the shift by 31 is well defined.
    const std::uint32_t bit = 1u << token.setIndex;
    const std::uint32_t mask = MaskOf(*set);
    // A token already unlocked ends here, so repeated calls write nothing and do not raise
    // onSetUnlock again.
    if (mask & bit) return;
    Services::Get<IPlayerData>().SetTokenUnlockMask(set->id, mask | bit);
    // Must follow the write, because IsSetComplete asks the player data for the mask again. With a
    // mask of 5, unlocking set index 1 stores 5 | 2 = 7.
    if (triggerSetUnlock && IsSetComplete(*set)) onSetUnlock.Raise(set);
}

bool TokenRepository::IsSetComplete(const TokenSetModel& set) {
    // For a set with no tokens this is true, and IsInProgress is then false.
    return std::all_of(set.tokens.begin(), set.tokens.end(), [](const auto& t) { return isTokenUnlocked(*t); });
}

bool TokenRepository::IsInProgress(const TokenSetModel& set) {
    const bool any =
        std::any_of(set.tokens.begin(), set.tokens.end(), [](const auto& t) { return isTokenUnlocked(*t); });
    return any && !IsSetComplete(set);
}

bool TokenRepository::hasUnlockedTokens() {
    return std::any_of(S().sets.begin(), S().sets.end(), [](const auto& set) { return MaskOf(*set) != 0; });
}

bool TokenRepository::IsSpecialCurrent(const SpecialEventData& specialEvent, const SpecialEventContext* currentEvent) {
    // Matched by week and cycle id, so the context's own event object plays no part.
    return currentEvent != nullptr && currentEvent->week == specialEvent.week &&
           specialEvent.cycleId == currentEvent->cycleId;
}

bool TokenRepository::IsSpecialStarted(const SpecialEventData& specialEvent) {
    if (!specialEvent.packEntry) return false;
    for (const auto& id : UnlockTokenIds(*specialEvent.packEntry))
        if (isTokenUnlocked(id)) return true;
    return false;
}

bool TokenRepository::IsSpecialComplete(const SpecialEventData& specialEvent) {
    // A pack without token unlocks is not complete; without this test the loop below would have
    // nothing to check and the answer would be true.
    if (!specialEvent.packEntry || !specialEvent.packEntry->hasTokenUnlock()) return false;
    for (const auto& id : UnlockTokenIds(*specialEvent.packEntry))
        if (!isTokenUnlocked(id)) return false;
    return true;
}

// Compares positions by pack, then puzzle, then phrase, and leaves out the current position
// itself. For 2, 3, 1 it unlocks what packs 0 and 1 name, then from pack 2 the tokens of puzzles 0
// to 2 and of phrase 0 in puzzle 3. It can be run again, as UnlockToken skips tokens already
// unlocked.
void TokenRepository::CheckClassicTokenUnlocks(int packProgressIndex, int puzzleProgressIndex,
                                               int phraseProgressIndex) {
    if (packProgressIndex < 0) return;
    // A progress past the last pack is cut to the last one, which then lies before the progress
    // index and counts whole. With no packs this is -1 and the loop does not run.
    const int last = std::min(packProgressIndex, PackRepository::numPacks() - 1);
    for (int i = 0; i <= last; ++i) {
        const auto entry = std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(i));
        if (!entry) continue;
        for (const auto& [puzzle, phrases] : entry->tokenUnlocks) {
            for (const auto& [phrase, token] : phrases) {
                const bool before =
                    i < packProgressIndex ||
                    (puzzle < puzzleProgressIndex || (puzzle == puzzleProgressIndex && phrase < phraseProgressIndex));
                // The false keeps this catching up from raising onSetUnlock.
                if (before && token) UnlockToken(*token, false);
            }
        }
    }
}

void TokenRepository::CheckSpecialEventTokensUnlocked(
    const std::vector<std::shared_ptr<SpecialEventData>>& specialEvents) {
    for (const auto& event : specialEvents) {
        // Also guards the begin() below, which needs a first puzzle in tokenUnlocks.
        if (!event || !event->packEntry || !event->packEntry->hasTokenUnlock()) continue;
        const int progress = SpecialEventsManager::GetPhraseProgress(*event);
        // The phrases of the event's puzzle that the progress has passed.
        for (const auto& [phrase, token] : event->packEntry->tokenUnlocks.begin()->second) {
            // Progress counts the phrases passed: 3 unlocks the tokens of phrases 0 to 2, and 0
            // unlocks none.
            if (phrase >= 0 && phrase < progress && token) UnlockToken(*token, false);
        }
    }
}

void TokenRepository::Validate() {
    Load();
    // The file is parsed a second time because Load has already dropped repeated sets.
    if (const auto text = PackCache::GetText(SET_JSON_ASSET)) {
        if (const auto json = engine::json::Parse(*text, "TokenRepository::Validate()"); json && json->is_array()) {
            std::vector<std::string> ids;
            for (const auto& set : *json)
                if (auto id = engine::json::Get<std::string>(set, "id")) ids.push_back(*id);
            std::vector<std::string> duplicates;
            // Each copy is counted, so the ids a, b, a are reported as 2 duplicates, [a,a].
            for (const auto& id : ids)
                if (std::count(ids.begin(), ids.end(), id) > 1) duplicates.push_back(id);
            if (!duplicates.empty()) {
                std::string list;
                for (const auto& id : duplicates) list += (list.empty() ? "" : ",") + id;
                engine::Log::Error("Found " + std::to_string(duplicates.size()) + " duplicate token set ids: [" + list +
                                   "]");
            }
        }
    }
    // Walks the packs PackRepository holds at this moment, so that repository has to be loaded
    // first.
    for (int i = 0; i < PackRepository::numPacks(); ++i) {
        const auto entry = std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(i));
        if (!entry) continue;
        for (const auto& id : UnlockTokenIds(*entry))
            if (!Get(id)) engine::Log::Error("Missing token '" + id + "' in pack '" + entry->id + "'");
    }
}

void TokenRepository::Reset() {
    // Saved and put back, since a fresh State would lose it. Listeners on onSetUnlock live outside
    // State and stay as they are.
    SpriteSheetSource source = std::move(S().sheetSource);
    S() = State{};
    S().sheetSource = std::move(source);
}

}  // namespace zelto::inline content
