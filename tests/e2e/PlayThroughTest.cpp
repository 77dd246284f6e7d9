// The running game played by a test player from the first start: the
// three scenes and the tutorial, with drags
// injected as touches and pictures of the way in the build folder.

#include <gtest/gtest.h>

#include <algorithm>

#include "config/AppConfig.h"
#include "config/GameTime.h"
#include "content/SpecialEventsManager.h"
#include "e2e/GameFixture.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "gameplay/view/ZLXTileView.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/ports/IThemeManager.h"
#include "shell/startup/GameScenes.h"
#include "ui/kit/ThemeData.h"
#include "ui/popups/UIGlobal.h"
#include "ui/prize/UIPopup_PrizeMachine.h"
#include "ui/results/UIChapterComplete.h"
#include "ui/results/UIClassicResults.h"
#include "utility/Services.h"

using namespace zelto;

namespace e2e {
namespace {

using Strings = std::vector<std::string>;

// The game's results panel, played with injected taps: a tap in the middle
// of the screen once its continue is offered.
class PlayThroughTest : public GameFixture {
protected:
    zelto::ui::UIClassicResults* Results() const {
        return GameController::hasInstance()
                   ? dynamic_cast<zelto::ui::UIClassicResults*>(GameController::Instance()->uiResults)
                   : nullptr;
    }
    // Waits for the panel's continue, taps it and waits for the next board.
    void ContinueToTheNextPuzzle(const ZLXGameModel* solved) {
        ASSERT_TRUE(TapToContinue()) << "the results never offered the tap";
        ASSERT_TRUE(player.WaitForNewModel(solved, 20.0f)) << "the next puzzle never reached the board";
        EXPECT_FALSE(Results()->isShowing());
    }
    zelto::ui::UIChapterComplete* ChapterScreen() const {
        return dynamic_cast<zelto::ui::UIChapterComplete*>(GameController::Instance()->uiChapterComplete);
    }
    // The chapter prize, when the result has one: the tap opens the capsule,
    // the collect button takes the prize and the machine closes.
    void CollectAnyPrize() {
        if (!LevelContext::current().result->hasPrize()) return;
        zelto::ui::UIPopup_PrizeMachine* machine = zelto::ui::UIGlobal::PrizeMachine();
        ASSERT_TRUE(machine && machine->isOpen()) << "the chapter prize did not open the prize machine";
        Picture("chapter_prize");
        TapTheScreen();
        ASSERT_TRUE(engine.RunUntil([&] { return machine->isWaitingForCollect; }, 5.0f));
        machine->OnClick_Collect();
        ASSERT_TRUE(engine.RunUntil([&] { return !machine->isOpen(); }, 10.0f));
    }
    bool NextChapterShows() const { return ChapterScreen()->chapterNumberEnter.Get()->gameObject()->activeSelf(); }
    // Plays every phrase of a level: each phrase but the last bridges to the
    // next without a tap; after the last one the panel offers its continue.
    void PlayLevel(int levelNumber) {
        const ZLXGameModel* before = player.model();
        ASSERT_TRUE(Main::SkipToLevel(levelNumber, false));
        ASSERT_TRUE(player.WaitForNewModel(before, 20.0f));
        model_ = player.model();
        const auto phraseCount = static_cast<int>(model_->puzzleModel->phrases.size());
        for (int phrase = 0; phrase + 1 < phraseCount; ++phrase) {
            SCOPED_TRACE("phrase " + std::to_string(phrase));
            EXPECT_EQ(LevelContext::current().phraseIndex, phrase);
            ASSERT_TRUE(player.PlayPhrase(150));
            ASSERT_TRUE(engine.RunUntil([&] { return Results()->isShowing(); }, 10.0f));
            EXPECT_FALSE(LevelContext::current().result->didCompletePuzzle);
            ASSERT_TRUE(player.WaitForPhrase(model_, phrase + 1)) << "the next phrase never entered the board";
            EXPECT_FALSE(Results()->isShowing());
        }
        ASSERT_TRUE(player.PlayPhrase(150));
        ASSERT_TRUE(engine.RunUntil([&] { return ContinueOffered(); }, 15.0f));
        EXPECT_TRUE(LevelContext::current().result->didCompletePuzzle);
    }
    ZLXGameModel* model_ = nullptr;
};

TEST_F(PlayThroughTest, TheFirstStartPlaysTheTutorialThroughToTheSecondPuzzle) {
    StartUp();
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(GameScenes::Main).IsValid());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(GameScenes::Game).IsValid());
    ASSERT_TRUE(Main::hasInstance());
    EXPECT_TRUE(Main::Instance()->isPlayerDataReady());
    const LevelContext& level = LevelContext::current();
    EXPECT_EQ(level.packId(), "classic_0");
    EXPECT_EQ(level.puzzleIndex, 0);
    ASSERT_TRUE(player.view());
    EXPECT_TRUE(player.view()->isTutorial());
    Picture("tutorial_start");

