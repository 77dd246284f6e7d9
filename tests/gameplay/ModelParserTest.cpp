// Reading and writing puzzle records: keys and defaults, the answer places
// stamped onto tiles, malformed records, and exact round trips.

#include <gtest/gtest.h>

#include <functional>

#include "gameplay/PuzzleDriver.h"
#include "gameplay/model/ZLXGameState.h"
#include "gameplay/model/ZLXModelParser.h"
#include "support/GameStandIn.h"
#include "support/TestSupport.h"

using namespace zelto;

namespace {

using engine::json::OrderedJson;
using Tarnwick::ZeltoCore::Coord;
using testsupport::RecordBuilder;

// The result is dereferenced unchecked, so the text must be valid JSON.
OrderedJson Parse(const char* text) {
    return *engine::json::ParseOrdered(text, "test");
}

// Uses a new parser for each call. The pack id given here turns up in logged errors, and the
// refusal test looks for it.
std::unique_ptr<ZLXGameModel> Read(const OrderedJson& record) {
    ZLXModelParser parser;
    return parser.Parse(ZLXPuzzleEntryInfo{"classic_3", ZLXGameMode::Classic}, record);
}

TEST(ModelParser, ReadsEveryKeyAndTheDefaults) {
    const OrderedJson record = Parse(R"({
        "prefix": "Opposites", "caption": 7,
        "phrases": [{"phrase": "Up and down", "slicing": "UP AN|D DO|WN", "token": "t1", "tokenWord": "DOWN",
                     "tags": ["SHAREABLE", 3],
                     "pieces": [
                        {"tiles": [{"value": "U", "localCoords": {"col": 0, "row": 0}},
                                   {"value": "P", "localCoords": {"col": 1, "row": 0}}]},
                        {"startCoords": {"col": -4, "row": 6}, "answerCoords": {"col": 0, "row": 1},
                         "tiles": [{"value": "A", "localCoords": {"col": 0, "row": 0}}],
                         "portionIndex": 2}]},
                    {"phrase": "IN OUT"}]})");
    // The counter is static and keeps running from one parse to the next, so group numbers can
    // only be checked relative to its value before this parse.
    const int firstGroup = ZLXModelParser::tileGroupIndex;
    std::unique_ptr<ZLXGameModel> model = Read(record);
    ASSERT_TRUE(model);
    const ZLXPuzzleModel& puzzle = *model->puzzleModel;
    EXPECT_EQ(puzzle.prefix, "Opposites");
    EXPECT_EQ(puzzle.caption, "");  // not a string: none
    EXPECT_EQ(puzzle.gameModel, model.get());
    EXPECT_EQ(model->tileGraph()->gameModel, model.get());
    ASSERT_EQ(puzzle.phrases.size(), 2u);

    const ZLXPhraseModel& phrase = *puzzle.phrases[0];
    EXPECT_EQ(phrase.phrase, "Up and down");
    // The words are upper-cased, while phrase keeps the text as written.
    EXPECT_EQ(phrase.words.words, (std::vector<std::string>{"UP", "AND", "DOWN"}));
    // Kept as plain text: the pieces come from "pieces", which here do not follow this cut.
    EXPECT_EQ(phrase.slicing, "UP AN|D DO|WN");
    // The 3 in the list is not a string and is skipped without refusing the record.
    EXPECT_EQ(phrase.tags, (std::vector<std::string>{"SHAREABLE"}));
    EXPECT_TRUE(phrase.isSharable());
    EXPECT_TRUE(phrase.hasTokenWord());
    EXPECT_EQ(phrase.portionIndex, -1);
    ASSERT_TRUE(phrase.pieces);
    ASSERT_EQ(phrase.pieces->defaultPieces.size(), 2u);
    EXPECT_EQ(phrase.pieces->pieces.size(), 2u);
    // The highest portionIndex is 2, which makes three portions even though no piece is in portion
    // 1.
    EXPECT_EQ(phrase.pieces->numPortions(), 3);

