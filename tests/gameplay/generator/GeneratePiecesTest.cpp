// The piece records the generator writes: their form, fixed slicings, and that
// every generated puzzle reads back and plays to the end in the model.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "gameplay/PuzzleDriver.h"
#include "gameplay/generator/PlayThrough.h"
#include "gameplay/generator/ZLXPuzzleGenerator.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "support/TestSupport.h"

using namespace zelto;

using engine::LogLevel;
using engine::json::OrderedJson;

namespace {

class GeneratePiecesTest : public testsupport::GeneratorConfigTest {};

// Joins the tile values in stored order, so a piece with its tiles out of order gives the wrong
// text.
std::string PieceText(const OrderedJson& piece) {
    std::string text;
    for (const auto& tile : piece["tiles"]) text += tile["value"].get<std::string>();
    return text;
}

std::vector<std::string> Texts(const OrderedJson& pieces) {
    std::vector<std::string> texts;
    for (const auto& piece : pieces) texts.push_back(PieceText(piece));
    return texts;
}

// Gives an empty optional when no pieces could be made, so a test has to check the result before
// it reads the records. With a slicing the cut is fixed; without one it is drawn from the seed.
std::optional<OrderedJson> Generate(const std::string& phrase, int phraseIndex, const std::string& token, int seed,
                                    bool easy = false, const std::string& slicing = "") {
    // Worked out from the phrase as the model does it, then handed to both small-phrase
    // parameters.
    const bool small = ZLXPhraseModel::PhraseIsSmall(phrase);
    return ZLXPuzzleGenerator::GeneratePiecesData(phrase, phraseIndex, token, seed, easy, small, small, slicing);
}

}  // namespace

TEST_F(GeneratePiecesTest, AFixedSlicingGivesItsPiecesInTheRecordForm) {
    // Phrase index 2 leaves room for the bracketed piece to spawn one phrase earlier, at index 1.
    const auto pieces = Generate("GOOD MORNING", 2, "", 99, false, "GO|OD <MO>|RNING");
    ASSERT_TRUE(pieces);
    EXPECT_EQ(Texts(*pieces), (std::vector<std::string>{"GO", "OD", "MO", "RNING"}));
    // MO is the first piece of the second word, hence column 0 and row 1. Its tiles count their
    // own columns from 0, and it is solved in phrase 2 although it spawns with phrase 1.
    const OrderedJson expected = OrderedJson::parse(R"({
        "tiles": [{"value": "M", "localCoords": {"col": 0, "row": 0}},
                  {"value": "O", "localCoords": {"col": 1, "row": 0}}],
        "portionIndex": 0, "phraseSolveIndex": 2, "phraseSpawnIndex": 1,
        "answerCoords": {"col": 0, "row": 1}})");
    // Compares the dumped text and not the values, because equal objects with keys in another
    // order must fail here.
    EXPECT_EQ((*pieces)[2].dump(), expected.dump());  // keys in this order, no "startCoords"
    // RNING starts after the two letters of MO, so its column is 2.
    EXPECT_EQ((*pieces)[3]["answerCoords"].dump(), R"({"col":2,"row":1})");
    // Without brackets a piece spawns with its own phrase.
    EXPECT_EQ((*pieces)[3]["phraseSpawnIndex"], 2);
    EXPECT_EQ((*pieces)[1]["answerCoords"].dump(), R"({"col":2,"row":0})");
    // The fifth tile has local column 4; the piece's place in the word, column 2, is not added to
    // it.
    EXPECT_EQ((*pieces)[3]["tiles"][4].dump(), R"({"value":"G","localCoords":{"col":4,"row":0}})");
}

TEST_F(GeneratePiecesTest, ABubbledPieceOfTheFirstPhraseSpawnsWithIt) {
    const auto pieces = Generate("GOOD MORNING", 0, "", 1, false, "GO|OD <MO>|RNING");
    ASSERT_TRUE(pieces);
    // One phrase earlier would be -1, so the index stays at 0.
    EXPECT_EQ((*pieces)[2]["phraseSpawnIndex"], 0);
}

