#pragma once
// The level being played: pack, puzzle, phrase, daily date, special event, the
// parsed game model and, after a solve, its result. One context is current at
// a time; configuring a level makes the current one the previous one.
//
//   LevelContext::Create();                  // current -> previous, current cleared
//   LevelContext& level = LevelContext::current();  // a fresh context on first access
//
// The gameplay reaches the current context as its ZLXLevelState (the start-up
// installs the provider). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/ZLXGameMode.h"
#include "content/SpecialEventData.h"
#include "content/ZLXPackData.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPuzzlePack.h"
#include "gameplay/ports/ZLXLevelState.h"

namespace zelto::inline shell {

class LevelContext : public ZLXLevelState {
public:
    // One phrase solve, as the game model's result processing records it.
    using Result = ZLXPhraseResult;

    // ZLXLevelState holds puzzleIndex, phraseIndex, packIndex,
    // dailyPuzzleDate, result and the special event's pack id and pack size.

    std::shared_ptr<SpecialEventData> specialEvent;   // none unless an event is played
    bool wasPurchased = false;                        // a past day's daily puzzle paid with coins
    std::shared_ptr<ZLXPackData> pack;                // none when the pack index has no loaded game pack
    std::shared_ptr<const ZLXPuzzlePack> puzzlePack;  // the pack as the game model reads it
    std::unique_ptr<ZLXGameModel> gameModel;

    // The context in use; created empty on first access.
    static LevelContext& current();
    // The context current before the last configuration; none at start and after a reset.
    static LevelContext* previous();
    // The current context (created if there is none) becomes the previous one
    // and the next access to current() creates a fresh one.
    static void Create();
    // Clears current and previous.
    static void Reset();
    // A current context exists and holds a game model.
    static bool hasGameModel();

    bool isDailyPuzzle() const { return dailyPuzzleDate.has_value(); }
    bool isTutorialPack() const { return packIndex == 0; }
    bool showDropGuides() const { return packIndex == 0 && puzzleIndex >= 1 && puzzleIndex <= 10; }
    // A classic model whose result processing rolled over into the next chapter.
    bool isChapterComplete() const;
    // A classic model that rolled over past the last counted chapter.
    bool isLastClassicPuzzle() const;
    bool isPuzzleComplete() const;
    bool isEventComplete() const;
    bool AllClassicLevelsComplete() const;

    bool HasClassicModel() const { return HasModelOf(ZLXGameMode::Classic); }
    bool HasModelOf(ZLXGameMode mode) const { return gameModel && gameModel->gameMode == mode; }
    // The id of the loaded pack; "" without one.
    std::string packId() const;
    // The 1-based level number of this context's classic puzzle.
    int levelNumber() const;

    // The event's tokens are all unlocked already.
    bool isSpecialEventComplete() const override;
};

}  // namespace zelto::inline shell