    const ZLXPieceModel& up = *phrase.pieces->defaultPieces[0];
    // The defaults differ: a missing start stays unset, while a missing answer place becomes zero.
    EXPECT_FALSE(up.startCoords.has_value());
    EXPECT_EQ(up.answerCoords, Coord::zero);
    EXPECT_EQ(up.portionIndex, 0);
    EXPECT_EQ(up.tileGroups.at(0)->index, firstGroup);
    // The two authored pieces get consecutive numbers; the working clones take none in between.
    EXPECT_EQ(phrase.pieces->defaultPieces[1]->tileGroups.at(0)->index, firstGroup + 1);
    // Coord takes the row first, while the record names the column first.
    EXPECT_EQ(phrase.pieces->defaultPieces[1]->startCoords, Coord(6, -4));
    EXPECT_EQ(up.GetTileSequence().front()->size.row, 5);
    // Stamping the answer places must not leave a default piece attached to a graph.
    EXPECT_EQ(up.tileGraph(), nullptr);
    EXPECT_FALSE(up.isReady());
    // Each working piece points back to the authored one it was cloned from.
    EXPECT_EQ(phrase.pieces->pieces[0]->defaultPiece, &up);

    EXPECT_FALSE(puzzle.phrases[1]->pieces);  // no "pieces": no pieces
}

// Blanks cut as well as bars, so the pieces are TH, E, C, AT, AND, T, HE, HAT, numbered 0 to 7.
// The word indexes are THE 0, CAT 1, AND 2, THE 0 again and HAT 4: a repeated word takes the first
// one's index, but its position is still counted.
TEST(ModelParser, StampsEveryTileWithItsPlaceInTheAnswer) {
    RecordBuilder b;
    b.Add({"THE CAT AND THE HAT", "TH|E C|AT AND T|HE HAT", {}, "", ""});
    std::unique_ptr<ZLXGameModel> model = Read(b.Build());
    ASSERT_TRUE(model);
    const auto& pieces = model->puzzleModel->phrases[0]->pieces->defaultPieces;
    auto info = [&](std::size_t piece, std::size_t tile) { return pieces[piece]->GetTileSequence()[tile]->wordInfo; };
    ASSERT_EQ(info(0, 0).size(), 1u);
    EXPECT_EQ(info(0, 0)[0].word, "THE");
    EXPECT_EQ(info(0, 0)[0].wordIndex, 0);
    // Tiles per piece within the word: TH has two and E has one.
    EXPECT_EQ(info(0, 0)[0].pattern, (std::vector<int>{2, 1}));
    // E is the third letter of THE, counted from 0 across the pieces and not within its own piece.
    EXPECT_EQ(info(1, 0)[0].sequence, 2);
    // The second THE has the index of the first and its own cut.
    EXPECT_EQ(info(5, 0)[0].wordIndex, 0);
    EXPECT_EQ(info(5, 0)[0].pattern, (std::vector<int>{1, 2}));
    EXPECT_EQ(info(6, 1)[0].sequence, 2);
    EXPECT_EQ(info(3, 1)[0].word, "CAT");
    EXPECT_EQ(info(4, 2)[0].wordIndex, 2);
    EXPECT_EQ(info(7, 0)[0].wordIndex, 4);
    // All the letters of the word, summed over its pieces.
    EXPECT_EQ(info(7, 0)[0].tileCount(), 3);
    // The working clones carry the stamps too.
    EXPECT_EQ(model->puzzleModel->phrases[0]->pieces->pieces[5]->GetTileSequence()[0]->wordInfo.size(), 1u);
}

TEST(ModelParser, APieceThatCannotStandAtItsAnswerPlaceIsLoggedAndLeftUnstamped) {
    RecordBuilder b;
    b.Add({"GOOD", "GO|OD", {}, "", ""});
    OrderedJson record = b.Build();
    record["phrases"][0]["pieces"][1]["answerCoords"] = RecordBuilder::Coords(0, 1);  // overlaps GO
    testsupport::LogCapture log;
    std::unique_ptr<ZLXGameModel> model = Read(record);
    ASSERT_TRUE(model);
    // A bad answer place is logged once and the model is still returned, unlike the malformed
    // records of the next test.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unable to evaluate words"), 1);
    const auto& pieces = model->puzzleModel->phrases[0]->pieces->defaultPieces;
    EXPECT_TRUE(pieces[1]->GetTileSequence()[0]->wordInfo.empty());
    // The piece that failed must not stay attached to the graph either.
    EXPECT_EQ(pieces[1]->tileGraph(), nullptr);
}