    ZLXGameModel* tutorial = player.model();
    ASSERT_TRUE(Results()) << "the game root has no results panel";
    ASSERT_EQ(player.AnswerPieces(0).size(), 2u);
    ASSERT_TRUE(player.BuildWord(0));
    ASSERT_TRUE(engine.RunUntil([&] { return tutorial->tileGraph()->pieces().empty(); }, 5.0f))
        << "the found word's pieces stayed on the board";
    EXPECT_EQ(player.foundWords, (Strings{"GOOD"}));
    EXPECT_TRUE(player.herrings.empty());
    Picture("tutorial_first_word");

    // The second portion arrives once the first word has left; its word ends the tutorial.
    ASSERT_TRUE(engine.RunUntil([&] { return player.AnswerPieces(1).size() > 0; }, 10.0f))
        << "the tutorial's second portion never arrived";
    ASSERT_TRUE(player.WaitForPlay());
    Picture("tutorial_second_portion");
    ASSERT_TRUE(player.PlayPhrase());
    EXPECT_EQ(player.foundWords, (Strings{"GOOD", "LUCK"}));
    EXPECT_EQ(player.solvedPhrases, (std::vector<int>{0}));
    EXPECT_TRUE(player.herrings.empty());
    ASSERT_TRUE(engine.RunUntil([&] { return Results()->isShowing(); }, 10.0f)) << "no results after the tutorial";
    ASSERT_TRUE(LevelContext::current().result);
    EXPECT_TRUE(LevelContext::current().result->didCompletePuzzle);
    ASSERT_TRUE(engine.RunUntil([&] { return ContinueOffered(); }, 15.0f));
    Picture("tutorial_solved");

    ASSERT_NO_FATAL_FAILURE(ContinueToTheNextPuzzle(tutorial));
    EXPECT_EQ(LevelContext::current().packId(), "classic_0");
    EXPECT_EQ(LevelContext::current().puzzleIndex, 1);
    EXPECT_FALSE(player.view()->isTutorial());
    Picture("second_puzzle");
}

// A classic puzzle of several phrases played to its end: each solved phrase
// but the last bridges to the next phrase without a tap; after the last one
// the results wait for the continue tap, which brings the next puzzle.
TEST_F(PlayThroughTest, EveryPhraseOfAClassicPuzzleAdvancesToTheNextPuzzle) {
    StartUp();
    ASSERT_NO_FATAL_FAILURE(PlayLevel(2));
    Picture("classic_solved");
    // Without the tap the panel stays.
    engine.RunFor(3.0f);
    EXPECT_TRUE(Results()->isShowing());
    EXPECT_EQ(LevelContext::current().levelNumber(), 3);
    ASSERT_NO_FATAL_FAILURE(ContinueToTheNextPuzzle(model_));
    EXPECT_EQ(LevelContext::current().levelNumber(), 3);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 2);
    EXPECT_EQ(player.model()->puzzleModel->phraseIndex, 0);
}

