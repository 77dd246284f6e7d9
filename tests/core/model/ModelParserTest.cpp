/*
 * Turns short JSON texts into a model with its graph, pieces, groups and tiles, and checks the
 * built tree and the order in which the parser calls its subclass. A small subclass supplies the
 * concrete types and the hooks that log their calls. Bad input has to end in a null model and a
 * logged error.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GridFixture.h"
#include "core/model/ModelParser.h"
#include "support/TestSupport.h"

using namespace gridtest;

namespace {

struct Entry {};
// Separate subclasses, though nearly empty, let dynamic_cast show that the parser creates the
// types named in its template arguments.
class Model : public GameModel {};
class Graph : public TileGraph {};
class Piece : public PieceModel {
public:
    std::string tag;
};
class Group : public TileGroupModel {};
class Tile : public TileModel {};

using BaseParser = ModelParser<Entry, Model, Graph, Piece, Group, Tile>;

// Reads a "tag" of each piece and records the order of the hooks.
class Parser : public BaseParser {
public:
    std::vector<std::string> calls;

protected:
    bool Read(const Json& json, Model&) override {
        calls.push_back("model " + std::to_string(json.contains("pieces")));
        return true;
    }
    bool Read(const Json&, Graph&) override {
        calls.push_back("graph");
        return true;
    }
    bool Read(const Json&, Group&) override {
        calls.push_back("group");
        return true;
    }
    bool Read(const Json&, Tile& tile) override {
        calls.push_back("tile " + tile.localCoord.ToString());
        return true;
    }
    bool Read(const Json& json, Piece& piece) override {
        calls.push_back("piece");
        auto tag = engine::json::Get<std::string>(json, "tag");
        // Returning false here makes Parse give up the whole model, which the last bad case relies
        // on.
        if (!tag) return false;
        piece.tag = *tag;
        return true;
    }
};

engine::json::Json JsonOf(const char* text) {
    auto j = engine::json::Parse(text, "test");
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(j) << text;
    return j ? *j : engine::json::Json();
}

}  // namespace

TEST(ModelParser, ReadsPiecesGroupsAndTiles) {
    Parser parser;
    auto model = parser.Parse(Entry{}, JsonOf(R"({"pieces": [{"startingCol": 2, "startingRow": 1, "tag": "x",
        "tiles": [{"localCol": 0, "localRow": 0}, {"localCol": 1, "localRow": 0}]}]})"));
    ASSERT_TRUE(model);
    TileGraph* graph = model->tileGraph();
    ASSERT_TRUE(graph);
    EXPECT_NE(dynamic_cast<Graph*>(graph), nullptr);
    EXPECT_EQ(graph->gameModel, model.get());
    EXPECT_FALSE(graph->HasTileMap());
    ASSERT_EQ(graph->pieces().size(), 1u);

    auto* piece = dynamic_cast<Piece*>(graph->pieces()[0]);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->tag, "x");
    // Coord takes the row first, so startingCol 2 and startingRow 1 become (1, 2).
    EXPECT_EQ(piece->puzzleCoord, Coord(1, 2));
    EXPECT_EQ(piece->tileGraph(), graph);
    ASSERT_EQ(piece->tileGroups.size(), 1u);
    const TileGroupModel& group = *piece->tileGroups[0];
    EXPECT_EQ(group.index, 0);
    EXPECT_EQ(group.pieceCoord, Coord::zero);
    EXPECT_EQ(group.startingCoord, Coord(1, 2));
    EXPECT_EQ(group.minBounds, Coord(0, 0));
    EXPECT_EQ(group.size, Coord(1, 2));
    ASSERT_EQ(group.tiles.size(), 2u);
    EXPECT_EQ(group.tiles[1]->localCoord, Coord(0, 1));
    EXPECT_EQ(group.tiles[1]->tileGroup, &group);
    // Children are read before their parents, and a tile already has its local coordinate when its
    // hook runs.
    EXPECT_EQ(parser.calls, (std::vector<std::string>{"tile 0,0", "tile 0,1", "group", "piece", "graph", "model 1"}));

    // Once the map is built the pieces stand on it.
    graph->RebuiltTileMap({0, 0});
    // The piece stands at (1, 2) and its second tile at local (0, 1), which adds up to (1, 3).
    EXPECT_EQ(graph->GetTile(Coord(1, 3)), group.tiles[1].get());
}

TEST(ModelParser, BadInputGivesNoModel) {
    // 4294967296 is 2 to the power 32, so it must be refused and not wrap to 0 in a 32-bit int;
    // likewise 0.5 must not be rounded to a cell.
    const char* cases[] = {
        R"({})",
        R"({"pieces": {}})",
        R"({"pieces": [{"startingRow": 0, "tiles": [], "tag": "x"}]})",
        R"({"pieces": [{"startingCol": 0, "startingRow": 0, "tiles": 3, "tag": "x"}]})",
        R"({"pieces": [{"startingCol": 0, "startingRow": 0, "tiles": [{"localCol": 0.5, "localRow": 0}], "tag": "x"}]})",
        R"({"pieces": [{"startingCol": 0, "startingRow": 4294967296, "tiles": [], "tag": "x"}]})",
        R"({"pieces": ["piece"]})",
        // The subclass's own key is missing.
        R"({"pieces": [{"startingCol": 0, "startingRow": 0, "tiles": []}]})",
    };
    for (const char* text : cases) {
        // A new capture for each text keeps an error logged for an earlier case from satisfying a
        // later one.
        testsupport::LogCapture log;
        Parser parser;
        EXPECT_EQ(parser.Parse(Entry{}, JsonOf(text)), nullptr) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ModelParser::Parse()")) << text;
    }
}