TEST(ModelParser, RefusesMalformedRecordsWithALoggedError) {
    RecordBuilder b;
    b.Add({"GOOD LUCK", "GO|OD LU|CK", {}, "", ""});
    b.Add({"SEE YOU", "SE|E YOU", {}, "", ""});
    const OrderedJson good = b.Build();
    // The unchanged record has to be readable, otherwise the refusals below would not show that
    // the single change caused them.
    ASSERT_TRUE(Read(good));

    // change edits a copy of the good record; log is a part of the error text that must appear.
    struct Case {
        const char* name;
        std::function<void(OrderedJson&)> change;
        const char* log;
    };
    const char* missing = "Missing phrase in pack 'classic_3'";
    // The piece SE, first of the second phrase. Changing it there shows that an error in a later
    // phrase refuses the whole record, not just that phrase.
    auto piece = [](OrderedJson& r) -> OrderedJson& { return r["phrases"][1]["pieces"][0]; };
    // Index rules seen here: a piece may spawn with its own phrase or earlier, but not before
    // phrase 0, and phraseSolveIndex must name the phrase that lists it. So 0 and 9 are both
    // refused for a piece of phrase 1, and a spawn index of 1 is refused for a piece of phrase 0.
    const std::vector<Case> cases = {
        {"not an object", [](OrderedJson& r) { r = OrderedJson::array(); }, "not an object"},
        {"no phrases", [](OrderedJson& r) { r.erase("phrases"); }, missing},
        {"phrases not a list", [](OrderedJson& r) { r["phrases"] = "GOOD"; }, "not an array"},
        {"phrase without text", [](OrderedJson& r) { r["phrases"][1].erase("phrase"); }, missing},
        {"phrase not an object", [](OrderedJson& r) { r["phrases"][1] = 5; }, missing},
        {"text not a string", [](OrderedJson& r) { r["phrases"][1]["phrase"] = 12; }, "not a string"},
        {"empty phrase", [](OrderedJson& r) { r["phrases"][1]["phrase"] = " $ "; }, "has no words"},
        {"pieces not a list", [](OrderedJson& r) { r["phrases"][1]["pieces"] = OrderedJson::object(); },
         "not an array"},
        {"piece not an object", [&](OrderedJson& r) { piece(r) = "SE"; }, "is not an object"},
        {"no tiles", [&](OrderedJson& r) { piece(r).erase("tiles"); }, "\"tiles\""},
        {"empty tiles", [&](OrderedJson& r) { piece(r)["tiles"] = OrderedJson::array(); }, "\"tiles\""},
        {"tile without value", [&](OrderedJson& r) { piece(r)["tiles"][0].erase("value"); }, "one character"},
        {"tile of two letters", [&](OrderedJson& r) { piece(r)["tiles"][0]["value"] = "SE"; }, "one character"},
        {"tile without place", [&](OrderedJson& r) { piece(r)["tiles"][0].erase("localCoords"); }, "localCoords"},
        {"place without row", [&](OrderedJson& r) { piece(r)["tiles"][0]["localCoords"].erase("row"); }, "localCoords"},
        {"fractional index", [&](OrderedJson& r) { piece(r)["portionIndex"] = 0.5; }, "portionIndex"},
        {"index as text", [&](OrderedJson& r) { piece(r)["phraseSpawnIndex"] = "1"; }, "phraseSpawnIndex"},
        {"negative portion", [&](OrderedJson& r) { piece(r)["portionIndex"] = -1; }, "negative"},
        {"piece of another phrase", [&](OrderedJson& r) { piece(r)["phraseSolveIndex"] = 0; }, "another phrase"},
        {"piece of no phrase", [&](OrderedJson& r) { piece(r)["phraseSolveIndex"] = 9; }, "another phrase"},
        {"spawns after its phrase", [](OrderedJson& r) { r["phrases"][0]["pieces"][0]["phraseSpawnIndex"] = 1; },
         "phraseSpawnIndex"},
        {"spawns before the puzzle", [&](OrderedJson& r) { piece(r)["phraseSpawnIndex"] = -1; }, "phraseSpawnIndex"},
        {"coordinate too far", [&](OrderedJson& r) { piece(r)["startCoords"] = RecordBuilder::Coords(0, 10001); },
         "beyond +-10000"},
        {"coordinate far negative",
         [&](OrderedJson& r) { piece(r)["answerCoords"] = RecordBuilder::Coords(-2000000000, 0); }, "beyond +-10000"},
        {"tile far away",
         [&](OrderedJson& r) { piece(r)["tiles"][1]["localCoords"] = RecordBuilder::Coords(0, 99999); },
         "beyond +-10000"},
        {"coordinate of a huge number", [&](OrderedJson& r) { piece(r)["startCoords"]["col"] = 1e300; }, "startCoords"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so that the changes do not add up.
        OrderedJson record = good;
        c.change(record);
        // A new capture for each case, so that a message from an earlier one cannot satisfy this
        // check.
        testsupport::LogCapture log;
        EXPECT_FALSE(Read(record)) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.log)) << c.name;
    }
    // The limit itself is fine.
    OrderedJson edge = good;
    // Both ends of the range are included: 10000 passes where 10001 was refused above.
    piece(edge)["startCoords"] = RecordBuilder::Coords(-10000, 10000);
    EXPECT_TRUE(Read(edge));
}