TEST_F(GeneratePiecesTest, ASlicingThatDoesNotFitThePhraseGivesNone) {
    testsupport::LogCapture log;
    // The slicing reads GOOD EVENING once its bars are removed, which is not the phrase given.
    EXPECT_FALSE(Generate("GOOD MORNING", 0, "", 1, false, "GO|OD EVE|NING"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Slicing for phrase 'GOOD MORNING' does not match 'GO|OD EVE|NING' "
                             "[Slicing Phase: 'GOOD EVENING']"));
    // Empty pieces or words would give pieces without tiles, which no reader takes.
    for (const std::string slicing : {"GO||OD MORNING", "GOOD|  MORNING", "GOOD MORNING|", "<>GOOD MORNING"}) {
        // Drops the messages of the slicing before, so that the count below belongs to this one
        // alone.
        log.Clear();
        // The phrase is taken from the slicing itself. The two then agree, and what gets refused
        // is the empty piece or word, not a difference in text.
        const std::string phrase = ZLXPhraseModel::GetSlicingPhrase(slicing);
        EXPECT_FALSE(Generate(phrase, 0, "", 1, false, slicing)) << slicing;
        EXPECT_EQ(log.Errors(), 1) << slicing;
    }
}

TEST_F(GeneratePiecesTest, RandomPiecesSpellEachWordOnItsOwnRow) {
    const auto pieces = Generate("Don't look back!", 1, "", 42);
    ASSERT_TRUE(pieces);
    // One text for each word, filled as the pieces come in.
    std::vector<std::string> rows(3);
    for (const auto& piece : *pieces) {
        EXPECT_FALSE(piece.contains("startCoords"));
        EXPECT_EQ(piece["portionIndex"], 0);
        EXPECT_EQ(piece["phraseSolveIndex"], 1);
        EXPECT_EQ(piece["phraseSpawnIndex"], 1);
        const int row = piece["answerCoords"]["row"];
        // Both bounds are asserted, not just expected, because row is used as an index right
        // after.
        ASSERT_GE(row, 0);
        ASSERT_LT(row, 3);
        // The piece has to start where the text collected so far ends: after DON the next column
        // is 3. This holds only if the pieces of a word come left to right and punctuation takes
        // up a column like a letter.
        EXPECT_EQ(piece["answerCoords"]["col"], static_cast<int>(ZLXText::CodePointCount(rows[row])));
        rows[static_cast<std::size_t>(row)] += PieceText(piece);
    }
    // The phrase was given in mixed case and comes back in capitals, with its apostrophe and
    // exclamation mark kept as tiles.
    EXPECT_EQ(rows, (std::vector<std::string>{"DON'T", "LOOK", "BACK!"}));
}

TEST_F(GeneratePiecesTest, NoCutGivesNone) {
    // With length 1 the word can only become C|A|T|S, and a lone final S is refused outside the
    // token word.
    Install(Fixed(1));
    testsupport::LogCapture log;
    EXPECT_FALSE(Generate("CATS", 0, "", 3));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No solution found for puzzle: CATS"));
}

