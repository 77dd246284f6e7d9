#pragma once
// The end-of-puzzle screens over the global popups, a loaded player data and
// the shipped token catalogue: a game root whose in-game interface, board
// and chapter step are recording fakes, the real results panel on it, and
// recording fakes of the interstitial gate, the game services, analytics,
// the store review and the prize machine. Levels are set up by hand as the
// solve leaves them; the clock is stepped and taps are injected.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/TokenRepository.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/ports/IUIGame.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/ports/IAdverts.h"
#include "shell/ports/IAnalytics.h"
#include "support/TestSupport.h"
#include "ui/PopupsFixture.h"
#include "ui/popups/UIPopup.h"
#include "ui/prize/UIPopup_PrizeMachine.h"
#include "ui/results/IStoreReview.h"
#include "ui/results/ResultsStyle.h"
#include "ui/results/UIClassicResults.h"

using namespace zelto;

namespace resultstest {

struct RecordingGate : IAdverts {
    struct Call {
        ZLXGameMode mode;
        std::string packId;
        IAdverts::PuzzleContext context;
    };
    struct Gate : IInterstitials {
        void DisplayAdvertIfRequired(ZLXGameMode mode, const std::string& packId, IAdverts::PuzzleContext context,
                                     std::function<void()> next, bool) override {
            calls.push_back({mode, packId, context});
            if (next) next();
        }
        std::vector<Call> calls;
    } gate;
    IInterstitials& Interstitial() override { return gate; }
};

struct RecordingGameService : IGameService {
    void CompletePuzzle(const ZLXPhraseResult&) override { ++puzzles; }
    void CompleteChapter(const ZLXPhraseResult&) override { ++chapters; }
    int puzzles = 0;
    int chapters = 0;
};

struct RecordingAnalytics : IAnalytics {
    void CompleteChapter(const ZLXPhraseResult&) override { ++chapters; }
    int chapters = 0;
};

struct RecordingReview : zelto::ui::IStoreReview {
    bool ShouldRequestReview() override { return ask; }
    void RequestStoreReview(engine::Component*, std::function<void()> onComplete) override {
        ++requests;
        if (onComplete) onComplete();
    }
    bool ask = false;
    int requests = 0;
};

// The phrase box's token word slot.
struct FakeWord : IUIClassicPhraseWord {
    engine::Vector3 worldPosition() const override { return {270, 700, 0}; }
    void SetTokenCollected(bool c) override { collected = c; }
    bool collected = false;
};

struct FakePhrase : IUIClassicPhrase {
    IUIClassicPhraseWord* GetTokenWord() override { return hasTokenWord ? &word : nullptr; }
    std::optional<engine::Vector2> LineSafezoneScreenPoint() const override { return engine::Vector2(270, 700); }
    void ShowResults(bool moveClueHeader) override { resultsLook.push_back(moveClueHeader); }
    FakeWord word;
    bool hasTokenWord = false;
    std::vector<bool> resultsLook;
};

struct FakeMode : IUIClassicMode {
    IUIClassicPhrase& phrase() override { return box; }
    FakePhrase box;
};

struct FakeGame : IUIGame {
    IUIClassicMode& classic() override { return mode; }
    void ShowCollectButton(bool shown) override { collectButton.push_back(shown); }
    FakeMode mode;
    std::vector<bool> collectButton;
};

struct FakeBoard : IGameBoardView {
    void LoadNextPhrase() override { ++nextPhrases; }
    int nextPhrases = 0;
};

struct CountingChapter : IUIChapterComplete {
    void Show() override { ++shown; }
    int shown = 0;
};

// The level as the solve leaves it.
struct Level {
    ZLXGameMode mode = ZLXGameMode::Classic;
    bool completesPuzzle = true;
    bool newPuzzle = true;
    int packIndex = 1;             // the result's pack
    int puzzleIndex = 3;           // the result's puzzle
    bool chapterComplete = false;  // the context has rolled over into the next chapter
    std::string token{};           // the phrase's token id, unlocked by the solve
    int coins = 0;                 // earned by the solve
    bool prize = false;
};

// Makes the level current, with its result; `phrase` is the solved phrase
// and `ui`'s phrase box shows its token word.
void ConfigureLevel(const Level& level, ZLXPhraseModel& phrase, FakeGame& ui);

class ResultsTest : public uitest::PopupsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the level current, with its result.
    void Configure(const Level& level);
    // Shows the panel and steps until it offers its continue tap.
    void ShowAndWaitForTap(float limit = 10.0f);
    bool TapOffered() const;
    // A tap in the middle of the screen.
    void TapScreen();
    // The registry's prize machine.
    static zelto::ui::UIPopup_PrizeMachine* Machine();
    // Waits for the opened prize's collect button, presses it and steps
    // until the machine has closed.
    bool CollectPrize();

    RecordingGate* gate = nullptr;
    RecordingGameService* gameService = nullptr;
    RecordingAnalytics* analytics = nullptr;
    RecordingReview* review = nullptr;
    FakeGame ui;
    FakeBoard board;
    CountingChapter chapter;
    GameController* controller = nullptr;
    zelto::ui::UIClassicResults* results = nullptr;
    ZLXPhraseModel phrase;
    testsupport::LogCapture log;
};

}  // namespace resultstest
