#pragma once
// The persistent root of the main scene. When it is created with the scene
// (as the first instance) it survives scene loads, sets the frame rate, gives
// the pack cache the game's serializer and runs the start-up load routine:
// configuration, translation, themes, tokens, special events, packs, the pack
// server and the schedule, then the player data. Each load step logs its own
// failure, so one bad content file never holds the game on its loading screen.
//
// Its static operations are how every screen starts play: the latest or a
// given classic puzzle, a day's daily puzzle, a special event, the landings,
// back to the menus, and the game reset. A level whose pack is not loaded is
// refused with a logged error and the game stays where it was (those
// operations answer false).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/GameTime.h"
#include "content/SpecialEventData.h"
#include "content/SpecialEventsManager.h"
#include "engine/scene/Routine.h"
#include "gameplay/ports/IPlayerData.h"
#include "shell/ports/ITitleUI.h"
#include "utility/SingletonBehaviour.h"

namespace engine {
class TextRenderer;
}

namespace zelto::inline shell {

class Main : public SingletonBehaviour<Main> {
public:
    // Designer settings.
    int targetFrameRate = 120;
    // Measures the width of piece texts for the piece models; none: pieces
    // keep the width of their last tile.
    engine::TextRenderer* utilPieceLabel = nullptr;

    // No flow sets it.
    bool isDataLoadComplete() const { return false; }
    // The player data has reported its load (the start-up's data-ready flag).
    bool isPlayerDataReady() const { return dataReady_; }
    // The start-up load routine has run to its end.
    bool isStartupComplete() const { return startupComplete_; }

    // Screen shape, early game and version.
    static bool isWidePortrait();
    static bool isPhoneLayout();
    static bool isEarlyGame();
    // The version text as one integer ("1.2.3" -> 10203, "2.10" -> 210);
    // computed on first use.
    static int ApplicationVersion();
    // One version text as that integer; 0 (and an error logged) when it is
    // not numbers joined by dots.
    static int VersionNumber(const std::string& version);

    // The daily puzzle regenerated with easy slicing in this run.
    static inline bool easyDailyPuzzleGenerated = false;
    static inline std::int32_t easyDailyPuzzlePackIndex = 0;
    static inline std::int32_t easyDailyPuzzlePuzzleIndex = 0;

    // Level loading. The full load configures the level, sweeps unused
    // assets, preloads ads, hides the menus and hands over to the board.
    static bool LoadPuzzle(int packIndex, int puzzleIndex, int phraseIndex, std::optional<DateTime> dailyPuzzleDate,
                           std::shared_ptr<SpecialEventData> specialEvent, bool allowChapterIntro, bool wasPurchased);
    static bool LoadPuzzle(const IPlayerData::ClassicMode& progress, bool allowChapterIntro);
    // Configures the level without loading the board; false (nothing
    // changed) when the pack is not loaded or the puzzle cannot be read.
    static bool ConfigurePuzzle(int packIndex, int puzzleIndex, int phraseIndex,
                                std::optional<DateTime> dailyPuzzleDate, std::shared_ptr<SpecialEventData> specialEvent,
                                bool wasPurchased);
    static bool LoadLatestClassicPuzzle(bool allowChapterIntro);
    static bool LoadCurrentClassicPuzzle();
    static bool ResumeClassicPuzzle();
    static bool ContinuePreviousClassicPuzzle();
    static bool LoadCurrentDailyPuzzle();
    static bool LoadDailyPuzzle(DateTime date, bool wasPurchased);
    static bool ConfigureDailyPuzzle(DateTime date, bool wasPurchased);
    static bool LoadSpecialEventPuzzle(std::shared_ptr<SpecialEventData> specialEvent, int phraseIndex);
    static bool ConfigureSpecialEventPuzzle(std::shared_ptr<SpecialEventData> specialEvent, int phraseIndex);
    static void LoadDailyPuzzleLanding(DateTime date);
    static void LoadSpecialEventLanding(const SpecialEventsManager::SpecialEventContext& context);
    // Back to the menus.
    static void LoadMain(std::optional<ITitleUI::EnterMode> enterMode);
    // Whether the classic stream takes a daily puzzle now.
    static bool ShouldPlayDailyPuzzle();
    static bool SkipToLevel(int levelNumber, bool allowChapterIntro);
    // Unlocks a chapter with coins; false when the player has too few.
    static bool PurchaseChapterUnlock(int packIndex);
    static void ResetGame(bool isHardReset);
    // Loads the main scene by itself.
    static void LaunchFromEditorScene();

protected:
    void SingletonAwake() override;
    void SingletonDestroy() override;
    void Start() override;
    void Update() override;

private:
    struct DailyStart {
        int packIndex = -1;
        int puzzleIndex = 0;
        int phraseIndex = 0;
    };
    static std::optional<DailyStart> InitDailyPuzzle(DateTime date);
    static bool LoadLastClassicPuzzle();
    engine::Routine LoadRoutine();
    void LoadContent();

    bool dataReady_ = false;
    bool startupComplete_ = false;
    static inline int applicationVersion_ = -1;
};

}  // namespace zelto::inline shell
