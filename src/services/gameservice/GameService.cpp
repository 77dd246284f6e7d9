/*
 * Derives achievement keys from the game's progress and reports them to the platform. Keys arise
 * in two ways: a play event reports what it has just reached, and CheckAllAchievements rebuilds
 * the list of reached tiers from the saved counters. Both end in ReportAchievement, which maps a
 * key to a platform id, signs in when necessary and passes the id to ApplyAchievement. Lists go
 * through a routine that spaces the reports, so they are still under way after the caller has
 * returned.
 */
#include "services/gameservice/GameService.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "config/GameTime.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "platform/gameservices/GameServices.h"
#include "playerdata/PlayerData.h"
#include "utility/Services.h"

namespace zelto::inline services {

namespace {

// Tests for an exact hit, so a tier is reported when the counter lands on it and not at later
// values: 7 matches the daily tiers, 8 does not. A counter that jumps over a tier is picked up by
// CollectReachedAchievements, which takes every tier up to the value.
template <std::size_t N>
bool IsTier(const std::array<int, N>& tiers, int value) {
    return std::find(tiers.begin(), tiers.end(), value) != tiers.end();
}

// The format pads to two digits but does not cut longer numbers: 7 becomes "07" and 100 stays
// "100". Sixteen characters hold a 32-bit int with its sign and terminator.
std::string Key(const char* prefix, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return std::string(prefix) + digits;
}

std::string Describe(const char* operation, const ZLXPhraseResult& result) {
    return std::string(operation) + "( [" + ZLXGameModeName(result.gameMode) + "_" + std::to_string(result.packIndex) +
           "]:" + std::to_string(result.puzzleIndex) + " )";
}

// The keys come in by value because the routine outlives the call that starts it; a reference
// would point at a list already destroyed when the routine resumes. The wait follows each key, so
// a batch of all 48 takes about 24 seconds.
engine::Routine ReportBatch(std::vector<std::string> keys, bool show) {
    for (const auto& key : keys) {
        GameService::ReportAchievement(key, show);
        co_await engine::WaitSeconds{GameService::kReportInterval};
    }
}

}  // namespace

// Built once, on first use, from the same key functions and tier arrays as the reports, so a new
// tier in an array gets its entry without a change here. Daily tier 7 gives the key "daily_07" and
// the id "zelto.achievement.daily_07".
const std::map<std::string, std::string>& GameService::GOOGLE_PLAY_ACHIEVEMENT_IDS() {
    // The ids the game's account with the game services gives its achievements.
    static const std::map<std::string, std::string> ids = [] {
        std::map<std::string, std::string> m;
        auto add = [&m](const std::string& key) { m[key] = "zelto.achievement." + key; };
        for (int i = 0; i < CHAPTER_ACHIEVEMENT_COUNT; ++i) add(GetChapterCompleteAchievementId(i));
        for (int t : DAILY_PUZZLE_COMPLETE_TIERS) add(GetDailyPuzzlesCompleteAchievementId(t));
        for (int t : DAILY_STREAK_TIERS) add(GetDailyStreakAchievementId(t));
        for (int t : SPECIAL_EVENT_COMPLETE_TIERS) add(GetSpecialEventCompleteAchievementId(t));
        for (int t : HINT_TIERS) {
            // The optional can be dereferenced unchecked because t comes from HINT_TIERS, the very
            // list the function tests against.
            add(*GetHintUseAchievementId(HintType::Clue, t));
            add(*GetHintUseAchievementId(HintType::Powerup, t));
        }
        for (int t : COLLECT_BONUS_TIERS) add(GetFreeBonusAchievementId(t));
        return m;
    }();
    return ids;
}

std::string GameService::GetChapterCompleteAchievementId(int chapterIndex) {
    return Key("classic_", chapterIndex);
}
std::string GameService::GetDailyPuzzlesCompleteAchievementId(int dayCount) {
    return Key("daily_", dayCount);
}
std::string GameService::GetSpecialEventCompleteAchievementId(int eventCount) {
    return Key("event_", eventCount);
}
std::string GameService::GetDailyStreakAchievementId(int streakCount) {
    return Key("streak_", streakCount);
}
std::string GameService::GetFreeBonusAchievementId(int collectCount) {
    return Key("free_bonus_", collectCount);
}
std::optional<std::string> GameService::GetHintUseAchievementId(HintType hintType, int count) {
    if (!IsTier(HINT_TIERS, count)) return std::nullopt;
    return Key(hintType == HintType::Powerup ? "powerup_" : "hint_", count);
}

void GameService::Authenticate() {
    auto& services = platform::GameServices::Get();
    services.SetDebugLogging(true);
    services.Activate();
    // The answer arrives in a callback and is only logged; ReportAchievement and ShowAchievements
    // ask IsAuthenticated themselves.
    services.Authenticate([](bool success, const std::string& message) {
        if (success) {
            engine::Log::Info("GameService::Authenticate(): User authenticated");
            engine::Log::Debug("User authenticated: " + platform::GameServices::Get().LocalPlayerId());
        } else {
            engine::Log::Error("Failed to authenticate: " + message);
        }
    });
}

// A pack index past the chapter achievements, such as 26, gives "classic_26", which has no id, so
// ReportAchievement ends after the warning.
void GameService::CompleteChapter(const ZLXPhraseResult& result) {
    engine::Log::Info(Describe("CompleteChapter", result));
    ReportAchievement(GetChapterCompleteAchievementId(result.packIndex), true);
}

// The counters are read from the saved data, so this puzzle must already be counted there when the
// call comes. A replay is dropped at the start, as it could find a counter still on its tier and
// report it again. Classic puzzles yield no key here.
void GameService::CompletePuzzle(const ZLXPhraseResult& result) {
    if (!result.didCompleteNewPuzzle) return;
    engine::Log::Info(Describe("CompletePuzzle", result));
    std::vector<std::string> keys;
    if (result.gameMode == ZLXGameMode::Daily) {
        const Progress progress = ReadProgress();
        const int completed = progress.dailyPuzzlesComplete;
        const int best = progress.bestDailyStreak;
        if (IsTier(DAILY_PUZZLE_COMPLETE_TIERS, completed))
            keys.push_back(GetDailyPuzzlesCompleteAchievementId(completed));
        // The best streak stays on a tier until it is beaten, so its key can go out again with
        // later daily puzzles.
        if (IsTier(DAILY_STREAK_TIERS, best)) keys.push_back(GetDailyStreakAchievementId(best));
    } else if (result.gameMode == ZLXGameMode::SpecialEvent) {
        const int events = Services::Get<IPlayerData>().GetSpecialEventCompleteCount();
        if (IsTier(SPECIAL_EVENT_COMPLETE_TIERS, events)) keys.push_back(GetSpecialEventCompleteAchievementId(events));
    }
    if (!keys.empty()) ReportAchievements(std::move(keys), true);
}

// Counts first and reads afterwards, so the tenth collection is compared as 10 and not as 9.
// Without current player data nothing is counted or reported.
void GameService::FreeBonusCollected() {
    auto* data = PlayerData::Current();
    if (!data) return;
    data->IncrementBonusCoinCollectCount();
    const int count = data->GetBonusCoinsCollectedCount();
    if (IsTier(COLLECT_BONUS_TIERS, count)) ReportAchievement(GetFreeBonusAchievementId(count), true);
}

void GameService::HintUsed(HintType hintType, int hintCount, bool show) {
    if (auto key = GetHintUseAchievementId(hintType, hintCount)) ReportAchievement(*key, show);
}

// Without current player data the best streak, both hint counters and the bonus counter stay 0,
// which reaches no tier.
GameService::Progress GameService::ReadProgress() {
    Progress progress;
    auto& data = Services::Get<IPlayerData>();
    progress.classicChapterIndex = data.GetClassicData().chapterIndex;
    progress.dailyPuzzlesComplete = data.GetDailyPuzzleCompleteCount();
    progress.specialEventsComplete = data.GetSpecialEventCompleteCount();
    if (const auto* player = PlayerData::Current()) {
        int current = 0;
        player->GetDailyPuzzleStreak(GameTime::Now(), current, progress.bestDailyStreak);
        progress.clueTokensSpent = player->GetHintSpend(HintType::Clue);
        progress.powerupTokensSpent = player->GetHintSpend(HintType::Powerup);
        progress.freeBonusCollected = player->GetBonusCoinsCollectedCount();
    }
    return progress;
}

std::vector<std::string> GameService::CollectReachedAchievements(const Progress& progress) {
    std::vector<std::string> keys;
    // The saved index comes from a file: past the last chapter achievement
    // there is nothing more to report.
    if (progress.classicChapterIndex > CHAPTER_ACHIEVEMENT_COUNT) {
        engine::Log::Warning("GameService::CollectReachedAchievements() the saved chapter index " +
                             std::to_string(progress.classicChapterIndex) + " lies past the " +
                             std::to_string(CHAPTER_ACHIEVEMENT_COUNT) + " chapter achievements");
    }
    // The chapters before the saved index count as complete: 3 gives "classic_00" to "classic_02".
    // An index of 30 is held to 26, so all chapter keys are still reported, and a negative one
    // gives none.
    const int chapters = std::min(progress.classicChapterIndex, CHAPTER_ACHIEVEMENT_COUNT);
    for (int i = 0; i < chapters; ++i) keys.push_back(GetChapterCompleteAchievementId(i));
    // Lower tiers are included as well: 30 completed puzzles give "daily_01", "daily_07" and
    // "daily_30".
    for (int t : DAILY_PUZZLE_COMPLETE_TIERS) {
        if (t <= progress.dailyPuzzlesComplete) keys.push_back(GetDailyPuzzlesCompleteAchievementId(t));
    }
    for (int t : DAILY_STREAK_TIERS) {
        if (t <= progress.bestDailyStreak) keys.push_back(GetDailyStreakAchievementId(t));
    }
    for (int t : SPECIAL_EVENT_COMPLETE_TIERS) {
        if (t <= progress.specialEventsComplete) keys.push_back(GetSpecialEventCompleteAchievementId(t));
    }
    for (int t : HINT_TIERS) {
        if (progress.clueTokensSpent >= t) keys.push_back(*GetHintUseAchievementId(HintType::Clue, t));
        if (progress.powerupTokensSpent >= t) keys.push_back(*GetHintUseAchievementId(HintType::Powerup, t));
    }
    for (int t : COLLECT_BONUS_TIERS) {
        if (t <= progress.freeBonusCollected) keys.push_back(GetFreeBonusAchievementId(t));
    }
    return keys;
}

void GameService::CheckAllAchievements() {
    auto keys = CollectReachedAchievements(ReadProgress());
    if (!keys.empty()) ReportAchievements(std::move(keys), false);
}

void GameService::ShowAchievements() {
    auto& services = platform::GameServices::Get();
    if (services.IsAuthenticated()) {
        services.ShowAchievementsUI();
        return;
    }
    services.ManuallyAuthenticate([](platform::GameServicesSignInStatus status) {
        if (status == platform::GameServicesSignInStatus::Success) {
            platform::GameServices::Get().ShowAchievementsUI();
        } else {
            engine::Log::Error(std::string("Failed to authenticate: ") + platform::ToString(status));
        }
    });
}

void GameService::ResetAchievements() {
    engine::Log::Info("ResetAchievements()");
}

// The key is resolved first, so an unknown one ends here without a sign-in. The callback holds
// copies of the id and the flag, since it may run after this call has returned. A failed sign-in
// drops the report; CheckAllAchievements can derive the key again from the saved progress.
void GameService::ReportAchievement(const std::string& key, bool show) {
    auto id = GetAchievementID(key);
    if (!id) return;
    auto& services = platform::GameServices::Get();
    if (services.IsAuthenticated()) {
        ApplyAchievement(*id, show);
        return;
    }
    services.Authenticate([id = *id, show](bool success, const std::string&) {
        if (success) {
            ApplyAchievement(id, show);
        } else {
            engine::Log::Error("Failed to authenticate");
        }
    });
}

// Sends the same progress value for each id: counting towards a tier happens in the game's own
// counters, and the platform hears of it once the tier is reached.
void GameService::ApplyAchievement(const std::string& id, bool /*show*/) {
    platform::GameServices::Get().ReportProgress(id, 100.0, [id](bool success) {
        if (success) {
            engine::Log::Info("Reported achievement " + id);
        } else {
            engine::Log::Error("Failed to report achievement " + id);
        }
    });
}

std::optional<std::string> GameService::GetAchievementID(const std::string& key) {
    const auto& ids = GOOGLE_PLAY_ACHIEVEMENT_IDS();
    auto it = ids.find(key);
    if (it == ids.end()) {
        engine::Log::Warning("No Google Play achievement for: " + key);
        return std::nullopt;
    }
    return it->second;
}

void GameService::ReportAchievements(std::vector<std::string> keys, bool show) {
    engine::Engine::Get().StartRoutine(ReportBatch(std::move(keys), show));
}

}  // namespace zelto::inline services
