/*
 * Lets code under test run against in-memory state that a test can preset and inspect.
 * Constructing GameplayFakes hands two heap fakes to Services and points GameStandIn at its own
 * level member. Calls then arrive through the interfaces, while the test reads the results from
 * the fakes' public fields. Declare it before the objects that use the services, so that it is
 * destroyed after them.
 */
#pragma once
// Recording stand-ins for the player data, the token repository and the level
// being played, for tests of the phrase solve. Install() puts them in place;
// the destructor puts the neutral services back.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IZLXTokenRepository.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "support/GameStandIn.h"
#include "utility/Services.h"

using namespace zelto;

namespace testsupport {

class FakePlayerData : public IPlayerData {
public:
    ClassicMode classic;
    int coins = 100;
    std::vector<std::pair<int, bool>> earned;  // (amount, silent)
    int levelNumber = 1;                       // answered by GetLevelProgress(pack, puzzle)
    std::set<std::int64_t> dailyComplete;      // by tick count of the date
    int dailyCompleteCount = 0;
    std::vector<std::pair<std::int64_t, int>> dailyPhrases;
    int dailyPhraseResets = 0;
    std::map<std::string, int> specialProgress;
    int specialCompleteCount = 0;

    ClassicMode GetClassicData() const override { return classic; }
    // Older or equal data is dropped, so a test that presets classic must pass something newer to
    // see a change.
    void SetClassicData(const ClassicMode& data) override {
        if (data.IsNewerThan(classic)) classic = data;
    }
    // The same number for every pack and puzzle.
    int GetLevelProgress(int, int) const override { return levelNumber; }
    std::int32_t GetCoinBalance() const override { return coins; }
    void EarnCoins(int value, bool isSilent) override {
        coins += value;
        earned.emplace_back(value, isSilent);
    }
    bool GetDailyPuzzleComplete(DateTime date) const override {
        // The key is the exact tick count: two times on the same day are two different entries.
        return dailyComplete.count(date.time_since_epoch().count()) > 0;
    }
    void SetDailyPuzzleComplete(DateTime date) override {
        // insert reports whether the date was new, so completing one date twice counts once.
        if (dailyComplete.insert(date.time_since_epoch().count()).second) ++dailyCompleteCount;
    }
    int GetDailyPuzzleCompleteCount() const override { return dailyCompleteCount; }
    void SetCurrentDailyPuzzlePhrase(DateTime date, int phraseIndex) override {
        dailyPhrases.emplace_back(date.time_since_epoch().count(), phraseIndex);
    }
    // Only counts the call; the entries in dailyPhrases stay for inspection.
    void ResetDailyPuzzlePhraseIndex() override { ++dailyPhraseResets; }
    int GetSpecialEventProgress(const std::string& id) const override {
        auto it = specialProgress.find(id);
        return it == specialProgress.end() ? 0 : it->second;
    }
    void SetSpecialEventProgress(const std::string& id, int phraseIndex) override {
        // Progress only rises: after 3, a 2 is ignored. For an unknown id, 0 stores nothing,
        // because the getter already answers 0.
        if (phraseIndex > GetSpecialEventProgress(id)) specialProgress[id] = phraseIndex;
    }
    // Set by the test; progress calls do not change it.
    int GetSpecialEventCompleteCount() const override { return specialCompleteCount; }
};

class FakeTokens : public IZLXTokenRepository {
public:
    std::set<std::string> known;
    std::set<std::string> unlocked;
    std::vector<std::string> unlockCalls;

    bool HasToken(const std::string& id) const override { return known.count(id) > 0; }
    bool isTokenUnlocked(const std::string& id) const override { return unlocked.count(id) > 0; }
    void UnlockToken(const std::string& id, bool) override {
        // Records each call, including repeats and unknown ids; only a known id becomes unlocked.
        unlockCalls.push_back(id);
        if (known.count(id)) unlocked.insert(id);
    }
};

class FakeLevel : public ZLXLevelState {
public:
    bool eventComplete = false;
    bool isSpecialEventComplete() const override { return eventComplete; }
};

// Installs the fakes; borrowed pointers stay valid while this lives.
struct GameplayFakes {
    FakePlayerData* player = nullptr;
    FakeTokens* tokens = nullptr;
    FakeLevel level;

    GameplayFakes() {
        auto p = std::make_unique<FakePlayerData>();
        // The raw pointer is taken before the move, which leaves p empty.
        player = p.get();
        Services::Install<IPlayerData>(std::move(p));
        auto t = std::make_unique<FakeTokens>();
        tokens = t.get();
        Services::Install<IZLXTokenRepository>(std::move(t));
        testsupport::GameStandIn().level = &level;
    }
    ~GameplayFakes() {
        Services::Reset();
        Services::Install<IZLXTokenRepository>(nullptr);
        // level is a member of this object, so the shared pointer to it must not outlive it.
        testsupport::GameStandIn().level = nullptr;
    }
    // A copy's destructor would take the services down while the first object is still in use.
    GameplayFakes(const GameplayFakes&) = delete;
    GameplayFakes& operator=(const GameplayFakes&) = delete;
};

}  // namespace testsupport
