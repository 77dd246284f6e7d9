// Plays a three-phrase puzzle to the end in the model, the way the board
// drives it, and checks what the player sees happen along the way.

#include <gtest/gtest.h>

#include "config/AppConfig.h"
#include "gameplay/GameplayFakes.h"
#include "gameplay/PuzzleDriver.h"
#include "gameplay/ports/IPlayerData.h"
#include "support/TestSupport.h"

using namespace zelto;

namespace {

using testsupport::PuzzleDriver;
using testsupport::RecordBuilder;

engine::json::OrderedJson BedtimeRecord() {
    RecordBuilder b;
    b.prefix = "Time for bed";
    b.caption = "Words for the end of a long day.";
    b.Add({"Don't look back!", "DON|'|T LO|OK BA|CK!", {0, 0, 1}, "", ""});
    b.Add({"A CAT CAN NAP", "A CA|T CA|N NA|P", {}, "critters_02", "NAP"});
    b.Add({"SLEEP TIGHT", "SLE|EP <TI>|GHT", {}, "", ""});
    return b.Build();
}

// The piece with this text whose answer place is in `word`.
ZLXPieceModel* PieceOfWord(PuzzleDriver& driver, const std::string& text, const std::string& word) {
    for (ZLXPieceModel* piece : driver.OnBoard(text)) {
        const auto tiles = piece->GetTileSequence();
        if (!tiles.empty() && !tiles.front()->wordInfo.empty() && tiles.front()->wordInfo.front().word == word)
            return piece;
    }
    return nullptr;
}

TEST(PuzzlePlay, PlaysAThreePhrasePuzzleToTheEnd) {
    AppConfig::Set(std::make_unique<AppConfig>());
    testsupport::GameplayFakes fakes;
    fakes.tokens->known = {"critters_02"};
    fakes.level.packIndex = 0;
    fakes.level.puzzleIndex = 0;
    fakes.level.packSize = 10;
    fakes.player->coins = 40;

    PuzzleDriver driver(BedtimeRecord());
    ASSERT_TRUE(driver.ok());
    driver.Start();

    // The first portion of the first phrase: DON'T and LOOK.
    ASSERT_EQ(driver.portions.size(), 1u);
    EXPECT_EQ(driver.portions[0].phraseIndex, 0);
    EXPECT_EQ(driver.portions[0].pieces.size(), 5u);

    // DON and T side by side spell DONT, which the phrase holds only as DON'T.
    ZLXPieceModel* don = driver.OnBoard("DON").at(0);
    ZLXPieceModel* t = driver.OnBoard("T").at(0);
    driver.Drop(*don, {60, 0});
    driver.DropRightOf(*t, *don);
    ASSERT_EQ(driver.herrings.size(), 1u);
    EXPECT_EQ(driver.herrings[0].word, "DONT");
    EXPECT_EQ(driver.herrings[0].triggerPiece, "T");
    EXPECT_EQ(driver.herrings[0].source, (std::vector<std::string>{"DON", "'", "T"}));
    EXPECT_TRUE(driver.foundWords.empty());

    ASSERT_TRUE(driver.BuildWord(0));
    ASSERT_TRUE(driver.BuildWord(1));
    // The first portion is used up: BACK! arrives.
    ASSERT_EQ(driver.portions.size(), 2u);
    EXPECT_EQ(driver.portions[1].portionIndex, 1);
    EXPECT_EQ(driver.portions[1].pieces.size(), 2u);
    ASSERT_TRUE(driver.BuildWord(2));

    // The phrase is solved and the next one starts with all its pieces and the
    // piece of SLEEP TIGHT that spawns one phrase early.
    EXPECT_EQ(driver.solvedPhrases, (std::vector<int>{0}));
    EXPECT_EQ(driver.puzzle().phraseIndex, 1);
    ASSERT_EQ(driver.portions.size(), 3u);
    EXPECT_EQ(driver.portions[2].phraseIndex, 1);
    EXPECT_EQ(driver.portions[2].pieces.size(), 8u);
    EXPECT_EQ(driver.OnBoard("TI").size(), 1u);
    // The one-letter word stands complete as soon as its piece comes to rest.
    EXPECT_EQ(driver.foundWords.back(), "A");
    ASSERT_TRUE(fakes.level.result);
    EXPECT_FALSE(fakes.level.result->didCompletePuzzle);
    EXPECT_EQ(fakes.player->classic, IPlayerData::ClassicMode(0, 0, 1));

    // CAN's CA joined to CAT's T takes over the place of CAT's CA.
    ZLXPieceModel* canCa = PieceOfWord(driver, "CA", "CAN");
    ZLXPieceModel* catCa = PieceOfWord(driver, "CA", "CAT");
    ASSERT_NE(canCa, nullptr);
    ASSERT_NE(catCa, nullptr);
    driver.Drop(*canCa, {60, 0});
    driver.DropRightOf(*driver.OnBoard("T").at(0), *canCa);
    EXPECT_EQ(driver.substituted, (std::vector<std::string>{"CA"}));
    EXPECT_EQ(driver.foundWords.back(), "CAT");
    EXPECT_TRUE(canCa->isConsumed());
    EXPECT_EQ(catCa->GetTileSequence().front()->wordInfo.front().word, "CAN");

    // The token word's pieces are marked while its token is locked.
    ASSERT_EQ(driver.AnswerPieces(3).size(), 2u);
    for (ZLXPieceModel* piece : driver.AnswerPieces(3)) EXPECT_TRUE(piece->isTokenPiece);

    ASSERT_TRUE(driver.PlayToEnd());
    EXPECT_EQ(driver.foundWords,
              (std::vector<std::string>{"DON'T", "LOOK", "BACK!", "A", "CAT", "CAN", "NAP", "SLEEP", "TIGHT"}));
    EXPECT_EQ(driver.solvedPhrases, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(driver.portions.size(), 4u);
    EXPECT_EQ(driver.portions[3].phraseIndex, 2);
    EXPECT_EQ(driver.portions[3].pieces.size(), 3u);
    EXPECT_EQ(fakes.tokens->unlockCalls, (std::vector<std::string>{"critters_02"}));

    // A newly completed classic puzzle: the level moves on and the coins are paid.
    EXPECT_TRUE(driver.model().isComplete());
    const ZLXPhraseResult& result = *fakes.level.result;
    EXPECT_TRUE(result.didCompletePuzzle);
    EXPECT_TRUE(result.didCompleteNewPuzzle);
    EXPECT_EQ(result.startCoins, 40);
    EXPECT_EQ(result.endCoins, 45);
    EXPECT_EQ(fakes.player->earned, (std::vector<std::pair<int, bool>>{{5, true}}));
    EXPECT_EQ(fakes.level.puzzleIndex, 1);
    EXPECT_EQ(fakes.level.phraseIndex, 0);
    EXPECT_EQ(fakes.player->classic, IPlayerData::ClassicMode(0, 1, 0));
    EXPECT_EQ(driver.puzzle().phraseIndex, 2);
    AppConfig::Unload();
}

TEST(PuzzlePlay, AWordWrittenTwiceWithOtherPunctuationIsPlayedFromEitherSpelling) {
    RecordBuilder b;
    b.Add({"Sing, sing a song", "SI|NG, SI|NG A SO|NG", {}, "", ""});
    PuzzleDriver driver(b.Build());
    ASSERT_TRUE(driver.ok());
    driver.Start();
    ASSERT_TRUE(driver.PlayToEnd());
    EXPECT_EQ(driver.foundWords, (std::vector<std::string>{"A", "SING,", "SING", "SONG"}));
}

}  // namespace
