/*
 * Builds a running game around fakes that the tests can set and read. SetUp redirects storage and
 * installs the player data; a test or derived fixture then calls StartMainAndBoard, which creates
 * Main and the controller and steps the engine until start-up is complete. From there calls go
 * through Main to the controller and end in the recording board. A fixture that replaces a service
 * has to do so between those two calls, and must point player at its own object.
 */
#pragma once
// A headless game for the level-loading and start-up tests: the shipped
// content, an empty data folder of the test's own, a player data fake with
// settable progress, and a board view that records what it was asked.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "config/ChapterConfig.h"
#include "config/GameTime.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/Translation.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "shell/level/GameContext.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/startup/StartupScenes.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "utility/Services.h"

using namespace zelto;

namespace gameflow {

class FakePlayerData : public IPlayerData {
public:
    ClassicMode classic;
    bool allComplete = false;
    int coins = 0;
    int spent = 0;
    std::vector<std::string> purchased;
    std::optional<DateTime> lastDaily;
    std::optional<int> lastDailyPhrase;
    bool initialised = false;
    int loads = 0;
    int resets = 0;

    bool isInitialised() const override { return initialised; }
    // Finishes at once: the callback runs before Load returns, and the data already counts as
    // initialised by then.
    void Load(std::function<void()> callback) override {
        ++loads;
        initialised = true;
        if (callback) callback();
    }
    bool Reset(bool) override {
        ++resets;
        return true;
    }
    ClassicMode GetClassicData() const override { return classic; }
    void SetClassicData(const ClassicMode& data) override {
        // Older data is ignored, so progress cannot go backwards through this call; data that is
        // neither older nor newer is still taken.
        if (!classic.IsNewerThan(data)) classic = data;
    }
    int GetLevelProgress() const override { return GetLevelProgress(classic.chapterIndex, classic.puzzleIndex); }
    // Level numbers start at 1 and run on through the packs. With packs of 10 and 20 puzzles, pack
    // 1 and puzzle 4 give 4 + 1 + 10 = 15. A pack without an entry adds nothing.
    int GetLevelProgress(int packIndex, int puzzleIndex) const override {
        int level = puzzleIndex + 1;
        for (int i = 0; i < packIndex; ++i)
            if (auto entry = PackRepository::GetPackEntry(i)) level += entry->size;
        return level;
    }
    // The reverse of the above: level 15 starts as index 14, loses the 10 of pack 0 and ends as
    // pack 1, puzzle 4. A number past the last level leaves packIndex equal to the number of
    // packs, which is no valid pack.
    void GetLevelProgress(int levelNumber, int& packIndex, int& puzzleIndex) const override {
        packIndex = 0;
        puzzleIndex = levelNumber - 1;
        // The pack count is tested first, so the entry is never dereferenced past the end.
        while (packIndex < PackRepository::numPacks() && puzzleIndex >= PackRepository::GetPackEntry(packIndex)->size) {
            puzzleIndex -= PackRepository::GetPackEntry(packIndex)->size;
            ++packIndex;
        }
    }
    bool AllClassicLevelsComplete() const override { return allComplete; }
    int GetChapterCount(bool) const override { return 7; }
    void AddPurchasedChapter(const std::string& packId) override { purchased.push_back(packId); }
    // Spending leaves coins as the test set it: 50 coins with 20 spent give 30. Nothing stops the
    // balance from going below zero.
    std::int32_t GetCoinBalance() const override { return coins - spent; }
    void SpendCoin(int value) override { spent += value; }
    std::optional<DateTime> GetLastDailyPuzzleSeen() const override { return lastDaily; }
    std::optional<int> GetLastDailyPuzzlePhraseIndex() const override { return lastDailyPhrase; }
    void UpdateDailyPuzzleViewed(DateTime date) override { lastDaily = date; }
};

class RecordingBoard : public IGameBoardView {
public:
    bool active = false;
    std::vector<bool> loads;  // allowChapterIntro of each load
    void SetActive(bool on) override { active = on; }
    void LoadPuzzle(bool allowChapterIntro) override { loads.push_back(allowChapterIntro); }
    std::vector<bool> fades;  // isShown of each footer fade run
    engine::Routine DoFooterFade(bool isShown) override { return Fade(this, isShown); }

private:
    // The co_return makes this a coroutine that ends without waiting, so a caller that waits for
    // the fade is not held up.
    static engine::Routine Fade(RecordingBoard* self, bool isShown) {
        self->fades.push_back(isShown);
        co_return;
    }
};

// Ten in the morning unless an hour is given, counted from midnight of the day.
inline DateTime Day(int y, unsigned m, unsigned d, int hour = 10) {
    using namespace std::chrono;
    return DateTime(local_days{year{y} / month{m} / day{d}}) + hours{hour};
}

class GameFlowFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        platform::Storage::SetDataPath(data_.Path());
        platform::Preferences::Reload();
        auto fake = std::make_unique<FakePlayerData>();
        // Taken before the move, which leaves fake empty; Services owns the object afterwards.
        player = fake.get();
        Services::Install<IPlayerData>(std::move(fake));
    }

    void TearDown() override {
        // The controller holds a plain pointer to the board member, so the engine has to go down
        // here, before the fixture's members are destroyed.
        engine.Shutdown();
        StartupScenes::ResetGameState();
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
    }

    // Main (which loads the content at once) and the board's root, as the
    // main and game scenes hold them.
    void StartMainAndBoard() {
        engine::GameObject::Create("Main")->AddComponent<Main>();
        engine::GameObject* root = engine::GameObject::Create("GameController");
        game = root->AddComponent<GameController>();
        game->gameView = &board;
        // A failed assertion returns from this helper only, so the calling code goes on after a
        // start-up that took longer than 2 seconds.
        ASSERT_TRUE(engine.RunUntil([] { return Main::Instance() && Main::Instance()->isStartupComplete(); }, 2.0f));
    }

    testsupport::TempDir data_;
    FakePlayerData* player = nullptr;
    GameController* game = nullptr;
    RecordingBoard board;
};

}  // namespace gameflow