TEST(ModelParser, WritesRecordsBackExactlyKeyOrderIncluded) {
    RecordBuilder tutorial;
    tutorial.Add({"GOOD LUCK", "GO|OD LU|CK", {0, 1}, "", ""});
    RecordBuilder full;
    full.prefix = "Bedtime";
    full.caption = "Words for the night.";
    full.scattered = true;
    // Covers what the tutorial record lacks: three portions, punctuation, a token with its word,
    // scattered starts and, in the two phrases below, pieces that spawn early.
    full.Add({"Don't let the bed bugs bite!", "DO|N'T LET T|HE BED BU|GS BI|TE!", {0, 0, 1, 1, 2, 2}, "tok", "BED"});
    full.Add({"NIGHT NIGHT", "NI|GHT <NIG>|HT", {}, "", ""});
    full.Add({"SWEET DREAMS", "SW|EET <DR>|EAMS", {0, 1}, "", ""});
    OrderedJson tagged = tutorial.Build();
    // OrderedJson keeps the order of insertion, so keys added now land after "pieces". The phrase
    // is therefore rebuilt below with "pieces" last.
    tagged["phrases"][0]["slicing"] = "GO|OD LU|CK";
    tagged["phrases"][0]["tags"] = {"SHAREABLE", "EASY"};
    // Keys in the writer's order: slicing before tags.
    OrderedJson reordered = OrderedJson::object();
    for (auto& [key, value] : tagged["phrases"][0].items()) {
        if (key != "pieces") reordered[key] = value;
    }
    reordered["pieces"] = tagged["phrases"][0]["pieces"];
    tagged["phrases"][0] = reordered;

    for (const OrderedJson& record : {tutorial.Build(), full.Build(), tagged}) {
        std::unique_ptr<ZLXGameModel> model = Read(record);
        ASSERT_TRUE(model);
        // Compares the dumped text rather than the values, so a difference in key order fails too.
        EXPECT_EQ(engine::json::Dump(model->ToJson(), 1), engine::json::Dump(record, 1));
    }
}

