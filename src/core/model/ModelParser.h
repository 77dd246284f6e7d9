#pragma once
// Reads a grid puzzle's JSON object into a game model with its tile graph,
// pieces, tile groups and tiles. After each object is complete a Read hook
// gets the JSON it came from, so a subclass can read its own keys.
//
//   puzzle: {"pieces": [piece, ...]}
//   piece:  {"startingCol": int, "startingRow": int, "tiles": [tile, ...]}  (one tile group)
//   tile:   {"localCol": int, "localRow": int}
//
// A missing key, a "pieces" or "tiles" value that is not a list, or a number
// that is not a 32-bit integer fails the whole read: the error is logged and
// the result is none. A Read hook that answers false fails it the same way.
// Pieces are owned by the graph that is read (TileGraph::AdoptPiece) and are
// listed in it without entering a tile map; TileGraph::RebuiltTileMap does.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "core/model/Coord.h"
#include "core/model/GameModel.h"
#include "core/model/PieceModel.h"
#include "core/model/TileGraph.h"
#include "core/model/TileGroupModel.h"
#include "core/model/TileModel.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Tarnwick::ZeltoCore {

template <typename TPackEntryData, typename TGameModel, typename TTileGraph, typename TPieceModel, typename TTileGroup,
          typename TTileModel>
class ModelParser {
    static_assert(std::is_base_of_v<GameModel, TGameModel>);
    static_assert(std::is_base_of_v<TileGraph, TTileGraph>);
    static_assert(std::is_base_of_v<PieceModel, TPieceModel>);
    static_assert(std::is_base_of_v<TileGroupModel, TTileGroup>);
    static_assert(std::is_base_of_v<TileModel, TTileModel>);

public:
    using Json = engine::json::Json;

    virtual ~ModelParser() = default;

    // The pack entry is not consulted here.
    virtual std::unique_ptr<TGameModel> Parse(const TPackEntryData& packEntryData, const Json& json) {
        (void)packEntryData;
        auto model = std::make_unique<TGameModel>();
        std::unique_ptr<TTileGraph> graph = ParseTileGraph(json);
        if (!graph) return nullptr;
        model->SetTileGraph(std::move(graph));
        if (!Read(json, *model)) return Fail("the puzzle's own keys could not be read");
        return model;
    }

    virtual std::unique_ptr<TTileModel> ParseTile(const Json& json) {
        auto col = engine::json::Get<std::int32_t>(json, "localCol");
        auto row = engine::json::Get<std::int32_t>(json, "localRow");
        if (!col || !row) return Fail("a tile needs \"localCol\" and \"localRow\" as 32-bit integers");
        auto tile = std::make_unique<TTileModel>();
        tile->localCoord = Coord(*row, *col);
        if (!Read(json, *tile)) return Fail("a tile's own keys could not be read");
        return tile;
    }

    virtual std::unique_ptr<TTileGraph> ParseTileGraph(const Json& json) {
        const Json* list = Member(json, "pieces");
        if (!list || !list->is_array()) return Fail("\"pieces\" is missing or not a list");
        auto graph = std::make_unique<TTileGraph>();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& element = (*list)[i];
            auto owned = std::make_unique<TPieceModel>();
            TPieceModel& piece = *owned;
            graph->AdoptPiece(std::move(owned));
            std::unique_ptr<TTileGroup> group = ParseTileGroup(element);
            if (!group) return nullptr;
            group->index = static_cast<std::int32_t>(i);
            piece.puzzleCoord = group->startingCoord;
            piece.AddTileGroup(Coord::zero, std::move(group));
            if (!Read(element, piece)) return Fail("a piece's own keys could not be read");
        }
        if (!Read(json, *graph)) return Fail("the graph's own keys could not be read");
        return graph;
    }

    virtual std::unique_ptr<TTileGroup> ParseTileGroup(const Json& json) {
        auto col = engine::json::Get<std::int32_t>(json, "startingCol");
        auto row = engine::json::Get<std::int32_t>(json, "startingRow");
        if (!col || !row) return Fail("a piece needs \"startingCol\" and \"startingRow\" as 32-bit integers");
        const Json* tiles = Member(json, "tiles");
        if (!tiles || !tiles->is_array()) return Fail("a piece's \"tiles\" is missing or not a list");
        auto group = std::make_unique<TTileGroup>();
        group->startingCoord = Coord(*row, *col);
        for (const Json& element : *tiles) {
            std::unique_ptr<TTileModel> tile = ParseTile(element);
            if (!tile) return nullptr;
            group->AddTile(std::move(tile));
        }
        group->CalculateBounds();
        if (!Read(json, *group)) return Fail("a tile group's own keys could not be read");
        return group;
    }

protected:
    // Hooks for a subclass's own keys; false fails the read.
    virtual bool Read(const Json& json, TGameModel& model) { return (void)json, (void)model, true; }
    virtual bool Read(const Json& json, TTileGraph& graph) { return (void)json, (void)graph, true; }
    virtual bool Read(const Json& json, TTileGroup& group) { return (void)json, (void)group, true; }
    virtual bool Read(const Json& json, TTileModel& tile) { return (void)json, (void)tile, true; }
    virtual bool Read(const Json& json, TPieceModel& piece) { return (void)json, (void)piece, true; }

private:
    static const Json* Member(const Json& json, const char* key) {
        if (!json.is_object()) return nullptr;
        auto it = json.find(key);
        return it == json.end() ? nullptr : &*it;
    }

    // Logs why the read failed and answers none.
    struct Failure {
        template <typename T>
        operator std::unique_ptr<T>() const {  // NOLINT: converts to any result
            return nullptr;
        }
    };
    static Failure Fail(const std::string& why) {
        engine::Log::Error("ModelParser::Parse(): " + why);
        return {};
    }
};

}  // namespace Tarnwick::ZeltoCore
