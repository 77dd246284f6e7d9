#pragma once
// The narrow interfaces through which the phrase models reach later
// subsystems: the shared piece label that measures piece text, the token
// repository, the board view (for the tutorial's movement rule), the level
// being played and a few settings of the puzzle generator's configuration.
// Each answers a neutral value until the subsystem that owns it installs its
// implementation at start-up:
//
//   ZLXModelServices::SetGameRunning(true);
//   ZLXModelServices::Install(std::make_unique<MyPieceLabel>());
//   ZLXModelServices::SetLevelProvider([] { return &LevelContext::current(); });
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/Coord.h"
#include "shell/config/AppConfig.h"
#include "shell/config/GameTime.h"
#include "shell/config/ZLXGameMode.h"

class ZLXPhraseModel;
namespace Tarnwick::ZeltoCore {
class PieceModel;
}

// Measures the text of a piece as the game's shared piece label lays it out:
// its preferred width in cells.
class IZLXPieceLabel {
public:
    virtual ~IZLXPieceLabel() = default;
    virtual float GetPreferredWidth(const std::string& text) = 0;
};

// The collectable tokens, as the phrase models ask about them. The neutral
// stand-in knows no token.
class IZLXTokenRepository {
public:
    virtual ~IZLXTokenRepository() = default;
    // Whether a token of that id exists; the repository logs an unknown id.
    virtual bool HasToken(const std::string& tokenId) const { return (void)tokenId, false; }
    virtual bool isTokenUnlocked(const std::string& tokenId) const { return (void)tokenId, false; }
    // Unlocks the token; with triggerSetUnlock the set's unlock event fires when
    // the token completes its set.
    virtual void UnlockToken(const std::string& tokenId, bool triggerSetUnlock) {
        (void)tokenId;
        (void)triggerSetUnlock;
    }
};

// The board view, as the tutorial's movement rule asks it. The neutral stand-in
// runs no tutorial.
class IZLXBoardView {
public:
    struct SnapCandidate {
        // The candidate joins the dragged piece's left end (it lies to its left).
        bool isLeft = false;
    };
    virtual ~IZLXBoardView() = default;
    // The first-puzzle tutorial is running on the board.
    virtual bool isTutorial() const { return false; }
    // The current snap candidates of the piece's view.
    virtual std::vector<SnapCandidate> GetSnapCandidates(const Tarnwick::ZeltoCore::PieceModel& piece) const {
        (void)piece;
        return {};
    }
};

// The outcome of one phrase solve (the level context's result).
struct ZLXPhraseResult {
    const ZLXPhraseModel* phrase = nullptr;  // the phrase just solved (owned by its puzzle)
    bool didCompletePuzzle = false;
    bool didCompleteNewPuzzle = false;
    bool didUnlockToken = false;
    std::int32_t startCoins = 0;
    std::int32_t endCoins = 0;
    std::optional<AppConfig::PrizeSettings::PrizePool> prizePool;
    ZLXGameMode gameMode = ZLXGameMode::Classic;
    std::int32_t packIndex = 0;
    std::int32_t puzzleIndex = 0;

    // A new completion of a classic puzzle of the first pack.
    bool didCompleteStarterPack() const {
        return didCompleteNewPuzzle && gameMode == ZLXGameMode::Classic && packIndex == 0;
    }
    bool hasPrize() const { return prizePool.has_value(); }
};

// What the phrase solve reads and changes of the level being played. The
// shell's level context derives from it (or hands out one it keeps in step).
class ZLXLevelState {
public:
    virtual ~ZLXLevelState() = default;

    std::int32_t puzzleIndex = 0;
    std::int32_t phraseIndex = 0;
    std::int32_t packIndex = 0;
    std::optional<DateTime> dailyPuzzleDate;  // only for a daily puzzle
    std::string specialEventPackId;           // the pack id of the special event played; empty for none
    std::int32_t packSize = 0;                // the number of puzzles of the level's pack
    std::optional<ZLXPhraseResult> result;    // of the last phrase solve

    // The special event being played is already complete (all its tokens
    // unlocked).
    virtual bool isSpecialEventComplete() const { return false; }

    // The first puzzle of the first chapter is the tutorial; its first five puzzles are the early levels.
    bool isTutorialLevel() const { return packIndex == 0 && puzzleIndex == 0; }
    bool isLevel2() const { return packIndex == 0 && puzzleIndex == 1; }
    bool isEarlyLevel() const { return packIndex == 0 && puzzleIndex < 5; }
};

class ZLXModelServices {
public:
    // The game itself is running, rather than a tool that loads the models:
    // pieces then take their widths from the piece label, and phrase tokens are
    // checked against the token repository.
    static bool isGameRunning();
    static void SetGameRunning(bool running);

    // None until installed: pieces then keep the width of their last tile.
    static IZLXPieceLabel* PieceLabel();
    static IZLXTokenRepository& Tokens();
    static IZLXBoardView& BoardView();
    // The level being played; none until a provider is installed, and then the
    // game model keeps a level state of its own.
    static ZLXLevelState* CurrentLevel();
    // The sparsity of scattered new pieces on the board (the generator
    // configuration's platform spawn sparsity); (0, 0) by default.
    static Tarnwick::ZeltoCore::Coord SpawnSparsity();
    // The generator configuration's small-phrase length; 20 by default.
    static int SmallPhraseLength();
    // The running application's version as one integer; 0 by default.
    static int ApplicationVersion();

    static void Install(std::unique_ptr<IZLXPieceLabel> label);
    static void Install(std::unique_ptr<IZLXTokenRepository> tokens);
    // Borrows the board view; pass none before it goes.
    static void SetBoardView(IZLXBoardView* view);
    static void SetLevelProvider(std::function<ZLXLevelState*()> provider);
    static void SetSpawnSparsity(std::function<Tarnwick::ZeltoCore::Coord()> provider);
    static void SetSmallPhraseLength(std::function<int()> provider);
    static void SetApplicationVersion(std::function<int()> provider);

    // Puts every neutral stand-in back and the running flag off.
    static void Reset();
};