// Whatever the seed, a generated puzzle reads back into the models and can be
// played to the end.
TEST_F(GeneratePiecesTest, GeneratedPuzzlesPlayToTheEnd) {
    struct Case {
        std::vector<std::string> phrases;
        // Runs parallel to phrases, one entry for each; an empty entry means the phrase has no
        // token.
        std::vector<std::string> tokenWords;
        bool easy;
    };
    const std::vector<Case> cases = {
        {{"GOOD MORNING", "SEE YOU LATER, ALLIGATOR!"}, {"", ""}, false},
        {{"THE CAT AND THE HAT", "DON'T LOOK BACK!"}, {"CAT", ""}, false},
        {{"EVERY SNOWMAN NEEDS A CARROT NOSE"}, {"SNOWMAN"}, false},
        {{"EXTRAORDINARY ADVENTURES AWAIT", "SING, SING A SONG"}, {"", "SONG"}, false},
        {{"BIRDS OF A FEATHER", "HAPPY BIRTHDAY TO YOU"}, {"FEATHER", ""}, true},
        {{"I AM", "OK"}, {"", ""}, false},
    };
    for (const Case& c : cases) {
        for (int seed : {1, 2, 3, 77, 1000}) {
            // Builds the record in the shape the puzzle reader takes: a list of phrases, each with
            // its text, an optional token and the generated pieces.
            OrderedJson record = OrderedJson::object();
            record["phrases"] = OrderedJson::array();
            for (std::size_t i = 0; i < c.phrases.size(); ++i) {
                // The position in the list doubles as the phrase index, so the solve and spawn
                // indices in the pieces match the record's order.
                const auto pieces = Generate(c.phrases[i], static_cast<int>(i), c.tokenWords[i], seed, c.easy);
                ASSERT_TRUE(pieces) << c.phrases[i] << " seed " << seed;
                OrderedJson phrase = OrderedJson::object();
                phrase["phrase"] = c.phrases[i];
                // The token and its word are written together or not at all.
                if (!c.tokenWords[i].empty()) {
                    phrase["token"] = "token_" + std::to_string(i);
                    phrase["tokenWord"] = c.tokenWords[i];
                }
                phrase["pieces"] = *pieces;
                record["phrases"].push_back(phrase);
            }
            testsupport::PuzzleDriver driver(record);
            // Reading has to succeed before the puzzle is started. The whole record is printed on
            // failure so that the case can be replayed.
            ASSERT_TRUE(driver.ok()) << record.dump();
            driver.Start();
            // True only once the model reports the puzzle complete; a pass over the missing words
            // that finds none ends it with false.
            EXPECT_TRUE(testsupport::PlayThrough(driver)) << record.dump();
            EXPECT_TRUE(driver.herrings.empty()) << record.dump();
        }
    }
}

TEST_F(GeneratePiecesTest, AnEarlySpawnFromAFixedSlicingComesWithThePhraseBefore) {
    OrderedJson record = OrderedJson::object();
    record["phrases"] = OrderedJson::array();
    // TI is bracketed in the second phrase, so it should be on the board while the first is being
    // solved.
    const std::vector<std::pair<std::string, std::string>> phrases = {{"GOOD MORNING", "GO|OD MOR|NING"},
                                                                      {"SLEEP TIGHT", "SLE|EP <TI>|GHT"}};
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        OrderedJson phrase = OrderedJson::object();
        phrase["phrase"] = phrases[i].first;
        phrase["slicing"] = phrases[i].second;
        phrase["pieces"] = *Generate(phrases[i].first, static_cast<int>(i), "", 5, false, phrases[i].second);
        record["phrases"].push_back(phrase);
    }
    testsupport::PuzzleDriver driver(record);
    ASSERT_TRUE(driver.ok());
    driver.Start();
    ASSERT_FALSE(driver.portions.empty());
    // A sorted copy, because the order of the pieces within the portion is not under test.
    std::vector<std::string> first = driver.portions[0].pieces;
    std::sort(first.begin(), first.end());
    // The four pieces of GOOD MORNING and TI; SLE, EP and GHT have to wait for their own phrase.
    EXPECT_EQ(first, (std::vector<std::string>{"GO", "MOR", "NING", "OD", "TI"}));
    EXPECT_TRUE(testsupport::PlayThrough(driver));
    // The borrowed piece must not upset the order: phrase 0 is solved first, then phrase 1.
    EXPECT_EQ(driver.solvedPhrases, (std::vector<int>{0, 1}));
}