// The last puzzle of the first chapter: the continue tap shows the chapter
// screen, whose tap goes back to the menus; from there the next puzzle is
// the second chapter's first.
TEST_F(PlayThroughTest, TheEndOfTheFirstChapterGoesToTheMenusAndOnToTheNextChapter) {
    StartUp();
    ASSERT_NO_FATAL_FAILURE(PlayLevel(3));
    ASSERT_TRUE(LevelContext::current().isChapterComplete());
    TapTheScreen();
    ASSERT_TRUE(engine.RunUntil([&] { return ChapterScreen()->gameObject()->activeSelf(); }, 5.0f));
    ASSERT_TRUE(engine.RunUntil([&] { return !ChapterScreen()->isShowingChapterComplete(); }, 10.0f));
    engine.RunFor(0.5f);
    Picture("chapter_1_complete");
    ASSERT_TRUE(GameController::Instance()->isLoaded());
    ASSERT_NO_FATAL_FAILURE(CollectAnyPrize());
    if (!LevelContext::current().result->hasPrize()) TapTheScreen();
    ASSERT_TRUE(engine.RunUntil([&] { return !GameController::Instance()->isLoaded(); }, 5.0f))
        << "the chapter screen did not go back to the menus";
    EXPECT_EQ(LevelContext::current().packIndex, 1);
    // The chapter button of the menus: the second chapter's intro, then its first puzzle.
    ASSERT_TRUE(Main::LoadLatestClassicPuzzle(true));
    ASSERT_TRUE(
        engine.RunUntil([&] { return ChapterScreen()->gameObject()->activeSelf() && NextChapterShows(); }, 10.0f))
        << "no chapter intro";
    EXPECT_TRUE(ChapterScreen()->nextChapterNumber.Get()->sprite);
    engine.RunFor(0.4f);
    Picture("chapter_2_intro");
    ASSERT_TRUE(player.WaitForNewModel(nullptr, 20.0f));
    EXPECT_FALSE(ChapterScreen()->gameObject()->activeSelf());
    EXPECT_EQ(LevelContext::current().packIndex, 1);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 0);
}

// The last puzzle of the second chapter: the chapter screen moves into the
// third chapter with its theme and title, and its first puzzle follows.
TEST_F(PlayThroughTest, TheEndOfTheSecondChapterMovesIntoTheThirdWithItsTheme) {
    engine::Random::SeedAll(2);
    StartUp();
    const int last = Services::Get<IPlayerData>().GetLevelProgress(2, 0) - 1;
    ASSERT_NO_FATAL_FAILURE(PlayLevel(last));
    ASSERT_TRUE(LevelContext::current().isChapterComplete());
    EXPECT_EQ(LevelContext::current().packIndex, 2);
    TapTheScreen();
    ASSERT_TRUE(engine.RunUntil([&] { return ChapterScreen()->gameObject()->activeSelf(); }, 5.0f));
    ASSERT_TRUE(engine.RunUntil([&] { return !ChapterScreen()->isShowingChapterComplete(); }, 10.0f));
    Picture("chapter_2_complete");
    // A chapter prize waits for a tap; without one the screen goes on by itself.
    ASSERT_NO_FATAL_FAILURE(CollectAnyPrize());
    const ThemeData* next = AppConfig::Get().theme.GetPackTheme(ZLXGameMode::Classic, 2);
    ASSERT_TRUE(next);
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            const ThemeData* active = Services::Get<IThemeManager>().activeTheme();
            return active && active->name == next->name;
        },
        5.0f))
        << "the third chapter's theme never became active";
    ASSERT_TRUE(
        engine.RunUntil([&] { return ChapterScreen()->chapterNumberEnter.Get()->gameObject()->activeSelf(); }, 5.0f));
    engine.RunFor(0.5f);
    Picture("chapter_3_title");
    ASSERT_TRUE(player.WaitForNewModel(model_, 20.0f)) << "the third chapter's first puzzle never came";
    EXPECT_EQ(LevelContext::current().packIndex, 2);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 0);
}