TEST(ModelParser, EarlySpawningPiecesAreWrittenUnderTheirOwnPhrase) {
    RecordBuilder b;
    b.Add({"NIGHT NIGHT", "NI|GHT NIG|HT", {}, "", ""});
    b.Add({"SWEET DREAMS", "SW|EET <DR>|EAMS", {}, "", ""});
    b.Add({"SLEEP TIGHT", "<SL>|EEP TI|GHT", {}, "", ""});
    const OrderedJson record = b.Build();
    // Goes through ZLXGameModel::Parse with start phrase 0, which moves the early pieces into
    // other phrases; the parser alone takes no start phrase.
    ZLXPuzzlePack pack{{"classic_1", ZLXGameMode::Classic}, {std::make_shared<const OrderedJson>(record)}};
    std::unique_ptr<ZLXGameModel> model = ZLXGameModel::Parse(&pack, 0, 0);
    ASSERT_TRUE(model);
    // NI, GHT, NIG and HT, plus DR.
    ASSERT_EQ(model->puzzleModel->phrases[0]->pieces->defaultPieces.size(), 5u);  // DR spawns with phrase 0
    // Four of its own, less DR, plus SL.
    ASSERT_EQ(model->puzzleModel->phrases[1]->pieces->defaultPieces.size(), 4u);  // SL with phrase 1
    // The writer has to undo both moves: DR goes back between EET and EAMS, and SL to the front of
    // the third phrase. Appending them to their phrases would change the text.
    EXPECT_EQ(engine::json::Dump(model->ToJson()), engine::json::Dump(record));
}

TEST(ModelParser, TheWriterLeavesOutEmptyTextsAndWritesColumnBeforeRow) {
    const OrderedJson record = Parse(R"({"prefix": "", "caption": "", "phrases": [
        {"phrase": "HI", "slicing": "", "token": "", "tokenWord": "", "tags": [],
         "pieces": [{"tiles": [{"value": "H", "localCoords": {"row": 0, "col": 0}},
                               {"value": "I", "localCoords": {"row": 0, "col": 1}}]}]},
        {"phrase": "YO"}]})");
    std::unique_ptr<ZLXGameModel> model = Read(record);
    ASSERT_TRUE(model);
    // The output is not the input here. Empty texts and the empty tag list vanish, an unset start
    // is not written, and the other defaults are spelled out. A phrase without pieces gets an
    // empty list.
    EXPECT_EQ(engine::json::Dump(model->ToJson()),
              R"({"phrases":[{"phrase":"HI","pieces":[{"answerCoords":{"col":0,"row":0},"tiles":[)"
              R"({"value":"H","localCoords":{"col":0,"row":0}},{"value":"I","localCoords":{"col":1,"row":0}}],)"
              R"("portionIndex":0,"phraseSpawnIndex":0,"phraseSolveIndex":0}]},{"phrase":"YO","pieces":[]}]})");
}

TEST(ModelParser, GameStateKeepsOnlyRecordsOfThisVersion) {
    // Set before ToJson, which writes this number as appVer; FromJson compares against it later.
    testsupport::GameStandIn().version = 10203;
    ZLXGameState state;
    state.packId = "daily_01_02";
    state.puzzleIndex = 4;
    state.packModified = 1700000000;
    state.hintsUsed = 3;
    state.foundAnswers = {"GOOD", "LUCK"};
    OrderedJson json = state.ToJson();
    EXPECT_EQ(engine::json::Dump(json),
              R"({"dataVer":1,"appVer":10203,"packModified":1700000000,"packId":"daily_01_02","puzzleIndex":4,)"
              R"("foundAnswers":["GOOD","LUCK"]})");
    std::optional<ZLXGameState> back = ZLXGameState::FromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->packId, "daily_01_02");
    EXPECT_EQ(back->foundAnswers, state.foundAnswers);
    // hintsUsed was 3, but it is not among the written keys, so the state read back has the
    // default.
    EXPECT_EQ(back->hintsUsed, 0);  // not stored

    json["dataVer"] = 2;
    EXPECT_FALSE(ZLXGameState::FromJson(json));
    // Put back to 1, so that the next refusal can only come from appVer.
    json["dataVer"] = 1;
    json["appVer"] = 10204;
    EXPECT_FALSE(ZLXGameState::FromJson(json));
    testsupport::ResetModelPorts();
}

}  // namespace
