// Splitting phrases into words, clean forms, found-word bookkeeping and the
// hint texts of a phrase.

#include <gtest/gtest.h>

#include "gameplay/model/ZLXModelParser.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "support/GameStandIn.h"

using namespace zelto;

namespace {

using Words = ZLXPhraseModel::Words;

// Checks how a phrase becomes words and how those words are matched, counted and hinted. Split and
// MakeWords both run the real parser; MakeWords also adds the clean forms, on which matching and
// found-word counting rest, and the later tests fill phrase and puzzle models with its result. No
// board or driver is involved, and only the last test touches the model settings, which it resets
// before its final checks.
std::vector<std::string> Split(const std::string& phrase) {
    std::vector<std::string> words;
    std::vector<std::string> shown;
    ZLXModelParser::ParsePhraseText(phrase, words, shown);
    // The parser fills two lists in parallel; for the phrases used here both have to come out
    // alike.
    EXPECT_EQ(words, shown);
    return words;
}

TEST(PhraseWords, SplitsOnBlanksKeepsPunctuationAndDropsSymbols) {
    struct Case {
        std::string phrase;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases = {
        {"Don't look   back!", {"DON'T", "LOOK", "BACK!"}},
        {"one\ntwo\tthree", {"ONE", "TWO", "THREE"}},
        {"  ", {}},
        {"$5 + 3 = 8", {"5", "3", "8"}},  // symbols go, and do not end a word
        {"a$b c~d", {"AB", "CD"}},
        {"(well) \"said\", 100%", {"(WELL)", "\"SAID\",", "100%"}},
        {"été naïve", {"ÉTÉ", "NAÏVE"}},               // letters beyond ASCII, upper-cased
        {"straße", {"STRAßE"}},                        // one tile per letter: no expansion
        {"mot\u00A0à\u2003mot", {"MOT", "À", "MOT"}},  // Unicode spaces end words
        {"¿qué? ¡sí!", {"¿QUÉ?", "¡SÍ!"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split(c.phrase), c.words) << c.phrase;
}

TEST(PhraseWords, CleanFormKeepsLettersAndDigitsOnly) {
    EXPECT_EQ(Words::CleanWord("DON'T"), "DONT");
    EXPECT_EQ(Words::CleanWord("(ÉTÉ)!"), "ÉTÉ");
    EXPECT_EQ(Words::CleanWord("100%"), "100");
    // The comparison works on clean forms and on the whole word: DON'T becomes DONT, which equals
    // DONT, while DON is only a part of it.
    EXPECT_TRUE(Words::AreMatch("DON'T", "DONT"));
    EXPECT_FALSE(Words::AreMatch("DON'T", "DON"));
}

// Clean forms stand at the same index as their words, so each word needs exactly one, even a
// repeated one.
Words MakeWords(const std::string& phrase) {
    Words words;
    std::vector<std::string> shown;
    ZLXModelParser::ParsePhraseText(phrase, words.words, shown);
    for (const auto& w : words.words) words.cleanWords.push_back(Words::CleanWord(w));
    return words;
}

TEST(PhraseWords, RepeatedWordsStayNewUntilFoundAsOftenAsWritten) {
    Words words = MakeWords("THE CAT AND THE HAT");
    EXPECT_TRUE(words.isNewWord("THE"));
    words.AddFound("THE");
    // One THE found, two written: the word is still wanted.
    EXPECT_TRUE(words.isNewWord("THE"));
    words.AddFound("THE");
    EXPECT_FALSE(words.isNewWord("THE"));
    EXPECT_FALSE(words.isNewWord("DOG"));  // not in the phrase
    EXPECT_EQ(words.numFoundWords(), 2);
    EXPECT_FALSE(words.isComplete());
}

TEST(PhraseWords, AFoundWordIsRecordedByItsCleanFormOnce) {
    Words words = MakeWords("DON'T STOP");
    words.AddFound("DON'T");
    EXPECT_EQ(words.foundWords, (std::vector<std::string>{"DONT"}));
    EXPECT_FALSE(words.isNewWord("DON'T"));
    EXPECT_FALSE(words.isNewWord("DONT"));
    // Found again, the word must not count twice: the phrase would be complete
    // with STOP still missing.
    words.AddFound("DON'T");
    EXPECT_EQ(words.numFoundWords(), 1);
    EXPECT_FALSE(words.isComplete());
    // Runs that are no entry of the phrase are cleaned as well, however many come.
    for (int i = 0; i < 600; ++i) EXPECT_FALSE(words.isNewWord("X" + std::to_string(i)));
    // Cleaned to STOP, which is still missing, so punctuation inside a run does not matter.
    EXPECT_TRUE(words.isNewWord("ST.OP"));
    EXPECT_FALSE(words.isNewWord("DONT"));
    words.AddFound("STOP");
    EXPECT_TRUE(words.isComplete());
}

TEST(PhraseWords, HintsShowTheFirstCharacterAndLeadingPunctuation) {
    EXPECT_EQ(ZLXPhraseModel::GetNotificationHintRevealCount(""), 0);
    EXPECT_EQ(ZLXPhraseModel::GetNotificationHintRevealCount("HELLO"), 1);
    EXPECT_EQ(ZLXPhraseModel::GetNotificationHintRevealCount("'TIS"), 2);
    // With no letter to stop at, the count runs past both characters: 2 + 1 = 3.
    EXPECT_EQ(ZLXPhraseModel::GetNotificationHintRevealCount("?!"), 3);

    ZLXPhraseModel phrase;
    phrase.words = MakeWords("Hello, 'tis ÉTÉ");
    // Each hidden character gets its own dash, the comma after HELLO included, and words stand two
    // blanks apart. 'TIS shows its apostrophe and the T, two of four characters, which leaves two
    // dashes.
    EXPECT_EQ(phrase.GetHintedPhrase(), "H - - - - -  'T - -  É - -");
}

TEST(PhraseWords, PuzzleHintIsEmptyWithoutPhrasesAndClampsTheIndex) {
    ZLXPuzzleModel puzzle;
    EXPECT_EQ(puzzle.GetPhraseHint(0), "");
    for (const char* text : {"GO ON", "BE OK"}) {
        auto phrase = std::make_unique<ZLXPhraseModel>();
        phrase->words = MakeWords(text);
        puzzle.phrases.push_back(std::move(phrase));
    }
    EXPECT_EQ(puzzle.GetPhraseHint(1), "B -  O -");
    // Index 7 is past the two phrases and falls back to the last one, index 1.
    EXPECT_EQ(puzzle.GetPhraseHint(7), "B -  O -");
}

TEST(PhraseWords, SmallPhrasesCountOnlyPartsOfThreeOrMoreCharacters) {
    testsupport::GameStandIn().smallPhraseLength = 8;
    EXPECT_TRUE(ZLXPhraseModel::PhraseIsSmall("AN OX IS AT IT TO GO BY"));  // no part counts
    EXPECT_TRUE(ZLXPhraseModel::PhraseIsSmall("SEA OF CAKE"));              // 3 + 4 = 7
    EXPECT_FALSE(ZLXPhraseModel::PhraseIsSmall("ÉTÉS DE SOLEIL"));          // 4 + 6 = 10
    // 3 + 5 = 8 equals the limit and still counts as small.
    EXPECT_TRUE(ZLXPhraseModel::PhraseIsSmall("ABC  DEFGH"));               // empty part between double blank
    // Drops the limit of 8 set above, under which the 18 below would not be small.
    testsupport::ResetModelPorts();
    EXPECT_TRUE(ZLXPhraseModel::PhraseIsSmall("TWENTY LETTERS EXACT"));  // 6 + 7 + 5 = 18 <= 20
    EXPECT_EQ(ZLXPhraseModel::GetSlicingPhrase("GO|OD <LU>|CK"), "GOOD LUCK");
}

}  // namespace