// A wrong word: in "HOME IS WHERE THE HEART IS" the T and the HE of HEART
// spell THE, whose own pieces are TH and E. Laid together they are a herring:
// nothing is found, and the tiles of THE's own pieces flash to show the way.
// The word then comes together from its own pieces.
TEST_F(PlayThroughTest, AWordOfTheWrongPiecesFlashesTheRightOnes) {
    StartUp();
    const ZLXGameModel* before = player.model();
    ASSERT_TRUE(Main::SkipToLevel(Services::Get<IPlayerData>().GetLevelProgress(2, 0), false));
    ASSERT_TRUE(player.WaitForNewModel(before, 20.0f));
    ZLXGameModel* model = player.model();
    ASSERT_EQ(model->puzzleModel->phrase()->phrase, "HOME IS WHERE THE HEART IS");
    const auto pieceOf = [&](const std::string& text, std::int32_t word) -> ZLXPieceModel* {
        for (auto* p : model->tileGraph()->pieces()) {
            auto* piece = dynamic_cast<ZLXPieceModel*>(p);
            if (piece && piece->ToString() == text && piece->answerCoords.row == word) return piece;
        }
        return nullptr;
    };
    ZLXPieceModel* t = pieceOf("T", 4);
    ZLXPieceModel* he = pieceOf("HE", 4);
    const std::vector<ZLXPieceModel*> own = player.AnswerPieces(3);
    ASSERT_TRUE(t && he) << "HEART is not cut into HE, ..., T";
    ASSERT_EQ(own.size(), 2u);
    ASSERT_EQ(own[0]->ToString(), "TH");

    // A crowded board can shove the two apart as they are laid; the player lays them again.
    for (int attempt = 0; attempt < 3 && player.herrings.empty(); ++attempt) ASSERT_TRUE(player.LayPieces({t, he}));
    // The board reports the run again at every drop while it stands; each report is THE.
    ASSERT_FALSE(player.herrings.empty());
    EXPECT_EQ(std::count(player.herrings.begin(), player.herrings.end(), "THE"),
              static_cast<std::ptrdiff_t>(player.herrings.size()));
    EXPECT_EQ(std::count(player.foundWords.begin(), player.foundWords.end(), "THE"), 0);
    // The tile views that draw a flash: those of TH and E, and all of them lit.
    const auto flashes = [&] {
        std::pair<int, int> litOfAll{0, 0};
        for (ZLXTileView* tile : engine::FindObjectsOfType<ZLXTileView>()) {
            const auto* m = tile->baseModel();
            if (!m || (m->piece() != own[0] && m->piece() != own[1]) || !tile->flashSprite) continue;
            ++litOfAll.second;
            if (tile->flashSprite->enabled() && tile->flashSprite->color.a > 0.0f) ++litOfAll.first;
        }
        return litOfAll;
    };
    const auto [lit, all] = flashes();
    EXPECT_GE(all, 2);
    EXPECT_EQ(lit, all) << "the tiles of TH and E do not flash";
    Picture("herring");
    ASSERT_TRUE(engine.RunUntil([&] { return flashes().first == 0; }, 3.0f)) << "the flash never ended";

    const auto foundThe = [&] { return std::count(player.foundWords.begin(), player.foundWords.end(), "THE") > 0; };
    for (int attempt = 0; attempt < 3 && !foundThe(); ++attempt) ASSERT_TRUE(player.BuildWord(3));
    EXPECT_TRUE(foundThe());
}

// A word of the phrase box as the hint buttons name it; it keeps the piece a
// clue shows and whether a powerup solved it.
struct HintedWord : IUIClassicPhraseWord {
    explicit HintedWord(std::string text) : text(std::move(text)) {}
    std::string wordText() const override { return text; }
    bool isSolved() const override { return solved; }
    void ShowHint(ZLXPieceModel& piece) override { hinted.push_back(&piece); }
    void SetSolved(bool isSolved, bool, bool) override { solved = isSolved; }
    std::string text;
    std::vector<ZLXPieceModel*> hinted;
    bool solved = false;
};

// Hints on a first chapter's level, where they are paid for: a clue shows one
// piece of the word and a powerup takes the whole word off the board, each
// charged once from the player's coins.
TEST_F(PlayThroughTest, AClueShowsAPieceAndAPowerupSolvesTheWordEachPaidOnce) {
    StartUp();
    const ZLXGameModel* before = player.model();
    ASSERT_TRUE(Main::LoadPuzzle(1, 0, 0, std::nullopt, nullptr, false, false));
    ASSERT_TRUE(player.WaitForNewModel(before, 20.0f));
    ASSERT_EQ(LevelContext::current().packIndex, 1);
    ZLXGameView& view = *player.view();
    ZLXGameModel& model = *player.model();
    IPlayerData& data = Services::Get<IPlayerData>();
    const int clueCost = AppConfig::Get().hints.GetHintCost(HintType::Clue);
    const int powerupCost = AppConfig::Get().hints.GetHintCost(HintType::Powerup);
    data.EarnCoins(clueCost + powerupCost - data.GetCoinBalance() + 1, true);
    data.SpendHintBalance(HintType::Clue, data.GetHintBalance(HintType::Clue));
    data.SpendHintBalance(HintType::Powerup, data.GetHintBalance(HintType::Powerup));
    ASSERT_EQ(data.GetCoinBalance(), clueCost + powerupCost + 1);

    std::size_t wordIndex = 0;
    while (player.AnswerPieces(wordIndex).empty()) ASSERT_LT(++wordIndex, 8u) << "no word is all on the board";
    const std::vector<ZLXPieceModel*> pieces = player.AnswerPieces(wordIndex);
    HintedWord word(model.puzzleModel->phrase()->words.words[wordIndex]);

    ASSERT_TRUE(view.ShowHint(word, HintType::Clue));
    ASSERT_EQ(word.hinted.size(), 1u);
    EXPECT_NE(std::find(pieces.begin(), pieces.end(), word.hinted[0]), pieces.end());
    EXPECT_EQ(data.GetCoinBalance(), powerupCost + 1);
    EXPECT_EQ(data.GetHintsUsed(HintType::Clue), 1);

    ASSERT_TRUE(view.ShowHint(word, HintType::Powerup));
    EXPECT_EQ(data.GetCoinBalance(), 1);
    ASSERT_TRUE(engine.RunUntil(
        [&] { return std::all_of(pieces.begin(), pieces.end(), [&](ZLXPieceModel* p) { return !p->tileGraph(); }); },
        10.0f))
        << "the powered word's pieces stayed on the board";
    EXPECT_TRUE(word.solved);
    EXPECT_FALSE(
        model.puzzleModel->phrase()->words.isNewCleanWord(model.puzzleModel->phrase()->words.cleanWords[wordIndex]));
    Picture("powerup");
    // Too poor for another: nothing is given and nothing is taken.
    EXPECT_FALSE(view.ShowHint(word, HintType::Clue));
    EXPECT_EQ(data.GetCoinBalance(), 1);
}

// Daily and special-event levels started through Main's operations, on a set
// game clock, shown on the board; the daily level takes a dragged word.
class OtherModesTest : public GameFixture {
protected:
    void PlayFirstPhrase(ZLXGameMode mode, const char* picture, bool takeAWord = false) {
        ASSERT_TRUE(player.WaitForNewModel(tutorial_)) << "the level never reached the board";
        ASSERT_TRUE(LevelContext::current().gameModel);
        EXPECT_EQ(player.model(), LevelContext::current().gameModel.get());
        EXPECT_EQ(player.model()->gameMode, mode);
        EXPECT_FALSE(player.view()->isTutorial());
        Picture(picture);
        if (takeAWord) {
            // A crowded board can shove a laid word apart; the player lays it again.
            for (int attempt = 0; attempt < 3 && player.foundWords.empty(); ++attempt)
                ASSERT_TRUE(player.BuildAnyWord());
            EXPECT_FALSE(player.foundWords.empty());
        }
    }
    const ZLXGameModel* tutorial_ = nullptr;
};

TEST_F(OtherModesTest, TheDailyPuzzleOfTheSetDayLoads) {
    GameTime::SetDate(GameTime::Parse("10:00:00 2024-03-05").value());
    StartUp();
    tutorial_ = player.model();
    ASSERT_TRUE(Main::LoadCurrentDailyPuzzle());
    EXPECT_EQ(LevelContext::current().packId(), "daily_01_03");
    ASSERT_TRUE(LevelContext::current().dailyPuzzleDate);
    PlayFirstPhrase(ZLXGameMode::Daily, "daily");
}

// A word of the daily puzzle built by drags as on a classic board.
TEST_F(OtherModesTest, TheDailyPuzzleTakesADraggedWord) {
    GameTime::SetDate(GameTime::Parse("10:00:00 2024-03-05").value());
    StartUp();
    tutorial_ = player.model();
    ASSERT_TRUE(Main::LoadCurrentDailyPuzzle());
    PlayFirstPhrase(ZLXGameMode::Daily, "daily_word", true);
}

TEST_F(OtherModesTest, TheSpecialEventLoadsOntoTheBoard) {
    GameTime::SetDate(GameTime::Parse("10:00:00 2024-03-05").value());
    StartUp();
    tutorial_ = player.model();
    const auto events = SpecialEventsManager::GetEvents();
    ASSERT_FALSE(events.empty());
    ASSERT_TRUE(Main::LoadSpecialEventPuzzle(events.front(), 0));
    EXPECT_EQ(LevelContext::current().specialEvent, events.front());
    PlayFirstPhrase(ZLXGameMode::SpecialEvent, "special_event");
}

}  // namespace
}  // namespace e2e
